#include "inputbox.h"

#include <QMimeData>
#include <QTextDocument>

namespace {

// Longer than any number a person types, and short enough that what the undo history keeps of
// smaller pastes stays small.
constexpr qsizetype LargePaste = 4096;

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
    if (!bringsText(source))
        return;
    if (source->text().size() <= LargePaste) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // The document keeps every text an edit removed or inserted, for as long as its undo history
    // could want it, and only while the history is off does it give that memory back: pasting a
    // megabyte over a megabyte grew the program by 2 MB each time, for good. A large paste is
    // made with the history off, which also forgets the edits before it; typed edits and small
    // pastes still undo.
    document()->setUndoRedoEnabled(false);
    QPlainTextEdit::insertFromMimeData(source);
    document()->setUndoRedoEnabled(true);
}
