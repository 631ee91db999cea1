// NumberText and ReadNumber against the standard library's own conversions of the same doubles,
// std::to_chars with 15 significant digits and std::from_chars: the floor that our conversions
// build on, before the decimal comma, the blanks and signs a person types, and QString.

#include "core/numbertext.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Half temperatures as the routes produce them, half any finite double at all.
const std::vector<double> &values()
{
    static const std::vector<double> doubles = [] {
        QRandomGenerator random(1213);
        std::vector<double> out;
        while (out.size() < 4096) {
            const double typed = std::round((random.generateDouble() * 1300 - 300) * 100) / 100;
            out.push_back(typed * 1.8 + 32);
            const double any = std::bit_cast<double>(random.generate64());
            if (std::isfinite(any))
                out.push_back(any);
        }
        return out;
    }();
    return doubles;
}

std::string plainText(double value)
{
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, written.ptr);
}

void floorToChars(benchmark::State &state)
{
    std::size_t i = 0;
    char text[32];
    for (auto _ : state) {
        const double value = values()[i++ % values().size()];
        auto written =
            std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
        benchmark::DoNotOptimize(written);
    }
}

void numberText(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        QString text = NumberText(values()[i++ % values().size()]);
        benchmark::DoNotOptimize(text);
    }
}

void floorFromChars(benchmark::State &state)
{
    std::vector<std::string> texts;
    for (double value : values())
        texts.push_back(plainText(value));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string &text = texts[i++ % texts.size()];
        double value = 0;
        auto read = std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(value);
    }
}

void readNumber(benchmark::State &state)
{
    QList<QString> texts;
    for (double value : values())
        texts.append(NumberText(value));
    std::size_t i = 0;
    for (auto _ : state) {
        double value = ReadNumber(std::as_const(texts)[qsizetype(i++ % texts.size())]);
        benchmark::DoNotOptimize(value);
    }
}

} // namespace

BENCHMARK(floorToChars);
BENCHMARK(numberText);
BENCHMARK(floorFromChars);
BENCHMARK(readNumber);

BENCHMARK_MAIN();
