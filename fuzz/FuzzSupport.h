#pragma once

#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Record.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace FuzzSupport {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(data), size);
}

// The input cut at its first NUL byte: the text before it and the text after it (empty without one).
inline std::pair<std::string_view, std::string_view> SplitAtNul(std::string_view input) {
    const std::size_t nul = input.find('\0');
    if (nul == std::string_view::npos)
        return {input, {}};
    return {input.substr(0, nul), input.substr(nul + 1)};
}

// Readers log what they reject; a fuzzer would spend its time writing it out.
inline void SilenceLog() {
    static const bool silenced = [] {
        Runtime::Log::SetSink([](const Runtime::LogEntry&) {});
        return true;
    }();
    (void)silenced;
}

// A property of the reader that failed: reported and ended like a crash, so the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// Whether the record survives a save and a load unchanged: its document reads back the same from the text it is
// written as (a text that is no UTF-8 would come back changed, two keys that became one merged), and a fresh record
// read from that text writes the same document again.
template <Runtime::IsRecord T> bool WrittenUnchanged(const T& record) {
    Runtime::Json document;
    Runtime::WriteValue(document, record);
    const std::string written = Runtime::DumpJson(document);
    Runtime::Json again;
    if (!Runtime::ParseJson(written, again).Ok() || again != document)
        return false;
    T read{};
    std::string error;
    if (!Runtime::ReadValue(again, read, error))
        return false;
    Runtime::Json rewritten;
    Runtime::WriteValue(rewritten, read);
    return rewritten == document;
}

} // namespace FuzzSupport
