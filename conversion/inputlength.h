#pragma once

#include <QStringView>

// Whether a text holds more than `limit` characters, a character being what a reader sees as one
// (a letter with its accents, an emoji sequence). Cheap on huge texts: it looks no further than
// it must to decide.
bool IsLongerThan(QStringView text, qsizetype limit);
