// The real message box: one owner, whatever closes first.

#include "ui/messagebox.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void ownerClosedWhileOpen();
    void answeredBoxIsGone();
};

// The owner deleted while its box is open, as a main window closed by the window manager is
// deleted from the box's own event loop: the box goes with it, once, and the call returns.
void TestMessageBox::ownerClosedWhileOpen()
{
    QPointer<QWidget> owner = new QWidget;
    owner->show();
    QTimer::singleShot(0, owner, [&owner] {
        QVERIFY(QApplication::activeModalWidget());
        delete owner;
    });
    showMessageBox(owner, QStringLiteral("Текст"), QMessageBox::Warning, QMessageBox::Ok);
    QVERIFY(owner.isNull());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestMessageBox::answeredBoxIsGone()
{
    QWidget owner;
    owner.show();
    QTimer::singleShot(0, &owner, [] { QApplication::activeModalWidget()->close(); });
    showMessageBox(&owner, QStringLiteral("Текст"), QMessageBox::Warning, QMessageBox::Ok);
    QCOMPARE(owner.findChildren<QMessageBox *>().size(), 0);
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
