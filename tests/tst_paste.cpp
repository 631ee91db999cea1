// Pasting into the input box through the real X11 clipboard and primary selection, in the three
// ways people paste: Ctrl+V, Shift+Insert and a middle click.

#include "main_window/mainwindow.h"
#include "support/controls.h"
#include "support/messagerecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

enum class Way { CtrlV, ShiftInsert, MiddleClick };

// Ctrl+V and Shift+Insert paste the clipboard; a middle click pastes the primary selection.
QClipboard::Mode source(Way way)
{
    return way == Way::MiddleClick ? QClipboard::Selection : QClipboard::Clipboard;
}

void paste(QPlainTextEdit *box, Way way)
{
    switch (way) {
    case Way::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::MiddleClick:
        QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, box->viewport()->rect().center());
        break;
    }
}

void addWays()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("Ctrl+V") << Way::CtrlV;
    QTest::newRow("Shift+Insert") << Way::ShiftInsert;
    QTest::newRow("middle click") << Way::MiddleClick;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestPaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pasteWithNothingToPasteChangesNothing_data() { addWays(); }
    void pasteWithNothingToPasteChangesNothing();
    void pasteOfTextInsertsIt_data() { addWays(); }
    void pasteOfTextInsertsIt();

private:
    MessageRecorder messages;
    QPointer<MainWindow> window;
    MainControls controls;
};

void TestPaste::initTestCase()
{
    // Only X11 has a selection that nobody owns; elsewhere Qt keeps the clipboard in the process.
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("needs the real X11 clipboard");
}

void TestPaste::init()
{
    messages = {};
    window = new MainWindow(messages.seam());
    window->show();
    QVERIFY(activate(window));
    QVERIFY(controls.find(window));
}

void TestPaste::cleanup()
{
    delete window;
}

void TestPaste::pasteWithNothingToPasteChangesNothing()
{
    QFETCH(Way, way);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Releases the selection on the X server, as a fresh session has it.
    clipboard->clear(source(way));
    QVERIFY(!clipboard->ownsClipboard() && !clipboard->ownsSelection());
    const QMimeData *offered = clipboard->mimeData(source(way));
    QVERIFY(!offered || offered->formats().isEmpty());

    QTest::keyClicks(controls.input, u"36,6"_s);
    QSignalSpy changed(controls.input, &QPlainTextEdit::textChanged);
    paste(controls.input, way);
    QCOMPARE(controls.input->toPlainText(), u"36,6"_s);
    QCOMPARE(changed.size(), 0);
    QVERIFY(messages.shown().isEmpty());
    QVERIFY(window->isVisible());
}

void TestPaste::pasteOfTextInsertsIt()
{
    QFETCH(Way, way);
    QGuiApplication::clipboard()->setText(u"-40"_s, source(way));

    paste(controls.input, way);
    QCOMPARE(controls.input->toPlainText(), u"-40"_s);
    QVERIFY(messages.shown().isEmpty());
}

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
