/*
 * Formats one integer with a format string known only at run time, so a mismatch surfaces here as
 * an exception. With "x{0}" and 5 the result is "x5".
 */
#include "metagame/offers/CountFormat.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <array>
#include <stdexcept>

namespace Metagame::Offers {

std::string FormatCount(std::string_view format, int count, std::string_view source) {
    const std::array<Runtime::FormatDetail::Argument, 1> arguments = {Runtime::FormatDetail::MakeArgument(count)};
    // Only std::invalid_argument leads to the fallback; other exceptions reach the caller.
    try {
        return Runtime::FormatDetail::Compose(format, arguments);
    } catch (const std::invalid_argument& error) {
        Runtime::Log::Error(std::string(source) + ": the format \"" + std::string(format) +
                            "\" does not fit a count (" + error.what() + "); shown unformatted");
        return std::string(format);
    }
}

} // namespace Metagame::Offers
