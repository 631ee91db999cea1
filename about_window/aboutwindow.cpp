#include "aboutwindow.h"

#include "about_window/aboutwindowlayout.h"
#include "about_window/addressbox.h"
#include "accessibility/accessibleviews.h"
#include "accessibility/announce.h"
#include "core/numberwords.h"
#include "ui/desktopwindow.h"
#include "ui/images.h"
#include "ui/texts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace Layout = AboutWindowLayout;

namespace {

constexpr int TickInterval = 1000; // ms: the clock counts one second a tick

QLabel *label(QStringView text, QWidget *parent, const Placement &placement, qreal scale)
{
    return place(new QLabel(text.toString(), parent), placement, scale);
}

} // namespace

// A plain window to the window manager: a dialog's window type would make it owned by Qt's
// leader window (WM_TRANSIENT_FOR), and most window managers keep such a window above the main
// one.
AboutWindow::AboutWindow(TimeOfDay now, QWidget *parent)
    : QDialog(parent, Qt::Window | FixedBorder)
    , timeOfDay(std::move(now))
    , desktopText(DesktopText::current())
{
    installAccessibleViews();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Texts::AboutTitle.toString());
    setAccessibleName(Texts::ForScreenReader::About.toString());
    setFixedSize(Layout::Client.geometry(desktopText.scale).size());
    setFont(desktopText.font);
    createControls();
    startClock();
    DesktopWindow::keepAsAuxiliary(this);
}

void AboutWindow::createControls()
{
    const qreal scale = desktopText.scale;
    auto *picture = place(new QLabel(this), Layout::Picture, scale);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(thermometer(devicePixelRatioF(), scale));
    picture->setAccessibleName(Texts::ForScreenReader::Picture.toString());
    picture->setFocusPolicy(Qt::TabFocus);

    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("Timer1"));
    clockTimer->setInterval(TickInterval);

    auto *credit = label(Texts::Credit, this, Layout::Credit, scale);
    credit->setAlignment(Qt::AlignCenter);
    credit->setWordWrap(true);
    credit->setAccessibleName(
        Texts::ForScreenReader::Credit.toString().arg(SpokenQuantity(Texts::CreditHours, Hours)));

    auto *address = place(new AddressBox(Texts::Contact.toString(), this), Layout::Address, scale);
    address->setAccessibleName(Texts::ForScreenReader::Contact.toString());
    // As far as the credit line above it reaches, where a style needs more room.
    address->widenToShowAddress(Layout::Credit.geometry(scale).right() + 1 - address->x());

    hoursLabel = label({}, this, Layout::Hours, scale);
    auto *hoursUnit = label(Texts::Hours, this, Layout::HoursUnit, scale);
    minutesLabel = label({}, this, Layout::Minutes, scale);
    auto *minutesUnit = label(Texts::Minutes, this, Layout::MinutesUnit, scale);
    secondsLabel = label({}, this, Layout::Seconds, scale);
    auto *secondsUnit = label(Texts::Seconds, this, Layout::SecondsUnit, scale);
    // Top-aligned like their units, so each number stands on the line of its unit.
    for (QLabel *clockLabel :
         {hoursLabel, hoursUnit, minutesLabel, minutesUnit, secondsLabel, secondsUnit})
        clockLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Each unit names its number: so tied, a screen reader leaves the clock out when it reads the
    // window's text as the window opens, and says its time where the focus is (below).
    hoursUnit->setBuddy(hoursLabel);
    minutesUnit->setBuddy(minutesLabel);
    secondsUnit->setBuddy(secondsLabel);

    auto *disclaimer = label(Texts::Disclaimer, this, Layout::Disclaimer, scale);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    disclaimer->setWordWrap(true);
    disclaimer->setAccessibleName(Texts::ForScreenReader::Disclaimer.toString());

    okButton = place(new QPushButton(Texts::AboutOk.toString(), this), Layout::OkButton, scale);
    okButton->setAccessibleName(Texts::ForScreenReader::Ok.toString()); // "Оk" mixes two alphabets
    okButton->setDefault(true);

    setTabOrder(okButton, address);
    setTabOrder(address, picture);
    okButton->setFocus();

    // Escape rejects, as in any dialog: both hide the window, which stays loaded, the clock
    // counting.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, &AboutWindow::okClicked);
    // Once heard, the texts are tied to the window, so that it is not read out whole at every F1.
    connect(this, &QDialog::finished, this, [this, credit, disclaimer] {
        credit->setBuddy(this);
        disclaimer->setBuddy(this);
    });
    connect(clockTimer, &QTimer::timeout, this, &AboutWindow::tick);
    okButton->installEventFilter(this);
}

// The time is said with the button that has the focus as the window opens, and again each time
// the focus comes back to it: set as the focus arrives, never while it stays, since a screen
// reader says every change of the focused control's description, and would say every second.
bool AboutWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == okButton && event->type() == QEvent::FocusIn) {
        const ClockFace clock = clockFace();
        okButton->setAccessibleDescription(Texts::ForScreenReader::ClockShows.toString().arg(
            SpokenQuantity(clock.hours, Hours), SpokenQuantity(clock.minutes, Minutes),
            SpokenQuantity(clock.seconds, Seconds)));
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::startClock()
{
    showClock(StartClock(timeOfDay));
    clockTimer->start();
}

// The close box unloads the window, where a dialog's would only hide it as Escape does. Not
// through Qt::WA_DeleteOnClose: a dialog deletes itself with it on Ok and Escape too.
void AboutWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    deleteLater();
}

void AboutWindow::tick()
{
    ClockFace clock = clockFace();
    TickClock(clock);
    showClock(clock);
}

ClockFace AboutWindow::clockFace() const
{
    return {hoursLabel->text(), minutesLabel->text(), secondsLabel->text()};
}

void AboutWindow::showClock(const ClockFace &clock)
{
    // Only what changed, so that a tick repaints the seconds alone.
    for (auto [label, text] :
         {std::pair{hoursLabel, &clock.hours}, std::pair{minutesLabel, &clock.minutes},
          std::pair{secondsLabel, &clock.seconds}}) {
        if (label->text() != *text)
            label->setText(*text);
    }
    setSpokenName(hoursLabel, SpokenQuantity(clock.hours, Hours));
    setSpokenName(minutesLabel, SpokenQuantity(clock.minutes, Minutes));
    setSpokenName(secondsLabel, SpokenQuantity(clock.seconds, Seconds));
}
