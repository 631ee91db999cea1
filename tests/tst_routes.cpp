#include "conversion/routes.h"

#include <QTest>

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

    auto row = [](const char *name, Route route, const char *input, const char *result) {
        QTest::newRow(name) << route << QString::fromUtf8(input) << QString::fromUtf8(result);
    };
    row("C to F boiling", CelsiusToFahrenheit, "100", "212");
    row("C to F where the scales meet", CelsiusToFahrenheit, "-40", "-40");
    row("C to F body temperature", CelsiusToFahrenheit, "36,6", "97,88");
    row("C to F overflow", CelsiusToFahrenheit, "1e308", "∞");
    row("C to K freezing", CelsiusToKelvin, "0", "273");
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
    row("R to K largest", ReaumurToKelvin, "1,79769313486232e+308", "∞");
    row("C to R largest", CelsiusToReaumur, "1,79769313486232e+308", "1,43815450788985e+308");
    row("C to K beyond the range", CelsiusToKelvin, "1e400", "∞");

    // No more digits than the arithmetic knows: these showed float noise in the last digits.
    row("F to C without noise", FahrenheitToCelsius, "33,8", "1");
    row("F to R without noise", FahrenheitToReaumur, "33,8", "0,8");
    row("C to F without noise", CelsiusToFahrenheit, "-23,1", "-9,58");
    row("C to F without noise near zero", CelsiusToFahrenheit, "-17,25", "0,95");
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

    QString holder = QStringLiteral("прошлый результат");
    route(input, holder);
    QCOMPARE(holder, result);
}

// Every ordered pair of scales through the table, with an input that no route maps to itself and
// twelve results that differ from one another, so that a row or column out of place shows.
void TestRoutes::routeBetween_data()
{
    QTest::addColumn<Scale>("from");
    QTest::addColumn<Scale>("to");
    QTest::addColumn<QString>("result");

    using enum Scale;
    auto row = [](const char *name, Scale from, Scale to, const char *result) {
        QTest::newRow(name) << from << to << QString::fromUtf8(result);
    };
    row("C to F", Celsius, Fahrenheit, "50");
    row("C to K", Celsius, Kelvin, "283");
    row("C to R", Celsius, Reaumur, "8");
    row("F to C", Fahrenheit, Celsius, "-12,2222222222222");
    row("F to K", Fahrenheit, Kelvin, "260,777777777778");
    row("F to R", Fahrenheit, Reaumur, "-9,77777777777778");
    row("K to C", Kelvin, Celsius, "-263");
    row("K to F", Kelvin, Fahrenheit, "-441,4");
    row("K to R", Kelvin, Reaumur, "-210,4");
    row("R to C", Reaumur, Celsius, "12,5");
    row("R to F", Reaumur, Fahrenheit, "54,5");
    row("R to K", Reaumur, Kelvin, "285,5");
}

void TestRoutes::routeBetween()
{
    QFETCH(Scale, from);
    QFETCH(Scale, to);
    QFETCH(QString, result);

    const Route route = RouteBetween(from, to);
    QVERIFY(route);
    QString holder;
    route(QStringLiteral("10"), holder);
    QCOMPARE(holder, result);
}

void TestRoutes::noRouteFromAScaleToItself()
{
    for (int scale = 0; scale < ScaleCount; ++scale)
        QVERIFY(!RouteBetween(Scale(scale), Scale(scale)));
}

void TestRoutes::noNumberGoesThroughEveryRoute_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << QString();
    QTest::newRow("words") << QStringLiteral("abc");
    QTest::newRow("number and words") << QStringLiteral("12abc");
    QTest::newRow("no number as shown") << QStringLiteral("не число");
}

// Both stages of a two-stage route carry it: the first writes it, the second reads it back.
void TestRoutes::noNumberGoesThroughEveryRoute()
{
    QFETCH(QString, input);
    for (int from = 0; from < ScaleCount; ++from) {
        for (int to = 0; to < ScaleCount; ++to) {
            if (from == to)
                continue;
            QString holder = QStringLiteral("прошлый результат");
            RouteBetween(Scale(from), Scale(to))(input, holder);
            QVERIFY2(holder == QStringLiteral("не число"),
                     qPrintable(QStringLiteral("%1 to %2: %3").arg(from).arg(to).arg(holder)));
        }
    }
}

QTEST_APPLESS_MAIN(TestRoutes)
#include "tst_routes.moc"
