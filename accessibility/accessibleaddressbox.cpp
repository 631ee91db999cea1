// How a screen reader reads the About window's address: as one run of text, where Qt gives a line
// edit's attributes as an empty run at every offset and a screen reader lost the last character.

#include "accessibility/views_p.h"

#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// What a screen reader is told of the box: the whole text is one run without attributes; the
// rest is what the line edit's public API says.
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

} // namespace

namespace AccessibleViews {

QAccessibleInterface *addressBox(QLineEdit *box)
{
    return box ? new AccessibleAddressBox(box) : nullptr;
}

} // namespace AccessibleViews
