/*
 * Holds the shared table of bindable methods and converts call lists to and from JSON. The record
 * fields cover target and method; the optional argument is handled by a second pass that matches
 * calls to array elements by index.
 */
#include "platform/ui/PersistentCall.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Json.h"

#include <utility>

namespace Engine::UI {

// Built on first use, so registration does not depend on the initialisation order of other
// statics.
std::vector<PersistentMethods::Entry>& PersistentMethods::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

bool ReadPersistentCalls(const Runtime::Json& in, std::vector<PersistentCall>& calls, std::string& error) {
    std::vector<PersistentCall> read;
    if (!Runtime::ReadValue(in, read, error))
        return false;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto found = in[i].find("argument");
        // A missing key leaves the optional empty, which differs from "": that is a set argument
        // with empty text. A JSON null is rejected below as a non-string.
        if (found == in[i].end())
            continue;
        if (!found->is_string()) {
            error = "[" + std::to_string(i) + "].argument: expected a string";
            return false;
        }
        read[i].argument = found->get<std::string>();
    }
    calls = std::move(read);
    return true;
}

void WritePersistentCalls(Runtime::Json& out, const std::vector<PersistentCall>& calls) {
    Runtime::WriteValue(out, calls);
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].argument)
            out[i]["argument"] = *calls[i].argument;
}

void RemapPersistentCalls(std::vector<PersistentCall>& calls, const CloneMap& clones) {
    for (PersistentCall& call : calls)
        Engine::Detail::Remap(call.target, clones);
}

} // namespace Engine::UI
