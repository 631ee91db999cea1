#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

// The last actions of a random run, kept where a crash, a sanitizer report or a hang can still
// print them: fixed buffers, written out with write(2) alone, so a signal handler may do it.
class LastActions
{
public:
    // Prints the seed and the last actions when the process dies of a signal or a sanitizer
    // report, before the handler that was there goes on.
    static void install(quint32 seed)
    {
        std::snprintf(seedLine, sizeof seedLine,
                      "random input: seed %u (KALORIKON_RANDOM_SEED=%u repeats it)\n", seed, seed);
        for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) {
            struct sigaction dying = {};
            dying.sa_handler = onFatalSignal;
            sigemptyset(&dying.sa_mask);
            sigaction(signal, &dying, &previous[signal]);
        }
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback([] { print("a sanitizer report"); });
#endif
    }

    static void note(const QString &action)
    {
        const unsigned index = count.load(std::memory_order_relaxed);
        const QByteArray text = action.toUtf8();
        char *slot = lines[index % SlotCount];
        const size_t length = std::min<size_t>(text.size(), SlotSize - 2);
        std::memcpy(slot, text.constData(), length);
        slot[length] = '\n';
        slot[length + 1] = '\0';
        count.store(index + 1, std::memory_order_release);
    }

    static unsigned noted()
    {
        // Acquire, as note() releases: the actions counted are there to read.
        return count.load(std::memory_order_acquire);
    }

    // Async-signal-safe.
    static void print(const char *why)
    {
        write(seedLine);
        write("random input ended by ");
        write(why);
        write("; the last actions, oldest first:\n");
        const unsigned total = noted();
        for (unsigned i = total > SlotCount ? total - SlotCount : 0; i < total; ++i) {
            write("  ");
            write(lines[i % SlotCount]);
        }
    }

private:
    static constexpr unsigned SlotCount = 40;
    static constexpr size_t SlotSize = 200;

    static void write(const char *text)
    {
        for (size_t left = std::strlen(text); left > 0;) {
            const ssize_t written = ::write(STDERR_FILENO, text, left);
            if (written <= 0)
                return;
            text += written;
            left -= size_t(written);
        }
    }

    static void onFatalSignal(int signal)
    {
        print(signal == SIGABRT ? "an abort" : "a fatal signal");
        sigaction(signal, &previous[signal], nullptr);
        raise(signal);
    }

    static inline char seedLine[120] = {};
    static inline char lines[SlotCount][SlotSize] = {};
    static inline std::atomic<unsigned> count{0};
    static inline struct sigaction previous[NSIG] = {};
};
