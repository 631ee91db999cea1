#include "inputbox.h"

#include <QMimeData>
#include <QTextDocument>

namespace {

// Longer than any number a person types, and short enough that what the undo history keeps of
// smaller pastes stays small.
constexpr qsizetype LargePaste = 4096;

// Qt counts the blanks at the end of a wrapped line in 16 bits. Where a line ends in more blanks
// than that, it starts the next line inside them, and Qt 6.8 then made lines without end: a
// pasted megabyte of blanks froze the window.
constexpr qsizetype MostTrailingBlanks = 0xffff;

bool hasRunOfBlanksLongerThan(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return false;
    qsizetype run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? run + 1 : 0;
        if (run > limit)
            return true;
    }
    return false;
}

// On X11 a clipboard or primary selection that nobody owns reads as mime data with no formats at
// all, and Qt 6.4 takes the first of those formats without looking: Ctrl+V, Shift+Insert or a
// middle click then crashed the program. Whatever brings no text is not pasted.
bool bringsText(const QMimeData *source)
{
    return source && source->hasText();
}

} // namespace

InputBox::InputBox(QWidget *parent) : QPlainTextEdit(parent)
{
    // Qt's default wrap looks for a word boundary before breaking anywhere, which is quadratic
    // in the length of a word: a pasted megabyte of digits took minutes. Numbers have no words.
    setWordWrapMode(QTextOption::WrapAnywhere);
    // Told before the document lays the change out, so that it lays it out with the right wrap.
    connect(document(), &QTextDocument::contentsChange, this, &InputBox::fitWrapToText);
}

// A text with a run of blanks too long for one line is not wrapped at all: it is no number
// anyone reads in the box, and it stays whole and reachable with the cursor.
void InputBox::fitWrapToText()
{
    const QTextOption::WrapMode wrap =
        document()->characterCount() > MostTrailingBlanks &&
                hasRunOfBlanksLongerThan(document()->toPlainText(), MostTrailingBlanks)
            ? QTextOption::NoWrap
            : QTextOption::WrapAnywhere;
    if (wordWrapMode() != wrap)
        setWordWrapMode(wrap);
}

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
    // Qt can lay a text out before the document tells of the change: a paste that brings too
    // many blanks for a line is unwrapped first.
    if (hasRunOfBlanksLongerThan(source->text(), MostTrailingBlanks))
        setWordWrapMode(QTextOption::NoWrap);
    // The document keeps every text an edit removed or inserted, for as long as its undo history
    // could want it, and only while the history is off does it give that memory back: pasting a
    // megabyte over a megabyte grew the program by 2 MB each time, for good. A large paste is
    // made with the history off, which also forgets the edits before it; typed edits and small
    // pastes still undo.
    document()->setUndoRedoEnabled(false);
    QPlainTextEdit::insertFromMimeData(source);
    document()->setUndoRedoEnabled(true);
}
