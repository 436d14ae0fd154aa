/*
 * Keeps a table of numbers by name and moves it between memory, text and a file. FromFile reads
 * the text and hands it to Parse, which feeds each accepted line through SetVersion; Save writes
 * what ToString builds. Lookups scan the vector from the front, and because entries are added only
 * in SetVersion, a name occurs once and keeps its first position when its number changes.
 */
#include "services/download/BundlesVersion.h"

#include "platform/runtime/Format.h"

#include <algorithm>
#include <charconv>

namespace Halvo::Download {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    return text.substr(first, last - first + 1);
}

// Requires the whole text to be one number that fits 32 bits: "12" passes, while "12a", an empty
// text and "2147483648" fail. std::from_chars takes no leading plus, so one is cut off first.
bool ParseInt32(std::string_view text, std::int32_t& value) {
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    return !text.empty() && parsed.ec == std::errc{} && parsed.ptr == end;
}

} // namespace

BundlesVersion BundlesVersion::FromFile(const std::filesystem::path& file) {
    const auto text = Runtime::AtomicFile::ReadAll(file);
    return text ? Parse(*text) : BundlesVersion();
}

BundlesVersion BundlesVersion::Parse(std::string_view versionString) {
    BundlesVersion table;
    std::size_t start = 0;
    // Runs also when start equals the size, so the empty rest after a final newline counts as a
    // line without a colon and is skipped. For "a:1\nb:2" the second line ends at 7, start becomes
    // 8 and the loop stops.
    while (start <= versionString.size()) {
        auto end = versionString.find('\n', start);
        if (end == std::string_view::npos)
            end = versionString.size();
        const auto line = versionString.substr(start, end - start);
        start = end + 1;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || line.find(':', colon + 1) != std::string_view::npos)
            continue;
        std::int32_t number = 0;
        if (!ParseInt32(Trim(line.substr(colon + 1)), number))
            continue;
        table.SetVersion(Trim(line.substr(0, colon)), number);
    }
    return table;
}

Runtime::Status<> BundlesVersion::Save(const std::filesystem::path& file) const {
    return Runtime::AtomicFile::WriteAll(file, ToString());
}

std::string BundlesVersion::ToString() const {
    std::string text;
    for (const auto& [name, version] : _versions)
        text += Runtime::Format("{0}:{1}", name, version) + "\n";
    return text;
}

// A stored 0 and a missing name give the same answer here.
std::int32_t BundlesVersion::GetVersion(std::string_view file) const {
    const auto found = std::find_if(_versions.begin(), _versions.end(), [&](const auto& e) { return e.first == file; });
    return found == _versions.end() ? 0 : found->second;
}

void BundlesVersion::SetVersion(std::string_view file, std::int32_t version) {
    const auto found = std::find_if(_versions.begin(), _versions.end(), [&](const auto& e) { return e.first == file; });
    if (found != _versions.end())
        found->second = version;
    else
        _versions.emplace_back(std::string(file), version);
}

std::int32_t BundlesVersion::Increment(std::string_view file) {
    // Wraps like the stored 32-bit number rather than overflowing.
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetVersion(file)) + 1u);
    SetVersion(file, next);
    return next;
}

} // namespace Halvo::Download
