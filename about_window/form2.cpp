/*
 * Builds the About window as a fixed-size tool window from twip rectangles and runs its clock. The
 * constructor makes the controls, wires the OK button and the timer, then shows the time of day it
 * was given and starts the timer. Each tick reads the time back from the three number labels,
 * passes it through TickClock and shows the result, so after the start the labels' texts are the
 * clock's only state. OK hides the window and emits okClicked while the timer keeps counting;
 * closing the window deletes it.
 */
#include "form2.h"

#include "app/layout.h"
#include "app/spoken.h"
#include "resources/texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int TickInterval = 1000; // ms: the clock counts one second a tick

// The picture drawn at twice the size for high-density screens. QPixmap::load caches by file
// name, so windows made again and again share one copy.
QPixmap thermometer(qreal devicePixelRatio)
{
    // At a ratio of 1 or less, the plain image. Above that, for example 1.5 or 2, the double-size
    // image marked with ratio 2, so it paints at the plain image's logical size.
    if (devicePixelRatio <= 1)
        return QPixmap(QStringLiteral(":/images/thermometer.png"));
    QPixmap sharp(QStringLiteral(":/images/thermometer@2x.png"));
    sharp.setDevicePixelRatio(2);
    return sharp;
}

// Makes a label with the given text and hands it to place with its name and twip rectangle. An
// empty text leaves a clock number blank until showClock fills it.
QLabel *label(QStringView text, QWidget *parent, const char *name, const QRect &geometry)
{
    return place(new QLabel(text.toString(), parent), name, geometry);
}

} // namespace

Form2::Form2(TimeOfDay now, QWidget *parent)
    : QWidget(parent, Qt::Tool | FixedBorder) // a tool window: kept out of the task bar
    , timeOfDay(std::move(now))
{
    setObjectName(QStringLiteral("Form2"));
    // Closing deletes the window, and with it the timer and labels it parents.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::AboutTitle.toString());
    setFixedSize(twipsRect(0, 0, 5115, 5085).size());
    setFont(layoutFont(font()));
    createControls();
    // Must come after createControls: Form_Load uses Timer1 and the clock labels, which are null
    // until then.
    Form_Load();
}

void Form2::createControls()
{
    Picture1 = place(new QLabel(this), "Picture1", twipsRect(0, 0, 1935, 5175));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(thermometer(devicePixelRatioF()));
    Picture1->setAccessibleName(Texts::Spoken::Picture.toString());
    Picture1->setFocusPolicy(Qt::TabFocus);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(TickInterval);

    Label5 = label(Texts::Credit, this, "Label5", twipsRect(2040, 240, 2775, 615));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setWordWrap(true);

    Text1 = place(new QLineEdit(Texts::Contact.toString(), this), "Text1",
                  twipsRect(2160, 1080, 1215, 240));
    Text1->setReadOnly(true);
    Text1->setFrame(false);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Text1->setPalette(palette);
    Text1->setCursorPosition(0);
    Text1->setToolTip(Text1->text()); // the box is narrower than the address
    Text1->setAccessibleName(Texts::Spoken::Contact.toString());

    // Label3, Label2 and Label1 hold hours, minutes and seconds, in that order, as clockFace reads
    // them.
    Label3 = label({}, this, "Label3", twipsRect(2040, 1560, 255, 255));
    Label4 = label(Texts::Hours, this, "Label4", twipsRect(2520, 1560, 375, 375));
    Label2 = label({}, this, "Label2", twipsRect(2040, 2160, 255, 255));
    Label6 = label(Texts::Minutes, this, "Label6", twipsRect(2520, 2160, 735, 375));
    Label1 = label({}, this, "Label1", twipsRect(2040, 2880, 255, 255));
    Label7 = label(Texts::Seconds, this, "Label7", twipsRect(2520, 2880, 615, 375));
    // Top-aligned like their units, so each number stands on the line of its unit.
    for (QLabel *clockLabel : {Label3, Label4, Label2, Label6, Label1, Label7})
        clockLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label8 = label(Texts::Disclaimer, this, "Label8", twipsRect(2040, 3360, 2535, 975));
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8->setWordWrap(true);

    Command1 = place(new QPushButton(Texts::AboutOk.toString(), this), "Command1",
                     twipsRect(3840, 4440, 1095, 495));
    Command1->setAccessibleName(Texts::Spoken::Ok.toString()); // "Оk" mixes two alphabets

    // Tab moves from the button to the address box, then to the picture, which takes the focus by
    // Tab only.
    setTabOrder(Command1, Text1);
    setTabOrder(Text1, Picture1);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
}

void Form2::Form_Load()
{
    // Shows the start time at once, so the numbers are not blank for the first second before the
    // first tick.
    showClock(StartClock(timeOfDay));
    Timer1->start();
}

void Form2::Command1_Click()
{
    hide(); // stays loaded: the clock goes on counting
    emit okClicked();
}

void Form2::Timer1_Timer()
{
    // The time is read from the labels rather than kept apart, so what is shown is what the next
    // tick works on.
    ClockFace clock = clockFace();
    TickClock(clock);
    showClock(clock);
}

ClockFace Form2::clockFace() const
{
    return {Label3->text(), Label2->text(), Label1->text()};
}

void Form2::showClock(const ClockFace &clock)
{
    // Only what changed, so that a tick repaints the seconds alone.
    for (auto [label, text] : {std::pair{Label3, &clock.hours}, std::pair{Label2, &clock.minutes},
                               std::pair{Label1, &clock.seconds}}) {
        // Comparing first leaves an unchanged label alone: when only the seconds change, the hours
        // and minutes are not set again.
        if (label->text() != *text)
            label->setText(*text);
    }
    // setSpokenName skips a name that has not changed, so a screen reader hears only the parts of
    // the time that moved.
    setSpokenName(Label3, Texts::Spoken::HoursAre.toString().arg(clock.hours));
    setSpokenName(Label2, Texts::Spoken::MinutesAre.toString().arg(clock.minutes));
    setSpokenName(Label1, Texts::Spoken::SecondsAre.toString().arg(clock.seconds));
}
