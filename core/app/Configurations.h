#pragma once

#include <string_view>

namespace Halvo::Core::App {

// Build configuration names.
struct Configurations {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Apk = "Apk";
};

} // namespace Halvo::Core::App
