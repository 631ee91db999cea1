// This program's views for a screen reader are found by a control's type or its frame, never by
// its caption or the window it is in: controls made here, in windows of other names and with
// other captions, get them.

#include "accessibility/accessibleviews.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QAccessibleInterface *view(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class TestAccessibleViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void radioGroupsFoundByFrame_data();
    void radioGroupsFoundByFrame();
    void menuBarFoundByType();
    void addressBoxSaidWhole();
};

void TestAccessibleViews::initTestCase()
{
    installAccessibleViews();
    installAccessibleViews(); // a second call installs nothing more: the views stay as they are
    // Under with-atspi.sh the bridge switches on once it has reached the accessibility bus, and
    // Qt then makes a control's view as its caption is set.
    if (qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QTRY_VERIFY(QAccessible::isActive());
}

void TestAccessibleViews::radioGroupsFoundByFrame_data()
{
    QTest::addColumn<bool>("inFrame");
    QTest::addColumn<QString>("title");

    QTest::newRow("in a titled frame") << true << u"Куда"_s;
    // Qt's own view, which has nothing to add here: a frame without a title, no frame at all.
    QTest::newRow("in an untitled frame") << true << QString();
    QTest::newRow("in a plain widget") << false << u"Куда"_s;
}

// A radio button in a titled frame is said by its own name, the frame's title left to the
// frame, whatever the window and the frame are called; Qt's own view would make the title its
// label, said again with every button.
void TestAccessibleViews::radioGroupsFoundByFrame()
{
    QFETCH(bool, inFrame);
    QFETCH(QString, title);

    QWidget window;
    window.setObjectName(u"Form9"_s);
    QWidget *frame = inFrame ? new QGroupBox(title, &window) : new QWidget(&window);
    auto *button = new QRadioButton(frame);
    button->setText(u"C*"_s);
    QAccessibleInterface *face = view(button);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::RadioButton);
    QCOMPARE(face->text(QAccessible::Name), u"C*"_s);
    QCOMPARE(face->parent(), view(frame));
    // The frame a list of its buttons, which Orca 48 names once, not with every button.
    if (inFrame)
        QCOMPARE(view(frame)->role(), QAccessible::List);
    QVERIFY(face->relations(QAccessible::Label).isEmpty());
    QVERIFY(face->state().checkable);
    QVERIFY(face->actionInterface());
    QVERIFY(face->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
}

// Any menu bar's entries are the menus they open, whatever the window is called.
void TestAccessibleViews::menuBarFoundByType()
{
    QMainWindow window;
    window.setObjectName(u"Form9"_s);
    QMenu *menu = window.menuBar()->addMenu(u"&Правка"_s);
    QAccessibleInterface *entry = view(menu->menuAction());
    QVERIFY(entry);
    QCOMPARE(entry->role(), QAccessible::PopupMenu);
    QCOMPARE(entry->text(QAccessible::Name), u"Правка"_s);
    QCOMPARE(view(window.menuBar())->child(0), entry);
}

// A box its window says is an address, as one run of text, whatever address it holds and
// whatever it is called.
void TestAccessibleViews::addressBoxSaidWhole()
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    readAsAddress(box);
    box->setText(u"someone@example.test"_s);
    box->setObjectName(u"Text9"_s);
    QAccessibleTextInterface *text = view(box)->textInterface();
    QVERIFY(text);
    int start = -1;
    int end = -1;
    text->attributes(3, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, int(box->text().size())));
}

QTEST_MAIN(TestAccessibleViews)
#include "tst_accessibleviews.moc"
