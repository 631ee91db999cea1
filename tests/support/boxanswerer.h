#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Answers a real message box for the user, as Qt's own tests do: from the moment it is made it
// looks for a modal QMessageBox every 10 ms and hands the first one it finds to `answer`, which
// must close it.
class BoxAnswerer
{
public:
    explicit BoxAnswerer(std::function<void(QMessageBox *)> answer)
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, answer = std::move(answer)] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            timer.stop();
            answer(box);
        });
        timer.start();
    }

private:
    QTimer timer;
};
