// How a screen reader meets a group of option buttons in a titled frame: the frame is the group,
// named once as the focus enters it, and each button is said by its own name alone. Qt makes a
// frame's title the label of everything in it, said with every button; and Qt makes the frame a
// panel, which a screen reader names with every option button in it.

#include "accessibility/views_p.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// Qt's own view of a radio button, less the frame as its label.
class AccessibleGroupedRadioButton : public QAccessibleWidget
{
public:
    explicit AccessibleGroupedRadioButton(QRadioButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = radioButton()->isChecked();
        state.pressed = radioButton()->isDown();
        return state;
    }

    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Name && widget()->accessibleName().isEmpty())
            return radioButton()->text();
        return QAccessibleWidget::text(text);
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        relations.removeIf([this](const auto &relation) {
            return relation.second == QAccessible::Label &&
                   relation.first->object() == widget()->parentWidget();
        });
        return relations;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction())
            radioButton()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton *radioButton() const { return static_cast<QRadioButton *>(widget()); }
};

// A titled frame of option buttons, as a list of them: Orca 48 names the frame again with every
// option button inside a panel, which is what Qt makes of a frame, unless the button is a member
// of the group by an AT-SPI relation that Qt cannot give; inside a list it names none.
class AccessibleRadioGroup : public QAccessibleWidget
{
public:
    explicit AccessibleRadioGroup(QGroupBox *frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {}

    QAccessible::Role role() const override
    {
        return widget()->findChild<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly)
                   ? QAccessible::List
                   : QAccessible::Grouping;
    }

    QString text(QAccessible::Text text) const override
    {
        QString said = QAccessibleWidget::text(text);
        if (text == QAccessible::Name && said.isEmpty())
            said = static_cast<QGroupBox *>(widget())->title();
        return said;
    }
};

} // namespace

namespace AccessibleViews {

QAccessibleInterface *radioGroup(QGroupBox *frame)
{
    // A checkable frame is a check box to Qt, which this view would lose.
    return frame && !frame->isCheckable() ? new AccessibleRadioGroup(frame) : nullptr;
}

QAccessibleInterface *groupedRadioButton(QRadioButton *button)
{
    const auto *frame = button ? qobject_cast<QGroupBox *>(button->parentWidget()) : nullptr;
    return frame && !frame->title().isEmpty() ? new AccessibleGroupedRadioButton(button) : nullptr;
}

} // namespace AccessibleViews
