#include "inputlength.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace {

qsizetype countCharacters(QStringView text, qsizetype atMost)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (count < atMost && finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

bool IsLongerThan(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return false; // every character takes at least one code unit

    // A prefix holds the same characters as the whole text, but for its last one, which may go on
    // past the cut: so limit + 2 characters in a prefix settle it. Grow the prefix until they do.
    for (qsizetype prefix = 4 * (limit + 2); prefix < text.size(); prefix *= 4) {
        if (countCharacters(text.first(prefix), limit + 2) == limit + 2)
            return true;
    }
    return countCharacters(text, limit + 1) > limit;
}
