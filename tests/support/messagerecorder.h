#pragma once

#include "ui/messagebox.h"

#include <QList>
#include <QString>

// Stands in for the message box: records every box the program shows and answers with the
// answers queued for it, or with the box's first button when none is queued.
struct MessageRecorder
{
    struct Shown
    {
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    QList<Shown> shown;
    QList<QMessageBox::StandardButton> answers;

    ShowMessage seam()
    {
        return [this](QWidget *, const QString &text, QMessageBox::Icon icon,
                      QMessageBox::StandardButtons buttons) {
            shown.append({text, icon, buttons});
            if (!answers.isEmpty())
                return answers.takeFirst();
            return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
        };
    }
};
