#pragma once

// Qt 6.8's QTRY_* macros hold their std::chrono timeout in an int without saying so, and
// -Wconversion flags that at every QTRY_ in our tests although the value is a few seconds. The
// tests are built with this header first (tests/CMakeLists.txt): on Qt 6.8 it puts the same
// macro in place with the two conversions written out; the waiting itself stays Qt's.
#include <QtTest/qtestcase.h>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeoutAsGiven)                                                            \
    const auto qt_test_timeoutAsMs = [&] {                                                         \
        using namespace std::chrono_literals;                                                      \
        return std::chrono::milliseconds{timeoutAsGiven};                                          \
    }();                                                                                           \
    const int qt_test_step = static_cast<int>(                                                     \
        qt_test_timeoutAsMs.count() < 350 ? qt_test_timeoutAsMs.count() / 7 + 1 : 50);             \
    const int qt_test_timeoutValue = static_cast<int>(qt_test_timeoutAsMs.count());                \
    {QTRY_LOOP_IMPL(expr, qt_test_timeoutValue, qt_test_step)} QTRY_TIMEOUT_DEBUG_IMPL(            \
        expr, qt_test_timeoutValue, qt_test_step)
#endif
