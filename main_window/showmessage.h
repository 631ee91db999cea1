#pragma once

#include <QString>

#include <functional>

class QWidget;

// Modal message boxes, described by the classic style numbers: an icon (16 error, 32 question,
// 48 warning, 64 information) plus a set of buttons (0 OK, 1 OK and Cancel, 4 Yes and No). The
// answer is the number of the button that closed the box. The program shows its boxes through a
// ShowMessage it is given, so that tests can answer for the user.
namespace Message {
inline constexpr int Ok = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNo = 4;
inline constexpr int IconError = 16;
inline constexpr int IconQuestion = 32;
inline constexpr int IconWarning = 48;
inline constexpr int IconInformation = 64;

inline constexpr int AnswerOk = 1;
inline constexpr int AnswerCancel = 2;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;
} // namespace Message

using ShowMessage =
    std::function<int(QWidget *owner, const QString &text, int style, const QString &title)>;

// The real thing: a QMessageBox over `owner`, run modally until the user answers.
int showMessageBox(QWidget *owner, const QString &text, int style, const QString &title);
