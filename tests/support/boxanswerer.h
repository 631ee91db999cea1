#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Answers real message boxes for the user, as Qt's own tests do: for as long as it lives it looks
// for a modal QMessageBox every 10 ms and hands each one it finds to `answer`, which must close
// it. Without an `answer` it clicks OK, as a user does on a warning.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(std::function<void(QMessageBox *)> answer = clickOk)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &timer, [answer = std::move(answer)] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                answer(box);
        });
        timer.start();
    }

    static void clickOk(QMessageBox *box)
    {
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
    }

private:
    QTimer timer;
};
