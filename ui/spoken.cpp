#include "spoken.h"

#include <QAccessible>
#include <QAccessibleWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

namespace {

// Qt has no announcement before 6.8. A screen reader (Orca) speaks a notification as it
// appears, wherever the focus is: this one is an empty widget of no size, shown anew with each
// text.
class SpokenNotice : public QWidget
{
public:
    static constexpr QStringView Name = u"spokenNotice";

    // Made without a parent and only then put in its window: the screen reader's view of a widget
    // is made once, when the widget is first put in a window, and it must see a notice by then.
    explicit SpokenNotice(QWidget *parent)
    {
        [[maybe_unused]] static const bool spokenAsNotification =
            (QAccessible::installFactory(accessibleNotice), true);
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

private:
    static QAccessibleInterface *accessibleNotice(const QString &className, QObject *object)
    {
        auto *notice = dynamic_cast<SpokenNotice *>(object);
        if (!notice || className != QLatin1StringView("QWidget"))
            return nullptr;
        return new QAccessibleWidget(notice, QAccessible::Notification);
    }
};

} // namespace

#endif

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
