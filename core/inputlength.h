#pragma once

#include <QStringView>

// The most characters the main window takes without a warning.
inline constexpr qsizetype LongInputLimit = 27;

// Whether a text holds more than `limit` characters, a character being what a reader sees as one
// (a letter with its accents, an emoji sequence). Cheap on huge texts: it looks no further than
// it must to decide.
bool IsLongerThan(QStringView text, qsizetype limit);
