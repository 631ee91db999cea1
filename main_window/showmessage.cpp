/*
 * Turns a classic style number into a QMessageBox's icon and buttons, runs the box modally, and
 * maps the clicked button back to a classic answer number.
 */
#include "showmessage.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(int style)
{
    // The high nibble holds the icon: style 52 (48 + 4) gives Warning here and Yes and No below;
    // any other icon value shows none.
    switch (style & 0xF0) {
    case Message::IconError:
        return QMessageBox::Critical;
    case Message::IconQuestion:
        return QMessageBox::Question;
    case Message::IconWarning:
        return QMessageBox::Warning;
    case Message::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsOf(int style)
{
    // The low nibble holds the buttons; any value but 1 or 4 gives a lone OK.
    switch (style & 0x0F) {
    case Message::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Message::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int answerOf(int button)
{
    // Any button not listed, OK included, reads as AnswerOk.
    switch (button) {
    case QMessageBox::Yes:
        return Message::AnswerYes;
    case QMessageBox::No:
        return Message::AnswerNo;
    case QMessageBox::Cancel:
        return Message::AnswerCancel;
    default:
        return Message::AnswerOk;
    }
}

} // namespace

int showMessageBox(QWidget *owner, const QString &text, int style, const QString &title)
{
    QMessageBox box(iconOf(style), title, text, buttonsOf(style), owner);
    return answerOf(box.exec());
}
