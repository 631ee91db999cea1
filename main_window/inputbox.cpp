#include "inputbox.h"

#include <QMimeData>

namespace {

// On X11 a clipboard or primary selection that nobody owns reads as mime data with no formats at
// all, and Qt 6.4 takes the first of those formats without looking: Ctrl+V, Shift+Insert or a
// middle click then crashed the program. Whatever brings no text is not pasted.
bool bringsText(const QMimeData *source)
{
    return source && source->hasText();
}

} // namespace

bool InputBox::canInsertFromMimeData(const QMimeData *source) const
{
    return bringsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void InputBox::insertFromMimeData(const QMimeData *source)
{
    if (bringsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}
