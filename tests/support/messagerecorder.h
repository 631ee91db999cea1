#pragma once

#include "ui/messagebox.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Stands in for the message box: records every box the program shows and answers with the
// answers queued for it; with none queued, a box with OK is answered OK and any other as if
// closed without an answer (NoButton).
struct MessageRecorder
{
    struct Shown
    {
        const QWidget *owner; // compared, never followed
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    QList<QMessageBox::StandardButton> answers;

    // Every box shown so far. The windows open their boxes from the event loop, once the command
    // that asked for one has returned; the boxes already asked for open first.
    const QList<Shown> &shown() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return recorded;
    }

    ShowMessage seam()
    {
        return [this](QWidget *owner, const QString &text, QMessageBox::Icon icon,
                      QMessageBox::StandardButtons buttons) {
            recorded.append({owner, text, icon, buttons});
            if (!answers.isEmpty())
                return answers.takeFirst();
            return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
        };
    }

private:
    QList<Shown> recorded;
};
