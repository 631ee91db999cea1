#include "aboutwindow.h"

#include "about_window/aboutwindowlayout.h"
#include "about_window/addressbox.h"
#include "ui/images.h"
#include "ui/spoken.h"
#include "ui/texts.h"
#include "ui/x11window.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace Layout = AboutWindowLayout;

namespace {

constexpr int TickInterval = 1000; // ms: the clock counts one second a tick

QLabel *label(QStringView text, QWidget *parent, const Placement &placement)
{
    return place(new QLabel(text.toString(), parent), placement);
}

// To a screen reader a window of plain QWidget is a "filler", which it does not announce as it
// opens; a dialog it does.
QAccessibleInterface *accessibleAboutWindow(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(AboutWindow::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
}

} // namespace

AboutWindow::AboutWindow(TimeOfDay now, QWidget *parent)
    : QWidget(parent, Qt::Tool | FixedBorder), timeOfDay(std::move(now))
{
    [[maybe_unused]] static const bool spokenAsDialog =
        (QAccessible::installFactory(accessibleAboutWindow), true);
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::AboutTitle.toString());
    setFixedSize(Layout::Client.geometry().size());
    setFont(layoutFont(font()));
    createControls();
    startClock();
}

void AboutWindow::createControls()
{
    auto *picture = place(new QLabel(this), Layout::Picture);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(thermometer(devicePixelRatioF()));
    picture->setAccessibleName(Texts::Spoken::Picture.toString());
    picture->setFocusPolicy(Qt::TabFocus);

    clockTimer = new QTimer(this);
    clockTimer->setObjectName(QStringLiteral("Timer1"));
    clockTimer->setInterval(TickInterval);

    auto *credit = label(Texts::Credit, this, Layout::Credit);
    credit->setAlignment(Qt::AlignCenter);
    credit->setWordWrap(true);

    auto *address = place(new AddressBox(Texts::Contact.toString(), this), Layout::Address);
    address->setAccessibleName(Texts::Spoken::Contact.toString());

    hoursLabel = label({}, this, Layout::Hours);
    auto *hoursUnit = label(Texts::Hours, this, Layout::HoursUnit);
    minutesLabel = label({}, this, Layout::Minutes);
    auto *minutesUnit = label(Texts::Minutes, this, Layout::MinutesUnit);
    secondsLabel = label({}, this, Layout::Seconds);
    auto *secondsUnit = label(Texts::Seconds, this, Layout::SecondsUnit);
    // Top-aligned like their units, so each number stands on the line of its unit.
    for (QLabel *clockLabel :
         {hoursLabel, hoursUnit, minutesLabel, minutesUnit, secondsLabel, secondsUnit})
        clockLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *disclaimer = label(Texts::Disclaimer, this, Layout::Disclaimer);
    disclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    disclaimer->setWordWrap(true);

    auto *okButton = place(new QPushButton(Texts::AboutOk.toString(), this), Layout::OkButton);
    okButton->setAccessibleName(Texts::Spoken::Ok.toString()); // "Оk" mixes two alphabets
    okButton->setAutoDefault(true); // Return presses it when focused, not only in dialogs

    setTabOrder(okButton, address);
    setTabOrder(address, picture);
    okButton->setFocus();

    connect(okButton, &QPushButton::clicked, this, &AboutWindow::acceptAndHide);
    connect(clockTimer, &QTimer::timeout, this, &AboutWindow::tick);
}

void AboutWindow::startClock()
{
    showClock(StartClock(timeOfDay));
    clockTimer->start();
}

void AboutWindow::showEvent(QShowEvent *event)
{
    // Sent before the window is mapped, unless the window system itself showed it again.
    if (!event->spontaneous())
        keepOutOfTaskBar(this);
    QWidget::showEvent(event);
}

void AboutWindow::hideEvent(QHideEvent *event)
{
    // Qt lets the window manager place a window the program never moved each time it is shown,
    // wherever the user left it. Where it is now becomes where it shows next.
    if (QWindow *window = windowHandle(); window && !event->spontaneous())
        window->setPosition(window->position());
    QWidget::hideEvent(event);
}

void AboutWindow::acceptAndHide()
{
    hide(); // stays loaded: the clock goes on counting
    emit okClicked();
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
