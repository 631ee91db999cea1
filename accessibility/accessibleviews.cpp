#include "accessibleviews.h"

#include "accessibility/views_p.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Qt asks with each class of the object in turn, from its own down to QObject, and asks its own
// factory after this one for each: so a class is matched only where it is the object's own, and
// a view that is not there leaves the control to Qt.
QAccessibleInterface *accessibleView(const QString &className, QObject *object)
{
    using namespace AccessibleViews;
    auto is = [&className](const char *name) { return className == QLatin1StringView(name); };
    if (is("QWidget")) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (QAccessibleInterface *view = clientArea(widget))
            return view;
        return spokenNotice(widget);
    }
    if (is("QGroupBox"))
        return sourceFrame(qobject_cast<QGroupBox *>(object));
    if (is("QRadioButton"))
        return scaleButton(qobject_cast<QRadioButton *>(object));
    if (is("QPushButton"))
        return calculateButton(qobject_cast<QPushButton *>(object));
    if (is("QMenuBar"))
        return menuBar(qobject_cast<QMenuBar *>(object));
    if (is("QAction"))
        return menuAction(qobject_cast<QAction *>(object));
    if (is("AddressBox"))
        return addressBox(qobject_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace

void installAccessibleViews()
{
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(accessibleView), true);
}
