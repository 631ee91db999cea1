#include "form1.h"

#include "app/layout.h"
#include "app/spoken.h"
#include "conversion/routes.h"
#include "main_window/inputlength.h"
#include "resources/texts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr qint16 Selected = -1;
constexpr qint16 NotSelected = 0;

constexpr int LongInputLimit = 27;
constexpr qreal ResultPointSize = 18;
constexpr qreal SmallestResultPointSize = 6;

qint16 flagOf(const QRadioButton *button)
{
    return button->isChecked() ? Selected : NotSelected;
}

QRadioButton *scaleButton(QStringView caption, QWidget *parent, const char *name,
                          const QRect &geometry)
{
    return place(new QRadioButton(caption.toString(), parent), name, geometry);
}

void describeScales(std::initializer_list<QRadioButton *> buttons, QStringView group)
{
    const QStringView spoken[] = {Texts::Spoken::Celsius, Texts::Spoken::Fahrenheit,
                                  Texts::Spoken::Kelvin, Texts::Spoken::Reaumur};
    auto name = std::begin(spoken);
    for (QRadioButton *button : buttons) {
        button->setAccessibleName((name++)->toString());
        button->setAccessibleDescription(group.toString());
    }
}

// Alt and the underlined letter open a menu or run an item.
QString withMnemonic(QStringView caption)
{
    return u'&' + caption.toString();
}

} // namespace

Form1::Form1(ShowMessage messages, QWidget *parent)
    : QMainWindow(parent, Qt::Window | FixedBorder), showMessage(std::move(messages))
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::AppTitle.toString());
    setFont(layoutFont(font()));
    createControls();
    createMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Form_Load();
}

void Form1::createControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(twipsRect(0, 0, 4980, 5100).size());
    setCentralWidget(client);

    // Made in this order so that the source buttons, which belong to the window, lie above the
    // frame whose area they share.
    Frame2 = place(new QGroupBox(Texts::SourceFrame.toString(), client), "Frame2",
                   twipsRect(0, 0, 4935, 2415));
    Text1 = place(new QPlainTextEdit(client), "Text1", twipsRect(240, 480, 975, 735));
    Text1->setTabChangesFocus(true);
    // The box is small: its lines wrap, and scroll bars would take half of it.
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's default wrap looks for a word boundary before breaking anywhere, which is quadratic
    // in the length of a word: a pasted megabyte of digits took minutes. Numbers have no words.
    Text1->setWordWrapMode(QTextOption::WrapAnywhere);
    Command1 = place(new QPushButton(Texts::Calculate.toString(), Frame2), "Command1",
                     twipsRect(240, 1560, 1095, 615));
    Option1 =
        scaleButton(Texts::CelsiusCaption, client, "Option1", twipsRect(1920, 360, 2655, 255));
    Option2 =
        scaleButton(Texts::FahrenheitCaption, client, "Option2", twipsRect(1920, 840, 2775, 255));
    Option3 =
        scaleButton(Texts::KelvinCaption, client, "Option3", twipsRect(1920, 1320, 2775, 255));
    Option4 =
        scaleButton(Texts::ReaumurCaption, client, "Option4", twipsRect(1920, 1800, 2775, 255));

    Frame1 = place(new QGroupBox(Texts::TargetFrame.toString(), client), "Frame1",
                   twipsRect(0, 2640, 4935, 2295));
    Option8 = scaleButton(Texts::CelsiusCaption, Frame1, "Option8", twipsRect(120, 360, 2655, 255));
    Option7 =
        scaleButton(Texts::FahrenheitCaption, Frame1, "Option7", twipsRect(120, 840, 2775, 255));
    Option6 = scaleButton(Texts::KelvinCaption, Frame1, "Option6", twipsRect(120, 1320, 2775, 255));
    Option5 =
        scaleButton(Texts::ReaumurCaption, Frame1, "Option5", twipsRect(120, 1800, 2775, 255));

    Label1 = place(new QLabel(Frame1), "Label1", twipsRect(3000, 720, 1815, 495));
    QFont resultFont(QStringLiteral("MS Sans Serif"));
    resultFont.setStyleHint(QFont::SansSerif); // where that face is missing
    resultFont.setPointSizeF(ResultPointSize);
    Label1->setFont(resultFont);
    // The result can be reached with Tab, selected and copied.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label1->setFocusPolicy(Qt::StrongFocus);

    Text1->setAccessibleName(Texts::Spoken::Input.toString());
    Label1->setAccessibleName(Texts::Spoken::Result.toString());
    describeScales({Option1, Option2, Option3, Option4}, Texts::Spoken::SourceScale);
    describeScales({Option8, Option7, Option6, Option5}, Texts::Spoken::TargetScale);

    // Each group gets a QButtonGroup of its own: the source buttons share their parent with
    // the target frame, and exclusivity must not depend on who the parent is.
    sourceGroup = new QButtonGroup(this);
    for (QRadioButton *button : {Option1, Option2, Option3, Option4})
        sourceGroup->addButton(button);
    targetGroup = new QButtonGroup(this);
    for (QRadioButton *button : {Option8, Option7, Option6, Option5})
        targetGroup->addButton(button);

    QWidget *tabOrder[] = {Text1,   Option1, Option2, Option3, Option4, Command1,
                           Option5, Option6, Option7, Option8, Label1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Text1, &QPlainTextEdit::textChanged, this, &Form1::Text1_Change);
}

void Form1::createMenus()
{
    QMenu *mnuFail = menuBar()->addMenu(withMnemonic(Texts::FileMenu));
    mnuFail->setObjectName(QStringLiteral("mnuFail"));
    mnuEnd = mnuFail->addAction(withMnemonic(Texts::ExitItem), this, &Form1::mnuEnd_Click);
    mnuEnd->setObjectName(QStringLiteral("mnuEnd"));

    QMenu *mnuPomosh = menuBar()->addMenu(withMnemonic(Texts::HelpMenu));
    mnuPomosh->setObjectName(QStringLiteral("mnuPomosh"));
    mnuAbout = mnuPomosh->addAction(withMnemonic(Texts::AboutItem), this, &Form1::mnuAbout_Click);
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuAbout->setShortcut(Qt::Key_F1);

    // F10 opens the first menu, as in most desktop programs.
    auto *openMenu = new QAction(this);
    openMenu->setShortcut(Qt::Key_F10);
    connect(openMenu, &QAction::triggered, this,
            [this, mnuFail] { menuBar()->setActiveAction(mnuFail->menuAction()); });
    addAction(openMenu);
}

void Form1::Form_Load()
{
    Text1->clear();
    Text1->setFocus();
}

void Form1::CheckSameCelsius()
{
    reportIfSame(fromCelsius, toCelsius);
}

void Form1::CheckSameFahrenheit()
{
    reportIfSame(fromFahrenheit, toFahrenheit);
}

void Form1::CheckSameKelvin()
{
    reportIfSame(fromKelvin, toKelvin);
}

void Form1::CheckSameReaumur()
{
    reportIfSame(fromReaumur, toReaumur);
}

void Form1::reportIfSame(qint16 from, qint16 to)
{
    if (from == Selected && to == Selected)
        ask(Texts::SameScaleError, Message::IconError);
}

void Form1::Command1_Click()
{
    takeSnapshot();
    CheckSameCelsius();
    CheckSameFahrenheit();
    CheckSameKelvin();
    CheckSameReaumur();

    // Twelve separate tests, not a chain: the groups are exclusive, so at most one matches.
    const struct
    {
        qint16 from;
        qint16 to;
        Route route;
    } routes[] = {
        {fromCelsius, toFahrenheit, CelsiusToFahrenheit},
        {fromCelsius, toKelvin, CelsiusToKelvin},
        {fromCelsius, toReaumur, CelsiusToReaumur},
        {fromFahrenheit, toCelsius, FahrenheitToCelsius},
        {fromFahrenheit, toKelvin, FahrenheitToKelvin},
        {fromFahrenheit, toReaumur, FahrenheitToReaumur},
        {fromKelvin, toCelsius, KelvinToCelsius},
        {fromKelvin, toFahrenheit, KelvinToFahrenheit},
        {fromKelvin, toReaumur, KelvinToReaumur},
        {fromReaumur, toCelsius, ReaumurToCelsius},
        {fromReaumur, toFahrenheit, ReaumurToFahrenheit},
        {fromReaumur, toKelvin, ReaumurToKelvin},
    };
    for (const auto &test : routes) {
        if (test.from == Selected && test.to == Selected) {
            QString result = Label1->text();
            test.route(Text1->toPlainText(), result);
            showResult(result);
        }
    }
}

void Form1::takeSnapshot()
{
    fromCelsius = flagOf(Option1);
    fromFahrenheit = flagOf(Option2);
    fromKelvin = flagOf(Option3);
    fromReaumur = flagOf(Option4);
    toCelsius = flagOf(Option8);
    toFahrenheit = flagOf(Option7);
    toKelvin = flagOf(Option6);
    toReaumur = flagOf(Option5);
}

// The result keeps its 18-point type while it fits the label; a longer one is set smaller rather
// than cut off, since a cut number reads as a different number.
void Form1::showResult(const QString &text)
{
    QFont font = Label1->font();
    font.setPointSizeF(ResultPointSize);
    const int room = Label1->contentsRect().width();
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width > room) {
        // Proportional first; hinting can still leave it a little wide, so step down after.
        qreal size = std::max(SmallestResultPointSize, ResultPointSize * room / width);
        font.setPointSizeF(size);
        while (size > SmallestResultPointSize && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPointSizeF(size = std::max(SmallestResultPointSize, size - 0.5));
    }
    Label1->setFont(font);
    Label1->setText(text);
    setSpokenName(Label1, Texts::Spoken::ResultIs.toString().arg(text));
}

void Form1::mnuAbout_Click()
{
    emit aboutRequested();
}

void Form1::mnuEnd_Click()
{
    if (ask(Texts::ExitQuestion, Message::YesNo | Message::IconWarning) == Message::AnswerYes)
        emit exitConfirmed();
}

void Form1::Text1_Change()
{
    // A warning, not a limit: the text stays as it is and Calculate still takes it.
    if (IsLongerThan(Text1->toPlainText(), LongInputLimit))
        ask(Texts::LongInputWarning, Message::IconWarning);
}

int Form1::ask(QStringView text, int style)
{
    return showMessage(this, text.toString(), style, Texts::AppTitle.toString());
}
