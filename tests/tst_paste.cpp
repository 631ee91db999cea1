// Pasting into the input box through the real X11 clipboard and primary selection, in the three
// ways people paste: Ctrl+V, Shift+Insert and a middle click; and the memory that big pastes keep.

#include "support/mainwindowfixture.h"
#include "support/memory.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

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
    void init();
    void cleanup();

    void pasteWithNothingToPasteChangesNothing_data() { addWays(); }
    void pasteWithNothingToPasteChangesNothing();
    void pasteOfTextInsertsIt_data() { addWays(); }
    void pasteOfTextInsertsIt();
    void repeatedBigPastesKeepMemoryBounded();

private:
    MainWindowFixture fixture;
    const MessageRecorder &messages = fixture.messages;
    MainControls &controls = fixture.controls;
};

// Only X11 has a selection that nobody owns; elsewhere Qt keeps the clipboard in the process.
#define SKIP_WITHOUT_X11()                                                                         \
    if (QGuiApplication::platformName() != u"xcb"_s)                                               \
    QSKIP("needs the real X11 clipboard")

void TestPaste::init()
{
    QVERIFY(fixture.start());
}

void TestPaste::cleanup()
{
    fixture.stop();
}

void TestPaste::pasteWithNothingToPasteChangesNothing()
{
    SKIP_WITHOUT_X11();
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
    QVERIFY(fixture.window->isVisible());
}

void TestPaste::pasteOfTextInsertsIt()
{
    SKIP_WITHOUT_X11();
    QFETCH(Way, way);
    QGuiApplication::clipboard()->setText(u"-40"_s, source(way));

    paste(controls.input, way);
    QCOMPARE(controls.input->toPlainText(), u"-40"_s);
    QVERIFY(messages.shown().isEmpty());
}

// A megabyte pasted over a megabyte, again and again (Ctrl+A, Ctrl+V): the box's undo history
// kept every one, 2 MB a paste, for good. The clipboard is the process's own, so this runs on
// the offscreen platform only; the memory it watches is the box's, not the platform's.
void TestPaste::repeatedBigPastesKeepMemoryBounded()
{
    if (QGuiApplication::platformName() != u"offscreen"_s)
        QSKIP("the same box on every platform: measured once, offscreen");
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer holds freed memory back on purpose");
#endif
    auto pasteOver = [this](int round) {
        QString text(1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(u'0' + char16_t((i + round) % 10));
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(controls.input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(controls.input, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return controls.input->document()->characterCount() == text.size() + 1;
    };
    for (int round = 0; round < 10; ++round)
        QVERIFY(pasteOver(round)); // let caches settle
    const qint64 before = residentKiB();
    constexpr int Rounds = 20;
    for (int round = 10; round < 10 + Rounds; ++round)
        QVERIFY(pasteOver(round));
    const qint64 after = residentKiB();
    qInfo("resident memory: %lld KiB after 10 pastes of 1 MB, %lld KiB after %d more", before,
          after, Rounds);
    // 30 MB for 50 pastes; the history grew by 2 MB each.
    QVERIFY2(after - before <= 30 * 1024 * Rounds / 50,
             qPrintable(u"grew by %1 KiB over %2 pastes"_s.arg(after - before).arg(Rounds)));

    // Typed edits still undo.
    QTest::keyClick(controls.input, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(controls.input, u"12"_s);
    QTest::keyClick(controls.input, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!controls.input->toPlainText().endsWith(u"12"_s));
}

QTEST_MAIN(TestPaste)
#include "tst_paste.moc"
