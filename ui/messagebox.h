#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// A modal message box over `owner`, answered with the button that closed it. The windows show
// every box through a ShowMessage they are given, so that tests can answer for the user.
using ShowMessage = std::function<QMessageBox::StandardButton(
    QWidget *owner, const QString &text, QMessageBox::Icon icon,
    QMessageBox::StandardButtons buttons)>;

// The real thing: a QMessageBox titled with the program's name, run until the user answers.
QMessageBox::StandardButton showMessageBox(QWidget *owner, const QString &text,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons);
