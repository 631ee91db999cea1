#include "main_window/mainwindow.h"
#include "main_window/mainwindowlayout.h"
#include "support/controls.h"
#include "support/messagerecorder.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace Qt::StringLiterals;
using enum Scale;

Q_DECLARE_METATYPE(Scale)

namespace Layout = MainWindowLayout;

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyWithFocusOnInput();
    void layout();
    void tabOrderFollowsNumbers();
    void fixedSizeWithoutMaximize();
    void menus();
    void groupsAreExclusiveAndIndependent();
    void everyPairOfScales_data();
    void everyPairOfScales();
    void convert_data();
    void convert();
    void sameScaleShowsErrorAndKeepsResult_data();
    void sameScaleShowsErrorAndKeepsResult();
    void missingScaleDoesNothing_data();
    void missingScaleDoesNothing();
    void changingInputKeepsResultUntilCalculate();
    void longResultShrinksToFit();
    void warningOnEveryChangePast27Characters();
    void pastedLongTextWarnsOnceAndStillConverts();
    void exitAnsweredNoKeepsEverything();
    void exitAnsweredYesIsConfirmed();
    void f1AsksForAbout();
    void realMessageBoxSpeaksRussian();

private:
    // Where a user clicks: on the round indicator.
    static void choose(QRadioButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void calculate() { QTest::mouseClick(controls.calculate, Qt::LeftButton); }
    void type(const QString &text)
    {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(controls.input, Qt::Key_Return);
            // keyClicks takes Latin-1 only; other characters come as the text of a key.
            for (QChar c : lines[i])
                QTest::sendKeyEvent(QTest::Click, controls.input, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    void convert(const QString &text, Scale from, Scale to)
    {
        type(text);
        choose(controls.source[int(from)]);
        choose(controls.target[int(to)]);
        calculate();
    }
    QList<QRadioButton *> checkedOptions() const
    {
        QList<QRadioButton *> checked;
        for (QRadioButton *button : window->findChildren<QRadioButton *>())
            if (button->isChecked())
                checked.append(button);
        return checked;
    }

    MessageRecorder messages;
    QPointer<MainWindow> window;
    MainControls controls;
    QTranslator qtTexts;
};

void TestMainWindow::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY(qtTexts.load(QLocale(QLocale::Russian), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTexts);
}

void TestMainWindow::init()
{
    messages = {};
    window = new MainWindow(messages.seam());
    window->show();
    QVERIFY(activate(window));
    QVERIFY(controls.find(window));
}

void TestMainWindow::cleanup()
{
    delete window;
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::startsEmptyWithFocusOnInput()
{
    QCOMPARE(window->windowTitle(), u"Калорикон"_s);
    QVERIFY(controls.input->toPlainText().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), controls.input);
    QVERIFY(checkedOptions().isEmpty());
    QVERIFY(controls.result->text().isEmpty());
    QCOMPARE(controls.result->font().pointSizeF(), 18.0);
    QVERIFY(messages.shown().isEmpty());
}

// Every control where the layout table puts it, in the container it names, with its caption.
void TestMainWindow::layout()
{
    QWidget *client = window->centralWidget();
    const QString captions[] = {u"C*"_s, u"F*"_s, u"По Кельвину"_s, u"Реомюр"_s};
    const struct
    {
        QWidget *widget;
        const Placement &placement;
        QWidget *parent;
        QString caption;
    } expected[] = {
        {controls.sourceFrame, Layout::SourceFrame, client, u"Исходная температура:"_s},
        {controls.input, Layout::Input, client, {}},
        {controls.calculate, Layout::CalculateButton, controls.sourceFrame, u"Посчитать"_s},
        {controls.source[0], Layout::SourceButtons[0], client, captions[0]},
        {controls.source[1], Layout::SourceButtons[1], client, captions[1]},
        {controls.source[2], Layout::SourceButtons[2], client, captions[2]},
        {controls.source[3], Layout::SourceButtons[3], client, captions[3]},
        {controls.targetFrame, Layout::TargetFrame, client, u"В чём нужен результат"_s},
        {controls.target[0], Layout::TargetButtons[0], controls.targetFrame, captions[0]},
        {controls.target[1], Layout::TargetButtons[1], controls.targetFrame, captions[1]},
        {controls.target[2], Layout::TargetButtons[2], controls.targetFrame, captions[2]},
        {controls.target[3], Layout::TargetButtons[3], controls.targetFrame, captions[3]},
        {controls.result, Layout::Result, controls.targetFrame, {}},
    };
    for (const auto &control : expected) {
        const QByteArray name = control.widget->objectName().toLatin1();
        QVERIFY2(control.widget->isVisible(), name);
        QCOMPARE(control.widget->objectName(), QLatin1String(control.placement.name));
        QCOMPARE(control.widget->geometry(), control.placement.geometry());
        QCOMPARE(control.widget->parentWidget(), control.parent);
        if (auto *button = qobject_cast<QAbstractButton *>(control.widget))
            QCOMPARE(button->text(), control.caption);
        else if (auto *frame = qobject_cast<QGroupBox *>(control.widget))
            QCOMPARE(frame->title(), control.caption);
    }
    // Twips to pixels at 15 to one: the Calculate button is 1095 x 615 twips.
    QCOMPARE(controls.calculate->size(), QSize(73, 41));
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
    QCOMPARE(window->centralWidget()->size(), QSize(332, 340));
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
    QCOMPARE(titles, (QStringList{u"Файл"_s, u"Помощь"_s}));
    QCOMPARE(shown(controls.exit), u"Выход"_s);
    QCOMPARE(shown(controls.about), u"О программе"_s);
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

// All twelve pairs through the window, found by the buttons' own names: "10" gives twelve
// different results, so a source and target swapped or a pair wired to the wrong route fails.
void TestMainWindow::everyPairOfScales_data()
{
    QTest::addColumn<QString>("sourceButton");
    QTest::addColumn<QString>("targetButton");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *source, const char *target, const char *expected) {
        QTest::addRow("%s to %s", source, target)
            << QString::fromLatin1(source) << QString::fromLatin1(target)
            << QString::fromUtf8(expected);
    };
    // Source Option1..4 and target Option8..5 are Celsius, Fahrenheit, Kelvin, Réaumur.
    row("Option1", "Option7", "50");
    row("Option1", "Option6", "283");
    row("Option1", "Option5", "8");
    row("Option2", "Option8", "-12,2222222222222");
    row("Option2", "Option6", "260,777777777778");
    row("Option2", "Option5", "-9,77777777777778");
    row("Option3", "Option8", "-263");
    row("Option3", "Option7", "-441,4");
    row("Option3", "Option5", "-210,4");
    row("Option4", "Option8", "12,5");
    row("Option4", "Option7", "54,5");
    row("Option4", "Option6", "285,5");
}

void TestMainWindow::everyPairOfScales()
{
    QFETCH(QString, sourceButton);
    QFETCH(QString, targetButton);
    QFETCH(QString, expected);

    QRadioButton *source = nullptr;
    QRadioButton *target = nullptr;
    QVERIFY(findControl(window, qPrintable(sourceButton), source));
    QVERIFY(findControl(window, qPrintable(targetButton), target));
    type(u"10"_s);
    choose(source);
    choose(target);
    calculate();
    QCOMPARE(controls.result->text(), expected);
    QVERIFY(messages.shown().isEmpty());
}

void TestMainWindow::convert_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Scale>("from");
    QTest::addColumn<Scale>("to");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C to F") << u"100"_s << Celsius << Fahrenheit << u"212"_s;
    QTest::newRow("F to C") << u"212"_s << Fahrenheit << Celsius << u"100"_s;
    QTest::newRow("K to R") << u"373"_s << Kelvin << Reaumur << u"80"_s;
    QTest::newRow("R to K") << u"80"_s << Reaumur << Kelvin << u"373"_s;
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
    QCOMPARE(controls.result->text(), expected);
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
    QCOMPARE(controls.result->text(), u"273"_s);

    choose(controls.source[int(scale)]);
    choose(controls.target[int(scale)]);
    calculate();
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown()[0].text,
             u"Ошибка! Исходная температура одно и то же что и В чём нужен результат"_s);
    QCOMPARE(messages.shown()[0].icon, QMessageBox::Critical);
    QCOMPARE(messages.shown()[0].buttons, QMessageBox::Ok);
    QCOMPARE(controls.result->text(), u"273"_s);
}

void TestMainWindow::missingScaleDoesNothing_data()
{
    QTest::addColumn<QString>("option");

    QTest::newRow("nothing chosen") << QString();
    QTest::newRow("source only") << u"Option2"_s;
    QTest::newRow("target only") << u"Option7"_s;
}

void TestMainWindow::missingScaleDoesNothing()
{
    QFETCH(QString, option);
    type(u"100"_s);
    if (!option.isEmpty()) {
        QRadioButton *button = nullptr;
        QVERIFY(findControl(window, qPrintable(option), button));
        choose(button);
    }
    calculate();
    QVERIFY(controls.result->text().isEmpty());
    QVERIFY(messages.shown().isEmpty());
}

void TestMainWindow::changingInputKeepsResultUntilCalculate()
{
    convert(u"100"_s, Celsius, Fahrenheit);
    QCOMPARE(controls.result->text(), u"212"_s);
    QTest::keyClick(controls.input, Qt::Key_Backspace);
    type(u"5"_s);
    QCOMPARE(controls.result->text(), u"212"_s);
    calculate();
    QCOMPARE(controls.result->text(), u"221"_s); // 105 degrees Celsius
}

// A cut number reads as another number: a result too wide for the label is set smaller.
void TestMainWindow::longResultShrinksToFit()
{
    convert(u"-1,79769313486232e+308"_s, Reaumur, Celsius);
    QCOMPARE(controls.result->text(), u"-∞"_s);
    QCOMPARE(controls.result->font().pointSizeF(), 18.0);

    controls.input->clear();
    convert(u"-1,79769313486232e+307"_s, Fahrenheit, Celsius);
    const QString text = controls.result->text();
    QCOMPARE(text, u"-9,98718408256844e+306"_s);
    QVERIFY(controls.result->font().pointSizeF() < 18.0);
    QVERIFY(QFontMetrics(controls.result->font()).horizontalAdvance(text) <=
            controls.result->contentsRect().width());
}

void TestMainWindow::warningOnEveryChangePast27Characters()
{
    type(QString(27, u'7'));
    QVERIFY(messages.shown().isEmpty());

    type(u"7"_s);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown()[0].text, u"Ты чё решил узнать температуру солнца?"_s);
    QCOMPARE(messages.shown()[0].icon, QMessageBox::Warning);
    QCOMPARE(messages.shown()[0].buttons, QMessageBox::Ok);

    type(u"7"_s);
    QCOMPARE(messages.shown().size(), 2);
    QTest::keyClick(controls.input, Qt::Key_Backspace); // 28 left: still too long
    QCOMPARE(messages.shown().size(), 3);
    QTest::keyClick(controls.input, Qt::Key_Backspace); // 27
    QCOMPARE(messages.shown().size(), 3);
    QCOMPARE(controls.input->toPlainText(), QString(27, u'7'));
}

void TestMainWindow::pastedLongTextWarnsOnceAndStillConverts()
{
    const QString pasted = u"100"_s + QString(40, u' ') + u"°C"_s;
    controls.input->insertPlainText(pasted);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(controls.input->toPlainText(), pasted); // nothing cut off

    choose(controls.source[int(Celsius)]);
    choose(controls.target[int(Fahrenheit)]);
    calculate();
    QCOMPARE(controls.result->text(), u"212"_s);
}

void TestMainWindow::exitAnsweredNoKeepsEverything()
{
    convert(u"100"_s, Celsius, Fahrenheit);
    QSignalSpy exit(window.data(), &MainWindow::exitConfirmed);
    messages.answers = {QMessageBox::No};

    controls.exit->trigger();
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown()[0].text, u"Вы действительно хотите Выйти???"_s);
    QCOMPARE(messages.shown()[0].icon, QMessageBox::Warning);
    QCOMPARE(messages.shown()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(exit.size(), 0);
    QVERIFY(window->isVisible());
    QCOMPARE(controls.input->toPlainText(), u"100"_s);
    QCOMPARE(checkedOptions(),
             (QList{controls.source[int(Celsius)], controls.target[int(Fahrenheit)]}));
    QCOMPARE(controls.result->text(), u"212"_s);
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
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text().remove(u'&'));
        icon = box->icon();
        title = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    closer.start();

    const auto answer = showMessageBox(window, u"Вы действительно хотите Выйти???"_s,
                                       QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(title, u"Калорикон"_s);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"Да"_s, u"Нет"_s}));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
