#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLatin1String>
#include <QWidget>

// A control of a window, found by its name as the user's program knows it; a missing one ends
// the test at once.
template <typename T = QWidget>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Closed windows delete themselves later; let those deletions happen now.
inline void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
