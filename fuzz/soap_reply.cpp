// The support desk's reply to an addComments call.
#include "fuzz/FuzzSupport.h"

#include "services/support/AddCommentsRequestRunner.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    const std::string_view reply = FuzzSupport::Text(data, size);
    // The check goes one way: an accepted reply must contain "true" somewhere, while a refused
    // reply that contains it passes without complaint.
    if (Halvo::Support::AddCommentsRequestRunner::IsAccepted(reply) && reply.find("true") == std::string_view::npos)
        FuzzSupport::Fail("a reply without \"true\" was accepted");
    return 0;
}
