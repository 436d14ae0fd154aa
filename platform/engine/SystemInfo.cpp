/*
 * Answers questions about the host device, mostly from what uname and the environment report, and
 * from an identifier kept in a file. Identity queries look at the overrides first and fall back to
 * the device's own value, with "Unknown" standing in where a name is empty. The overrides, the
 * reachability value and the cached identifier share one function-local state that has no lock, so
 * callers must stay on one thread. The tick count is separate and reads a replaceable clock
 * source.
 */
#include "platform/engine/SystemInfo.h"

#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/utsname.h>
#include <utility>

namespace Engine {
namespace {

struct DeviceId {
    std::filesystem::path root; // the data root the identifier belongs to
    std::string id;
};

struct State {
    SystemInfo::Overrides overrides;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<DeviceId> deviceId;
};

State& Current() {
    static State state;
    return state;
}

// Asks the system once and keeps the answer for the process. A failed call leaves every field an
// empty string, which OrUnknown later turns into "Unknown".
const utsname& Uname() {
    static const utsname names = [] {
        utsname result{};
        if (::uname(&result) != 0)
            result = utsname{};
        return result;
    }();
    return names;
}

std::string OrUnknown(const char* text) {
    return text[0] ? text : "Unknown";
}

// Joins four random values of eight hex digits each. The zero padding keeps the length at 32: a
// draw of 0x1a2b adds "00001a2b", not "1a2b".
std::string NewIdentifier() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    return id;
}

std::string Trimmed(std::string text) {
    // Takes unsigned char because isspace is undefined for negative values, which a plain char can
    // hold.
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    // base() points just past the last character that is not a space, so "ab \n" is cut at index 2
    // and a blank text becomes empty.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    return text;
}

std::string ReadOrCreateIdentifier(const std::filesystem::path& file) {
    std::error_code ec;
    // An error while checking counts as "exists". The file is then read, and a failed read leaves
    // it alone instead of replacing an identifier that may still be there.
    bool exists = std::filesystem::exists(file, ec) || ec;
    if (exists) {
        auto text = Runtime::AtomicFile::ReadAll(file);
        if (!text) {
            Runtime::Log::Error("SystemInfo: cannot read " + file.string() + "; using an identifier for this run only");
            return NewIdentifier();
        }
        // A blank file falls through and is given a fresh identifier, as if it were missing.
        if (std::string id = Trimmed(*text); !id.empty())
            return id;
    }
    std::string id = NewIdentifier();
    if (auto written = Runtime::AtomicFile::WriteAll(file, id + "\n"); !written.Ok())
        Runtime::Log::Error("SystemInfo: cannot save the device identifier: " + written.message());
    return id;
}

struct Language {
    const char* code;
    const char* name;
};

// Codes must be lowercase, since the lookup lowercases its input and compares exactly.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"az", "Azerbaijani"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},      {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},    {"eu", "Basque"},     {"fi", "Finnish"},
    {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},      {"hu", "Hungarian"},  {"hy", "Armenian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},     {"ja", "Japanese"},   {"ka", "Georgian"},
    {"kk", "Kazakh"},     {"ko", "Korean"},     {"ky", "Kirghiz"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"no", "Norwegian"},   {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},   {"ru", "Russian"},    {"sk", "Slovak"},      {"sl", "Slovenian"},  {"sv", "Swedish"},
    {"th", "Thai"},       {"tk", "Turkmen"},    {"tr", "Turkish"},     {"tt", "Tatar"},      {"uk", "Ukrainian"},
    {"uz", "Uzbek"},      {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

std::int64_t SteadyMilliseconds() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

Environment::TickSource& CurrentTickSource() {
    static Environment::TickSource source = SteadyMilliseconds;
    return source;
}

} // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    State& state = Current();
    if (state.overrides.deviceUniqueIdentifier)
        return *state.overrides.deviceUniqueIdentifier;
    std::filesystem::path root = Application::dataRoot();
    // Reads the file only on the first call or after the data root changed. Identifiers that could
    // not be read or saved are cached too, so they stay the same between calls.
    if (!state.deviceId || state.deviceId->root != root)
        state.deviceId = DeviceId{root, ReadOrCreateIdentifier(root / "device_id")};
    return state.deviceId->id;
}

std::string SystemInfo::deviceName() {
    return Current().overrides.deviceName.value_or(OrUnknown(Uname().nodename));
}

std::string SystemInfo::deviceModel() {
    return Current().overrides.deviceModel.value_or(OrUnknown(Uname().machine));
}

std::string SystemInfo::operatingSystem() {
    if (Current().overrides.operatingSystem)
        return *Current().overrides.operatingSystem;
    const utsname& names = Uname();
    // Without a release the separating space is left out as well, giving "Linux" rather than
    // "Linux ".
    return names.release[0] ? OrUnknown(names.sysname) + " " + names.release : OrUnknown(names.sysname);
}

std::string SystemInfo::systemLanguage() {
    if (Current().overrides.systemLanguage)
        return *Current().overrides.systemLanguage;
    const char* locale = std::getenv("LANG");
    return LanguageFromLocale(locale ? locale : "");
}

// Without a separator the whole text is taken as the code. "C.UTF-8" becomes "c", which is not in
// the table, so the result is "Unknown".
std::string SystemInfo::LanguageFromLocale(std::string_view locale) {
    // "ru_RU.UTF-8", "pt-BR", "de@euro": the language code comes first.
    std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& language : kLanguages)
        if (code == language.code)
            return language.name;
    return "Unknown";
}

NetworkReachability SystemInfo::internetReachability() {
    return Current().reachability;
}

void SystemInfo::SetInternetReachability(NetworkReachability reachability) {
    Current().reachability = reachability;
}

SystemInfo::Overrides SystemInfo::SetOverrides(Overrides overrides) {
    // Replaces the whole set: a field left unset in the new overrides goes back to the device's
    // value, even if it was overridden before.
    return std::exchange(Current().overrides, std::move(overrides));
}

std::int32_t Environment::TickCount() {
    // Going through the unsigned type keeps the low 32 bits, so 2147483648 ms comes out as
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(CurrentTickSource()()));
}

void Environment::SetTickSource(TickSource source) {
    CurrentTickSource() = source ? std::move(source) : TickSource(SteadyMilliseconds);
}

} // namespace Engine
