// Composite formats that come with data (localized texts) over arguments of every kind.
#include "fuzz/FuzzSupport.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace FormatFuzz {
enum class Mode { Easy = 1, Hard = 7 };
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    const std::string_view format = FuzzSupport::Text(data, size);
    static const Runtime::DateTime when = Runtime::DateTime::FromBinary(638000000000000000);
    try {
        (void)Runtime::Format(format, 42, -3.75, std::string("Ada"), 'x', true, std::int64_t{-9000000000},
                              std::uint8_t{200}, 0.1f, FormatFuzz::Mode::Hard, when, "text");
    } catch (const std::invalid_argument&) {
        // A malformed format or number spec.
    }
    return 0;
}
