#pragma once

#include <string>
#include <string_view>

namespace Halvo::Auth {

// A signed-in player: the provider's shortcut ("G", "Fb", ...), the provider's user id and the e-mail, if known.
struct HalvoUser {
    std::string provider;
    std::string id;
    std::string email;

    HalvoUser() = default;
    explicit HalvoUser(std::string id)
        : id(std::move(id)) {}
    HalvoUser(std::string provider, std::string id, std::string email = {})
        : provider(std::move(provider))
        , id(std::move(id))
        , email(std::move(email)) {}

    // "provider:id" split at the first colon (the id may hold more); a text without a colon is all id.
    static HalvoUser Parse(std::string_view userIdWithProvider);
    // provider ":" id: the user's cloud identity.
    std::string FormatWithProvider() const { return provider + ":" + id; }

    bool operator==(const HalvoUser&) const = default;
};

} // namespace Halvo::Auth
