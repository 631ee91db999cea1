#pragma once

#include "support/drawnlayout.h"

#include <QAbstractButton>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <span>

// The properties any layout must have: each control of a window as drawnlayout.h draws it,
// nothing covers another control or a frame's title, each control lies in its parent, and every
// caption fits the room its control gives it.

inline QString captionOf(const QWidget *widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return {};
}

// Each control of `drawn` is found in `client`, shown, in its frame, where the layout puts it
// and with its caption. For QVERIFY(placedAsDrawn(...)); the first difference is reported.
inline bool placedAsDrawn(QWidget *client, std::span<const DrawnControl> drawn)
{
    using namespace Qt::StringLiterals;
    for (const DrawnControl &control : drawn) {
        const QString name = QString::fromLatin1(control.name);
        auto *widget = client->findChild<QWidget *>(name);
        QWidget *frame =
            control.frame ? client->findChild<QWidget *>(QLatin1String(control.frame)) : client;
        QString problem;
        if (!widget || !frame)
            problem = u"not found"_s;
        else if (!widget->isVisible())
            problem = u"not shown"_s;
        else if (widget->parentWidget() != frame)
            problem = u"in %1, not in %2"_s.arg(widget->parentWidget()->objectName(),
                                                frame->objectName());
        else if (widget->geometry() != drawnPixels(control))
            QDebug(&problem).nospace() << widget->geometry() << ", not " << drawnPixels(control);
        else if (control.caption && captionOf(widget) != QStringView(control.caption))
            problem =
                u"reads \"%1\", not \"%2\""_s.arg(captionOf(widget), QStringView(control.caption));
        if (!problem.isEmpty()) {
            qWarning("%s: %s", control.name, qPrintable(problem));
            return false;
        }
    }
    return true;
}

// QLineEdit sets its text 2 pixels in from each side of the room its style gives it
// (QLineEditPrivate::horizontalMargin, under every style): pixels the text never gets.
inline constexpr int LineEditTextMargin = 2;

// The width a line edit's text can take without scrolling: the style's contents rectangle, less
// the box's own text margins and QLineEdit's at each side.
inline int lineEditTextWidth(QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame() ? 1 : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box) -
                           box->textMargins();
    return contents.width() - 2 * LineEditTextMargin;
}

namespace LayoutDetail {

using namespace Qt::StringLiterals;

// Where a frame's title is drawn, in the frame's own coordinates, as the style lays it out.
inline QRect titleArea(QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                          frame);
}

// Whether the caption of `widget` fits the room its control gives it, as the style lays the
// control out; empty when it does, or when the control shows no text.
inline QString captionProblem(QWidget *widget)
{
    const QString text = captionOf(widget);
    if (text.isEmpty())
        return {};
    QSize needed = widget->fontMetrics().size(Qt::TextShowMnemonic, text);
    QRect room;
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        room = button->style()->subElementRect(qobject_cast<QRadioButton *>(button)
                                                   ? QStyle::SE_RadioButtonContents
                                                   : QStyle::SE_PushButtonContents,
                                               &option, button);
    } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        // The style makes the title's room from the title itself (in Fusion, from its bold
        // face): what can cut it off is the frame's edge.
        if (!frame->rect().contains(titleArea(frame)))
            return u"the title of %1 runs past it"_s.arg(frame->objectName());
        return {};
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        room = label->contentsRect();
        if (label->wordWrap())
            needed = QSize(room.width(), label->heightForWidth(label->width()) -
                                             (label->height() - room.height()));
    }
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return {};
    return u"the caption of %1 needs %2x%3 pixels, has %4x%5"_s.arg(widget->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

} // namespace LayoutDetail

// What is wrong with the layout of `controls` in `client`, one line each; empty when nothing is.
// Two controls may share pixels only where one is a frame that holds the other, as its child or
// wholly in its area; a frame's title is kept clear of every other control. `mayRunPast` names
// the controls the layout lets run past the edge of their parent.
inline QStringList layoutProblems(QWidget *client, const QList<QWidget *> &controls,
                                  const QStringList &mayRunPast = {})
{
    using namespace LayoutDetail;
    using namespace Qt::StringLiterals;
    QStringList problems;
    auto inClient = [client](QWidget *widget, QRect rect) {
        return QRect(widget->mapTo(client, rect.topLeft()), rect.size());
    };
    for (QWidget *widget : controls) {
        const QString name = widget->objectName();
        const QRect parentRoom = widget->parentWidget()->rect();
        if (!parentRoom.contains(widget->geometry()) && !mayRunPast.contains(name))
            problems.append(u"%1 runs past %2"_s.arg(name, widget->parentWidget()->objectName()));

        if (const QString problem = captionProblem(widget); !problem.isEmpty())
            problems.append(problem);
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i];
            QWidget *b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            const QRect areaA = inClient(a, a->rect());
            const QRect areaB = inClient(b, b->rect());
            if (!areaA.intersects(areaB))
                continue;
            auto holds = [](QWidget *frame, QRect frameArea, QRect other) {
                return qobject_cast<QGroupBox *>(frame) && frameArea.contains(other);
            };
            if (!holds(a, areaA, areaB) && !holds(b, areaB, areaA))
                problems.append(u"%1 and %2 overlap"_s.arg(a->objectName(), b->objectName()));
        }
    }
    for (QWidget *widget : controls) {
        auto *frame = qobject_cast<QGroupBox *>(widget);
        if (!frame)
            continue;
        const QRect title = inClient(frame, titleArea(frame));
        for (QWidget *other : controls) {
            if (other != frame && !other->isAncestorOf(frame) &&
                inClient(other, other->rect()).intersects(title))
                problems.append(
                    u"%1 covers the title of %2"_s.arg(other->objectName(), frame->objectName()));
        }
    }
    return problems;
}
