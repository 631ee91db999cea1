#pragma once

#include <QAccessible>
#include <QWidget>

// Gives a widget the name a screen reader speaks for it, and tells the screen reader that it
// changed: Qt 6.4 sets the name without saying so, and a result or a clock that changes silently
// is never heard.
inline void setSpokenName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() == name)
        return;
    widget->setAccessibleName(name);
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
