// This program's views for a screen reader are found by a control's name or type, never by its
// caption: windows made in a test with the program's names and other captions get them, and
// controls with the program's captions under other names keep Qt's own.

#include "about_window/addressbox.h"
#include "accessibility/accessibleviews.h"

#include <QAccessible>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The main window's parts that a screen reader meets as two scale groups, made as the window
// makes them: each named, then given its caption.
struct ScaleGroups
{
    std::unique_ptr<QMainWindow> window{new QMainWindow};
    QGroupBox *sourceFrame = nullptr;
    QPushButton *calculate = nullptr;
    QRadioButton *sourceButton = nullptr;
    QGroupBox *targetFrame = nullptr;
    QRadioButton *targetButton = nullptr;

    ScaleGroups(const QString &windowName, const QString &sourceName, const QString &targetName,
                const QString &sourceCaption, const QString &targetCaption)
    {
        window->setObjectName(windowName);
        auto *client = new QWidget(window.get());
        window->setCentralWidget(client);
        sourceFrame = named(new QGroupBox(client), sourceName);
        sourceFrame->setTitle(sourceCaption);
        calculate = named(new QPushButton(sourceFrame), u"Command1"_s);
        calculate->setText(u"Посчитать"_s);
        sourceButton = named(new QRadioButton(client), u"Option1"_s);
        sourceButton->setText(u"C*"_s);
        targetFrame = named(new QGroupBox(client), targetName);
        targetFrame->setTitle(targetCaption);
        targetButton = named(new QRadioButton(targetFrame), u"Option8"_s);
        targetButton->setText(u"C*"_s);
    }

    template <typename Widget>
    static Widget *named(Widget *widget, const QString &name)
    {
        widget->setObjectName(name);
        return widget;
    }
};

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

    void scaleGroupsFoundByName_data();
    void scaleGroupsFoundByName();
    void menuBarFoundByType();
    void addressBoxFoundByType();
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

void TestAccessibleViews::scaleGroupsFoundByName_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<QString>("sourceCaption");
    QTest::addColumn<QString>("targetCaption");
    QTest::addColumn<bool>("adapted");

    QTest::newRow("the window's names, other captions")
        << u"Form1"_s << u"Frame2"_s << u"Frame1"_s << u"Откуда:"_s << u"Куда"_s << true;
    QTest::newRow("the window's captions, other names")
        << u"Form9"_s << u"Frame8"_s << u"Frame7"_s << u"Исходная температура:"_s
        << u"В чём нужен результат"_s << false;
}

void TestAccessibleViews::scaleGroupsFoundByName()
{
    QFETCH(QString, windowName);
    QFETCH(QString, sourceName);
    QFETCH(QString, targetName);
    QFETCH(QString, sourceCaption);
    QFETCH(QString, targetCaption);
    QFETCH(bool, adapted);

    const ScaleGroups groups(windowName, sourceName, targetName, sourceCaption, targetCaption);
    QAccessibleInterface *sourceGroup = view(groups.sourceFrame);
    QVERIFY(sourceGroup);
    QCOMPARE(sourceGroup->role(), QAccessible::Grouping);
    // Named without the colon that a screen reader reads out.
    QString withoutColon = sourceCaption;
    withoutColon.chop(1);
    QCOMPARE(sourceGroup->text(QAccessible::Name), adapted ? withoutColon : sourceCaption);
    // The source button in the source frame, «Посчитать» beside it and not labelled by it.
    QCOMPARE(view(groups.sourceButton)->parent() == sourceGroup, adapted);
    QCOMPARE(view(groups.calculate)->parent() == sourceGroup, !adapted);
    QCOMPARE(view(groups.calculate)->relations(QAccessible::Label).isEmpty(), adapted);
    // The target button said without its frame's caption.
    QCOMPARE(view(groups.targetButton)->relations(QAccessible::Label).isEmpty(), adapted);
    QCOMPARE(view(groups.targetButton)->role(), QAccessible::RadioButton);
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

// The address box as one run of text, whatever address it holds and whatever it is called.
void TestAccessibleViews::addressBoxFoundByType()
{
    QWidget window;
    auto *box = new AddressBox(u"someone@example.test"_s, &window);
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
