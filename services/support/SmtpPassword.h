#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Halvo::Support {

// The mail account's password lives outside the shipped content: in the environment, else in a local settings
// file of the data folder. It is never written to the log.
class SmtpPassword {
public:
    static constexpr std::string_view EnvironmentVariable = "HALVO_SMTP_PASSWORD";

    // "<data root>/settings/smtp_password": the whole file, without a trailing line break.
    static std::filesystem::path SettingsFile();
    // The variable when set and not empty, else the file's text when it exists and is not empty, else nullopt.
    static std::optional<std::string> Read();
};

} // namespace Halvo::Support
