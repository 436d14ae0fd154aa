/*
 * Reads, writes and copies dropdown options held by unique_ptr, always producing plain OptionData.
 */
#include "platform/ui/OptionData.h"

#include "platform/render/SpriteJson.h"
#include "platform/runtime/Json.h"

namespace Engine::UI {

bool ReadJsonValue(const Runtime::Json& in, std::unique_ptr<OptionData>& option, std::string& error) {
    // Filled separately, so a failed read leaves `option` as it was.
    auto read = std::make_unique<OptionData>();
    if (!Runtime::ReadValue(in, *read, error))
        return false;
    option = std::move(read);
    return true;
}

void WriteJsonValue(Runtime::Json& out, const std::unique_ptr<OptionData>& option) {
    // A null option is written as a default one, so it reads back as an object, not null.
    Runtime::WriteValue(out, option ? *option : OptionData());
}

void CopyFieldValue(std::vector<std::unique_ptr<OptionData>>& to,
                    const std::vector<std::unique_ptr<OptionData>>& from) {
    to.clear();
    for (const std::unique_ptr<OptionData>& option : from)
        to.push_back(std::make_unique<OptionData>(option->text, option->image));
}

} // namespace Engine::UI
