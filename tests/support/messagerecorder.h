#pragma once

#include "main_window/showmessage.h"

#include <QList>
#include <QString>

// Stands in for the message box: records every box the program shows and answers with the
// answers queued for it, or OK when none is queued.
struct MessageRecorder
{
    struct Shown
    {
        QString text;
        int style;
        QString title;
    };

    QList<Shown> shown;
    QList<int> answers;

    ShowMessage seam()
    {
        return [this](QWidget *, const QString &text, int style, const QString &title) {
            shown.append({text, style, title});
            return answers.isEmpty() ? Message::AnswerOk : answers.takeFirst();
        };
    }
};
