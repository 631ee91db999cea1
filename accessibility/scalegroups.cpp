// How a screen reader meets the main window's two groups of scale buttons: each as one group
// named by its frame's caption, said once on entering it, and each button by its scale alone.
// Works around Qt 6.4 and 6.8 making a frame's caption the label of everything in it, and the
// source buttons lying outside their frame; heard with Orca 43 (Debian 12), not yet with 48.
//
// The target buttons lie in their frame, which Qt made the label of each of them: Orca, which
// cannot tell that the buttons form one group, said the caption again at every arrow. The source
// buttons belong to the window and lie over the source frame, which holds the Calculate button
// instead: Orca named no group for them, and named the frame before «Посчитать» as if the
// button were the temperature. So, to a screen reader only, the source frame holds the source
// buttons and the Calculate button stands beside it.
//
// The controls are known by the main window's names for them (main_window/mainwindowlayout.h),
// which the window gives them before their captions; tst_accessibility fails where the names here
// and the window's differ.

#include "accessibility/views_p.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr QStringView MainWindowName = u"Form1";
constexpr QStringView SourceFrameName = u"Frame2";
constexpr QStringView TargetFrameName = u"Frame1";

bool isNamed(const QObject *object, QStringView name)
{
    return object && object->objectName() == name;
}

// The source frame among the children of `parent`, the window's client area.
QGroupBox *sourceFrameIn(const QWidget *parent)
{
    return parent ? parent->findChild<QGroupBox *>(SourceFrameName.toString(),
                                                   Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QList<QRadioButton *> sourceButtonsBeside(const QGroupBox *sourceFrame)
{
    if (!sourceFrame || !sourceFrame->parentWidget())
        return {};
    return sourceFrame->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}

QPushButton *calculateButtonIn(const QGroupBox *sourceFrame)
{
    return sourceFrame
               ? sourceFrame->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
}

// Qt makes a frame's caption the label of everything in it, which a screen reader then says
// with each of them; the group's name is said once, as the group's.
QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
withoutFrameLabel(QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations,
                  const QWidget *widget)
{
    relations.removeIf([widget](const auto &relation) {
        return relation.second == QAccessible::Label &&
               relation.first->object() == widget->parentWidget();
    });
    return relations;
}

// The source frame: a group named by its caption, without the colon that a screen reader would
// read out, holding the source buttons.
class AccessibleSourceFrame : public QAccessibleWidget
{
public:
    explicit AccessibleSourceFrame(QGroupBox *frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {}

    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name)
            return QAccessibleWidget::text(type);
        QString name = frame()->title();
        if (name.endsWith(u':'))
            name.chop(1);
        return name;
    }

    int childCount() const override { return int(buttons().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QRadioButton *> all = buttons();
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index])
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(buttons().indexOf(qobject_cast<QRadioButton *>(child->object()))) : -1;
    }

private:
    QGroupBox *frame() const { return static_cast<QGroupBox *>(widget()); }
    QList<QRadioButton *> buttons() const { return sourceButtonsBeside(frame()); }
};

// The window's client area, with the source buttons given to the source frame and the Calculate
// button taken from it, so that the tree read downwards is the tree read upwards.
class AccessibleClientArea : public QAccessibleWidget
{
public:
    explicit AccessibleClientArea(QWidget *client) : QAccessibleWidget(client, QAccessible::Client)
    {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> children() const
    {
        QGroupBox *sourceFrame = sourceFrameIn(widget());
        const QList<QRadioButton *> sourceButtons = sourceButtonsBeside(sourceFrame);
        QList<QAccessibleInterface *> all;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (!child || sourceButtons.contains(child->object()))
                continue;
            all.append(child);
            if (child->object() == sourceFrame) {
                if (QPushButton *calculate = calculateButtonIn(sourceFrame))
                    all.append(QAccessible::queryAccessibleInterface(calculate));
            }
        }
        return all;
    }
};

// A scale button as a screen reader sees it: Qt's own view, named by its scale alone, not
// labelled by its frame, and a source button inside the source frame.
class AccessibleScaleButton : public QAccessibleWidget
{
public:
    explicit AccessibleScaleButton(QRadioButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {}

    QAccessibleInterface *parent() const override
    {
        if (QGroupBox *sourceFrame = sourceFrameIn(widget()->parentWidget()))
            return QAccessible::queryAccessibleInterface(sourceFrame);
        return QAccessibleWidget::parent();
    }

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
        return withoutFrameLabel(QAccessibleWidget::relations(match), widget());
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

// The Calculate button, pressable as Qt's own push button is, beside the source frame.
class AccessibleCalculateButton : public QAccessibleWidget
{
public:
    explicit AccessibleCalculateButton(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {}

    QAccessibleInterface *parent() const override
    {
        QWidget *frame = widget()->parentWidget();
        return QAccessible::queryAccessibleInterface(frame ? frame->parentWidget() : nullptr);
    }

    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Name && widget()->accessibleName().isEmpty())
            return pushButton()->text();
        return QAccessibleWidget::text(text);
    }

    // Not labelled by the frame it lies in: Orca said «Исходная температура Посчитать».
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return withoutFrameLabel(QAccessibleWidget::relations(match), widget());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = pushButton()->isDown();
        state.defaultButton = pushButton()->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            pushButton()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPushButton *pushButton() const { return static_cast<QPushButton *>(widget()); }
};

} // namespace

namespace AccessibleViews {

QAccessibleInterface *clientArea(QWidget *client)
{
    if (!client || !qobject_cast<QMainWindow *>(client->parentWidget()) ||
        !isNamed(client->parentWidget(), MainWindowName))
        return nullptr;
    return new AccessibleClientArea(client);
}

QAccessibleInterface *sourceFrame(QGroupBox *frame)
{
    return isNamed(frame, SourceFrameName) ? new AccessibleSourceFrame(frame) : nullptr;
}

QAccessibleInterface *scaleButton(QRadioButton *button)
{
    if (!button)
        return nullptr;
    QWidget *parent = button->parentWidget();
    if (isNamed(parent, TargetFrameName) || sourceFrameIn(parent))
        return new AccessibleScaleButton(button);
    return nullptr;
}

QAccessibleInterface *calculateButton(QPushButton *button)
{
    return button && isNamed(button->parentWidget(), SourceFrameName)
               ? new AccessibleCalculateButton(button)
               : nullptr;
}

} // namespace AccessibleViews
