/*
 * Converts a shared sound description to and from JSON, with JSON null standing for an empty
 * pointer; a description is read into a fresh model, which reaches the caller's value only after
 * the read succeeds.
 */
#include "core/adapters/SoundManager.h"

#include "platform/runtime/Json.h"

namespace Sound {

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const SoundModel>& value, std::string& error) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    auto model = std::make_shared<SoundModel>();
    if (!Runtime::ReadValue(in, *model, error))
        return false;
    value = std::move(model);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<const SoundModel>& value) {
    if (!value) {
        out = nullptr;
        return;
    }
    Runtime::WriteValue(out, *value);
}

} // namespace Sound
