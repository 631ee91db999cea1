/*
 * Drives the main window, Form1, as a user would: children are found by object name, text is typed
 * key by key, options are clicked on their indicator and the calculate button is pressed, then the
 * result label and the recorded messages are checked. Each test builds a fresh Form1 on the seam
 * of a reset MessageRecorder, so the messages the form asks for land in `messages.shown` and its
 * questions are answered from `messages.answers`; only the last test shows a real box.
 * initTestCase sets a Russian default locale and installs Qt's own Russian texts once, before any
 * form exists, which is why results carry a decimal comma and standard buttons read in Russian.
 * cleanup deletes the form and fails if a modal window was left open.
 */
#include "main_window/form1.h"
#include "support/messagerecorder.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace Qt::StringLiterals;

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyWithFocusOnInput();
    void layout_data();
    void layout();
    void tabOrderFollowsNumbers();
    void fixedSizeWithoutMaximize();
    void menus();
    void groupsAreExclusiveAndIndependent();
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
    template <typename T>
    T *child(const char *name)
    {
        // qFatal stops the whole run when the name is missing, so a renamed widget fails at once
        // rather than as a null pointer used later.
        T *found = form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    QPlainTextEdit *input() { return child<QPlainTextEdit>("Text1"); }
    QLabel *result() { return child<QLabel>("Label1"); }
    // Where a user clicks: on the round indicator.
    void choose(const char *option)
    {
        QRadioButton *button = child<QRadioButton>(option);
        // The point is in the button's own coordinates: for a button 17 pixels high the click
        // lands at (6, 8).
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void calculate() { QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton); }
    void type(const QString &text)
    {
        // Each line break becomes a Return key press, so "\n-40" is Return followed by the keys
        // "-", "4", "0", as the form would receive them from a keyboard.
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(input(), Qt::Key_Return);
            QTest::keyClicks(input(), lines[i]);
        }
    }
    void convert(const QString &text, const char *source, const char *target)
    {
        // Typed first, then source, then target, then Calculate: the order a user follows, and the
        // order the form sees events in.
        type(text);
        choose(source);
        choose(target);
        calculate();
    }
    QList<QRadioButton *> checkedOptions() const
    {
        QList<QRadioButton *> checked;
        // The list keeps findChildren's order, and the tests compare it against lists written in
        // that order, such as Option3 before Option8.
        for (QRadioButton *button : form->findChildren<QRadioButton *>())
            if (button->isChecked())
                checked.append(button);
        return checked;
    }

    MessageRecorder messages;
    // A QPointer becomes null once the form is destroyed, so cleanup's delete does no harm if the
    // form is already gone.
    QPointer<Form1> form;
    // Kept as a member so the installed translator lives for the whole run.
    QTranslator qtTexts;
};

void TestForm1::initTestCase()
{
    // Set before any form is built, so every widget created afterwards reads and writes numbers
    // the Russian way.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY(qtTexts.load(QLocale(QLocale::Russian), u"qtbase"_s, u"_"_s,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTexts);
}

void TestForm1::init()
{
    // Reset for each test, so message counts start at zero and no answers carry over from an
    // earlier test.
    messages = {};
    form = new Form1(messages.seam());
    form->show();
    form->activateWindow();
    // Focus and key events reach only the active window; without this wait the typing could go
    // nowhere.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestForm1::cleanup()
{
    delete form;
    QVERIFY(!QApplication::activeModalWidget());
}

void TestForm1::startsEmptyWithFocusOnInput()
{
    QCOMPARE(form->windowTitle(), u"Калорикон"_s);
    QVERIFY(input()->toPlainText().isEmpty());
    // QTRY because the focus arrives through events after the window is activated.
    QTRY_COMPARE(QApplication::focusWidget(), input());
    QVERIFY(checkedOptions().isEmpty());
    QVERIFY(result()->text().isEmpty());
    QCOMPARE(result()->font().pointSizeF(), 18.0);
    QVERIFY(messages.shown.isEmpty());
}

void TestForm1::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // Twips from the layout, divided by 15.
    auto row = [](const char *name, const char *parent, QRect geometry, const char *caption) {
        // The widget's name serves both as the row's tag and as its first column.
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry
                            << QString::fromUtf8(caption);
    };
    row("Frame2", "client", {0, 0, 329, 161}, "Исходная температура:");
    row("Text1", "client", {16, 32, 65, 49}, "");
    row("Command1", "Frame2", {16, 104, 73, 41}, "Посчитать");
    row("Option1", "client", {128, 24, 177, 17}, "C*");
    row("Option2", "client", {128, 56, 185, 17}, "F*");
    row("Option3", "client", {128, 88, 185, 17}, "По Кельвину");
    row("Option4", "client", {128, 120, 185, 17}, "Реомюр");
    row("Frame1", "client", {0, 176, 329, 153}, "В чём нужен результат");
    row("Option8", "Frame1", {8, 24, 177, 17}, "C*");
    row("Option7", "Frame1", {8, 56, 185, 17}, "F*");
    row("Option6", "Frame1", {8, 88, 185, 17}, "По Кельвину");
    row("Option5", "Frame1", {8, 120, 185, 17}, "Реомюр");
    row("Label1", "Frame1", {200, 48, 121, 33}, "");
}

void TestForm1::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    QWidget *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->geometry(), geometry);
    QWidget *expectedParent =
        parent == u"client" ? form->centralWidget() : form->findChild<QWidget *>(parent);
    QCOMPARE(widget->parentWidget(), expectedParent);
    // Only buttons and frames have a caption to compare; Text1 and Label1 are neither, so their
    // empty captions are never checked.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(frame->title(), caption);
}

// Tab visits each option group once, at its lowest number; the arrow keys move on within it
// in the order of the numbers.
void TestForm1::tabOrderFollowsNumbers()
{
    const std::pair<Qt::Key, const char *> steps[] = {
        {Qt::Key_Tab, "Option1"},  {Qt::Key_Down, "Option2"}, {Qt::Key_Down, "Option3"},
        {Qt::Key_Down, "Option4"}, {Qt::Key_Tab, "Command1"}, {Qt::Key_Tab, "Option5"},
        {Qt::Key_Up, "Option6"},   {Qt::Key_Up, "Option7"},   {Qt::Key_Up, "Option8"},
        {Qt::Key_Tab, "Label1"},   {Qt::Key_Tab, "Text1"},
    };
    // The final Tab from Label1 lands back on Text1, so the chain closes on itself.
    QTRY_COMPARE(QApplication::focusWidget(), input());
    for (const auto &[key, name] : steps) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
    }
}

void TestForm1::fixedSizeWithoutMaximize()
{
    // The client area is fixed at 332x340, and equal minimum and maximum sizes keep the window
    // from being resized.
    QCOMPARE(form->centralWidget()->size(), QSize(332, 340));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(form->windowFlags() & Qt::WindowMinimizeButtonHint));
}

// The captions as shown; "&" only marks the letter that Alt opens them with.
void TestForm1::menus()
{
    auto shown = [](QAction *action) { return action->text().remove(u'&'); };
    QStringList titles;
    for (QAction *menu : form->menuBar()->actions())
        titles.append(shown(menu));
    QCOMPARE(titles, (QStringList{u"Файл"_s, u"Помощь"_s}));
    QCOMPARE(shown(child<QAction>("mnuEnd")), u"Выход"_s);
    QCOMPARE(shown(child<QAction>("mnuAbout")), u"О программе"_s);
    QCOMPARE(child<QAction>("mnuAbout")->shortcut(), QKeySequence(Qt::Key_F1));
    // Each menu holds exactly one action.
    QCOMPARE(child<QMenu>("mnuFail")->actions(), QList{child<QAction>("mnuEnd")});
    QCOMPARE(child<QMenu>("mnuPomosh")->actions(), QList{child<QAction>("mnuAbout")});
}

// The source buttons share their parent with the target frame; choosing in one group must
// leave the other alone, and a group never holds two choices.
void TestForm1::groupsAreExclusiveAndIndependent()
{
    // Option8 belongs to the target frame; the three source clicks leave only Option3 checked
    // there, and Option8 stays checked throughout.
    choose("Option8");
    choose("Option1");
    choose("Option2");
    choose("Option3");
    QCOMPARE(checkedOptions(),
             (QList{child<QRadioButton>("Option3"), child<QRadioButton>("Option8")}));
    choose("Option5");
    QCOMPARE(checkedOptions(),
             (QList{child<QRadioButton>("Option3"), child<QRadioButton>("Option5")}));
}

void TestForm1::convert_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    // C to F: 100 gives 212. K to R: 373 goes through 100 °C to 80, so these rows use an offset of
    // 273. The empty row shows empty input read as 0 (0 °C is 273 K). The comma row: (97.88 − 32)
    // × 5 / 9 = 36.6. The line-break row shows a leading line break is ignored, and −40 reads the
    // same in both scales.
    QTest::newRow("C to F") << u"100"_s << u"Option1"_s << u"Option7"_s << u"212"_s;
    QTest::newRow("F to C") << u"212"_s << u"Option2"_s << u"Option8"_s << u"100"_s;
    QTest::newRow("K to R") << u"373"_s << u"Option3"_s << u"Option5"_s << u"80"_s;
    QTest::newRow("R to K") << u"80"_s << u"Option4"_s << u"Option6"_s << u"373"_s;
    QTest::newRow("C to K empty input") << QString() << u"Option1"_s << u"Option6"_s << u"273"_s;
    QTest::newRow("F to C comma") << u"97,88"_s << u"Option2"_s << u"Option8"_s << u"36,6"_s;
    QTest::newRow("typed line break") << u"\n-40"_s << u"Option8"_s << u"Option2"_s << u"-40"_s;
}

void TestForm1::convert()
{
    QFETCH(QString, input);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, expected);

    convert(input, source.toLatin1(), target.toLatin1());
    QCOMPARE(result()->text(), expected);
    QVERIFY(messages.shown.isEmpty());
}

void TestForm1::sameScaleShowsErrorAndKeepsResult_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");

    QTest::newRow("Celsius") << u"Option1"_s << u"Option8"_s;
    QTest::newRow("Fahrenheit") << u"Option2"_s << u"Option7"_s;
    QTest::newRow("Kelvin") << u"Option3"_s << u"Option6"_s;
    QTest::newRow("Reaumur") << u"Option4"_s << u"Option5"_s;
}

void TestForm1::sameScaleShowsErrorAndKeepsResult()
{
    QFETCH(QString, source);
    QFETCH(QString, target);

    // A result is produced first (0 °C is 273 K) so the test can show that the error leaves it in
    // place.
    convert(u"0"_s, "Option1", "Option6");
    QCOMPARE(result()->text(), u"273"_s);

    choose(source.toLatin1());
    choose(target.toLatin1());
    calculate();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text,
             u"Ошибка! Исходная температура одно и то же что и В чём нужен результат"_s);
    QCOMPARE(messages.shown[0].style, 16);
    QCOMPARE(messages.shown[0].title, u"Калорикон"_s);
    QCOMPARE(result()->text(), u"273"_s);
}

void TestForm1::missingScaleDoesNothing_data()
{
    QTest::addColumn<QString>("option");

    // An empty option means nothing is chosen at all; calculating then neither writes a result nor
    // shows a message.
    QTest::newRow("nothing chosen") << QString();
    QTest::newRow("source only") << u"Option2"_s;
    QTest::newRow("target only") << u"Option7"_s;
}

void TestForm1::missingScaleDoesNothing()
{
    QFETCH(QString, option);
    type(u"100"_s);
    if (!option.isEmpty())
        choose(option.toLatin1());
    calculate();
    QVERIFY(result()->text().isEmpty());
    QVERIFY(messages.shown.isEmpty());
}

void TestForm1::changingInputKeepsResultUntilCalculate()
{
    convert(u"100"_s, "Option1", "Option7");
    QCOMPARE(result()->text(), u"212"_s);
    // Backspace turns "100" into "10" and the typed "5" makes "105"; the label still shows the old
    // 212 until Calculate is pressed.
    QTest::keyClick(input(), Qt::Key_Backspace);
    type(u"5"_s);
    QCOMPARE(result()->text(), u"212"_s);
    calculate();
    QCOMPARE(result()->text(), u"221"_s); // 105 degrees Celsius
}

// A cut number reads as another number: a result too wide for the label is set smaller.
void TestForm1::longResultShrinksToFit()
{
    // The input is close to the largest double; the Réaumur-to-Celsius result overflows to minus
    // infinity, whose two characters keep the full 18 points.
    convert(u"-1,79769313486232e+308"_s, "Option4", "Option8");
    QCOMPARE(result()->text(), u"-∞"_s);
    QCOMPARE(result()->font().pointSizeF(), 18.0);

    input()->clear();
    // (−1.797…e307 − 32) × 5 / 9 ≈ −9.987e306, 22 characters too wide for the label at 18 points,
    // so the font is made smaller until the text fits the contents rectangle.
    convert(u"-1,79769313486232e+307"_s, "Option2", "Option8");
    const QString text = result()->text();
    QCOMPARE(text, u"-9,98718408256844e+306"_s);
    QVERIFY(result()->font().pointSizeF() < 18.0);
    QVERIFY(QFontMetrics(result()->font()).horizontalAdvance(text) <=
            result()->contentsRect().width());
}

void TestForm1::warningOnEveryChangePast27Characters()
{
    // Twenty-seven characters is the most allowed without a warning; the 28th is the first to
    // trigger one.
    type(QString(27, u'7'));
    QVERIFY(messages.shown.isEmpty());

    type(u"7"_s);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, u"Ты чё решил узнать температуру солнца?"_s);
    QCOMPARE(messages.shown[0].style, 48);
    QCOMPARE(messages.shown[0].title, u"Калорикон"_s);

    // Every change while the text is over the limit warns again, deletions included; only when it
    // drops back to 27 do the warnings stop, and nothing is ever cut.
    type(u"7"_s);
    QCOMPARE(messages.shown.size(), 2);
    QTest::keyClick(input(), Qt::Key_Backspace); // 28 left: still too long
    QCOMPARE(messages.shown.size(), 3);
    QTest::keyClick(input(), Qt::Key_Backspace); // 27
    QCOMPARE(messages.shown.size(), 3);
    QCOMPARE(input()->toPlainText(), QString(27, u'7'));
}

void TestForm1::pastedLongTextWarnsOnceAndStillConverts()
{
    // 3 + 40 + 8 = 51 characters arrive in one insertion, one change, so only one warning; the
    // conversion still reads the leading 100 and gives 212.
    const QString pasted = u"100"_s + QString(40, u' ') + u"градусов"_s;
    input()->insertPlainText(pasted);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(input()->toPlainText(), pasted); // nothing cut off

    choose("Option1");
    choose("Option7");
    calculate();
    QCOMPARE(result()->text(), u"212"_s);
}

void TestForm1::exitAnsweredNoKeepsEverything()
{
    convert(u"100"_s, "Option1", "Option7");
    // The spy counts exitConfirmed emissions; the signal is the form's only way of asking to quit.
    QSignalSpy exit(form.data(), &Form1::exitConfirmed);
    // The recorder answers the form's question with No instead of showing a box.
    messages.answers = {Message::AnswerNo};

    child<QAction>("mnuEnd")->trigger();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, u"Вы действительно хотите Выйти???"_s);
    QCOMPARE(messages.shown[0].style, 52);
    QCOMPARE(messages.shown[0].title, u"Калорикон"_s);
    QCOMPARE(exit.size(), 0);
    QVERIFY(form->isVisible());
    QCOMPARE(input()->toPlainText(), u"100"_s);
    QCOMPARE(checkedOptions(),
             (QList{child<QRadioButton>("Option1"), child<QRadioButton>("Option7")}));
    QCOMPARE(result()->text(), u"212"_s);
}

void TestForm1::exitAnsweredYesIsConfirmed()
{
    QSignalSpy exit(form.data(), &Form1::exitConfirmed);
    messages.answers = {Message::AnswerYes};
    child<QAction>("mnuEnd")->trigger();
    QCOMPARE(exit.size(), 1);
}

void TestForm1::f1AsksForAbout()
{
    QSignalSpy about(form.data(), &Form1::aboutRequested);
    // F1 is pressed while the input has the focus: it asks for About and types nothing into the
    // text.
    QTest::keyClick(input(), Qt::Key_F1);
    QCOMPARE(about.size(), 1);
    QVERIFY(input()->toPlainText().isEmpty());
}

// The one test with a real box: it must appear modal, with the style's icon and Russian
// buttons, and report the button that closed it.
void TestForm1::realMessageBoxSpeaksRussian()
{
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    // showMessageBox blocks in its own event loop, so the checks run from a timer polling every 10
    // ms inside that loop; the locals it captures by reference outlive the box because
    // showMessageBox returns before this function does.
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
        // Clicking No closes the box, and showMessageBox returns that button as AnswerNo.
        box->button(QMessageBox::No)->click();
    });
    closer.start();

    // This is the style number the exit question uses, and the checks below show a warning icon
    // with Yes and No buttons.
    const int answer =
        showMessageBox(form, u"Вы действительно хотите Выйти???"_s, 52, u"Калорикон"_s);
    QCOMPARE(answer, Message::AnswerNo);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(title, u"Калорикон"_s);
    // Sorted so that the comparison does not depend on the order in which the style lays out the
    // buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{u"Да"_s, u"Нет"_s}));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
