#include "messagebox.h"

#include "ui/desktopwindow.h"
#include "ui/onscreen.h"
#include "ui/texts.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScreen>

namespace {

// A box placed as a dialog is, over its owner, then kept whole on the screen: Qt keeps the box's
// client area on it, and a window manager's border could still stand past the screen's edge
// (icewm's, 5 pixels left of it, beside a main window at the left edge).
class MessageBoxOnScreen : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // sizes the box and centres it over its owner
        const QWidget *owner = parentWidget();
        if (!owner || !screen())
            return;
        // Framed as its owner is: nothing more is known before the window manager frames it.
        const QRect ownerFrame = owner->frameGeometry();
        const QRect ownerClient = owner->geometry();
        const QMargins border(
            ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
            ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
        const QRect frame = OnScreen::keptWithin(geometry().marginsAdded(border),
                                                 DesktopWindow::availableArea(screen()));
        move(frame.topLeft() + QPoint(border.left(), border.top()));
    }
};

} // namespace

QMessageBox::StandardButton showMessageBox(QWidget *owner, const QString &text,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons)
{
    // Owned by its owner alone: closing the owner while the box is open (its event loop runs
    // deletions) takes the box with it, and nothing here frees it a second time.
    const QPointer<QMessageBox> box =
        new MessageBoxOnScreen(icon, Texts::AppTitle.toString(), text, buttons, owner);
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->setText(Texts::Ok.toString());
    const auto answer = QMessageBox::StandardButton(box->exec());
    delete box; // nothing where the owner took it with it
    return answer;
}
