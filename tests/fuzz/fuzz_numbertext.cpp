// libFuzzer target: whatever bytes a person pastes, as UTF-8 (valid or broken) or as raw UTF-16
// (lone surrogates included), the number texts, the input-length count and every route must not
// crash; every text reads as a double, a NaN where it holds no number; a value once written,
// NaN included, must read back to the same text, or within the error bound it was written with;
// and a route gives no number exactly when it was given none.

#include "core/inputlength.h"
#include "core/numbertext.h"
#include "core/routes.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

QString textOf(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    // The first byte picks the encoding, so the fuzzer can reach both.
    if (data[0] & 1) {
        QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
        std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = textOf(data, size);

    // The text of no number reads back as none, so that a two-stage route carries it through.
    check(std::isnan(ReadNumber(NumberText(std::nan("")))));

    const double value = ReadNumber(text);
    const bool noNumber = std::isnan(value);
    const QString written = NumberText(value);
    const double back = ReadNumber(written);
    check(std::isnan(back) == noNumber);
    check(NumberText(back) == written);

    // With an error bound, none, any, or one the last byte picks: a text that reads back within
    // the bound, or the 15 digits as without a bound where none fits; no number stays none.
    const int shift = size == 0 ? 0 : data[size - 1] % 64;
    for (double bound :
         {0.0, std::ldexp(std::fabs(value), -shift), std::numeric_limits<double>::infinity()}) {
        const QString near = NumberText(value, bound);
        const double nearBack = ReadNumber(near);
        check(std::isnan(nearBack) == noNumber);
        check(noNumber || std::fabs(nearBack - value) <= bound || near == written);
    }

    // Leading zeros move every later character along without changing the number: where the
    // reader looks ahead only so far, a number cut at a different place must read the same.
    // (A number only: "." is none, "0." is 0; and without digit groups: "1 000" is a number,
    // "0001 000" is not.)
    const bool grouped = text.contains(u' ') || text.contains(u'\u00A0') ||
                         text.contains(u'\u2009') || text.contains(u'\u202F');
    if (!noNumber && !grouped && (text[0].isDigit() || text[0] == u',' || text[0] == u'.')) {
        for (int zeros = 1; zeros <= 3; ++zeros) {
            const double shifted = ReadNumber(QString(zeros, u'0') + text);
            check(std::memcmp(&shifted, &value, sizeof value) == 0);
        }
    }

    IsLongerThan(text, 27);

    for (const RouteEntry &entry : Routes) {
        const QString result = entry.route(text);
        check(!result.isEmpty());
        check(std::isnan(ReadNumber(result)) == noNumber);
    }
    return 0;
}
