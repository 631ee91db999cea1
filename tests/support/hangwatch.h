#pragma once

#include "support/lastactions.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

// The GUI thread beats every 100 ms; if it misses its beats for 30 s, a hang and not a busy
// machine, a watching thread prints the last actions and ends the process.
class HangWatch
{
public:
    static constexpr std::chrono::seconds limit{30};

    HangWatch()
    {
        heartbeat.setInterval(100);
        QObject::connect(&heartbeat, &QTimer::timeout, &heartbeat,
                         [this] { lastBeat.store(Clock::now()); });
        heartbeat.start();
        watcher = std::thread([this] {
            while (!stopped.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                if (Clock::now() - lastBeat.load() > limit) {
                    LastActions::print("a window that stopped answering for 30 s");
                    std::_Exit(EXIT_FAILURE);
                }
            }
        });
    }
    ~HangWatch()
    {
        stopped.store(true);
        watcher.join();
    }
    HangWatch(const HangWatch &) = delete;
    HangWatch &operator=(const HangWatch &) = delete;

private:
    using Clock = std::chrono::steady_clock;
    QTimer heartbeat;
    std::atomic<Clock::time_point> lastBeat{Clock::now()};
    std::atomic<bool> stopped{false};
    std::thread watcher;
};
