#include "accessibleviews.h"

#include "accessibility/views_p.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

namespace {

// Set by the window that makes the box: the factory finds the view by what the window says the
// control is, not by the window's own class of it.
constexpr char AddressProperty[] = "kalorikonReadAsAddress";

// Qt asks with each class of the object in turn, from its own down to QObject, and asks its own
// factory after this one for each: so a class is matched only where it is the object's own, and
// a view that is not there leaves the control to Qt.
QAccessibleInterface *accessibleView(const QString &className, QObject *object)
{
    using namespace AccessibleViews;
    auto is = [&className](const char *name) { return className == QLatin1StringView(name); };
    if (is("QWidget"))
        return spokenNotice(qobject_cast<QWidget *>(object));
    if (is("QGroupBox"))
        return radioGroup(qobject_cast<QGroupBox *>(object));
    if (is("QRadioButton"))
        return groupedRadioButton(qobject_cast<QRadioButton *>(object));
    if (is("QMenuBar"))
        return menuBar(qobject_cast<QMenuBar *>(object));
    if (is("QAction"))
        return menuAction(qobject_cast<QAction *>(object));
    if (is("QLineEdit") && object->property(AddressProperty).toBool())
        return addressBox(qobject_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace

void installAccessibleViews()
{
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(accessibleView), true);
}

void readAsAddress(QLineEdit *box)
{
    box->setProperty(AddressProperty, true);
}
