#include "mainwindow.h"

#include "accessibility/accessibleviews.h"
#include "accessibility/announce.h"
#include "accessibility/menunavigation.h"
#include "core/inputlength.h"
#include "core/numbertext.h"
#include "core/numberwords.h"
#include "core/routes.h"
#include "main_window/inputbox.h"
#include "main_window/mainwindowlayout.h"
#include "main_window/resultfont.h"
#include "ui/desktoptext.h"
#include "ui/texts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Layout = MainWindowLayout;

namespace {

constexpr qreal ResultPointSize = 18;
constexpr qreal SmallestResultPointSize = 6;

// Alt and the underlined letter open a menu or run an item.
QString withMnemonic(QStringView caption)
{
    return u'&' + caption.toString();
}

// One group of option buttons in its frame, one per scale, each with the scale as its id, which
// the QButtonGroup keeps.
QButtonGroup *scaleButtons(QWidget *parent, const Placement (&placements)[ScaleCount], qreal scale,
                           QObject *owner)
{
    auto *group = new QButtonGroup(owner);
    for (int id = 0; id < ScaleCount; ++id) {
        auto *button = place(new QRadioButton(parent), placements[id], scale);
        button->setText(Texts::ScaleCaptions[id].toString());
        button->setAccessibleName(Texts::ForScreenReader::Scales[id].toString());
        group->addButton(button, id);
    }
    return group;
}

// Qt's arrows stop at a group's first and last scale and say nothing there, which a screen reader
// user cannot tell from a key that went unheard. Here they go round to the other end, as in most
// groups of options, and the scale reached is said as any other is. Watching the frame, it sees
// only the arrows Qt left unused: those at an end, and Left and Right, which Qt moves along a row
// and the column of scales has none of; those go up and down it as Up and Down do. Selection
// follows as with Qt's own moves: a chosen scale passes its choice on.
class ArrowsGoRound : public QObject
{
public:
    ArrowsGoRound(QWidget *frame, QButtonGroup *buttons) : QObject(frame), group(buttons)
    {
        frame->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        if (press->modifiers() != Qt::NoModifier || !focused || focused->group() != group ||
            (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left &&
             key != Qt::Key_Right))
            return QObject::eventFilter(watched, event);
        QList<QAbstractButton *> order = group->buttons();
        order.removeIf([](const QAbstractButton *button) {
            return !button->isEnabled() || button->isHidden();
        });
        std::stable_sort(order.begin(), order.end(), [](const auto *a, const auto *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        const qsizetype here = order.indexOf(focused);
        if (here < 0 || order.size() < 2)
            return QObject::eventFilter(watched, event);
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        QAbstractButton *next = order.at((here + (forward ? 1 : -1) + order.size()) % order.size());
        if (group->exclusive() && focused->isChecked())
            next->click();
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    QButtonGroup *group;
};

} // namespace

MainWindow::MainWindow(ShowMessage messages, QWidget *parent)
    : QMainWindow(parent, Qt::Window | FixedBorder)
    , showMessage(std::move(messages))
    , desktopText(DesktopText::current())
{
    installAccessibleViews();
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::AppTitle.toString());
    setFont(desktopText.font);
    createControls();
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    input->setFocus();
}

QRect MainWindow::inputArea() const
{
    return {input->mapToGlobal(QPoint(0, 0)), input->size()};
}

void MainWindow::createControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(Layout::Client.geometry(desktopText.scale).size());
    setCentralWidget(client);

    // Each control is named before it is given its caption: Qt makes a screen reader's view of
    // it as the caption is set. The source frame lies at the client area's origin, so the layout's
    // twips place its buttons alike whether read against the frame or the window.
    auto *sourceFrame = place(new QGroupBox(client), Layout::SourceFrame, desktopText.scale);
    sourceFrame->setTitle(Texts::SourceFrame.toString());
    sourceFrame->setAccessibleName(Texts::ForScreenReader::SourceGroup.toString());
    input = place(new InputBox(client), Layout::Input, desktopText.scale);
    input->setTabChangesFocus(true);
    // The box is small: its lines wrap, and scroll bars would take half of it.
    input->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    input->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    input->setAccessibleName(Texts::ForScreenReader::Input.toString());
    sourceButtons = scaleButtons(sourceFrame, Layout::SourceButtons, desktopText.scale, this);
    new ArrowsGoRound(sourceFrame, sourceButtons);
    // Beside the frame, not in it: inside, a screen reader would name the source group as the
    // focus reached the button, as if the button were one of the scales.
    calculateButton = place(new QPushButton(client), Layout::CalculateButton, desktopText.scale);
    calculateButton->setText(Texts::Calculate.toString());
    calculateButton->setAutoDefault(true); // Return presses it when focused, not only in dialogs

    auto *targetFrame = place(new QGroupBox(client), Layout::TargetFrame, desktopText.scale);
    targetFrame->setTitle(Texts::TargetFrame.toString());
    targetButtons = scaleButtons(targetFrame, Layout::TargetButtons, desktopText.scale, this);
    new ArrowsGoRound(targetFrame, targetButtons);

    resultLabel = place(new QLabel(targetFrame), Layout::Result, desktopText.scale);
    QFont resultFont; // only its size: the face is the window's, the desktop's
    resultFont.setPointSizeF(ResultPointSize * desktopText.scale);
    resultLabel->setFont(resultFont);
    // The result can be reached with Tab, selected and copied.
    resultLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultLabel->setFocusPolicy(Qt::StrongFocus);
    resultLabel->setAccessibleName(Texts::ForScreenReader::Result.toString());

    // The order of the layout's numbers: the target buttons are numbered from the bottom up.
    QList<QWidget *> tabOrder{input};
    for (QAbstractButton *button : sourceButtons->buttons())
        tabOrder.append(button);
    tabOrder.append(calculateButton);
    const QList<QAbstractButton *> targets = targetButtons->buttons();
    std::copy(targets.rbegin(), targets.rend(), std::back_inserter(tabOrder));
    tabOrder.append(resultLabel);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(input, &QPlainTextEdit::textChanged, this, &MainWindow::warnIfLong);
}

void MainWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(withMnemonic(Texts::FileMenu));
    fileMenu->setObjectName(QStringLiteral("mnuFail"));
    QAction *exitAction =
        fileMenu->addAction(withMnemonic(Texts::ExitItem), this, &MainWindow::confirmExit);
    exitAction->setObjectName(QStringLiteral("mnuEnd"));

    QMenu *helpMenu = menuBar()->addMenu(withMnemonic(Texts::HelpMenu));
    helpMenu->setObjectName(QStringLiteral("mnuPomosh"));
    // With its shortcut before it is in the menu, where a screen reader may meet it at once.
    auto *aboutAction = new QAction(withMnemonic(Texts::AboutItem), helpMenu);
    aboutAction->setObjectName(QStringLiteral("mnuAbout"));
    aboutAction->setShortcut(Qt::Key_F1);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::aboutRequested);
    helpMenu->addAction(aboutAction);

    new MenuNavigation(this);

    // F10 opens the first menu, as in most desktop programs.
    auto *openMenu = new QAction(this);
    openMenu->setShortcut(Qt::Key_F10);
    connect(openMenu, &QAction::triggered, this,
            [this, fileMenu] { menuBar()->setActiveAction(fileMenu->menuAction()); });
    addAction(openMenu);
}

std::optional<Scale> MainWindow::chosenScale(const QButtonGroup *buttons) const
{
    const int id = buttons->checkedId();
    if (id < 0)
        return std::nullopt;
    return Scale(id);
}

void MainWindow::calculate()
{
    const std::optional<Scale> from = chosenScale(sourceButtons);
    const std::optional<Scale> to = chosenScale(targetButtons);
    if (!from || !to) {
        // Nothing changes in the window, and a blind user would hear nothing at all.
        announce(calculateButton, (!from && !to ? Texts::ForScreenReader::ChooseBoth
                                   : !from      ? Texts::ForScreenReader::ChooseSource
                                                : Texts::ForScreenReader::ChooseTarget)
                                      .toString());
        return;
    }
    if (*from == *to) {
        showMessageLater(Texts::SameScaleError.toString(), QMessageBox::Critical, QMessageBox::Ok);
        return;
    }
    showResult(RouteBetween(*from, *to)(input->toPlainText()), *to);
}

// The result keeps its 18-point type while it fits the label, a longer one smaller. A screen
// reader says it at once, with its scale, where the user is: every time, since pressing again
// asks again.
void MainWindow::showResult(const QString &text, Scale scale)
{
    const QFont font = resultFont(resultLabel->font(), text, resultLabel->contentsRect().width(),
                                  ResultPointSize * desktopText.scale,
                                  SmallestResultPointSize * desktopText.scale);
    resultLabel->setFont(font);
    resultLabel->setText(text);
    const QString spoken = spokenResult(text, scale);
    setSpokenName(resultLabel, spoken);
    announce(resultLabel, spoken);
}

// The number in words, as the voice would misread its digits; «не число по Реомюру» says nothing,
// so where there is no number the user hears why.
QString MainWindow::spokenResult(const QString &text, Scale scale) const
{
    const QString number = SpokenQuantity(text, Degrees);
    if (number.isEmpty()) {
        return (std::isnan(ReadNumber(input->toPlainText()))
                    ? Texts::ForScreenReader::NoNumberInput
                    : Texts::ForScreenReader::NoNumberResult)
            .toString();
    }
    QString inScale = Texts::ForScreenReader::Scales[int(scale)].toString(); // "По Цельсию"
    inScale[0] = inScale[0].toLower();
    return Texts::ForScreenReader::ResultIs.toString().arg(number, inScale);
}

void MainWindow::confirmExit()
{
    showMessageLater(Texts::ExitQuestion.toString(), QMessageBox::Warning,
                     QMessageBox::Yes | QMessageBox::No,
                     [this](QMessageBox::StandardButton answer) {
                         if (answer == QMessageBox::Yes)
                             emit exitConfirmed();
                     });
}

void MainWindow::warnIfLong()
{
    // A warning, not a limit: the text stays as it is and Calculate still takes it. One at a time:
    // a burst of changes (a screen reader setting text, fast typing on a slow machine) would
    // otherwise stack a box for each.
    if (warningShown || !IsLongerThan(input->toPlainText(), LongInputLimit))
        return;
    warningShown = true;
    showMessageLater(Texts::LongInputWarning.toString(), QMessageBox::Warning, QMessageBox::Ok,
                     [this](QMessageBox::StandardButton) { warningShown = false; });
}

// A screen reader presses buttons and menu items and sets text through AT-SPI, and Qt runs such
// a call inside the D-Bus request: a modal box opened there would hold the reply until someone
// answers it. So every box opens from the event loop, once whatever asked for it has returned.
void MainWindow::showMessageLater(const QString &text, QMessageBox::Icon icon,
                                  QMessageBox::StandardButtons buttons, AnswerHandler then)
{
    // A box still waiting when the window is closed is dropped: it would open over no window and
    // keep the program alive without one. One open while the window is deleted (the box's own
    // event loop runs deletions) has nobody left to answer to.
    QMetaObject::invokeMethod(
        this,
        [this, text, icon, buttons, then = std::move(then)] {
            if (!isVisible())
                return;
            const QPointer<MainWindow> alive(this);
            const QMessageBox::StandardButton answer = showMessage(this, text, icon, buttons);
            if (alive && then)
                then(answer);
        },
        Qt::QueuedConnection);
}
