#include "aboutwindow.h"

#include "about_window/aboutwindowlayout.h"
#include "about_window/addressbox.h"
#include "ui/desktopwindow.h"
#include "ui/images.h"
#include "ui/spoken.h"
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
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Texts::AboutTitle.toString());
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
    picture->setAccessibleName(Texts::Spoken::Picture.toString());
    picture->setFocusPolicy(Qt::TabFocus);

    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("Timer1"));
    clockTimer->setInterval(TickInterval);

    auto *credit = label(Texts::Credit, this, Layout::Credit, scale);
    credit->setAlignment(Qt::AlignCenter);
    credit->setWordWrap(true);

    auto *address = place(new AddressBox(Texts::Contact.toString(), this), Layout::Address, scale);
    address->setAccessibleName(Texts::Spoken::Contact.toString());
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

    auto *disclaimer = label(Texts::Disclaimer, this, Layout::Disclaimer, scale);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    disclaimer->setWordWrap(true);

    auto *okButton =
        place(new QPushButton(Texts::AboutOk.toString(), this), Layout::OkButton, scale);
    okButton->setAccessibleName(Texts::Spoken::Ok.toString()); // "Оk" mixes two alphabets
    okButton->setDefault(true);

    setTabOrder(okButton, address);
    setTabOrder(address, picture);
    okButton->setFocus();

    // Escape rejects, as in any dialog: both hide the window, which stays loaded, the clock
    // counting.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, &AboutWindow::okClicked);
    connect(clockTimer, &QTimer::timeout, this, &AboutWindow::tick);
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
    setSpokenName(hoursLabel, Texts::Spoken::HoursAre.toString().arg(clock.hours));
    setSpokenName(minutesLabel, Texts::Spoken::MinutesAre.toString().arg(clock.minutes));
    setSpokenName(secondsLabel, Texts::Spoken::SecondsAre.toString().arg(clock.seconds));
}
