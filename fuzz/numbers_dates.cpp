// Numbers and dates from data texts (tables, settings, saved dates, HTTP headers).
#include "fuzz/FuzzSupport.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/NumberParse.h"

#include <cstdint>
#include <stdexcept>

// Input: a text, then after a NUL byte a date pattern for it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    const std::string_view input = FuzzSupport::Text(data, size);
    const auto [text, pattern] = FuzzSupport::SplitAtNul(input);

    const auto narrow = Runtime::ParseInt(text);
    const auto wide = Runtime::ParseInt64(text);
    if (narrow && (!wide || *wide != *narrow))
        FuzzSupport::Fail("ParseInt and ParseInt64 disagree");
    (void)Runtime::ParseFloat(text, false);
    (void)Runtime::ParseFloat(text, true);
    (void)Runtime::ParseDouble(text, false);
    (void)Runtime::ParseDouble(text, true);

    (void)Runtime::DateTime::TryParse(text);
    (void)Runtime::DateTime::ParseHttpDate(text);
    if (const auto date = Runtime::DateTime::TryParse(text))
        (void)Runtime::DateTime::TryFromBinary(date->ToBinary());
    if (!pattern.empty()) {
        try {
            if (const auto date = Runtime::DateTime::ParseExact(text, pattern))
                (void)date->ToString(pattern);
        } catch (const std::invalid_argument&) {
            // An invalid pattern: a programming error when the pattern is program text, never from the text.
        }
    }
    return 0;
}
