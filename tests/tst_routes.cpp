/*
 * Tests the conversion routes between four temperature scales, each a function from text to text
 * that uses a comma as the decimal separator. The test checks single routes with worked values,
 * then looks up each pair of scales in the Routes table through RouteBetween, then feeds every
 * route text that is not a number. QTest runs each _data function first to fill rows, and the slot
 * of the same name then fetches and checks each row in turn.
 */
#include "core/routes.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

// Registering Route and Scale as metatypes lets them serve as QTest column types and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Scale)

class TestRoutes : public QObject
{
    Q_OBJECT

private slots:
    void routes_data();
    void routes();
    void routeBetween_data();
    void routeBetween();
    void noRouteFromAScaleToItself();
    void noNumberGoesThroughEveryRoute_data();
    void noNumberGoesThroughEveryRoute();
};

void TestRoutes::routes_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");

    // The literals are decoded as UTF-8 so that "∞" and "-∞" reach the route as those characters;
    // results show at most 15 significant digits, so 100 °F gives 37,7777777777778.
    auto row = [](const char *name, Route route, const char *input, const char *result) {
        QTest::newRow(name) << route << QString::fromUtf8(input) << QString::fromUtf8(result);
    };
    row("C to F boiling", CelsiusToFahrenheit, "100", "212");
    row("C to F where the scales meet", CelsiusToFahrenheit, "-40", "-40");
    row("C to F body temperature", CelsiusToFahrenheit, "36,6", "97,88");
    // 1e308 * 9 / 5 + 32 is about 1.8e308, past the largest double, so the result is shown as
    // infinity.
    row("C to F overflow", CelsiusToFahrenheit, "1e308", "∞");
    row("C to K freezing", CelsiusToKelvin, "0", "273");
    // The offset is 273, not 273.15: -273.5 + 273 gives -0.5.
    row("C to K offset is 273", CelsiusToKelvin, "-273,5", "-0,5");
    row("C to R boiling", CelsiusToReaumur, "100", "80");
    row("F to C boiling", FahrenheitToCelsius, "212", "100");
    row("F to C 15 digits", FahrenheitToCelsius, "100", "37,7777777777778");
    row("F to C minus infinity", FahrenheitToCelsius, "-∞", "-∞");
    row("F to K freezing", FahrenheitToKelvin, "32", "273");
    row("F to K huge", FahrenheitToKelvin, "1e308", "5,55555555555556e+307");
    row("F to R boiling", FahrenheitToReaumur, "212", "80");
    row("K to C absolute zero", KelvinToCelsius, "0", "-273");
    row("K to F through 100", KelvinToFahrenheit, "373", "212");
    row("K to F infinity", KelvinToFahrenheit, "∞", "∞");
    row("K to R through 100", KelvinToReaumur, "373", "80");
    row("R to C", ReaumurToCelsius, "80", "100");
    row("R to F through 100", ReaumurToFahrenheit, "80", "212");
    row("R to K through 100", ReaumurToKelvin, "80", "373");
    // Multiplying the largest double by 1.25 overflows before 273 is added, while the 0.8 factor
    // in the row below keeps it finite.
    row("R to K largest", ReaumurToKelvin, "1,79769313486232e+308", "∞");
    row("C to R largest", CelsiusToReaumur, "1,79769313486232e+308", "1,43815450788985e+308");
    // 1e400 is already beyond the double range as input, yet it reads as infinity rather than as
    // no number.
    row("C to K beyond the range", CelsiusToKelvin, "1e400", "∞");

    // No more digits than the arithmetic knows: these showed float noise in the last digits.
    row("F to C without noise", FahrenheitToCelsius, "33,8", "1");
    row("F to R without noise", FahrenheitToReaumur, "33,8", "0,8");
    row("C to F without noise", CelsiusToFahrenheit, "-23,1", "-9,58");
    row("C to F without noise near zero", CelsiusToFahrenheit, "-17,25", "0,95");
    // -17.7777777777778 * 1.8 + 32 leaves only rounding residue, which is kept as a single digit
    // instead of being shown as zero.
    row("C to F tiny difference keeps one digit", CelsiusToFahrenheit, "-17,7777777777778",
        "-4e-14");
    row("C to R tiny", CelsiusToReaumur, "1e-12", "8e-13");
    row("C to R tiny keeps its digits", CelsiusToReaumur, "1,23456789e-20", "9,87654312e-21");
    row("K to F without noise in either stage", KelvinToFahrenheit, "249,79", "-9,778");
    row("R to K without noise in either stage", ReaumurToKelvin, "-226,39", "-9,9875");

    // The first stage, 290.34104058 - 273, is 17.341040580000026 as a double but
    // "17,34104058" as text; the second stage starts from the text. From the exact double it
    // would end in "63,2138730440001".
    row("K to F second stage from shown value", KelvinToFahrenheit, "290,34104058", "63,213873044");
    // 283.63332436 - 273 is 10.633324360000017, shown as "10,63332436".
    row("K to R second stage from shown value", KelvinToReaumur, "283,63332436", "8,506659488");
    // 22.94545826497114 * 1.25 is 28.681822831213925, shown as "28,6818228312139".
    row("R to F second stage from shown value", ReaumurToFahrenheit, "22,94545826497114",
        "83,627281096185");
}

void TestRoutes::routes()
{
    QFETCH(Route, route);
    QFETCH(QString, input);
    QFETCH(QString, result);

    // The comparison is on the exact text, so any change in digit count, separator or sign breaks
    // a row.
    QCOMPARE(route(input), result);
}

// Every route in the table, with an input that no route maps to itself and twelve results that
// differ from one another, so that a route under the wrong pair of scales shows.
void TestRoutes::routeBetween_data()
{
    QTest::addColumn<Scale>("from");
    QTest::addColumn<Scale>("to");
    QTest::addColumn<QString>("result");

    const QHash<QByteArray, QString> results = {
        {"C to F", u"50"_s},
        {"C to K", u"283"_s},
        {"C to R", u"8"_s},
        {"F to C", u"-12,2222222222222"_s},
        {"F to K", u"260,777777777778"_s},
        {"F to R", u"-9,77777777777778"_s},
        {"K to C", u"-263"_s},
        {"K to F", u"-441,4"_s},
        {"K to R", u"-210,4"_s},
        {"R to C", u"12,5"_s},
        {"R to F", u"54,5"_s},
        {"R to K", u"285,5"_s},
    };
    // Equal sizes, together with every entry's name being found below, hold the Routes table to
    // exactly twelve entries named as in the hash.
    QCOMPARE(qsizetype(Routes.size()), results.size());
    for (const RouteEntry &entry : Routes) {
        QVERIFY(results.contains(entry.name));
        QTest::newRow(entry.name) << entry.from << entry.to << results[entry.name];
    }
}

void TestRoutes::routeBetween()
{
    QFETCH(Scale, from);
    QFETCH(Scale, to);
    QFETCH(QString, result);

    const Route route = RouteBetween(from, to);
    // A pair of scales with no entry yields an empty Route, which this check rejects before it is
    // called.
    QVERIFY(route);
    QCOMPARE(route(u"10"), result);
}

void TestRoutes::noRouteFromAScaleToItself()
{
    // Casting each integer below ScaleCount to a Scale covers every scale, and none of them may
    // have a route to itself.
    for (int scale = 0; scale < ScaleCount; ++scale)
        QVERIFY(!RouteBetween(Scale(scale), Scale(scale)));
}

void TestRoutes::noNumberGoesThroughEveryRoute_data()
{
    QTest::addColumn<QString>("input");
    // The rows are a null string, letters alone, a number followed by letters, and the program's
    // own text for no number fed back in.
    QTest::newRow("empty") << QString();
    QTest::newRow("words") << u"abc"_s;
    QTest::newRow("number and words") << u"12abc"_s;
    QTest::newRow("no number as shown") << u"не число"_s;
}

// Both stages of a two-stage route carry it: the first writes it, the second reads it back.
void TestRoutes::noNumberGoesThroughEveryRoute()
{
    QFETCH(QString, input);
    // The entry's name labels the failure, so a failing route names itself.
    for (const RouteEntry &entry : Routes)
        QVERIFY2(entry.route(input) == u"не число"_s, entry.name);
}

// No application object is created, since the routes only work on strings.
QTEST_APPLESS_MAIN(TestRoutes)
#include "tst_routes.moc"
