// Random input from a seed through both windows of the whole program, on the real X11 platform
// under a window manager: keys, clicks and middle clicks, pastes of up to a megabyte that other X
// clients offer, windows closed and opened again, message boxes answered as a person answers
// them. A crash, a sanitizer report or a window that stops answering for 5 s ends the run with
// the seed and the last actions on stderr.
//   KALORIKON_RANDOM_SEED=n       makes the same choices again (the seed is printed first)
//   KALORIKON_RANDOM_SECONDS=s    how long to run: 45 unless set

#include "about_window/aboutwindow.h"
#include "app/program.h"
#include "main_window/mainwindow.h"
#include "support/hangwatch.h"
#include "support/lastactions.h"
#include "support/memory.h"
#include "support/x11desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int DefaultSeconds = 45;
constexpr qsizetype Megabyte = 1 << 20;
// A person clears a box that holds megabytes; past this the driver does too.
constexpr qsizetype ClearAbove = 2 * Megabyte;
// One action every 2 ms, also while a message box runs its own event loop.
constexpr auto StepInterval = 2ms;

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString name;
};

Key plain(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QString text = {})
{
    return {key, modifiers, text, QKeySequence(QKeyCombination(modifiers, key)).toString()};
}

// A letter as a Russian or Latin keyboard sends it: the key is the capital's code.
Key letter(QChar typed, Qt::KeyboardModifiers modifiers = {})
{
    const auto key = Qt::Key(typed.toUpper().unicode());
    return {key, modifiers, typed, QKeySequence(QKeyCombination(modifiers, key)).toString()};
}

QList<Key> keysOf(QStringView letters, Qt::KeyboardModifiers modifiers = {})
{
    QList<Key> keys;
    for (QChar typed : letters)
        keys.append(letter(typed, modifiers));
    return keys;
}

// The keys, in groups that are picked alike, whatever their size.
const QList<QList<Key>> &keyGroups()
{
    static const QList<QList<Key>> groups = [] {
        using Qt::AltModifier, Qt::ControlModifier, Qt::ShiftModifier;
        QList<QList<Key>> all;
        all.append({plain(Qt::Key_Tab, {}, u"\t"_s), plain(Qt::Key_Backtab, ShiftModifier),
                    plain(Qt::Key_Left), plain(Qt::Key_Right), plain(Qt::Key_Up),
                    plain(Qt::Key_Down), plain(Qt::Key_Home), plain(Qt::Key_End)});
        all.append({plain(Qt::Key_Space, {}, u" "_s), plain(Qt::Key_Return, {}, u"\r"_s),
                    plain(Qt::Key_Enter, {}, u"\r"_s), plain(Qt::Key_Escape)});
        all.append({plain(Qt::Key_F1), plain(Qt::Key_F10)});
        // Twice: people type numbers into a temperature converter more than anything else.
        all.append(keysOf(u"0123456789,.-+eE"));
        all.append(keysOf(u"0123456789,.-+eE"));
        all.append({plain(Qt::Key_Backspace), plain(Qt::Key_Delete),
                    plain(Qt::Key_A, ControlModifier), plain(Qt::Key_C, ControlModifier),
                    plain(Qt::Key_X, ControlModifier), plain(Qt::Key_Z, ControlModifier)});
        all.append({plain(Qt::Key_V, ControlModifier), plain(Qt::Key_Insert, ShiftModifier)});
        all.append(keysOf(u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяЖАРКО∞−"));
        all.append(keysOf(u"ФПВОфпвоFHxa", AltModifier));
        all.append({{Qt::Key_unknown, {}, u"\U0001F600"_s, u"\U0001F600"_s},
                    {Qt::Key_unknown, {}, u"🌡️"_s, u"🌡️"_s},
                    {Qt::Key_unknown, {}, u"👍🏽"_s, u"👍🏽"_s}});
        return all;
    }();
    return groups;
}

// Input as the window system hands it to Qt, one event at a time. QTest's helpers go on to
// process every pending event, which would run the program's queued work (a message box with
// its whole loop, the deletion of a window closed meanwhile) inside this action: no window
// system does that, and it let a window be deleted under its own box's loop.
void sendKey(QWindow *window, const Key &key)
{
    static constexpr std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt}};
    const QPointer<QWindow> target(window);
    Qt::KeyboardModifiers held;
    for (auto [modifier, modifierKey] : modifierKeys) {
        if (key.modifiers & modifier && target)
            qt_handleKeyEvent(target, QEvent::KeyPress, modifierKey, held |= modifier);
    }
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyPress, key.key, key.modifiers, key.text);
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyRelease, key.key, key.modifiers, key.text);
    for (auto [modifier, modifierKey] : modifierKeys) {
        if (key.modifiers & modifier && target)
            qt_handleKeyEvent(target, QEvent::KeyRelease, modifierKey, held &= ~modifier);
    }
}

void sendClick(QWindow *window, Qt::MouseButton button, QPoint at)
{
    static int time = 0;
    time += 1000; // far apart, so that two clicks never make a double click
    const QPointer<QWindow> target(window);
    const QPointF global = window->mapToGlobal(QPointF(at));
    qt_handleMouseEvent(target, at, global, button, button, QEvent::MouseButtonPress, {}, time);
    if (target)
        qt_handleMouseEvent(target, at, global, Qt::NoButton, button, QEvent::MouseButtonRelease,
                            {}, time + 100);
}

// Where a widget's centre is in its window, for a click on it.
std::pair<QWindow *, QPoint> centreOf(QWidget *widget)
{
    return {widget->window()->windowHandle(),
            widget->mapTo(widget->window(), widget->rect().center())};
}

qint64 runSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("KALORIKON_RANDOM_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : DefaultSeconds;
}

QString describe(const QWindow *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget->objectName().isEmpty()
                       ? QString::fromLatin1(widget->metaObject()->className())
                       : widget->objectName();
    }
    return u"a window"_s;
}

} // namespace

class TestRandomInput : public QObject
{
    Q_OBJECT

public:
    // QtTest ends a test function after 5 minutes; a longer run needs its length and a margin.
    static void initMain()
    {
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((runSeconds() + 120) * 1000));
    }

private slots:
    void initTestCase();
    void randomInputLeavesTheProgramWorking();

private:
    void startProgram();
    void step();
    void act();
    void windDown();
    void checkAWindowShows();

    void pressKey();
    void click(Qt::MouseButton button);
    void offerText();
    void closeWindow();
    void activateWindow();
    void answer(QMessageBox *box);
    bool clearHugeInput();

    QString randomText();
    QList<QWindow *> shownWindows() const;
    QPlainTextEdit *input() const;
    bool chance(int percent) { return int(random.bounded(100)) < percent; }
    template <typename T>
    const T &pick(const QList<T> &list)
    {
        return list[random.bounded(int(list.size()))];
    }
    void note(const QString &action) { LastActions::note(action); }

    quint32 seed = 0;
    qint64 durationMs = 0;
    QRandomGenerator random;
    Program *program = nullptr;
    bool quitAsked = false;
    QEventLoop *loop = nullptr;
    QElapsedTimer elapsed;
    qint64 nextProgressMs = 60'000;
    QTimer stepper;
    int stepsWithoutWindow = 0;
    QString failure;

    int restarts = 0;
    int boxesAnswered = 0;
    int offeredByOthers = 0;
    int offeredByUs = 0;
    int cleared = 0;
};

void TestRandomInput::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb"_s)
        QSKIP("random input drives the real X11 platform");
    QVERIFY2(!QStandardPaths::findExecutable(u"xclip"_s).isEmpty(),
             "xclip offers the pasted texts (Debian: xclip)");

    bool ok = false;
    seed = qEnvironmentVariableIntValue("KALORIKON_RANDOM_SEED", &ok);
    if (!ok)
        seed = QRandomGenerator::system()->generate();
    durationMs = 1000 * runSeconds();
    random.seed(seed);
    LastActions::install(seed);
    qInfo("seed %u (KALORIKON_RANDOM_SEED=%u repeats it), %lld s", seed, seed, durationMs / 1000);

    // As in main(): the windows decide when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestRandomInput::randomInputLeavesTheProgramWorking()
{
    startProgram();
    QVERIFY(QTest::qWaitForWindowExposed(program->mainWindow()));
    const qint64 startKiB = residentKiB();

    const HangWatch hangs;
    // Past the run and a minute to answer what is open, the driver itself is stuck, perhaps in
    // a loop it cannot leave.
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [] {
        LastActions::print("a driver that did not finish");
        std::_Exit(EXIT_FAILURE);
    });
    deadline.start(std::chrono::milliseconds(durationMs + 60'000));
    QEventLoop running;
    loop = &running;
    elapsed.start();
    stepper.setInterval(StepInterval);
    connect(&stepper, &QTimer::timeout, this, &TestRandomInput::step);
    stepper.start();
    running.exec();
    stepper.stop();
    loop = nullptr;
    deadline.stop();

    const qint64 endKiB = residentKiB();
    qInfo("%u actions in %lld s, %d restarts, %d boxes answered, %d texts offered by xclip and %d "
          "by this process, %d cleared selections; resident memory %lld KiB at the start, %lld "
          "KiB at the end",
          LastActions::noted(), elapsed.elapsed() / 1000, restarts, boxesAnswered, offeredByOthers,
          offeredByUs, cleared, startKiB, endKiB);
    if (!failure.isEmpty())
        LastActions::print(qPrintable(failure));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    delete program;
    program = nullptr;
    for (QProcess *offer : findChildren<QProcess *>()) {
        offer->kill();
        offer->waitForFinished();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(shownWindows().isEmpty());
}

void TestRandomInput::startProgram()
{
    quitAsked = false;
    program = new Program({showMessageBox, &QTime::currentTime, [this] { quitAsked = true; }});
    program->start();
}

void TestRandomInput::step()
{
    if (elapsed.elapsed() >= durationMs || !failure.isEmpty()) {
        windDown();
        return;
    }
    if (elapsed.elapsed() >= nextProgressMs) {
        qInfo("%u actions after %lld s, %d restarts", LastActions::noted(),
              elapsed.elapsed() / 1000, restarts);
        nextProgressMs += 60'000;
    }
    act();
    checkAWindowShows();
}

void TestRandomInput::act()
{
    // The program ended on its own; a person starts it again. Deleted once every box it opened
    // has returned.
    if (quitAsked && !QApplication::activeModalWidget()) {
        note(u"start the program again"_s);
        program->deleteLater();
        startProgram();
        ++restarts;
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        box && chance(40)) {
        answer(box);
        return;
    }
    if (clearHugeInput())
        return;

    const int roll = int(random.bounded(100));
    if (roll < 55)
        pressKey();
    else if (roll < 70)
        click(Qt::LeftButton);
    else if (roll < 78)
        click(Qt::MiddleButton);
    else if (roll < 92)
        offerText();
    else if (roll < 94)
        closeWindow();
    else
        activateWindow();
}

// Time is up: answer what is open, then stop.
void TestRandomInput::windDown()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        answer(box);
    else if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    else if (loop)
        loop->quit();
}

// A program that shows no window and has not ended can no longer be reached.
void TestRandomInput::checkAWindowShows()
{
    const bool shows = (program->mainWindow() && program->mainWindow()->isVisible()) ||
                       (program->aboutWindow() && program->aboutWindow()->isVisible());
    stepsWithoutWindow = shows || quitAsked ? 0 : stepsWithoutWindow + 1;
    if (stepsWithoutWindow > 100)
        failure = u"the program shows no window and has not ended"_s;
}

void TestRandomInput::pressKey()
{
    QWindow *target = QGuiApplication::focusWindow();
    if (!target) {
        activateWindow();
        return;
    }
    const Key &key = pick(pick(keyGroups()));
    note(u"key %1 in %2"_s.arg(key.name, describe(target)));
    sendKey(target, key);
}

void TestRandomInput::click(Qt::MouseButton button)
{
    const QList<QWindow *> windows = shownWindows();
    if (windows.isEmpty())
        return;
    QWindow *target = pick(windows);
    QPoint at(int(random.bounded(target->width())), int(random.bounded(target->height())));
    // Middle clicks go to the input box half the time: that is where they paste.
    QPlainTextEdit *box = input();
    if (button == Qt::MiddleButton && box && box->isVisible() && chance(50)) {
        target = box->window()->windowHandle();
        at = box->mapTo(box->window(), QPoint(int(random.bounded(box->width())),
                                              int(random.bounded(box->height()))));
    }
    note(u"%1 click at %2,%3 in %4"_s.arg(button == Qt::MiddleButton ? u"middle"_s : u"left"_s)
             .arg(at.x())
             .arg(at.y())
             .arg(describe(target)));
    sendClick(target, button, at);
}

// What the next paste brings: a text from another X client (xclip, so that it crosses the X
// server), from this process, or nothing, with nobody owning the selection.
void TestRandomInput::offerText()
{
    const QClipboard::Mode mode = chance(50) ? QClipboard::Clipboard : QClipboard::Selection;
    const QString where = mode == QClipboard::Clipboard ? u"clipboard"_s : u"primary"_s;
    const int roll = int(random.bounded(100));
    if (roll < 15) {
        note(u"nobody owns the %1"_s.arg(where));
        QGuiApplication::clipboard()->clear(mode);
        ++cleared;
        return;
    }
    const QString text = randomText();
    if (roll < 35) {
        note(u"this process offers %1 characters on the %2"_s.arg(text.size()).arg(where));
        QGuiApplication::clipboard()->setText(text, mode);
        ++offeredByUs;
        return;
    }
    note(u"xclip offers %1 characters on the %2"_s.arg(text.size()).arg(where));
    auto *offer = new QProcess(this);
    offer->setStandardOutputFile(QProcess::nullDevice());
    connect(offer, &QProcess::finished, offer, &QObject::deleteLater);
    // In the foreground, so that it stays this process's child; it ends when it loses the
    // selection.
    offer->start(u"xclip"_s, {u"-selection"_s, where, u"-quiet"_s});
    offer->write(text.toUtf8());
    offer->closeWriteChannel();
    ++offeredByOthers;
}

void TestRandomInput::closeWindow()
{
    const QList<QWindow *> windows = shownWindows();
    if (windows.isEmpty())
        return;
    QWindow *target = pick(windows);
    note(u"close %1"_s.arg(describe(target)));
    X11Desktop::closeThroughWindowManager(target);
}

// A person clicks a window's button on the task bar.
void TestRandomInput::activateWindow()
{
    const QList<QWindow *> windows = shownWindows();
    if (windows.isEmpty())
        return;
    QWindow *target = pick(windows);
    note(u"activate %1"_s.arg(describe(target)));
    target->requestActivate();
}

void TestRandomInput::answer(QMessageBox *box)
{
    const QList<QAbstractButton *> buttons = box->buttons();
    if (buttons.isEmpty())
        return;
    QAbstractButton *button = pick(buttons);
    note(u"answer «%1» with %2"_s.arg(box->text(), button->text()));
    ++boxesAnswered;
    const auto [window, at] = centreOf(button);
    sendClick(window, Qt::LeftButton, at);
}

bool TestRandomInput::clearHugeInput()
{
    QPlainTextEdit *box = input();
    if (!box || !box->isVisible() || QApplication::activeModalWidget() ||
        box->document()->characterCount() < ClearAbove)
        return false;
    note(u"clear the %1 characters in the input box"_s.arg(box->document()->characterCount()));
    const auto [window, at] = centreOf(box);
    sendClick(window, Qt::LeftButton, at);
    sendKey(window, plain(Qt::Key_A, Qt::ControlModifier));
    sendKey(window, plain(Qt::Key_Delete));
    return true;
}

// Empty to a megabyte, mostly short: digits and what numbers are written with, blanks, line
// breaks, words and what a number never holds.
QString TestRandomInput::randomText()
{
    static const QString pieces[] = {
        u"0"_s,  u"1"_s,  u"2"_s, u"3"_s, u"4"_s, u"5"_s,          u"6"_s, u"7"_s,     u"8"_s,
        u"9"_s,  u","_s,  u"."_s, u"-"_s, u"−"_s, u"+"_s,          u"e"_s, u"E"_s,     u" "_s,
        u"\n"_s, u"\t"_s, u"∞"_s, u"ж"_s, u"Ё"_s, u"\U0001F600"_s, u"°"_s, u"\u200B"_s};
    qsizetype size = 0;
    const int roll = int(random.bounded(100));
    if (roll < 10)
        size = 0;
    else if (roll < 50)
        size = random.bounded(1, 31);
    else if (roll < 80)
        size = random.bounded(31, 1001);
    else if (roll < 95)
        size = random.bounded(1001, 65'537);
    else
        size = random.bounded(65'537, int(Megabyte) + 1);
    QString text;
    text.reserve(size);
    while (text.size() < size) {
        // Runs of one piece make long numbers as well as noise.
        const QString &piece = pieces[random.bounded(int(std::size(pieces)))];
        const qsizetype run = std::min<qsizetype>(random.bounded(1, 64), size - text.size());
        for (qsizetype i = 0; i < run && text.size() < size; ++i)
            text += piece;
    }
    return text;
}

QList<QWindow *> TestRandomInput::shownWindows() const
{
    QList<QWindow *> windows;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->width() > 0 && window->height() > 0)
            windows.append(window);
    }
    return windows;
}

QPlainTextEdit *TestRandomInput::input() const
{
    MainWindow *window = program ? program->mainWindow() : nullptr;
    return window ? window->findChild<QPlainTextEdit *>(u"Text1"_s) : nullptr;
}

QTEST_MAIN(TestRandomInput)
#include "tst_randominput.moc"
