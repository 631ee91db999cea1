#include "addressbox.h"

AddressBox::AddressBox(const QString &address, QWidget *parent) : QLineEdit(address, parent)
{
    setReadOnly(true);
    setFrame(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
    setCursorPosition(0);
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
