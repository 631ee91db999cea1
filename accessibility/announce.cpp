#include "announce.h"

#include "accessibility/views_p.h"

#include <QAccessible>
#include <QAccessibleWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

namespace {

// Qt 6.4 has no announcement: a notification is said as it appears, wherever the focus is, so
// this one is an empty widget of no size, shown anew with each text.
class SpokenNotice : public QWidget
{
public:
    static constexpr QStringView Name = u"spokenNotice";

    // Made without a parent and only then put in its window: the screen reader's view of a widget
    // is made once, when the widget is first put in a window, and it must see a notice by then.
    explicit SpokenNotice(QWidget *parent)
    {
        setObjectName(Name.toString());
        setFixedSize(0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setParent(parent); // and hidden until it speaks
    }

    void say(const QString &text)
    {
        hide();
        setAccessibleName(text);
        show();
    }
};

} // namespace

#endif

QAccessibleInterface *AccessibleViews::spokenNotice(QWidget *widget)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (auto *notice = dynamic_cast<SpokenNotice *>(widget))
        return new QAccessibleWidget(notice, QAccessible::Notification);
#else
    Q_UNUSED(widget);
#endif
    return nullptr;
}

void announce(QWidget *source, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
#else
    // Beside the source, where a screen reader looking round for it finds it.
    QWidget *parent = source->parentWidget() ? source->parentWidget() : source;
    auto *notice = dynamic_cast<SpokenNotice *>(
        parent->findChild<QWidget *>(SpokenNotice::Name.toString(), Qt::FindDirectChildrenOnly));
    if (!notice)
        notice = new SpokenNotice(parent);
    notice->say(text);
#endif
}
