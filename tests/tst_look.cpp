// How both windows look on a desktop: one setting a run (a platform theme with its font and
// palette, a style, a font DPI), which tests/look/desktop.sh sets up before the program starts,
// as a desktop session would. Every caption fits its control, nothing overlaps, the layout keeps
// its proportions at the desktop's text size, and the controls stand out from their background.
// With KALORIKON_LOOK_GALLERY=folder, both windows are written there as pictures.
//   KALORIKON_LOOK_SETTING   the setting's name, for the pictures
//   KALORIKON_LOOK_POINTS    the point size the desktop names; unset where it names none

#include "support/drawnlayout.h"
#include "support/layoutcheck.h"
#include "support/programfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace std::string_view_literals;

namespace {

// WCAG 2.1's relative luminance of an sRGB colour, and the contrast ratio of two colours.
double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most any pixel of `area` stands out from `background`.
double standsOut(const QImage &image, const QRect &area, QRgb background)
{
    double most = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            most = std::max(most, contrast(image.pixel(x, y), background));
    return most;
}

// How well an edge stands out from `background` along its whole length: at each point along it
// the most any pixel across it does, and of those the least, so that a gap anywhere shows.
double weakestPoint(const QImage &image, const QRect &edge, Qt::Orientation along, QRgb background)
{
    const QRect inside = edge & image.rect();
    if (inside.isEmpty())
        return 1;
    const bool horizontal = along == Qt::Horizontal;
    double weakest = std::numeric_limits<double>::max();
    for (int at = horizontal ? inside.left() : inside.top();
         at <= (horizontal ? inside.right() : inside.bottom()); ++at) {
        const QRect across = horizontal ? QRect(at, inside.top(), 1, inside.height())
                                        : QRect(inside.left(), at, inside.width(), 1);
        weakest = std::min(weakest, standsOut(image, across, background));
    }
    return weakest;
}

// The commonest colour of the pixels in `area`: a background, whatever is drawn on it.
QRgb commonest(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    return std::max_element(counts.cbegin(), counts.cend()).key();
}

// What `widget` shows, in device pixels of its own, at the scale it is drawn on the screen.
QImage shown(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect devicePixels(const QRect &rect, qreal ratio)
{
    return QRect((QPointF(rect.topLeft()) * ratio).toPoint(),
                 (QSizeF(rect.size()) * ratio).toSize());
}

QRect indicatorOf(QRadioButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
}

// Whether any pixel of `area` is of a colour other than `colours`.
bool drawsOtherThan(const QImage &image, const QRect &area, std::initializer_list<QRgb> colours)
{
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (std::find(colours.begin(), colours.end(), image.pixel(x, y)) == colours.end())
                return true;
    return false;
}

QString figure(double ratio)
{
    return QString::number(ratio, 'f', 2);
}

} // namespace

class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { QVERIFY(fixture.stop()); }

    void textFollowsDesktop();
    void layoutKeepsItsProportions();
    void everyCaptionFits();
    void addressAndClockFit();
    // With nothing chosen in the source group yet: before any conversion.
    void controlsStandOut();
    void pictureIsOpaque();
    void longResultStaysReadable_data();
    void longResultStaysReadable();
    void writeGallery();

private:
    // Off every control: a style draws the control under the mouse lit up.
    void moveMouseAway()
    {
        QWidget *client = fixture.mainWindow()->centralWidget();
        QTest::mouseMove(client, QPoint(client->width() - 2, client->height() - 2));
        QTest::qWait(50);
    }
    QList<QWidget *> aboutControls() const;

    ProgramFixture fixture;
    MainControls &main = fixture.main;
    AboutControls &about = fixture.about;
    // The desktop's point size, or 0 where it names none.
    qreal desktopPoints = 0;
    // What the runs measured, one line each, written beside the pictures.
    QStringList figures;
};

void TestLook::initTestCase()
{
    desktopPoints = qEnvironmentVariable("KALORIKON_LOOK_POINTS").toDouble();
    qInfo("setting %s: %s at %g points, style %s",
          qPrintable(qEnvironmentVariable("KALORIKON_LOOK_SETTING", u"(unnamed)"_s)),
          qPrintable(QApplication::font().family()), QApplication::font().pointSizeF(),
          qPrintable(QApplication::style()->name()));
    QVERIFY(fixture.start(QTime(23, 59, 59))); // the clock's widest digits
    QVERIFY(fixture.pressF1());
    auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    figures << u"%1 at %2 points, style %3"_s.arg(QApplication::font().family())
                   .arg(fixture.mainWindow()->font().pointSizeF())
                   .arg(proxy ? proxy->baseStyle()->name() + u" with edges drawn to stand out"_s
                              : QApplication::style()->name())
            << u"main window %1x%2, About %3x%4"_s.arg(fixture.mainWindow()->width())
                   .arg(fixture.mainWindow()->height())
                   .arg(fixture.aboutWindow()->width())
                   .arg(fixture.aboutWindow()->height());
    qInfo("%s", qPrintable(figures.last()));
}

QList<QWidget *> TestLook::aboutControls() const
{
    QList<QWidget *> controls;
    for (QWidget *child :
         fixture.aboutWindow()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->objectName().contains(QRegularExpression(u"^\\w+\\d$"_s)))
            controls.append(child);
    }
    return controls;
}

// Where the desktop names a font, both windows take its face and size; where it names none, they
// keep the 8 points and the exact pixels they were drawn for.
void TestLook::textFollowsDesktop()
{
    for (QWidget *window : {static_cast<QWidget *>(fixture.mainWindow()),
                            static_cast<QWidget *>(fixture.aboutWindow())}) {
        if (desktopPoints == 0) {
            QCOMPARE(window->font().pointSizeF(), 8.0);
        } else {
            QCOMPARE(window->font().pointSizeF(), desktopPoints);
            QCOMPARE(window->font().family(), QApplication::font().family());
        }
    }
    if (desktopPoints == 0) {
        QCOMPARE(fixture.mainWindow()->centralWidget()->size(), MainClientDrawn);
        QCOMPARE(fixture.aboutWindow()->size(), AboutClientDrawn);
        QCOMPARE(main.result->font().pointSizeF(), 18.0);
    }
}

// At any size, each control is where the design puts it, scaled as the window is: the
// proportions of the design, to a pixel of rounding on each edge.
void TestLook::layoutKeepsItsProportions()
{
    const qreal mainScale =
        fixture.mainWindow()->centralWidget()->width() / qreal(MainClientDrawn.width());
    const qreal aboutScale = fixture.aboutWindow()->width() / qreal(AboutClientDrawn.width());
    QVERIFY2(std::abs(mainScale - aboutScale) < 0.01,
             qPrintable(u"main window at %1, About at %2"_s.arg(mainScale).arg(aboutScale)));
    if (desktopPoints > 8)
        QVERIFY(mainScale > 1);

    QWidget *mainWindow = fixture.mainWindow();
    QWidget *aboutWindow = fixture.aboutWindow();
    const struct
    {
        QWidget *window;
        const char *name;
        bool mayWiden = false; // where the style needs more room for its text
    } checked[] = {
        {mainWindow, "Frame2"},    {mainWindow, "Text1"},        {mainWindow, "Frame1"},
        {mainWindow, "Option5"},   {mainWindow, "Label1"},       {aboutWindow, "Label8"},
        {aboutWindow, "Command1"}, {aboutWindow, "Text1", true},
    };
    for (const auto &control : checked) {
        const std::span<const DrawnControl> table =
            control.window == mainWindow ? std::span<const DrawnControl>(MainWindowDrawn)
                                         : std::span<const DrawnControl>(AboutWindowDrawn);
        const DrawnControl *drawn = drawnControl(table, control.name);
        QVERIFY2(drawn, control.name);
        auto *widget = control.window->findChild<QWidget *>(QLatin1String(control.name));
        QVERIFY2(widget, control.name);
        const qreal scale = control.window == mainWindow ? mainScale : aboutScale;
        const QRect twips = drawnTwips(*drawn);
        const QRectF expected(QPointF(twips.topLeft()) * scale / 15,
                              QSizeF(twips.size()) * scale / 15);
        const QRect actual = widget->geometry();
        const bool near = std::abs(actual.left() - expected.left()) <= 1.5 &&
                          std::abs(actual.top() - expected.top()) <= 1.5 &&
                          (std::abs(actual.width() - expected.width()) <= 1.5 ||
                           (control.mayWiden && actual.width() > expected.width())) &&
                          std::abs(actual.height() - expected.height()) <= 1.5;
        QVERIFY2(near, qPrintable(u"%1 at %2,%3 %4x%5, drawn at %6,%7 %8x%9"_s.arg(control.name)
                                      .arg(actual.x())
                                      .arg(actual.y())
                                      .arg(actual.width())
                                      .arg(actual.height())
                                      .arg(expected.x(), 0, 'f', 1)
                                      .arg(expected.y(), 0, 'f', 1)
                                      .arg(expected.width(), 0, 'f', 1)
                                      .arg(expected.height(), 0, 'f', 1)));
    }
}

// No control covers another or a frame's title, each lies in its parent, and no caption is cut
// off, as this style and font lay them out.
void TestLook::everyCaptionFits()
{
    QWidget *client = fixture.mainWindow()->centralWidget();
    const QList<QWidget *> mainControls = drawnWidgets(client, MainWindowDrawn);
    QVERIFY(!mainControls.contains(nullptr));
    QStringList problems = layoutProblems(client, mainControls);
    // The picture is drawn 90 twips taller than the window: its lower edge is cut off.
    problems += layoutProblems(fixture.aboutWindow(), aboutControls(), {u"Picture1"_s});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; "_s)));
}

// The address is read whole in its box, after the room the style keeps round a line edit's text;
// the clock's labels hold the widest two digits they show.
void TestLook::addressAndClockFit()
{
    QLineEdit *address = about.address;
    const int needed = address->fontMetrics().horizontalAdvance(address->text());
    const int room = lineEditTextWidth(address);
    QVERIFY2(needed <= room,
             qPrintable(u"the address needs %1 pixels, has %2"_s.arg(needed).arg(room)));

    for (QLabel *label : {about.hours, about.minutes, about.seconds}) {
        int widest = 0;
        for (int value = 0; value < 60; ++value)
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(
                                          u"%1"_s.arg(value, 2, 10, QChar(u'0'))));
        QVERIFY2(
            widest <= label->contentsRect().width() &&
                label->fontMetrics().height() <= label->contentsRect().height(),
            qPrintable(u"%1: two digits need %2x%3 pixels, it has %4x%5"_s.arg(label->objectName())
                           .arg(widest)
                           .arg(label->fontMetrics().height())
                           .arg(label->contentsRect().width())
                           .arg(label->contentsRect().height())));
    }
}

void TestLook::longResultStaysReadable_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<Scale>("from");
    QTest::addColumn<Scale>("to");

    QTest::newRow("15 digits: 100 °F in °C") << u"100"_s << Scale::Fahrenheit << Scale::Celsius;
    QTest::newRow("15 digits and a minus: -100 °F in °Ré")
        << u"-100"_s << Scale::Fahrenheit << Scale::Reaumur;
    QTest::newRow("an exponent: 1e300 °C in °F")
        << u"1e300"_s << Scale::Celsius << Scale::Fahrenheit;
    QTest::newRow("short: 100 °C in °F") << u"100"_s << Scale::Celsius << Scale::Fahrenheit;
}

// A result wider than its label is set smaller rather than cut off, but never below 6 points at
// the design's size, scaled as the layout is.
void TestLook::longResultStaysReadable()
{
    QFETCH(QString, input);
    QFETCH(Scale, from);
    QFETCH(Scale, to);

    QVERIFY(activate(fixture.mainWindow()));
    main.convert(input, from, to);
    QVERIFY(!main.result->text().isEmpty());
    const qreal scale =
        fixture.mainWindow()->centralWidget()->width() / qreal(MainClientDrawn.width());
    const qreal size = main.result->font().pointSizeF();
    QVERIFY2(size >= 6 * scale - 0.01,
             qPrintable(u"%1 at %2 points"_s.arg(main.result->text()).arg(size)));
    const int width = main.result->fontMetrics().horizontalAdvance(main.result->text());
    QVERIFY2(width <= main.result->contentsRect().width(),
             qPrintable(u"%1 needs %2 pixels, has %3"_s.arg(main.result->text())
                            .arg(width)
                            .arg(main.result->contentsRect().width())));
}

// WCAG 2.1's non-text contrast, 3:1, measured on what the windows draw: the input box's border
// against the window round it, an option circle against its background, the chosen dot against
// the inside of its circle, and the focus frame against what is there without the focus.
void TestLook::controlsStandOut()
{
    QWidget *client = fixture.mainWindow()->centralWidget();
    QVERIFY(activate(fixture.mainWindow()));
    choose(main.target[int(Scale::Celsius)]);
    moveMouseAway();
    const qreal ratio = client->devicePixelRatioF();

    // The border: the outermost two pixels of the box, against the window two to four pixels
    // outside it; without the focus, whose frame some styles draw over the border.
    main.result->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(main.result->hasFocus());
    // The whole window, as on the screen: below the menu bar the box may lie between device
    // pixels where it lies on them in the client area. Its edges rounded as Qt rounds them.
    const QImage window = shown(fixture.mainWindow());
    main.input->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(main.input->hasFocus());
    const QRectF placed(main.input->mapTo(fixture.mainWindow(), QPoint(0, 0)), main.input->size());
    const QRect box(
        QPoint(qRound(placed.left() * ratio), qRound(placed.top() * ratio)),
        QPoint(qRound(placed.right() * ratio) - 1, qRound(placed.bottom() * ratio) - 1));
    const QRgb around = commonest(window, QRect(box.left() - 4, box.top() - 4, box.width() + 8, 2));
    // Each edge on its own and along its length, without the corners, which styles round and
    // which two edges share: a box with one edge drawn is not a box.
    const int corner = qRound(4 * ratio);
    const struct
    {
        const char *name;
        QRect pixels;
        Qt::Orientation along;
    } edges[] = {
        {"top", QRect(box.left() + corner, box.top(), box.width() - 2 * corner, 2), Qt::Horizontal},
        {"bottom", QRect(box.left() + corner, box.bottom() - 1, box.width() - 2 * corner, 2),
         Qt::Horizontal},
        {"left", QRect(box.left(), box.top() + corner, 2, box.height() - 2 * corner), Qt::Vertical},
        {"right", QRect(box.right() - 1, box.top() + corner, 2, box.height() - 2 * corner),
         Qt::Vertical},
    };
    QStringList borderFigures;
    QStringList weakEdges;
    for (const auto &edge : edges) {
        const double ratioOfEdge = weakestPoint(window, edge.pixels, edge.along, around);
        borderFigures.append(u"%1 %2"_s.arg(QLatin1String(edge.name), figure(ratioOfEdge)));
        if (ratioOfEdge < 3)
            weakEdges.append(borderFigures.last() + u":1"_s);
    }
    // Whatever the palette, every edge of the box is drawn: somewhere along it, a colour that is
    // neither the window's round the box nor the box's own inside it. Not under the Windows
    // style, whose sunken box is lit from the top left: its lower and right edges are drawn in
    // the window's colour and white.
    const QRgb inside = commonest(window, box.adjusted(box.width() / 4, box.height() / 4,
                                                       -box.width() / 4, -box.height() / 4));
    auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
    const QStyle *desktopStyle = proxy ? proxy->baseStyle() : QApplication::style();
    const bool litFromTopLeft =
        desktopStyle->name().compare(u"windows"_s, Qt::CaseInsensitive) == 0;
    for (const auto &edge : edges) {
        if (litFromTopLeft && (edge.name == "bottom"sv || edge.name == "right"sv))
            continue;
        QVERIFY2(
            drawsOtherThan(window, edge.pixels, {around, inside}),
            qPrintable(u"the input box's %1 edge is not drawn at %2x (%3)"_s.arg(
                QLatin1String(edge.name), QString::number(ratio), borderFigures.join(u", "_s))));
    }

    // An empty circle, and the same circle chosen, at its centre.
    QRadioButton *empty = main.source[0];
    QRadioButton *chosen = main.target[int(Scale::Celsius)];
    QVERIFY(!empty->isChecked() && chosen->isChecked());
    const QImage emptyImage = shown(empty);
    const QRect indicator = devicePixels(indicatorOf(empty), ratio);
    const QRgb behind = commonest(
        emptyImage, QRect(indicator.right() + 2, 0, qRound(4 * ratio), emptyImage.height()));
    const double circle = standsOut(emptyImage, indicator, behind);
    // The dot against what is round it inside the circle: a ring round the centre, half-way to
    // the edge or further (styles draw dots of different sizes), the least of its four sides.
    const QImage chosenImage = shown(chosen);
    const QRect chosenIndicator = devicePixels(indicatorOf(chosen), ratio);
    const QPoint centre = chosenIndicator.center();
    double dot = 1;
    for (int percent = 50; percent <= 80; percent += 10) {
        const int out = chosenIndicator.width() * percent / 200;
        double ring = std::numeric_limits<double>::max();
        for (const QPoint step : {QPoint(out, 0), QPoint(-out, 0), QPoint(0, out), QPoint(0, -out)})
            ring = std::min(ring,
                            contrast(chosenImage.pixel(centre), chosenImage.pixel(centre + step)));
        dot = std::max(dot, ring);
    }

    // The focus frame: Tab to the first source button, as the keyboard moves the focus.
    const QImage unfocused = shown(empty);
    QTest::keyClick(main.input, Qt::Key_Tab);
    QTRY_VERIFY(empty->hasFocus());
    const QImage focused = shown(empty);
    double focus = 1;
    for (int y = 0; y < std::min(focused.height(), unfocused.height()); ++y)
        for (int x = 0; x < std::min(focused.width(), unfocused.width()); ++x)
            focus = std::max(focus, contrast(focused.pixel(x, y), unfocused.pixel(x, y)));

    figures << u"contrast: input border %1, option circle %2, chosen dot %3, focus frame %4"_s.arg(
        borderFigures.join(u", "_s), figure(circle), figure(dot), figure(focus));
    qInfo("%s", qPrintable(figures.last()));
    // A light palette keeps its style's own edges (tst_visiblecontrolsstyle draws them both
    // ways), which need not stand out by 3:1.
    if (!qEnvironmentVariableIsSet("KALORIKON_LOOK_CONTRAST"))
        return;
    QVERIFY2(weakEdges.isEmpty(), qPrintable(u"input border: "_s + weakEdges.join(u", "_s)));
    QVERIFY2(circle >= 3, qPrintable(u"option circle %1:1"_s.arg(figure(circle))));
    QVERIFY2(dot >= 3, qPrintable(u"chosen dot %1:1"_s.arg(figure(dot))));
    QVERIFY2(focus >= 3, qPrintable(u"focus frame %1:1"_s.arg(figure(focus))));
}

// The thermometer is drawn on a wall of its own, so that it reads on a dark window too.
void TestLook::pictureIsOpaque()
{
    const QImage picture = about.picture->pixmap().toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(
        !picture.hasAlphaChannel() ||
        picture.convertToFormat(QImage::Format_ARGB32).pixelColor(picture.width() / 2, 2).alpha() ==
            255);
}

// Both windows as pictures, a result shown, for a maintainer to look at before a release.
void TestLook::writeGallery()
{
    const QString folder = qEnvironmentVariable("KALORIKON_LOOK_GALLERY");
    if (folder.isEmpty())
        QSKIP("KALORIKON_LOOK_GALLERY names no folder");
    QVERIFY(QDir().mkpath(folder));
    const QString setting = qEnvironmentVariable("KALORIKON_LOOK_SETTING", u"unnamed"_s);
    QVERIFY(activate(fixture.mainWindow()));
    main.convert(u"100"_s, Scale::Celsius, Scale::Fahrenheit);
    moveMouseAway();
    QVERIFY(fixture.mainWindow()->grab().save(u"%1/%2-main.png"_s.arg(folder, setting)));
    QVERIFY(fixture.aboutWindow()->grab().save(u"%1/%2-about.png"_s.arg(folder, setting)));
    QFile text(u"%1/%2.txt"_s.arg(folder, setting));
    QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Text));
    text.write(figures.join(u'\n').toUtf8() + '\n');
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
