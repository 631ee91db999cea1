#include "messagebox.h"

#include "ui/texts.h"

#include <QAbstractButton>

namespace {

// Russian desktops write the OK button in Cyrillic; Qt's Russian translation keeps it Latin,
// which a Russian voice reads as an English word.
constexpr QStringView OkCaption = u"ОК";

} // namespace

QMessageBox::StandardButton showMessageBox(QWidget *owner, const QString &text,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, Texts::AppTitle.toString(), text, buttons, owner);
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        ok->setText(OkCaption.toString());
    return QMessageBox::StandardButton(box.exec());
}
