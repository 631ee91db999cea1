#include "addressbox.h"

#include "accessibility/accessibleviews.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

AddressBox::AddressBox(const QString &address, QWidget *parent) : QLineEdit(parent)
{
    readAsAddress(this);
    setText(address);
    setReadOnly(true);
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
    setCursorPosition(0);
}

void AddressBox::widenToShowAddress(int widest)
{
    ensurePolished(); // the style's own padding is set as it polishes the box
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
    constexpr int TextMargin = 2; // QLineEdit's own, each side of the text
    const int needed =
        fontMetrics().horizontalAdvance(text()) + 2 * TextMargin + 1 + (width() - contents.width());
    if (needed > width())
        resize(std::min(needed, widest), height());
}

// Tab selects the whole address only once the box has the focus, so that it is heard once.
void AddressBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    const bool selectsAll = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::ShortcutFocusReason) &&
                            !hasSelectedText();
    if (!selectsAll) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent withoutSelecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !hasSelectedText())
                selectAll();
        },
        Qt::QueuedConnection);
}

void AddressBox::focusOutEvent(QFocusEvent *event)
{
    const int start = selectionStart();
    const int length = selectionLength();
    QLineEdit::focusOutEvent(event);
    // Selected again backwards: the cursor at the start keeps the start of the address in view.
    if (length > 0 && !hasSelectedText())
        setSelection(start + length, -length);
}
