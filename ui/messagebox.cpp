#include "messagebox.h"

#include "ui/texts.h"

#include <QAbstractButton>

QMessageBox::StandardButton showMessageBox(QWidget *owner, const QString &text,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, Texts::AppTitle.toString(), text, buttons, owner);
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        ok->setText(Texts::Ok.toString());
    return QMessageBox::StandardButton(box.exec());
}
