#pragma once

#include <QFont>
#include <QString>

// The result's type: `font` at `largest` points where `text` fits `room` pixels across, and
// smaller where it does not, down to `smallest` points, rather than cut off: a cut number reads
// as a different number.
QFont resultFont(QFont font, const QString &text, int room, qreal largest, qreal smallest);
