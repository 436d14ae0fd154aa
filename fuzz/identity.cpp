// The signed-in identity as stored or handed back: "provider:id" user ids and their tokens.
#include "fuzz/FuzzSupport.h"

#include "services/auth/HalvoUser.h"
#include "services/auth/IdentityToken.h"

#include "platform/engine/Application.h"

#include <cstdint>
#include <string>

using Halvo::Auth::HalvoUser;
using Halvo::Auth::IdentityToken;

// Input: a user id, then after a NUL byte a token for it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    static Engine::TestDataRoot root; // the install's secret is made once in its persistent folder
    const auto [userId, token] = FuzzSupport::SplitAtNul(FuzzSupport::Text(data, size));

    const HalvoUser user = HalvoUser::Parse(userId);
    if (userId.find(':') != std::string_view::npos && user.FormatWithProvider() != userId)
        FuzzSupport::Fail("Parse then FormatWithProvider changed the user id");

    (void)IdentityToken::Verify(userId, token);
    const std::string issued = IdentityToken::Issue(userId);
    if (!IdentityToken::Verify(userId, issued))
        FuzzSupport::Fail("an issued token does not verify");
    if (!token.empty() && token != issued && IdentityToken::Verify(userId, token))
        FuzzSupport::Fail("another token verifies");
    return 0;
}
