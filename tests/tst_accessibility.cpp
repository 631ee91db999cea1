// What a screen reader hears, read through QAccessible, and the keyboard alone reaching
// everything.

#include "support/accessibleevents.h"
#include "support/boxanswerer.h"
#include "support/comparetext.h"
#include "support/programfixture.h"
#include "ui/texts.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Scale)

namespace {
QAccessibleInterface *menuItem(QMenu *menu, QAction *action);
} // namespace

namespace {

// A letter of the Russian keyboard, which QTest::keyClick cannot send.
void type(QWidget *widget, char16_t letter, Qt::KeyboardModifiers modifiers = {})
{
    const auto key = Qt::Key(QChar(letter).toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(QChar(letter)), modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(QChar(letter)), modifiers);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAndRoles_data();
    void namesAndRoles();
    void resultIsSpoken_data();
    void resultIsSpoken();
    void scaleButtonsAreNotLabelledByTheirFrame();
    void clockIsSpoken();
    void resultChangeAnnouncedOnce();
    void resultAnnouncedAtEveryCalculate_data();
    void resultAnnouncedAtEveryCalculate();
    void clockChangeAnnouncedOnce_data();
    void clockChangeAnnouncedOnce();
    void keyboardAloneConverts();
    void returnPressesFocusedButton_data();
    void returnPressesFocusedButton();
    void returnInInputStartsNewLine();
    void f10AndAltOpenTheMenus();
    void focusStaysInTheMenus();
    void menuBarEntriesAreMenus();
    void shortcutSaidWithItsItem();
    void arrowsNameTheMenuTheyOpen_data();
    void arrowsNameTheMenuTheyOpen();
    void addressIsOneRunOfText();
    void addressSelectedAfterItsFocus_data();
    void addressSelectedAfterItsFocus();
    void screenReaderCallReturnsBeforeTheBox_data();
    void screenReaderCallReturnsBeforeTheBox();
    void pressWithoutScalesSaysWhy_data();
    void pressWithoutScalesSaysWhy();
    void groupsAreOneTreeUpAndDown();
    void tabIntoTargetGroupFollowsTheNumbers_data();
    void tabIntoTargetGroupFollowsTheNumbers();
    void clockTimeSaidWhereTheFocusArrives();
    void aboutTextLeavesTheClockOut();
    void aboutTextReadOncePerLoading();
    void focusNotLeftOnMenuBarAfterAbout_data();
    void focusNotLeftOnMenuBarAfterAbout();
    void focusBackAfterMessageBox_data();
    void focusBackAfterMessageBox();

private:
    bool openAbout()
    {
        QTest::keyClick(fixture.mainWindow(), Qt::Key_F1);
        return fixture.aboutWindow() && QTest::qWaitForWindowExposed(fixture.aboutWindow()) &&
               about.find(fixture.aboutWindow());
    }

    ProgramFixture fixture;
    MainControls &main = fixture.main;
    AboutControls &about = fixture.about;
};

void TestAccessibility::initTestCase()
{
    // Under with-atspi.sh the bridge switches on once it has reached the accessibility bus.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QTRY_VERIFY(QAccessible::isActive());
}

void TestAccessibility::init()
{
    QVERIFY(fixture.start(QTime(9, 5, 7)));
    QVERIFY(activate(fixture.mainWindow()));
}

void TestAccessibility::cleanup()
{
    QVERIFY(fixture.stop());
}

void TestAccessibility::namesAndRoles_data()
{
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");

    auto row = [](bool inAbout, const char *name, QAccessible::Role role, const char *spoken,
                  const char *description = "", const char *value = "") {
        QTest::newRow(name) << inAbout << QString::fromLatin1(name) << int(role)
                            << QString::fromUtf8(spoken) << QString::fromUtf8(description)
                            << QString::fromUtf8(value);
    };
    row(false, "Form1", QAccessible::Window, "Калорикон");
    row(false, "Text1", QAccessible::EditableText, "Исходная температура");
    // The source group, named by its caption without the colon a screen reader reads out; a
    // list of its scales, so that Orca 48 names it once, not with every scale.
    row(false, "Frame2", QAccessible::List, "Исходная температура");
    // Each button by its scale alone: the group is named once, as the focus enters it.
    row(false, "Option1", QAccessible::RadioButton, "По Цельсию");
    row(false, "Option2", QAccessible::RadioButton, "По Фаренгейту");
    row(false, "Option3", QAccessible::RadioButton, "По Кельвину");
    row(false, "Option4", QAccessible::RadioButton, "По Реомюру");
    row(false, "Command1", QAccessible::Button, "Посчитать");
    row(false, "Frame1", QAccessible::List, "В чём нужен результат");
    row(false, "Option8", QAccessible::RadioButton, "По Цельсию");
    row(false, "Option7", QAccessible::RadioButton, "По Фаренгейту");
    row(false, "Option6", QAccessible::RadioButton, "По Кельвину");
    row(false, "Option5", QAccessible::RadioButton, "По Реомюру");
    row(false, "Label1", QAccessible::StaticText, "Результат");
    // A dialog, which a screen reader announces as it opens; without the caption's full stops,
    // which were said as «троеточие».
    row(true, "Form2", QAccessible::Dialog, "О программе");
    // Sentences that end where the lines end, numbers in words, nothing read out as punctuation.
    row(true, "Label5", QAccessible::StaticText,
        "Калорикон. Автор, команда Калорикона, шесть целых пять десятых часа непрерывной работы.");
    row(true, "Label8", QAccessible::StaticText,
        "Программа распространяется как есть и бесплатно. Автор не отвечает за ущерб имуществу.");
    row(true, "Picture1", QAccessible::Graphic,
        "Настенный термометр со шкалами Цельсия и Фаренгейта");
    row(true, "Text1", QAccessible::EditableText, "Адрес автора", "", "k@kalor.test");
    row(true, "Label3", QAccessible::StaticText, "девять часов");
    row(true, "Label2", QAccessible::StaticText, "пять минут");
    row(true, "Label1", QAccessible::StaticText, "семь секунд");
    // The time with the button that has the focus as the window opens.
    row(true, "Command1", QAccessible::Button, "ОК",
        "На часах девять часов, пять минут, семь секунд");
}

void TestAccessibility::namesAndRoles()
{
    QFETCH(bool, inAbout);
    QFETCH(QString, name);
    const QByteArray controlName = name.toLatin1();
    QFETCH(int, role);
    QFETCH(QString, spoken);
    QFETCH(QString, description);
    QFETCH(QString, value);

    QWidget *window = fixture.mainWindow();
    if (inAbout) {
        QVERIFY(openAbout());
        window = fixture.aboutWindow();
    }
    QWidget *control = window;
    if (window->objectName() != name)
        QVERIFY(findControl(window, controlName.constData(), control));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    COMPARE_TEXT(face->text(QAccessible::Name), spoken);
    COMPARE_TEXT(face->text(QAccessible::Description), description);
    COMPARE_TEXT(face->text(QAccessible::Value), value);
}

namespace {

QString spokenName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

void TestAccessibility::resultIsSpoken_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Scale>("from");
    QTest::addColumn<Scale>("to");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    using enum Scale;
    QTest::newRow("whole") << u"100"_s << Celsius << Fahrenheit << u"212"_s
                           << u"Результат, двести двенадцать градусов по Фаренгейту"_s;
    QTest::newRow("fraction") << u"36,6"_s << Celsius << Fahrenheit << u"97,88"_s
                              << u"Результат, девяносто семь целых восемьдесят восемь сотых "
                                 u"градуса по Фаренгейту"_s;
    QTest::newRow("minus") << u"-40"_s << Fahrenheit << Celsius << u"-40"_s
                           << u"Результат, минус сорок градусов по Цельсию"_s;
    QTest::newRow("long fraction rounded, shown whole")
        << u"100"_s << Fahrenheit << Celsius << u"37,7777777777778"_s
        << u"Результат, примерно тридцать семь целых семьдесят восемь сотых градуса по Цельсию"_s;
    QTest::newRow("exponent")
        << u"1e21"_s << Celsius << Kelvin << u"1e+21"_s
        << u"Результат, десять в двадцать первой степени градусов по Кельвину"_s;
    QTest::newRow("infinity") << u"∞"_s << Reaumur << Celsius << u"∞"_s
                              << u"Результат, бесконечность градусов по Цельсию"_s;
    QTest::newRow("no number") << u"abc"_s << Celsius << Reaumur << u"не число"_s
                               << u"Исходная температура не число"_s;
}

// The result as a voice can say it: in words, agreeing with «градус», its scale after it; the
// window shows the digits.
void TestAccessibility::resultIsSpoken()
{
    QFETCH(QString, input);
    QFETCH(Scale, from);
    QFETCH(Scale, to);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);

    main.input->setPlainText(input);
    main.source[int(from)]->click();
    main.target[int(to)]->click();
    QTest::mouseClick(main.calculate, Qt::LeftButton);
    COMPARE_TEXT(main.result->text(), shown);
    COMPARE_TEXT(spokenName(main.result), spoken);
}

// Each said as itself, checkable and pressable by a screen reader, with the frame's caption left to
// the frame: as their label it was said again at every arrow.
void TestAccessibility::scaleButtonsAreNotLabelledByTheirFrame()
{
    for (int scale = 0; scale < ScaleCount; ++scale) {
        QRadioButton *button = main.target[scale];
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
        QVERIFY(face);
        const QByteArray name = button->objectName().toLatin1();
        QVERIFY2(face->relations(QAccessible::Label).isEmpty(), name);
        QCOMPARE(face->role(), QAccessible::RadioButton);
        COMPARE_TEXT(face->text(QAccessible::Name),
                     Texts::ForScreenReader::Scales[scale].toString());
        QVERIFY2(face->state().checkable, name);
        QVERIFY2(!face->state().checked, name);
        QVERIFY(face->actionInterface());
        QVERIFY2(face->actionInterface()->actionNames().contains(
                     QAccessibleActionInterface::toggleAction()),
                 name);
    }
    // Pressed the way a screen reader presses it: Qt clicks from a timer.
    QAccessibleInterface *fahrenheit =
        QAccessible::queryAccessibleInterface(main.target[int(Scale::Fahrenheit)]);
    fahrenheit->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(main.target[int(Scale::Fahrenheit)]->isChecked());
    QVERIFY(fahrenheit->state().checked);
    // Nor the source buttons by theirs.
    for (QRadioButton *button : main.source)
        QVERIFY2(
            QAccessible::queryAccessibleInterface(button)->relations(QAccessible::Label).isEmpty(),
            qPrintable(button->objectName()));
}

void TestAccessibility::clockIsSpoken()
{
    QVERIFY(openAbout());
    QVERIFY(fixture.tick());
    COMPARE_TEXT(spokenName(about.seconds), u"восемь секунд"_s);
    COMPARE_TEXT(spokenName(about.minutes), u"пять минут"_s);
}

namespace {

// An object as "Form1/Label1": its window's name and its own, for a readable failure.
QString named(QObject *object)
{
    const auto *widget = qobject_cast<QWidget *>(object);
    return (widget ? widget->window()->objectName() + u'/' : QString()) + object->objectName();
}

// A name change, as the object's name. A notice says what it is given: what it says is kept by
// announcement().
std::optional<QString> nameChange(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::NameChanged &&
        event->object()->objectName() != u"spokenNotice"_s)
        return named(event->object());
    return std::nullopt;
}

// How many of `lines` each says, as "Form1/Label1 2", in order.
QStringList counted(const QStringList &lines)
{
    QHash<QString, int> counts;
    for (const QString &line : lines)
        ++counts[line];
    QStringList tally;
    for (auto [line, count] : counts.asKeyValueRange())
        tally.append(line + u' ' + QString::number(count));
    tally.sort();
    return tally;
}

// What reaches a screen reader to be said at once wherever the user is: Qt's announcement where
// Qt has one, a notification shown before that.
std::optional<QString> announcement(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface *shown = event->accessibleInterface();
        if (shown && shown->role() == QAccessible::Notification)
            return shown->text(QAccessible::Name);
    }
    return std::nullopt;
}

} // namespace

// Two different results and one repeated: two announcements, on the result alone.
void TestAccessibility::resultChangeAnnouncedOnce()
{
    if (!QAccessible::isActive())
        QSKIP("no screen reader listens: run under tests/support/with-atspi.sh");
    main.source[int(Scale::Celsius)]->click();
    main.target[int(Scale::Fahrenheit)]->click();
    AccessibleEvents changes(nameChange);
    for (const QString &input : {u"100"_s, u"100"_s, u"0"_s}) {
        main.input->setPlainText(input);
        QTest::mouseClick(main.calculate, Qt::LeftButton);
    }
    COMPARE_TEXT(main.result->text(), u"32"_s);
    QCOMPARE(counted(changes.seen), QStringList{u"Form1/Label1 2"_s});
}

enum class Press { Space, Return, Click, ReaderAction };
Q_DECLARE_METATYPE(Press)

void TestAccessibility::resultAnnouncedAtEveryCalculate_data()
{
    QTest::addColumn<Press>("press");
    QTest::newRow("Space") << Press::Space;
    QTest::newRow("Return") << Press::Return;
    QTest::newRow("mouse") << Press::Click;
    QTest::newRow("screen reader's press action") << Press::ReaderAction;
}

// Said where the user is, with its scale, at every press: twice the same result is said twice,
// and a press that converts nothing says why.
void TestAccessibility::resultAnnouncedAtEveryCalculate()
{
    QFETCH(Press, press);
    if (!QAccessible::isActive())
        QSKIP("no screen reader listens: run under tests/support/with-atspi.sh");

    auto calculate = [&] {
        QSignalSpy clicked(main.calculate, &QPushButton::clicked);
        switch (press) {
        case Press::Space:
            QTest::keyClick(main.calculate, Qt::Key_Space);
            break;
        case Press::Return:
            QTest::keyClick(main.calculate, Qt::Key_Return);
            break;
        case Press::Click:
            QTest::mouseClick(main.calculate, Qt::LeftButton);
            break;
        case Press::ReaderAction:
            QAccessible::queryAccessibleInterface(main.calculate)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            break;
        }
        QTRY_COMPARE(clicked.size(), 1); // Qt presses for a screen reader from a timer
    };
    main.calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(main.input, u"100"_s);
    AccessibleEvents announcements(announcement);
    calculate(); // no scales chosen yet
    main.source[int(Scale::Celsius)]->click();
    main.target[int(Scale::Fahrenheit)]->click();
    calculate();
    calculate();
    main.input->setPlainText(u"-40"_s);
    main.target[int(Scale::Celsius)]->click();
    main.source[int(Scale::Fahrenheit)]->click();
    calculate();
    const QStringList expected{u"Выберите исходную шкалу и шкалу результата"_s,
                               u"Результат, двести двенадцать градусов по Фаренгейту"_s,
                               u"Результат, двести двенадцать градусов по Фаренгейту"_s,
                               u"Результат, минус сорок градусов по Цельсию"_s};
    COMPARE_TEXT(announcements.seen, expected);
    QCOMPARE(QApplication::focusWidget(), main.calculate);
}

void TestAccessibility::clockChangeAnnouncedOnce_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");

    QTest::newRow("a second") << QTime(9, 5, 7) << 1 << 0 << 0 << 1;
    QTest::newRow("a minute turns") << QTime(9, 5, 59) << 1 << 0 << 1 << 1;
    QTest::newRow("midnight") << QTime(23, 59, 59) << 1 << 1 << 1 << 1;
    QTest::newRow("61 seconds") << QTime(9, 5, 7) << 61 << 0 << 1 << 61;
}

// Each label that changes is announced once per change, and the others not at all.
void TestAccessibility::clockChangeAnnouncedOnce()
{
    QFETCH(QTime, start);
    QFETCH(int, ticks);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    if (!QAccessible::isActive())
        QSKIP("no screen reader listens: run under tests/support/with-atspi.sh");

    fixture.now = start;
    QVERIFY(openAbout());
    AccessibleEvents changes(nameChange);
    QVERIFY(fixture.tick(ticks));
    QStringList expected;
    for (auto [label, count] : {std::pair{about.hours, hours}, std::pair{about.minutes, minutes},
                                std::pair{about.seconds, seconds}}) {
        if (count > 0)
            expected.append(named(label) + u' ' + QString::number(count));
    }
    expected.sort();
    QCOMPARE(counted(changes.seen), expected);
}

// Fahrenheit to Celsius without the mouse: type, Tab into the source group, arrow to F* and
// choose it with Space, Tab past the button into the target group, arrow up to C* and choose it,
// back to the button, Space.
void TestAccessibility::keyboardAloneConverts()
{
    auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    QTRY_COMPARE(QApplication::focusWidget(), main.input);
    QTest::keyClicks(QApplication::focusWidget(), u"212"_s);
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Up);
    press(Qt::Key_Space);
    QVERIFY(main.source[int(Scale::Fahrenheit)]->isChecked());
    QVERIFY(main.target[int(Scale::Celsius)]->isChecked());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), main.calculate);
    press(Qt::Key_Space);
    COMPARE_TEXT(main.result->text(), u"100"_s);
}

void TestAccessibility::returnPressesFocusedButton_data()
{
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("Return on Посчитать") << false << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter on Посчитать") << false << int(Qt::Key_Enter) << keypad;
    QTest::newRow("Return on Оk") << true << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter on Оk") << true << int(Qt::Key_Enter) << keypad;
}

// As Space does, and as people expect of a desktop program; Qt does it only in dialogs.
void TestAccessibility::returnPressesFocusedButton()
{
    QFETCH(bool, inAbout);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QPushButton *button = main.calculate;
    if (inAbout) {
        QVERIFY(openAbout());
        QVERIFY(activate(fixture.aboutWindow()));
        button = about.ok;
    }
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), button);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key(key), modifiers);
    QCOMPARE(clicked.size(), 1);
    if (inAbout)
        QVERIFY(!fixture.aboutWindow()->isVisible());
}

// The input box takes more than one line: Return stays there.
void TestAccessibility::returnInInputStartsNewLine()
{
    QSignalSpy clicked(main.calculate, &QPushButton::clicked);
    main.input->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(main.input, u"1"_s);
    QTest::keyClick(main.input, Qt::Key_Return);
    QTest::keyClicks(main.input, u"2"_s);
    QCOMPARE(main.input->toPlainText(), u"1\n2"_s);
    QCOMPARE(clicked.size(), 0);
}

void TestAccessibility::f10AndAltOpenTheMenus()
{
    QMenu *file = main.fileMenu;
    QMenu *help = main.helpMenu;
    MainWindow *window = fixture.mainWindow();

    QTest::keyClick(window, Qt::Key_F10);
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(window->menuBar()->activeAction(), file->menuAction());
    QTest::keyClick(file, Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());

    // Alt with the underlined letter: П of "Помощь", then О of "О программе".
    QVERIFY(activate(window));
    type(window, u'П', Qt::AltModifier);
    QTRY_VERIFY(help->isVisible());
    type(help, u'О');
    QTRY_VERIFY(fixture.aboutWindow() && fixture.aboutWindow()->isVisible());
}

namespace {

// The focus as a screen reader follows it: each object named as Qt reports it.
std::optional<QString> focusName(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus)
        return std::nullopt;
    QAccessibleInterface *focused = event->accessibleInterface();
    return focused ? focused->text(QAccessible::Name) : u"?"_s;
}

} // namespace

// From one open menu to the other and back with the arrows, a screen reader is told of the menus
// and nothing else; once they close, the focus is where it was.
void TestAccessibility::focusStaysInTheMenus()
{
    if (!QAccessible::isActive())
        QSKIP("no screen reader listens: run under tests/support/with-atspi.sh");
    MainWindow *window = fixture.mainWindow();
    QTRY_COMPARE(QApplication::focusWidget(), main.input);
    const QStringList controls{u"Исходная температура"_s, u"Посчитать"_s, u"Результат"_s};
    AccessibleEvents focus(focusName);
    auto outsideTheMenus = [&] {
        QStringList outside;
        for (const QString &name : std::as_const(focus.seen)) {
            if (controls.contains(name))
                outside.append(name);
        }
        return outside;
    };

    QTest::keyClick(window, Qt::Key_F10);
    QTRY_VERIFY(main.fileMenu->isVisible());
    QTest::keyClick(main.fileMenu, Qt::Key_Right);
    QTRY_VERIFY(main.helpMenu->isVisible());
    QTest::keyClick(main.helpMenu, Qt::Key_Left);
    QTRY_VERIFY(main.fileMenu->isVisible());
    QTest::keyClick(main.fileMenu, Qt::Key_Right);
    QTRY_VERIFY(main.helpMenu->isVisible());
    QTest::keyClick(main.helpMenu, Qt::Key_Down);
    QTest::qWait(50); // anything Qt still has queued
    QVERIFY2(focus.seen.contains(u"О программе"_s), qPrintable(focus.seen.join(u", ")));
    COMPARE_TEXT(outsideTheMenus(), QStringList());

    QTest::keyClick(main.helpMenu, Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!main.helpMenu->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), main.input);
}

// «Файл» and «Помощь» are menus to a screen reader, each with the menu it opens as its child, in
// one tree read downwards or upwards: Qt's own made them menu items, and a menu bar that kept them
// as children only as such.
void TestAccessibility::menuBarEntriesAreMenus()
{
    QMenuBar *menuBar = fixture.mainWindow()->menuBar();
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(menuBar);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QCOMPARE(bar->childCount(), 2);
    const std::pair<QMenu *, QString> menus[] = {{main.fileMenu, u"Файл"_s},
                                                 {main.helpMenu, u"Помощь"_s}};
    for (int i = 0; i < 2; ++i) {
        const auto &[menu, name] = menus[i];
        QAccessibleInterface *entry = bar->child(i);
        QVERIFY(entry);
        QCOMPARE(entry->object(), menu->menuAction());
        QCOMPARE(entry->role(), QAccessible::PopupMenu);
        COMPARE_TEXT(entry->text(QAccessible::Name), name);
        QCOMPARE(bar->indexOfChild(entry), i);
        QCOMPARE(entry->parent(), bar);
        QCOMPARE(entry->childCount(), 1);
        QAccessibleInterface *opened = entry->child(0);
        QVERIFY(opened);
        QCOMPARE(opened->object(), menu);
        QCOMPARE(entry->indexOfChild(opened), 0);
        QCOMPARE(opened->parent(), entry);
        QVERIFY(opened->childCount() > 0);
        QCOMPARE(opened->child(0)->role(), QAccessible::MenuItem); // its items stay Qt's
        QVERIFY(!entry->state().focused);
        QVERIFY(entry->state().hasPopup);
    }
    COMPARE_TEXT(bar->child(0)->child(0)->child(0)->text(QAccessible::Name), u"Выход"_s);

    // Opened as a screen reader opens it, and then focused.
    QAccessibleInterface *help = bar->child(1);
    QVERIFY(help->actionInterface());
    help->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(main.helpMenu->isVisible());
    QVERIFY(help->state().focused);
    QTest::keyClick(main.helpMenu, Qt::Key_Escape);
    QTest::keyClick(menuBar, Qt::Key_Escape);
    QTRY_VERIFY(!main.helpMenu->isVisible());
}

// AT-SPI gives an item's keys as "mnemonic;key path;accelerator", and Orca says the accelerator
// after the item: «О программе F1». Pressed through the item, it opens About as F1 does.
void TestAccessibility::shortcutSaidWithItsItem()
{
    QAccessibleInterface *item = menuItem(main.helpMenu, main.about);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    COMPARE_TEXT(item->text(QAccessible::Name), u"О программе"_s);
    QCOMPARE(item->parent(), QAccessible::queryAccessibleInterface(main.helpMenu));
    QVERIFY(item->actionInterface());
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(item->actionInterface()->actionNames(), QStringList{press});
    QCOMPARE(item->actionInterface()->keyBindingsForAction(press).join(u';'), u";;F1"_s);
    // An item without a shortcut stays Qt's own.
    QAccessibleInterface *exit = menuItem(main.fileMenu, main.exit);
    QVERIFY(exit && exit->actionInterface());
    QVERIFY(exit->actionInterface()->keyBindingsForAction(press).join(u';').isEmpty());

    item->actionInterface()->doAction(press);
    QTRY_VERIFY(fixture.aboutWindow() && fixture.aboutWindow()->isVisible());
}

enum class MenuKey { F10, Down, Right, Left };
Q_DECLARE_METATYPE(MenuKey)

void TestAccessibility::arrowsNameTheMenuTheyOpen_data()
{
    QTest::addColumn<QList<MenuKey>>("keys");
    QTest::addColumn<QString>("heardLast");
    QTest::addColumn<QString>("afterDown");

    using enum MenuKey;
    QTest::newRow("F10") << QList{F10} << u"Файл"_s << u"Выход"_s;
    QTest::newRow("F10, Right") << QList{F10, Right} << u"Помощь"_s << u"О программе"_s;
    QTest::newRow("F10, Down, Right") << QList{F10, Down, Right} << u"Помощь"_s << u"О программе"_s;
    QTest::newRow("F10, Right, Down, Left")
        << QList{F10, Right, Down, Left} << u"Файл"_s << u"Выход"_s;
    QTest::newRow("F10, Left: round to the last")
        << QList{F10, Left} << u"Помощь"_s << u"О программе"_s;
}

// Whichever way a menu opens, the last the screen reader hears of is the menu itself, so that
// it names it; Down then chooses its first item. When the first item was chosen at once, Orca
// skipped the menu and said only the item.
void TestAccessibility::arrowsNameTheMenuTheyOpen()
{
    QFETCH(QList<MenuKey>, keys);
    QFETCH(QString, heardLast);
    QFETCH(QString, afterDown);
    if (!QAccessible::isActive())
        QSKIP("no screen reader listens: run under tests/support/with-atspi.sh");
    MainWindow *window = fixture.mainWindow();
    QTRY_COMPARE(QApplication::focusWidget(), main.input);
    auto openMenu = [&] {
        return main.fileMenu->isVisible()   ? main.fileMenu
               : main.helpMenu->isVisible() ? main.helpMenu
                                            : nullptr;
    };
    AccessibleEvents focus(focusName);
    for (MenuKey key : keys) {
        switch (key) {
        case MenuKey::F10:
            QTest::keyClick(window, Qt::Key_F10);
            break;
        case MenuKey::Down:
            QTest::keyClick(openMenu(), Qt::Key_Down);
            break;
        case MenuKey::Right:
        case MenuKey::Left: {
            QMenu *from = openMenu();
            QTest::keyClick(from, key == MenuKey::Right ? Qt::Key_Right : Qt::Key_Left);
            QTRY_VERIFY(openMenu() && openMenu() != from);
            break;
        }
        }
        QTRY_VERIFY(openMenu());
    }
    QTest::qWait(50); // anything Qt still has queued
    QVERIFY(!focus.seen.isEmpty());
    COMPARE_TEXT(focus.seen.last(), heardLast);
    QCOMPARE(openMenu()->activeAction(), nullptr);

    QTest::keyClick(openMenu(), Qt::Key_Down);
    TRY_COMPARE_TEXT(focus.seen.last(), afterDown);
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTest::keyClick(window->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!openMenu());
}

// Orca reads a text box's line in the runs of its text attributes: an empty run at every offset
// lost the address's last character («k@kalor.tes»).
void TestAccessibility::addressIsOneRunOfText()
{
    QVERIFY(openAbout());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(about.address);
    QVERIFY(face);
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    const QString address = about.address->text();
    QCOMPARE(text->characterCount(), address.size());
    QCOMPARE(text->text(0, text->characterCount()), address);
    for (int offset = 0; offset < address.size(); ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QVERIFY2(start <= offset && offset < end,
                 qPrintable(u"offset %1 in the run %2-%3"_s.arg(offset).arg(start).arg(end)));
    }
    QVERIFY(face->state().readOnly);
    QVERIFY(face->state().selectableText);

    // Selected through the interface as through the box.
    text->setSelection(0, 2, 7);
    QCOMPARE(about.address->selectedText(), address.mid(2, 5));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(2, 7));
    QCOMPARE(text->selectionCount(), 1);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
}

namespace {

// What a screen reader is told of one object's focus and text selection, in order.
AccessibleEvents::Keep focusAndSelectionOf(QObject *object)
{
    return [object](QAccessibleEvent *event) -> std::optional<QString> {
        if (event->object() != object)
            return std::nullopt;
        if (event->type() == QAccessible::Focus)
            return u"focus"_s;
        if (event->type() == QAccessible::TextSelectionChanged) {
            const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
            return u"selection %1-%2"_s.arg(selection->selectionStart())
                .arg(selection->selectionEnd());
        }
        return std::nullopt;
    };
}

} // namespace

void TestAccessibility::addressSelectedAfterItsFocus_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Tab from ОК") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab from the picture") << Qt::KeyboardModifiers(Qt::ShiftModifier);
}

// Tab selects the whole address, and a screen reader hears of it after the focus: told of the
// selection first, Orca read the address on its own and then again with the box.
void TestAccessibility::addressSelectedAfterItsFocus()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    if (!QAccessible::isActive())
        QSKIP("no screen reader listens: run under tests/support/with-atspi.sh");
    QVERIFY(openAbout());
    QVERIFY(activate(fixture.aboutWindow()));
    QWidget *from = modifiers ? static_cast<QWidget *>(about.picture) : about.ok;
    from->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), from);

    AccessibleEvents events(focusAndSelectionOf(about.address));
    QTest::keyClick(from, Qt::Key_Tab, modifiers);
    QCOMPARE(QApplication::focusWidget(), about.address);
    QTRY_COMPARE(about.address->selectedText(), about.address->text());
    const QString whole = u"selection 0-%1"_s.arg(about.address->text().size());
    QCOMPARE(events.seen, (QStringList{u"focus"_s, whole}));
}

namespace {

// What a screen reader asks of the main window through AT-SPI, which Qt carries out inside the
// D-Bus request.
enum class ReaderCall { PressCalculate, PressExit, InsertText, ReplaceText };

QAccessibleInterface *menuItem(QMenu *menu, QAction *action)
{
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; items && i < items->childCount(); ++i) {
        if (items->child(i)->object() == action)
            return items->child(i);
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(ReaderCall)

void TestAccessibility::screenReaderCallReturnsBeforeTheBox_data()
{
    QTest::addColumn<ReaderCall>("call");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("exits");
    QTest::addColumn<QString>("okCaption");

    const QString sameScale =
        u"Ошибка! Исходная температура одно и то же что и В чём нужен результат"_s;
    const QString exit = u"Вы действительно хотите Выйти???"_s;
    const QString tooLong = u"Ты чё решил узнать температуру солнца?"_s;
    // Qt presses a push button with animateClick, from a timer, so this call never held the box;
    // the row shows that the box still comes.
    // «ОК» in Cyrillic, as Russian desktops write it, where Qt's translation keeps "OK".
    const QString ok = u"ОК"_s;
    const QString yesNo; // no OK button
    QTest::newRow("Calculate pressed, same scale: the error box still comes")
        << ReaderCall::PressCalculate << sameScale << int(QMessageBox::Ok) << 0 << ok;
    QTest::newRow("Exit answered No")
        << ReaderCall::PressExit << exit << int(QMessageBox::No) << 0 << yesNo;
    QTest::newRow("Exit answered Yes")
        << ReaderCall::PressExit << exit << int(QMessageBox::Yes) << 1 << yesNo;
    QTest::newRow("30 characters inserted")
        << ReaderCall::InsertText << tooLong << int(QMessageBox::Ok) << 0 << ok;
    QTest::newRow("text replaced by 30 characters")
        << ReaderCall::ReplaceText << tooLong << int(QMessageBox::Ok) << 0 << ok;
}

// The real message box: the screen reader's call must return before the box opens, and the box
// then opens, modal, over the window.
void TestAccessibility::screenReaderCallReturnsBeforeTheBox()
{
    QFETCH(ReaderCall, call);
    QFETCH(QString, boxText);
    QFETCH(int, answer);
    QFETCH(int, exits);
    QFETCH(QString, okCaption);

    const std::unique_ptr<MainWindow> window(new MainWindow(showMessageBox));
    MainControls controls;
    QVERIFY(controls.find(window.get()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::keyClicks(controls.input, u"36,6"_s);
    controls.source[int(Scale::Celsius)]->click();
    controls.target[int(Scale::Celsius)]->click();
    QSignalSpy exitConfirmed(window.get(), &MainWindow::exitConfirmed);

    bool callReturned = false;
    struct
    {
        bool seen = false;
        bool afterTheCall = false;
        bool modal = false;
        QString text;
        bool answered = false;
        QString okCaption;
    } box;
    const BoxAnswerer answerer([&](QMessageBox *shown) {
        QAbstractButton *button = shown->button(QMessageBox::StandardButton(answer));
        box = {true, callReturned, shown->isModal(), shown->text(), button != nullptr, {}};
        if (QAbstractButton *ok = shown->button(QMessageBox::Ok))
            box.okCaption = ok->text();
        if (button)
            button->click();
        else
            shown->reject();
    });

    const QString thirty(30, u'1');
    switch (call) {
    case ReaderCall::PressCalculate: {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(controls.calculate);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    case ReaderCall::PressExit: {
        QAccessibleInterface *item = menuItem(controls.fileMenu, controls.exit);
        QVERIFY(item && item->actionInterface());
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    case ReaderCall::InsertText:
    case ReaderCall::ReplaceText: {
        QAccessibleInterface *input = QAccessible::queryAccessibleInterface(controls.input);
        QVERIFY(input && input->editableTextInterface());
        if (call == ReaderCall::InsertText)
            input->editableTextInterface()->insertText(0, thirty);
        else
            input->editableTextInterface()->replaceText(0, 4, thirty);
        break;
    }
    }
    callReturned = true;
    QVERIFY(!box.seen);

    QTRY_VERIFY(box.seen);
    QVERIFY(box.afterTheCall);
    QVERIFY(box.modal);
    COMPARE_TEXT(box.text, boxText);
    QVERIFY(box.answered);
    COMPARE_TEXT(box.okCaption, okCaption);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(exitConfirmed.size(), exits);
}

void TestAccessibility::pressWithoutScalesSaysWhy_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("said");

    const int none = -1;
    QTest::newRow("neither chosen")
        << none << none << u"Выберите исходную шкалу и шкалу результата"_s;
    QTest::newRow("no source") << none << int(Scale::Celsius) << u"Выберите исходную шкалу"_s;
    QTest::newRow("no target") << int(Scale::Kelvin) << none << u"Выберите шкалу результата"_s;
}

// A press that changes nothing in the window says why, and the window stays as it was.
void TestAccessibility::pressWithoutScalesSaysWhy()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QString, said);
    if (!QAccessible::isActive())
        QSKIP("no screen reader listens: run under tests/support/with-atspi.sh");

    main.input->setPlainText(u"100"_s);
    if (source >= 0)
        main.source[source]->click();
    if (target >= 0)
        main.target[target]->click();
    main.calculate->setFocus(Qt::TabFocusReason);
    AccessibleEvents announcements(announcement);
    QTest::keyClick(main.calculate, Qt::Key_Space);
    COMPARE_TEXT(announcements.seen, QStringList{said});
    COMPARE_TEXT(main.result->text(), QString());
    COMPARE_TEXT(spokenName(main.result), u"Результат"_s);
    QCOMPARE(fixture.messages.shown().size(), 0);
    QCOMPARE(QApplication::focusWidget(), main.calculate);
}

// Orca names a group as the focus enters its subtree, from the parents it is given; so the tree
// must be the same read from either end: each child names its parent, each parent counts it.
void TestAccessibility::groupsAreOneTreeUpAndDown()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(fixture.mainWindow());
    QVERIFY(window);
    QList<QAccessibleInterface *> pending{window};
    QHash<QObject *, QAccessibleInterface *> parentOf;
    while (!pending.isEmpty()) {
        QAccessibleInterface *parent = pending.takeFirst();
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface *child = parent->child(i);
            QVERIFY(child);
            const QByteArray where = named(child->object()).toUtf8();
            QVERIFY2(child->parent() == parent, where);
            QCOMPARE(parent->indexOfChild(child), i);
            QVERIFY2(!parentOf.contains(child->object()), where); // one place in the tree
            parentOf.insert(child->object(), parent);
            pending.append(child);
        }
    }
    QAccessibleInterface *sourceGroup = QAccessible::queryAccessibleInterface(main.sourceFrame);
    QAccessibleInterface *targetGroup = QAccessible::queryAccessibleInterface(main.targetFrame);
    for (int scale = 0; scale < ScaleCount; ++scale) {
        QCOMPARE(parentOf.value(main.source[scale]), sourceGroup);
        QCOMPARE(parentOf.value(main.target[scale]), targetGroup);
    }
    // «Посчитать» beside the groups, so that entering it names none of them.
    QAccessibleInterface *calculateParent = parentOf.value(main.calculate);
    QVERIFY(calculateParent);
    QVERIFY(calculateParent != sourceGroup);
    QCOMPARE(calculateParent, parentOf.value(main.input));
    QVERIFY(QAccessible::queryAccessibleInterface(main.calculate)
                ->relations(QAccessible::Label)
                .isEmpty());
    // Said once, by the group: no button carries the group's name or a second name of its own.
    for (QRadioButton *button : main.source)
        COMPARE_TEXT(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description),
                     QString());
}

void TestAccessibility::tabIntoTargetGroupFollowsTheNumbers_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("landsOn");

    QTest::newRow("none chosen: Реомюр, the lowest number") << -1 << int(Scale::Reaumur);
    QTest::newRow("F* chosen: F*") << int(Scale::Fahrenheit) << int(Scale::Fahrenheit);
    QTest::newRow("Реомюр chosen: Реомюр") << int(Scale::Reaumur) << int(Scale::Reaumur);
}

// On the scale chosen by a click, or with none chosen on the group's lowest number, «Реомюр»:
// the layout numbers the target buttons from the bottom up. Tab then goes on to the result,
// Shift+Tab back to «Посчитать».
void TestAccessibility::tabIntoTargetGroupFollowsTheNumbers()
{
    QFETCH(int, chosen);
    QFETCH(int, landsOn);
    if (chosen >= 0)
        choose(main.target[chosen]); // a click, which takes the focus there too
    main.calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(main.calculate, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), main.target[landsOn]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), main.result);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), main.target[landsOn]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), main.calculate);
}

// The time is said with «ОК» as the focus comes to it, as it is then; a tick while the focus
// stays changes nothing a screen reader would say again.
void TestAccessibility::clockTimeSaidWhereTheFocusArrives()
{
    QVERIFY(openAbout());
    QVERIFY(activate(fixture.aboutWindow()));
    QTRY_COMPARE(QApplication::focusWidget(), about.ok);
    auto description = [&] {
        return QAccessible::queryAccessibleInterface(about.ok)->text(QAccessible::Description);
    };
    COMPARE_TEXT(description(), u"На часах девять часов, пять минут, семь секунд"_s);
    QVERIFY(fixture.tick(54));
    QCOMPARE(about.clock(), u"09:06:01"_s);
    COMPARE_TEXT(description(), u"На часах девять часов, пять минут, семь секунд"_s);
    about.address->setFocus(Qt::TabFocusReason);
    about.ok->setFocus(Qt::BacktabFocusReason);
    COMPARE_TEXT(description(), u"На часах девять часов, шесть минут, одна секунда"_s);
}

// Orca reads out a dialog's labels as it opens, but none that is tied to another control: so
// tied, the clock is left out and only the credit line and the disclaimer are read.
void TestAccessibility::aboutTextLeavesTheClockOut()
{
    QVERIFY(openAbout());
    for (QLabel *number : {about.hours, about.minutes, about.seconds}) {
        const auto relations =
            QAccessible::queryAccessibleInterface(number)->relations(QAccessible::Label);
        QVERIFY2(relations.size() == 1, qPrintable(number->objectName()));
        auto *unit = qobject_cast<QLabel *>(relations.first().first->object());
        QVERIFY(unit);
        QVERIFY(QStringList({u"ч."_s, u"мин."_s, u"сек."_s}).contains(unit->text()));
    }
    for (QLabel *text : {about.credit, about.disclaimer})
        QVERIFY(QAccessible::queryAccessibleInterface(text)->relations().isEmpty());
}

// Read once: shown again after «Оk», the text is tied to the window, which a screen reader then
// only names; the window itself names no label, so nothing of the text is said with its name.
void TestAccessibility::aboutTextReadOncePerLoading()
{
    QVERIFY(openAbout());
    QTest::mouseClick(about.ok, Qt::LeftButton);
    QTRY_VERIFY(!fixture.aboutWindow()->isVisible());
    QVERIFY(fixture.pressF1());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(fixture.aboutWindow());
    for (QLabel *text : {about.credit, about.disclaimer}) {
        const auto relations = QAccessible::queryAccessibleInterface(text)->relations();
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first, window);
    }
    QVERIFY(window->relations(QAccessible::Label).isEmpty());
    COMPARE_TEXT(window->text(QAccessible::Name), u"О программе"_s);

    // Loaded afresh after its close box, it is read again.
    fixture.aboutWindow()->close();
    ProgramFixture::processDeletes();
    QVERIFY(fixture.pressF1());
    for (QLabel *text : {about.credit, about.disclaimer})
        QVERIFY(QAccessible::queryAccessibleInterface(text)->relations().isEmpty());
}

enum class OpenedBy { F1, Menu };
enum class ClosedBy { Ok, Escape, Return, CloseBox };
Q_DECLARE_METATYPE(OpenedBy)
Q_DECLARE_METATYPE(ClosedBy)

namespace {

// Makes `window` the active one before `watched` handles its next queued call, as a window
// manager that answers quickly does while the program is still busy.
class ActivatesBeforeQueuedCall : public QObject
{
public:
    ActivatesBeforeQueuedCall(QObject *watched, std::function<QWidget *()> window)
        : windowToActivate(std::move(window))
    {
        watched->installEventFilter(this);
    }

    bool activated = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && !activated && windowToActivate())
            activated = activate(windowToActivate());
        return false;
    }

private:
    std::function<QWidget *()> windowToActivate;
};

} // namespace

void TestAccessibility::focusNotLeftOnMenuBarAfterAbout_data()
{
    QTest::addColumn<OpenedBy>("openedBy");
    QTest::addColumn<ClosedBy>("closedBy");

    const std::pair<ClosedBy, const char *> closings[] = {{ClosedBy::Ok, "Оk"},
                                                          {ClosedBy::Escape, "Escape"},
                                                          {ClosedBy::Return, "Return"},
                                                          {ClosedBy::CloseBox, "close box"}};
    for (auto [closedBy, name] : closings) {
        QTest::addRow("F1, %s", name) << OpenedBy::F1 << closedBy;
        QTest::addRow("menu, %s", name) << OpenedBy::Menu << closedBy;
    }
}

// Opened from the menu, About could become the active window before the closed menu handed the
// main window's focus back, and the menu bar kept it: back from About, the keyboard was on a
// silent, nameless menu bar (icewm, after a wait). Whichever way About opens and closes, the
// control that had the focus has it again.
void TestAccessibility::focusNotLeftOnMenuBarAfterAbout()
{
    QFETCH(OpenedBy, openedBy);
    QFETCH(ClosedBy, closedBy);
    MainWindow *window = fixture.mainWindow();
    main.calculate->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), main.calculate);

    if (openedBy == OpenedBy::F1) {
        QTest::keyClick(main.calculate, Qt::Key_F1);
    } else {
        window->menuBar()->setActiveAction(main.helpMenu->menuAction());
        QTRY_VERIFY(main.helpMenu->isVisible());
        QTest::keyClick(main.helpMenu, Qt::Key_Down);
        const ActivatesBeforeQueuedCall quickWindowManager(window,
                                                           [&] { return fixture.aboutWindow(); });
        QTest::keyClick(main.helpMenu, Qt::Key_Return);
        QTRY_VERIFY(quickWindowManager.activated);
    }
    QVERIFY(fixture.aboutWindow() && about.find(fixture.aboutWindow()));
    QVERIFY(activate(fixture.aboutWindow()));
    QCoreApplication::processEvents();
    QVERIFY(window->focusWidget() != window->menuBar());

    switch (closedBy) {
    case ClosedBy::Ok:
        QTest::mouseClick(about.ok, Qt::LeftButton);
        break;
    case ClosedBy::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case ClosedBy::Return:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        break;
    case ClosedBy::CloseBox:
        fixture.aboutWindow()->close();
        break;
    }
    QTRY_VERIFY(!fixture.aboutWindow() || !fixture.aboutWindow()->isVisible());
    QVERIFY(activate(window));
    QTRY_COMPARE(QApplication::focusWidget(), main.calculate);
}

void TestAccessibility::focusBackAfterMessageBox_data()
{
    QTest::addColumn<QString>("box");

    QTest::newRow("same scale") << u"Ошибка! Исходная температура одно и то же что и В чём нужен "
                                   u"результат"_s;
    QTest::newRow("long input") << u"Ты чё решил узнать температуру солнца?"_s;
    QTest::newRow("exit answered No") << u"Вы действительно хотите Выйти???"_s;
}

// The real box, answered as a user answers it: the control that asked has the keyboard again, as
// Qt gives it back to the window a modal box leaves, with no help from the window.
void TestAccessibility::focusBackAfterMessageBox()
{
    QFETCH(QString, box);
    const std::unique_ptr<MainWindow> window(new MainWindow(showMessageBox));
    MainControls controls;
    QVERIFY(controls.find(window.get()));
    window->show();
    QVERIFY(activate(window.get()));
    controls.source[int(Scale::Celsius)]->click();
    controls.target[int(Scale::Celsius)]->click();

    QString seen;
    const BoxAnswerer answerer([&](QMessageBox *shown) {
        seen = shown->text();
        shown->button(shown->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok)->click();
    });
    QWidget *focused = controls.input;
    if (box.startsWith(u"Ошибка"_s)) {
        focused = controls.calculate;
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focused, Qt::Key_Space);
    } else if (box.startsWith(u"Ты"_s)) {
        focused->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(focused, QString(28, u'1'));
    } else {
        focused->setFocus(Qt::TabFocusReason);
        window->menuBar()->setActiveAction(controls.fileMenu->menuAction());
        QTRY_VERIFY(controls.fileMenu->isVisible());
        QTest::keyClick(controls.fileMenu, Qt::Key_Down);
        QTest::keyClick(controls.fileMenu, Qt::Key_Return);
    }
    TRY_COMPARE_TEXT(seen, box);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(activate(window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), focused);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
