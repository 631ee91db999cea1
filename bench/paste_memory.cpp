// Memory and time of big pastes into the main window's input box: 60 pastes of 1 MB, each
// replacing the last (Ctrl+A, Ctrl+V), with the resident memory after the 10th and the 60th;
// then one paste of 10 MB and the keys typed after it. Runs the real window, on whatever
// platform Qt picks (./dev bench: offscreen); its warnings are answered at once.

#include "main_window/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include <unistd.h>

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return double(fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// A text of `size` characters, different for every `seed`, so that no paste shares the last.
QString digits(qsizetype size, int seed)
{
    QString text(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        text[i] = QChar(u'0' + char16_t((i + seed) % 10));
    return text;
}

// Ctrl+A, Ctrl+V and everything the window does about it, in milliseconds.
double replaceByPaste(QPlainTextEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

double key(QPlainTextEdit *box, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, key, modifiers);
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    MainWindow window([](QWidget *, const QString &, QMessageBox::Icon,
                         QMessageBox::StandardButtons) { return QMessageBox::Ok; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    if (!box)
        return 1;
    box->setFocus();

    constexpr qsizetype MiB = 1024 * 1024;
    double after10 = 0;
    for (int paste = 1; paste <= 60; ++paste) {
        replaceByPaste(box, digits(MiB, paste));
        if (paste == 10)
            after10 = residentMiB();
    }
    const double after60 = residentMiB();
    std::printf("60 pastes of 1 MB: resident %.1f MiB after the 10th, %.1f MiB after the 60th, "
                "%+.1f MiB\n",
                after10, after60, after60 - after10);

    const double paste = replaceByPaste(box, digits(10 * MiB, 0));
    const double end = key(box, Qt::Key_End, Qt::ControlModifier);
    const double typed = key(box, Qt::Key_5);
    const double erased = key(box, Qt::Key_Backspace);
    const double undone = key(box, Qt::Key_Z, Qt::ControlModifier);
    std::printf("10 MB paste: %.0f ms; then Ctrl+End %.0f ms, a digit %.0f ms, Backspace %.0f ms, "
                "Ctrl+Z %.0f ms; resident %.1f MiB\n",
                paste, end, typed, erased, undone, residentMiB());
    return 0;
}
