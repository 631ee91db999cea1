#include "messagebox.h"

#include "ui/texts.h"

QMessageBox::StandardButton showMessageBox(QWidget *owner, const QString &text,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, Texts::AppTitle.toString(), text, buttons, owner);
    return QMessageBox::StandardButton(box.exec());
}
