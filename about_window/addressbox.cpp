#include "addressbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// What a screen reader is told of the box. Qt's own interface for a line edit gives the text's
// attributes as an empty run at every offset; Orca joins those runs into the line it reads and
// loses the last character («k@kalor.tes»). Here the whole text is one run without attributes;
// the rest is what the line edit's public API says.
class AccessibleAddressBox : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleAddressBox(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = offset < 0 || offset > characterCount() ? offset : characterCount();
        return {};
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }

    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + box()->selectionLength();
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }

    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }

    // The box is wide enough for the whole address and shows it from its start: its characters
    // stand one after another from the left of its text area, centred on its height.
    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect area = box()->contentsRect().marginsRemoved(box()->textMargins());
        const int x = area.x() + LineEditTextIndent + metrics.horizontalAdvance(text.left(offset));
        const int y = area.y() + (area.height() - metrics.height()) / 2;
        const QRect rect(x, y, metrics.horizontalAdvance(text.at(offset)), metrics.height());
        return rect.translated(box()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

private:
    static constexpr int LineEditTextIndent = 2; // pixels QLineEdit leaves before its text

    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

QAccessibleInterface *accessibleAddressBox(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(AddressBox::staticMetaObject.className()) &&
        object->isWidgetType())
        return new AccessibleAddressBox(static_cast<AddressBox *>(object));
    return nullptr;
}

} // namespace

AddressBox::AddressBox(const QString &address, QWidget *parent) : QLineEdit(address, parent)
{
    static const bool accessibleInterfaceKnown = [] {
        QAccessible::installFactory(accessibleAddressBox);
        return true;
    }();
    Q_UNUSED(accessibleInterfaceKnown);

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

// Tab selects the whole address, as in any line edit, but only once the box has the focus: a
// QLineEdit selects while it takes the focus, before Qt tells a screen reader where the focus
// went, and Orca then reads the selected address on its own and the box with it again.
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
