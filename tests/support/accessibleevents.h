#pragma once

#include <QAccessible>
#include <QStringList>

#include <functional>
#include <optional>

// What reaches the platform's accessibility bridge while it lives, in order: each event that
// `keep` turns into a line, in place of the bridge. Qt sends most of them only while a screen
// reader listens, which QAccessible::setActive() does not pretend: tests that count on them need
// the AT-SPI bridge switched on (tests/support/with-atspi.sh). One at a time.
class AccessibleEvents
{
public:
    using Keep = std::function<std::optional<QString>(QAccessibleEvent *)>;

    explicit AccessibleEvents(Keep keepWhat) : keep(std::move(keepWhat))
    {
        Q_ASSERT(!recording);
        recording = this;
        previousHandler = QAccessible::installUpdateHandler(&record);
    }
    ~AccessibleEvents()
    {
        QAccessible::installUpdateHandler(previousHandler);
        recording = nullptr;
    }
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    QStringList seen;

private:
    // Qt takes a plain function, so the recorder that listens is found here.
    static void record(QAccessibleEvent *event)
    {
        if (std::optional<QString> line = recording->keep(event))
            recording->seen.append(*line);
    }

    static inline AccessibleEvents *recording = nullptr;
    Keep keep;
    QAccessible::UpdateHandler previousHandler = nullptr;
};
