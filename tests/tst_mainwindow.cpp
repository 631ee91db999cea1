#include "support/boxanswerer.h"
#include "support/comparetext.h"
#include "support/drawnlayout.h"
#include "support/layoutcheck.h"
#include "support/mainwindowfixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using enum Scale;

Q_DECLARE_METATYPE(Scale)

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyWithFocusOnInput();
    void layoutAsDrawn();
    void layoutLeavesRoomForEveryCaption();
    void tabOrderFollowsNumbers();
    void fixedSizeWithoutMaximize();
    void menus();
    void groupsAreExclusiveAndIndependent();
    void arrowsGoRoundEachGroup_data();
    void arrowsGoRoundEachGroup();
    void eachButtonMeansItsScale_data();
    void eachButtonMeansItsScale();
    void convert_data();
    void convert();
    void sameScaleShowsErrorAndKeepsResult_data();
    void sameScaleShowsErrorAndKeepsResult();
    void missingScaleDoesNothing_data();
    void missingScaleDoesNothing();
    void changingInputKeepsResultUntilCalculate();
    void longResultShrinksToFit();
    void resultNeverBelowSmallestSize_data();
    void resultNeverBelowSmallestSize();
    void resultInDesktopFace_data();
    void resultInDesktopFace();
    void resultCanBeSelectedAndCopied_data();
    void resultCanBeSelectedAndCopied();
    void warningOnEveryChangePast27Characters();
    void exitAnsweredNoKeepsEverything();
    void exitAnsweredYesIsConfirmed();
    void f1AsksForAbout();
    void realMessageBoxSpeaksRussian();

private:
    void convert(const QString &text, Scale from, Scale to) { controls.convert(text, from, to); }
    QList<QRadioButton *> checkedOptions() const
    {
        QList<QRadioButton *> checked;
        for (QRadioButton *button : window->findChildren<QRadioButton *>())
            if (button->isChecked())
                checked.append(button);
        return checked;
    }

    // A window made afresh under `desktopFont` as the application's font, as a desktop names it,
    // or Qt's own where it is empty; the layout's scale measured on the window.
    bool remakeWindow(const QString &desktopFont, qreal points);
    qreal layoutScale() const
    {
        return window->centralWidget()->width() / qreal(MainClientDrawn.width());
    }
    // `points` at the design's size, scaled as the layout is: to the pixel the window's width
    // was rounded to.
    bool scaledFrom(qreal size, qreal points) const
    {
        return qAbs(size - points * layoutScale()) <= points / MainClientDrawn.width();
    }

    MainWindowFixture fixture;
    MessageRecorder &messages = fixture.messages;
    QPointer<MainWindow> &window = fixture.window;
    MainControls &controls = fixture.controls;
    QFont qtFont;
    QTranslator qtTexts;
};

void TestMainWindow::initTestCase()
{
    qtFont = QApplication::font();
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY(qtTexts.load(QLocale(QLocale::Russian), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTexts);
}

void TestMainWindow::init()
{
    QVERIFY(fixture.start());
}

void TestMainWindow::cleanup()
{
    fixture.stop();
    QApplication::setFont(qtFont);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::startsEmptyWithFocusOnInput()
{
    COMPARE_TEXT(window->windowTitle(), u"Калорикон"_s);
    QVERIFY(controls.input->toPlainText().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), controls.input);
    QVERIFY(checkedOptions().isEmpty());
    QVERIFY(controls.result->text().isEmpty());
    QCOMPARE(controls.result->font().pointSizeF(), 18.0);
    QVERIFY(messages.shown().isEmpty());
}

void TestMainWindow::layoutAsDrawn()
{
    QVERIFY(placedAsDrawn(window->centralWidget(), MainWindowDrawn));
}

// With the desktop's own font and style: no control covers another or a frame's title, each
// lies in its parent, and no caption is cut off.
void TestMainWindow::layoutLeavesRoomForEveryCaption()
{
    QWidget *client = window->centralWidget();
    const QList<QWidget *> drawn = drawnWidgets(client, MainWindowDrawn);
    QVERIFY(!drawn.contains(nullptr));
    const QStringList problems = layoutProblems(client, drawn);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
}

// Tab visits each option group once, at its lowest number; the arrow keys move on within it
// in the order of the numbers.
void TestMainWindow::tabOrderFollowsNumbers()
{
    const std::pair<Qt::Key, const char *> steps[] = {
        {Qt::Key_Tab, "Option1"},  {Qt::Key_Down, "Option2"}, {Qt::Key_Down, "Option3"},
        {Qt::Key_Down, "Option4"}, {Qt::Key_Tab, "Command1"}, {Qt::Key_Tab, "Option5"},
        {Qt::Key_Up, "Option6"},   {Qt::Key_Up, "Option7"},   {Qt::Key_Up, "Option8"},
        {Qt::Key_Tab, "Label1"},   {Qt::Key_Tab, "Text1"},
    };
    QTRY_COMPARE(QApplication::focusWidget(), controls.input);
    for (const auto &[key, name] : steps) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
}

void TestMainWindow::fixedSizeWithoutMaximize()
{
    QCOMPARE(window->centralWidget()->size(), MainClientDrawn);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
}

// The captions as shown; "&" only marks the letter that Alt opens them with.
void TestMainWindow::menus()
{
    auto shown = [](QAction *action) { return action->text().remove(u'&'); };
    QStringList titles;
    for (QAction *menu : window->menuBar()->actions())
        titles.append(shown(menu));
    COMPARE_TEXT(titles, (QStringList{u"Файл"_s, u"Помощь"_s}));
    COMPARE_TEXT(shown(controls.exit), u"Выход"_s);
    COMPARE_TEXT(shown(controls.about), u"О программе"_s);
    QCOMPARE(controls.about->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(controls.fileMenu->actions(), QList{controls.exit});
    QCOMPARE(controls.helpMenu->actions(), QList{controls.about});
}

// The source buttons share their parent with the target frame; choosing in one group must
// leave the other alone, and a group never holds two choices.
void TestMainWindow::groupsAreExclusiveAndIndependent()
{
    choose(controls.target[int(Celsius)]);
    choose(controls.source[int(Celsius)]);
    choose(controls.source[int(Fahrenheit)]);
    choose(controls.source[int(Kelvin)]);
    QCOMPARE(checkedOptions(),
             (QList{controls.source[int(Kelvin)], controls.target[int(Celsius)]}));
    choose(controls.target[int(Reaumur)]);
    QCOMPARE(checkedOptions(),
             (QList{controls.source[int(Kelvin)], controls.target[int(Reaumur)]}));
}

// Past a group's last scale the arrows go on to its first, and back, as they move within it:
// a chosen scale passes its choice on, and one not chosen only moves the focus. Left and Right
// go down and up the column as Down and Up do.
void TestMainWindow::arrowsGoRoundEachGroup_data()
{
    QTest::addColumn<bool>("inTarget");
    QTest::addColumn<Scale>("from");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("key");
    QTest::addColumn<Scale>("to");

    QTest::newRow("source, Down past Réaumur")
        << false << Reaumur << false << int(Qt::Key_Down) << Celsius;
    QTest::newRow("source, Up past Celsius")
        << false << Celsius << false << int(Qt::Key_Up) << Reaumur;
    QTest::newRow("source, Down past a chosen Réaumur")
        << false << Reaumur << true << int(Qt::Key_Down) << Celsius;
    QTest::newRow("target, numbered from the bottom, Down past Réaumur")
        << true << Reaumur << true << int(Qt::Key_Down) << Celsius;
    QTest::newRow("target, Up past Celsius")
        << true << Celsius << false << int(Qt::Key_Up) << Reaumur;
    QTest::newRow("source, Right within the column")
        << false << Fahrenheit << false << int(Qt::Key_Right) << Kelvin;
    QTest::newRow("target, Left past Celsius")
        << true << Celsius << true << int(Qt::Key_Left) << Reaumur;
    QTest::newRow("target, Down within the column, as Qt moves")
        << true << Fahrenheit << true << int(Qt::Key_Down) << Kelvin;
}

void TestMainWindow::arrowsGoRoundEachGroup()
{
    QFETCH(bool, inTarget);
    QFETCH(Scale, from);
    QFETCH(bool, chosen);
    QFETCH(int, key);
    QFETCH(Scale, to);

    const auto &group = inTarget ? controls.target : controls.source;
    if (chosen)
        choose(group[int(from)]);
    group[int(from)]->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), group[int(from)]);
    QTest::keyClick(group[int(from)], Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), group[int(to)]);
    QCOMPARE(checkedOptions(), chosen ? QList{group[int(to)]} : QList<QRadioButton *>{});
    QVERIFY(messages.shown().isEmpty());
}

// Each option button stands for its scale: where water boils in the button's scale converts to
// where it boils in the next scale, and back. Which digits each route gives is tst_routes' matter.
void TestMainWindow::eachButtonMeansItsScale_data()
{
    QTest::addColumn<Scale>("scale");

    QTest::newRow("Celsius: Option1 and Option8") << Celsius;
    QTest::newRow("Fahrenheit: Option2 and Option7") << Fahrenheit;
    QTest::newRow("Kelvin: Option3 and Option6") << Kelvin;
    QTest::newRow("Reaumur: Option4 and Option5") << Reaumur;
}

void TestMainWindow::eachButtonMeansItsScale()
{
    QFETCH(Scale, scale);
    // The program's Kelvin scale is offset by 273, not 273.15.
    const QString boiling[ScaleCount] = {u"100"_s, u"212"_s, u"373"_s, u"80"_s};
    const Scale next = Scale((int(scale) + 1) % ScaleCount);

    convert(boiling[int(scale)], scale, next);
    COMPARE_TEXT(controls.result->text(), boiling[int(next)]);
    convert(boiling[int(next)], next, scale);
    COMPARE_TEXT(controls.result->text(), boiling[int(scale)]);
    QVERIFY(messages.shown().isEmpty());
}

void TestMainWindow::convert_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Scale>("from");
    QTest::addColumn<Scale>("to");
    QTest::addColumn<QString>("expected");

    QTest::newRow("F to C comma") << u"97,88"_s << Fahrenheit << Celsius << u"36,6"_s;
    QTest::newRow("typed line break") << u"\n-40"_s << Celsius << Fahrenheit << u"-40"_s;

    // What people type and paste: a number with what goes around it, or no number at all.
    const QString none = u"не число"_s;
    auto row = [](const char *name, const QString &input, const QString &expected) {
        QTest::newRow(name) << input << Celsius << Fahrenheit << expected;
    };
    row("empty", {}, none);
    row("letters", u"abc"_s, none);
    row("NaN", u"NaN"_s, none);
    row("inf", u"inf"_s, none);
    row("sign alone", u"-"_s, none);
    row("full-width digits", u"\uFF11\uFF12"_s, u"53,6"_s);
    row("Arabic-Indic digits", u"\u0661\u0662"_s, u"53,6"_s);
    row("right-to-left mark first", u"\u200F36,6"_s, u"97,88"_s);
    row("zero-width space first", u"\u200B36,6"_s, u"97,88"_s);
    row("two commas", u"1,2,3"_s, none);
    row("space inside", u"3 6"_s, none);
    row("letters after", u"12abc"_s, none);
    row("thousands with a no-break space", u"1\u00A0000"_s, u"1832"_s);
    row("degrees Celsius", u"36,6 °C"_s, u"97,88"_s);
    row("no number as shown", none, none);
    QTest::newRow("K to F carries no number") << u"abc"_s << Kelvin << Fahrenheit << none;
}

void TestMainWindow::convert()
{
    QFETCH(QString, input);
    QFETCH(Scale, from);
    QFETCH(Scale, to);
    QFETCH(QString, expected);

    convert(input, from, to);
    COMPARE_TEXT(controls.result->text(), expected);
    QVERIFY(messages.shown().isEmpty());
    // A screen reader hears that there is no number, in the label's own words.
    if (expected == u"не число"_s)
        QVERIFY2(controls.result->accessibleName().contains(expected),
                 qPrintable(controls.result->accessibleName()));
}

void TestMainWindow::sameScaleShowsErrorAndKeepsResult_data()
{
    QTest::addColumn<Scale>("scale");

    QTest::newRow("Celsius") << Celsius;
    QTest::newRow("Fahrenheit") << Fahrenheit;
    QTest::newRow("Kelvin") << Kelvin;
    QTest::newRow("Reaumur") << Reaumur;
}

void TestMainWindow::sameScaleShowsErrorAndKeepsResult()
{
    QFETCH(Scale, scale);

    convert(u"0"_s, Celsius, Kelvin);
    COMPARE_TEXT(controls.result->text(), u"273"_s);

    controls.chooseScales(scale, scale);
    controls.pressCalculate();
    QCOMPARE(messages.shown().size(), 1);
    COMPARE_TEXT(messages.shown()[0].text,
                 u"Ошибка! Исходная температура одно и то же что и В чём нужен результат"_s);
    QCOMPARE(messages.shown()[0].icon, QMessageBox::Critical);
    QCOMPARE(messages.shown()[0].buttons, QMessageBox::Ok);
    QCOMPARE(messages.shown()[0].owner, window.data());
    COMPARE_TEXT(controls.result->text(), u"273"_s);
}

void TestMainWindow::missingScaleDoesNothing_data()
{
    QTest::addColumn<bool>("sourceChosen");
    QTest::addColumn<bool>("targetChosen");

    QTest::newRow("nothing chosen") << false << false;
    QTest::newRow("source only") << true << false;
    QTest::newRow("target only") << false << true;
}

// From a shown result, so that a press that cleared it or wrote anything else would show.
void TestMainWindow::missingScaleDoesNothing()
{
    QFETCH(bool, sourceChosen);
    QFETCH(bool, targetChosen);
    convert(u"100"_s, Celsius, Fahrenheit);
    COMPARE_TEXT(controls.result->text(), u"212"_s);
    const QString spokenBefore = controls.result->accessibleName();

    // A group lets no user take a choice back: its exclusivity is lifted for the moment.
    const auto takeBack = [](QRadioButton *chosen) {
        chosen->group()->setExclusive(false);
        chosen->setChecked(false);
        chosen->group()->setExclusive(true);
    };
    if (!sourceChosen)
        takeBack(controls.source[int(Celsius)]);
    if (!targetChosen)
        takeBack(controls.target[int(Fahrenheit)]);
    QTest::keyClick(controls.input, Qt::Key_Backspace);
    type(controls.input, u"5"_s);
    controls.pressCalculate();
    COMPARE_TEXT(controls.result->text(), u"212"_s);
    QCOMPARE(controls.result->accessibleName(), spokenBefore);
    QVERIFY(messages.shown().isEmpty());
}

void TestMainWindow::changingInputKeepsResultUntilCalculate()
{
    convert(u"100"_s, Celsius, Fahrenheit);
    COMPARE_TEXT(controls.result->text(), u"212"_s);
    QTest::keyClick(controls.input, Qt::Key_Backspace);
    type(controls.input, u"5"_s);
    COMPARE_TEXT(controls.result->text(), u"212"_s);
    controls.pressCalculate();
    COMPARE_TEXT(controls.result->text(), u"221"_s); // 105 degrees Celsius
}

// A cut number reads as another number: a result too wide for the label is set smaller.
void TestMainWindow::longResultShrinksToFit()
{
    convert(u"-1,79769313486232e+308"_s, Reaumur, Celsius);
    COMPARE_TEXT(controls.result->text(), u"-∞"_s);
    QCOMPARE(controls.result->font().pointSizeF(), 18.0);

    convert(u"-1,79769313486232e+307"_s, Fahrenheit, Celsius);
    const QString text = controls.result->text();
    COMPARE_TEXT(text, u"-9,98718408256844e+306"_s);
    QVERIFY(controls.result->font().pointSizeF() < 18.0);
    QVERIFY(QFontMetrics(controls.result->font()).horizontalAdvance(text) <=
            controls.result->contentsRect().width());
}

bool TestMainWindow::remakeWindow(const QString &desktopFont, qreal points)
{
    fixture.stop();
    if (!desktopFont.isEmpty())
        QApplication::setFont(QFont(desktopFont, int(points)));
    return fixture.start();
}

void TestMainWindow::resultNeverBelowSmallestSize_data()
{
    QTest::addColumn<QString>("desktopFont");
    QTest::addColumn<qreal>("points");

    QTest::newRow("Qt's own font: the design's size") << QString() << 0.0;
    QTest::newRow("DejaVu Sans 16: near twice the design") << u"DejaVu Sans"_s << 16.0;
}

// Where even the smallest type cannot hold the result, it is set at that smallest size, 6 points
// at the design's size and scaled as the layout is, and not smaller still.
void TestMainWindow::resultNeverBelowSmallestSize()
{
    QFETCH(QString, desktopFont);
    QFETCH(qreal, points);
    QVERIFY(remakeWindow(desktopFont, points));
    const qreal scale = layoutScale();
    if (!desktopFont.isEmpty())
        QVERIFY2(scale > 1.8, qPrintable(u"layout at %1"_s.arg(scale)));
    QVERIFY(scaledFrom(controls.result->font().pointSizeF(), 18));

    controls.result->setFixedWidth(qRound(30 * scale)); // a quarter of its room
    convert(u"-1,79769313486232e+307"_s, Fahrenheit, Celsius);
    const QString text = controls.result->text();
    COMPARE_TEXT(text, u"-9,98718408256844e+306"_s);
    const QFont font = controls.result->font();
    QVERIFY(QFontMetrics(font).horizontalAdvance(text) > controls.result->contentsRect().width());
    QVERIFY2(scaledFrom(font.pointSizeF(), 6),
             qPrintable(
                 u"set at %1 points, the smallest is %2"_s.arg(font.pointSizeF()).arg(6 * scale)));
}

void TestMainWindow::resultInDesktopFace_data()
{
    QTest::addColumn<QString>("desktopFont");
    QTest::addColumn<qreal>("points");

    QTest::newRow("DejaVu Sans 14") << u"DejaVu Sans"_s << 14.0;
    QTest::newRow("DejaVu Sans Mono 11") << u"DejaVu Sans Mono"_s << 11.0;
}

// The result is set in the window's face, the desktop's, larger: 18 points at the design's size,
// scaled as the layout is.
void TestMainWindow::resultInDesktopFace()
{
    QFETCH(QString, desktopFont);
    QFETCH(qreal, points);
    QVERIFY(remakeWindow(desktopFont, points));
    convert(u"100"_s, Celsius, Fahrenheit);
    COMPARE_TEXT(controls.result->text(), u"212"_s);

    const QFont font = controls.result->font();
    QCOMPARE(font.family(), desktopFont);
    QCOMPARE(QFontInfo(font).family(), QFontInfo(window->font()).family());
    QVERIFY2(
        scaledFrom(font.pointSizeF(), 18),
        qPrintable(u"%1 points at a layout of %2"_s.arg(font.pointSizeF()).arg(layoutScale())));
}

void TestMainWindow::resultCanBeSelectedAndCopied_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("keyboard: Shift+Tab from the input, Ctrl+A") << false;
    QTest::newRow("mouse: dragged across the result") << true;
}

// A result is there to be used elsewhere: it can be selected, and Ctrl+C copies it.
void TestMainWindow::resultCanBeSelectedAndCopied()
{
    QFETCH(bool, byMouse);
    convert(u"-40"_s, Celsius, Fahrenheit);
    QCOMPARE(controls.result->text(), u"-40"_s);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(u"nothing copied"_s);

    if (byMouse) {
        const QRect room = controls.result->contentsRect();
        const int y = room.center().y();
        QTest::mousePress(controls.result, Qt::LeftButton, {}, QPoint(room.left(), y));
        QTest::mouseMove(controls.result, room.center());
        QTest::mouseMove(controls.result, QPoint(room.right(), y));
        QTest::mouseRelease(controls.result, Qt::LeftButton, {}, QPoint(room.right(), y));
    } else {
        QTest::mouseClick(controls.input, Qt::LeftButton);
        QTest::keyClick(controls.input, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), controls.result);
        QTest::keyClick(controls.result, Qt::Key_A, Qt::ControlModifier);
    }
    QCOMPARE(controls.result->selectedText(), u"-40"_s);
    if (byMouse && clipboard->supportsSelection()) // X11: ready for a middle click
        QCOMPARE(clipboard->text(QClipboard::Selection), u"-40"_s);
    QCOMPARE(QApplication::focusWidget(), controls.result);
    QTest::keyClick(controls.result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), u"-40"_s);
}

void TestMainWindow::warningOnEveryChangePast27Characters()
{
    type(controls.input, QString(27, u'7'));
    QVERIFY(messages.shown().isEmpty());

    type(controls.input, u"7"_s);
    QCOMPARE(messages.shown().size(), 1);
    COMPARE_TEXT(messages.shown()[0].text, u"Ты чё решил узнать температуру солнца?"_s);
    QCOMPARE(messages.shown()[0].icon, QMessageBox::Warning);
    QCOMPARE(messages.shown()[0].buttons, QMessageBox::Ok);
    QCOMPARE(messages.shown()[0].owner, window.data());

    type(controls.input, u"7"_s);
    QCOMPARE(messages.shown().size(), 2);
    QTest::keyClick(controls.input, Qt::Key_Backspace); // 28 left: still too long
    QCOMPARE(messages.shown().size(), 3);
    QTest::keyClick(controls.input, Qt::Key_Backspace); // 27
    QCOMPARE(messages.shown().size(), 3);
    QCOMPARE(controls.input->toPlainText(), QString(27, u'7'));
}

void TestMainWindow::exitAnsweredNoKeepsEverything()
{
    convert(u"100"_s, Celsius, Fahrenheit);
    QSignalSpy exit(window.data(), &MainWindow::exitConfirmed);
    messages.answers = {QMessageBox::No};

    controls.exit->trigger();
    QCOMPARE(messages.shown().size(), 1);
    COMPARE_TEXT(messages.shown()[0].text, u"Вы действительно хотите Выйти???"_s);
    QCOMPARE(messages.shown()[0].icon, QMessageBox::Warning);
    QCOMPARE(messages.shown()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(messages.shown()[0].owner, window.data());
    QCOMPARE(exit.size(), 0);
    QVERIFY(window->isVisible());
    QCOMPARE(controls.input->toPlainText(), u"100"_s);
    QCOMPARE(checkedOptions(),
             (QList{controls.source[int(Celsius)], controls.target[int(Fahrenheit)]}));
    COMPARE_TEXT(controls.result->text(), u"212"_s);
}

void TestMainWindow::exitAnsweredYesIsConfirmed()
{
    QSignalSpy exit(window.data(), &MainWindow::exitConfirmed);
    messages.answers = {QMessageBox::Yes};
    controls.exit->trigger();
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(exit.size(), 1);
}

void TestMainWindow::f1AsksForAbout()
{
    QSignalSpy about(window.data(), &MainWindow::aboutRequested);
    QTest::keyClick(controls.input, Qt::Key_F1);
    QCOMPARE(about.size(), 1);
    QVERIFY(controls.input->toPlainText().isEmpty());
}

// The one test with a real box: it must appear modal, titled with the program's name, with the
// icon asked for and Russian buttons, and report the button that closed it.
void TestMainWindow::realMessageBoxSpeaksRussian()
{
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    const BoxAnswerer answerer([&](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text().remove(u'&'));
        icon = box->icon();
        title = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });

    const auto answer = showMessageBox(window, u"Вы действительно хотите Выйти???"_s,
                                       QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(icon, QMessageBox::Warning);
    COMPARE_TEXT(title, u"Калорикон"_s);
    buttons.sort();
    COMPARE_TEXT(buttons, (QStringList{u"Да"_s, u"Нет"_s}));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
