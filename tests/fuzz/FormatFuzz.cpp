// The composite formatter, the number and date formats and the date parser, in every culture, over any text.
// Only the documented errors may come out; anything else (a crash, a sanitizer report, another exception) is a
// finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/DateTime.h"
#include "Engine/Error.h"
#include "Engine/Format.h"
#include "Engine/Log.h"

namespace
{
// Built on the first call and returned by reference, so the cultures are looked up once for the
// whole run and not for every input.
const std::vector<Engine::Culture>& Cultures()
{
    static const std::vector<Engine::Culture> cultures = [] {
        std::vector<Engine::Culture> out{Engine::Culture::Invariant()};
        for (const char* name : {"en-US", "de-DE", "fr-FR", "es-ES", "pt-BR", "ru-RU", "it-IT", "tr-TR", "ar-SA",
                                 "he-IL", "hi-IN", "th-TH", "ja-JP", "ko-KR", "zh-CN", "pl-PL", "nl-NL"})
            out.push_back(Engine::Culture::ByName(name));
        return out;
    }();
    return cultures;
}

// Drops the two errors the formatter and parser may raise, and lets another exception through to
// libFuzzer. Each call needs its own Expect: with several in one lambda, the first refusal would
// skip the rest.
template <class F> void Expect(F&& call)
{
    try
    {
        call();
    }
    catch (const Engine::FormatError&)
    {
    }
    catch (const Engine::ArgumentOutOfRangeError&)
    {
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DateTime date = DateTime::FromParts(2026, 12, 27, 0, 30, 5).AddTicks(1'234'567);
    for (const Culture& culture : Cultures())
    {
        for (const Rounding rounding : {Rounding::HalfAwayFromZero15, Rounding::HalfToEven})
        {
            Expect([&] {
                // Ten arguments, so indexes 0 to 9 have a value and 10 has none. They cover edge
                // values: the smallest positive double, NaN, the lowest int64_t, whose negation
                // doesn't fit the type, and the highest uint64_t.
                Format::Composite(culture, rounding, text, 1.5, -1234567.891, int64_t{42}, "word", 100000000000000.5,
                                  5e-324, std::numeric_limits<double>::quiet_NaN(), 0.1f,
                                  std::numeric_limits<int64_t>::min(), uint64_t{18446744073709551615ull});
            });
            // -0.125 is exact in binary, so two decimals is a true tie: half away from zero gives
            // -0.13, half to even -0.12.
            Expect([&] { Format::ToString(FormatArg(-0.125), text, culture, rounding); });
            Expect([&] { Format::ToString(FormatArg(int64_t{-7}), text, culture, rounding); });
        }
        // Dates take no rounding, so they stay outside the inner loop.
        Expect([&] { Format::ToString(date, text, culture); });
        Expect([&] { Format::ToString(DateTime::MaxValue(), text, culture); });
    }
    Expect([&] { DateTime::ParseInvariant(text); });
    return 0;
}
