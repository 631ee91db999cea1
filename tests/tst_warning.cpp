// The long-input warning through the real message box: one box at a time however fast the text
// changes, and the program's lifetime when its main window goes while a warning is open or
// waiting to open.

#include "app/program.h"
#include "main_window/mainwindow.h"
#include "support/boxanswerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <utility>

namespace {

// The real box, counted: how many opened, and how many were open at once at most.
struct CountedBoxes
{
    int opened = 0;
    int open = 0;
    int mostOpen = 0;

    ShowMessage seam()
    {
        return [this](QWidget *owner, const QString &text, QMessageBox::Icon icon,
                      QMessageBox::StandardButtons buttons) {
            ++opened;
            mostOpen = std::max(mostOpen, ++open);
            const auto answer = showMessageBox(owner, text, icon, buttons);
            --open;
            return answer;
        };
    }
};

QPlainTextEdit *inputOf(QWidget *window)
{
    return window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
}

} // namespace

class TestWarning : public QObject
{
    Q_OBJECT

private slots:
    void burstOfChangesOpensOneBox();
    void closingMainUnderWarningEnds_data();
    void closingMainUnderWarningEnds();
};

// Eight changes past 27 characters before the event loop runs, as a screen reader setting text or
// fast typing on a slow machine makes them: one box; once it is answered, the next change warns.
void TestWarning::burstOfChangesOpensOneBox()
{
    CountedBoxes boxes;
    QPointer<MainWindow> window = new MainWindow(boxes.seam());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPlainTextEdit *input = inputOf(window);
    QVERIFY(input);
    BoxAnswerer answerer;

    for (int change = 0; change < 8; ++change)
        input->setPlainText(QString(28 + change, u'7'));
    QTRY_COMPARE(boxes.opened, 1);
    QTRY_COMPARE(boxes.open, 0);
    QCoreApplication::processEvents(); // anything still waiting would open now
    QCOMPARE(boxes.opened, 1);
    QCOMPARE(boxes.mostOpen, 1);

    input->setPlainText(QString(40, u'7'));
    QTRY_COMPARE(boxes.opened, 2);
    QTRY_COMPARE(boxes.open, 0);
    delete window;
}

void TestWarning::closingMainUnderWarningEnds_data()
{
    QTest::addColumn<bool>("boxOpen");
    QTest::newRow("box waiting to open") << false;
    QTest::newRow("box open") << true;
}

// The program ends with its main window, as it does without a warning, and no box or window is
// left behind.
void TestWarning::closingMainUnderWarningEnds()
{
    QFETCH(bool, boxOpen);
    CountedBoxes boxes;
    int quits = 0;
    auto *program = new Program({boxes.seam(), [] { return QTime(10, 0); }, [&] { ++quits; }});
    program->start();
    QPointer<MainWindow> window = program->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The main window goes while the first box is up, before the user answers it.
    BoxAnswerer answerer([&, first = true](QMessageBox *box) mutable {
        const QPointer<QMessageBox> alive(box);
        if (std::exchange(first, false) && window)
            window->close();
        if (alive)
            BoxAnswerer::clickOk(alive);
    });

    for (int change = 0; change < 8; ++change)
        inputOf(window)->setPlainText(QString(28 + change, u'7'));
    if (!boxOpen)
        window->close();
    QTRY_COMPARE(quits, 1);
    QTRY_COMPARE(boxes.open, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QCOMPARE(boxes.opened, boxOpen ? 1 : 0);
    QTest::qWait(100); // no late box either
    QCOMPARE(boxes.opened, boxOpen ? 1 : 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    delete program;
}

QTEST_MAIN(TestWarning)
#include "tst_warning.moc"
