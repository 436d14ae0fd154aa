#pragma once

#include <string_view>

namespace Engine::Sdk::CloudStore {

// Tells whether a token was issued by sign-in for that identity ("provider shortcut:id"). The store grants access
// only through it; sign-in supplies the implementation.
class IIdentityVerifier {
public:
    virtual ~IIdentityVerifier() = default;
    virtual bool Verify(std::string_view identity, std::string_view token) const = 0;
};

} // namespace Engine::Sdk::CloudStore
