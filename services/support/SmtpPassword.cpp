#include "services/support/SmtpPassword.h"

#include "platform/engine/Application.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace Halvo::Support {

std::filesystem::path SmtpPassword::SettingsFile() {
    return Engine::Application::dataRoot() / "settings" / "smtp_password";
}

std::optional<std::string> SmtpPassword::Read() {
    if (const char* value = std::getenv(std::string(EnvironmentVariable).c_str()); value && *value)
        return std::string(value);
    std::ifstream file(SettingsFile(), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return std::nullopt;
    return text;
}

} // namespace Halvo::Support
