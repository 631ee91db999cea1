// What a screen reader hears, read through QAccessible, and the keyboard alone reaching
// everything.

#include "support/programfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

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
    void init();
    void cleanup();

    void namesAndRoles_data();
    void namesAndRoles();
    void resultIsSpoken();
    void clockIsSpoken();
    void keyboardAloneConverts();
    void returnPressesFocusedButton_data();
    void returnPressesFocusedButton();
    void returnInInputStartsNewLine();
    void f10AndAltOpenTheMenus();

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

void TestAccessibility::init()
{
    QVERIFY(fixture.start(QTime(9, 5, 7)));
    fixture.mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.mainWindow()));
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
    row(false, "Frame2", QAccessible::Grouping, "Исходная температура:");
    row(false, "Option1", QAccessible::RadioButton, "По Цельсию", "Исходная шкала");
    row(false, "Option2", QAccessible::RadioButton, "По Фаренгейту", "Исходная шкала");
    row(false, "Option3", QAccessible::RadioButton, "По Кельвину", "Исходная шкала");
    row(false, "Option4", QAccessible::RadioButton, "По Реомюру", "Исходная шкала");
    row(false, "Command1", QAccessible::Button, "Посчитать");
    row(false, "Frame1", QAccessible::Grouping, "В чём нужен результат");
    row(false, "Option8", QAccessible::RadioButton, "По Цельсию", "Шкала результата");
    row(false, "Option7", QAccessible::RadioButton, "По Фаренгейту", "Шкала результата");
    row(false, "Option6", QAccessible::RadioButton, "По Кельвину", "Шкала результата");
    row(false, "Option5", QAccessible::RadioButton, "По Реомюру", "Шкала результата");
    row(false, "Label1", QAccessible::StaticText, "Результат");
    // A dialog, which a screen reader announces as it opens.
    row(true, "Form2", QAccessible::Dialog, "О программе...");
    row(true, "Picture1", QAccessible::Graphic,
        "Настенный термометр со шкалами Цельсия и Фаренгейта");
    row(true, "Text1", QAccessible::EditableText, "Адрес автора", "", "k@kalor.test");
    row(true, "Label3", QAccessible::StaticText, "Часы: 09");
    row(true, "Label2", QAccessible::StaticText, "Минуты: 05");
    row(true, "Label1", QAccessible::StaticText, "Секунды: 07");
    row(true, "Command1", QAccessible::Button, "ОК");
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
    QCOMPARE(face->text(QAccessible::Name), spoken);
    QCOMPARE(face->text(QAccessible::Description), description);
    QCOMPARE(face->text(QAccessible::Value), value);
}

namespace {

QString spokenName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

void TestAccessibility::resultIsSpoken()
{
    QTest::keyClicks(main.input, u"100"_s);
    main.source[int(Scale::Celsius)]->click();
    main.target[int(Scale::Fahrenheit)]->click();
    QTest::mouseClick(main.calculate, Qt::LeftButton);
    QCOMPARE(spokenName(main.result), u"Результат: 212"_s);
}

void TestAccessibility::clockIsSpoken()
{
    QVERIFY(openAbout());
    QVERIFY(fixture.tick());
    QCOMPARE(spokenName(about.seconds), u"Секунды: 08"_s);
    QCOMPARE(spokenName(about.minutes), u"Минуты: 05"_s);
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
    QCOMPARE(main.result->text(), u"100"_s);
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
        QVERIFY(QTest::qWaitForWindowActive(fixture.aboutWindow()));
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
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    type(window, u'П', Qt::AltModifier);
    QTRY_VERIFY(help->isVisible());
    type(help, u'О');
    QTRY_VERIFY(fixture.aboutWindow() && fixture.aboutWindow()->isVisible());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
