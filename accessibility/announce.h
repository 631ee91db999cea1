#pragma once

#include <QWidget>

// Gives a widget the name a screen reader speaks for it. Qt announces each new name itself
// (NameChanged from setAccessibleName), so a changing result or clock is heard once per change;
// the same name again is not announced.
inline void setSpokenName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

// Has a screen reader say `text` now, wherever the user is, as the outcome of what `source` did;
// said again each time, even when the text is the same.
void announce(QWidget *source, const QString &text);
