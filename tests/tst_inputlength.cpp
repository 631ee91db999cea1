#include "core/inputlength.h"

#include <QTest>

class TestInputLength : public QObject
{
    Q_OBJECT

private slots:
    void longerThan_data();
    void longerThan();
};

void TestInputLength::longerThan_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("longer");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("27 letters") << QString(27, u'ж') << false;
    QTest::newRow("28 letters") << QString(28, u'ж') << true;
    QTest::newRow("28 with a line break") << QString(26, u'1') + QStringLiteral("\r\n") << false;
    QTest::newRow("28 with a line feed") << QString(27, u'1') + u'\n' << true;
    // What a reader sees as one character counts once, however many code units it takes.
    const QString accented = QStringLiteral("e\u0301");
    QTest::newRow("27 accented letters") << accented.repeated(27) << false;
    QTest::newRow("28 accented letters") << accented.repeated(28) << true;
    const QString flame = QStringLiteral("\U0001F525");
    QTest::newRow("27 emoji") << flame.repeated(27) << false;
    QTest::newRow("28 emoji") << flame.repeated(28) << true;
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("27 emoji sequences") << family.repeated(27) << false;
    QTest::newRow("28 emoji sequences") << family.repeated(28) << true;
    // A character longer than any prefix the count looks at first.
    QTest::newRow("one letter with endless accents") << u'a' + QString(5000, QChar(0x301)) << false;
    QTest::newRow("27 letters then endless accents")
        << QString(26, u'a') + u'a' + QString(5000, QChar(0x301)) << false;
    QTest::newRow("28 letters, the last with endless accents")
        << QString(27, u'a') + u'a' + QString(5000, QChar(0x301)) << true;
    QTest::newRow("a megabyte") << QString(1 << 20, u'9') << true;
}

// The rows write out the 27 characters the main window takes; the count is asked with the limit
// the window warns at, so a change of that limit shows here.
void TestInputLength::longerThan()
{
    QFETCH(QString, text);
    QFETCH(bool, longer);
    QCOMPARE(IsLongerThan(text, LongInputLimit), longer);
}

QTEST_APPLESS_MAIN(TestInputLength)
#include "tst_inputlength.moc"
