#include "inputbox.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <cmath>

namespace {

// Longer than any number a person types, and short enough that what the undo history keeps of
// smaller pastes stays small.
constexpr qsizetype LargePaste = 4096;

// Qt counts a line's trailing blanks in 16 bits: past that, Qt 6.8 lays out lines without end.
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
    // Qt's default wrap is quadratic in the length of a word, and numbers have no words.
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

// At a screen scale between whole numbers (1.25, 1.5) Qt places the box at a fraction of a device
// pixel, and a style's one-pixel frame falls between pixels: there the box's clip leaves out its
// top or left line and the text area covers its bottom or right one. So there the frame is drawn
// on whole device pixels, those the box covers. Qt draws the frame of a scroll area from its own
// paint event, not through paintEvent(), which draws the text area.
bool InputBox::event(QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        const qreal ratio = devicePixelRatioF();
        if (ratio != std::floor(ratio)) {
            paintFrameOnDevicePixels();
            return true; // the box has no scroll bars, so no corner between them to paint
        }
    }
    return QPlainTextEdit::event(event);
}

// The style draws the frame at one device pixel a pixel, on a picture as large as the device
// pixels the box covers, each edge rounded as Qt rounds the box's clip, and the picture is laid
// on those pixels.
void InputBox::paintFrameOnDevicePixels()
{
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QRectF exact = toDevice.mapRect(QRectF(rect()));
    const QRect covered(QPoint(qRound(exact.left()), qRound(exact.top())),
                        QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), covered.size());
    QImage frame(covered.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter onFrame(&frame);
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &onFrame, this);
    }
    // The painter's units made device pixels, its origin the first of those the box covers.
    const QTransform scaling = painter.worldTransform().inverted() * toDevice;
    painter.setWorldTransform(QTransform::fromTranslate(covered.left(), covered.top()) *
                              scaling.inverted());
    painter.drawImage(0, 0, frame);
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
    // Off for a large paste, which the undo history would otherwise keep for good; small ones undo.
    document()->setUndoRedoEnabled(false);
    QPlainTextEdit::insertFromMimeData(source);
    document()->setUndoRedoEnabled(true);
}
