#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>

// QCOMPARE prints every character of a QString past ASCII as \uXXXX, so a failing comparison of
// Russian texts cannot be read. COMPARE_TEXT compares the same, and on failure prints both texts
// as they read, in UTF-8, with the first character where they part, by its code too: a no-break
// space looks like a space. TRY_COMPARE_TEXT waits for them to agree first, as QTRY_COMPARE does.
#define COMPARE_TEXT(actual, expected)                                                             \
    do {                                                                                           \
        if (!CompareText::compare(actual, expected, #actual, #expected, __FILE__, __LINE__))       \
            return;                                                                                \
    } while (false)

#define TRY_COMPARE_TEXT(actual, expected)                                                         \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }, 5000));          \
        COMPARE_TEXT(actual, expected);                                                            \
    } while (false)

namespace CompareText {

// A text as the log shows it: in quotation marks, cut after 200 characters.
inline QByteArray quoted(const QString &text)
{
    constexpr qsizetype Shown = 200;
    if (text.size() <= Shown)
        return '"' + text.toUtf8() + '"';
    return '"' + text.left(Shown).toUtf8() + "\"… (" + QByteArray::number(text.size()) +
           " characters)";
}

inline QByteArray character(const QString &text, qsizetype at)
{
    if (at >= text.size())
        return "the end";
    return "U+" + QByteArray::number(text.at(at).unicode(), 16).toUpper().rightJustified(4, '0');
}

// Where two texts part: "character 5 (U+044C against the end)".
inline QByteArray partingAt(const QString &actual, const QString &expected)
{
    const auto at =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
        actual.begin();
    return "character " + QByteArray::number(at) + " (" + character(actual, at) + " against " +
           character(expected, at) + ')';
}

// Where two lists of texts part: "line 1, character 5 (…)", or "line 2" where one has no more.
inline QByteArray partingAt(const QStringList &actual, const QStringList &expected)
{
    const auto at =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
        actual.begin();
    QByteArray where = "line " + QByteArray::number(at);
    if (at < actual.size() && at < expected.size())
        where += ", " + partingAt(actual.at(at), expected.at(at));
    return where;
}

inline QByteArray shown(const QString &text)
{
    return quoted(text);
}

inline QByteArray shown(const QStringList &lines)
{
    QByteArray list = QByteArray::number(lines.size()) + " lines";
    for (const QString &line : lines)
        list += "\n        " + quoted(line);
    return list;
}

template <typename Text>
bool compare(const Text &actual, const Text &expected, const char *actualExpression,
             const char *expectedExpression, const char *file, int line)
{
    if (actual == expected)
        return true;
    // Lined up by characters, as the terminal shows them, not by bytes.
    const QString actualName = QString::fromUtf8(actualExpression);
    const QString expectedName = QString::fromUtf8(expectedExpression);
    const qsizetype width = std::max(actualName.size(), expectedName.size());
    const QByteArray message = "Compared texts differ at " + partingAt(actual, expected) +
                               "\n   Actual   (" + actualName.leftJustified(width).toUtf8() +
                               "): " + shown(actual) + "\n   Expected (" +
                               expectedName.leftJustified(width).toUtf8() + "): " + shown(expected);
    QTest::qFail(message.constData(), file, line);
    return false;
}

inline bool compare(const QString &actual, const QString &expected, const char *actualExpression,
                    const char *expectedExpression, const char *file, int line)
{
    return compare<QString>(actual, expected, actualExpression, expectedExpression, file, line);
}

inline bool compare(const QStringList &actual, const QStringList &expected,
                    const char *actualExpression, const char *expectedExpression, const char *file,
                    int line)
{
    return compare<QStringList>(actual, expected, actualExpression, expectedExpression, file, line);
}

} // namespace CompareText
