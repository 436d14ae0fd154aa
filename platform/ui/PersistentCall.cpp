#include "platform/ui/PersistentCall.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Json.h"

#include <utility>

namespace Engine::UI {

std::vector<PersistentMethods::Entry>& PersistentMethods::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

bool ReadPersistentCalls(const Runtime::Json& in, std::vector<PersistentCall>& calls, std::string& error) {
    std::vector<PersistentCall> read;
    if (!Runtime::ReadValue(in, read, error))
        return false;
    calls = std::move(read);
    return true;
}

void WritePersistentCalls(Runtime::Json& out, const std::vector<PersistentCall>& calls) {
    Runtime::WriteValue(out, calls);
}

void RemapPersistentCalls(std::vector<PersistentCall>& calls, const CloneMap& clones) {
    for (PersistentCall& call : calls)
        Engine::Detail::Remap(call.target, clones);
}

} // namespace Engine::UI
