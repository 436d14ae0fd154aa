#pragma once

#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {

// One option of a dropdown: a text and an image. Game code derives its own options to carry more.
class OptionData {
public:
    explicit OptionData(std::string text = {}, SpriteRef image = {})
        : text(std::move(text))
        , image(std::move(image)) {}
    virtual ~OptionData() = default;

    std::string text;
    SpriteRef image;

    // Read where the sprite's file form is known (platform/render/SpriteJson.h).
    HALVO_FIELDS(OptionData, HALVO_FIELD(text, "text"), HALVO_FIELD(image, "image"))
};

// A dropdown's options in files: {"text": "Alesha", "image": <sprite>}; an option read from a file is a plain
// OptionData.
bool ReadJsonValue(const Runtime::Json& in, std::unique_ptr<OptionData>& option, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::unique_ptr<OptionData>& option);
// Instantiate copies each option's text and image into a plain OptionData.
void CopyFieldValue(std::vector<std::unique_ptr<OptionData>>& to, const std::vector<std::unique_ptr<OptionData>>& from);

} // namespace Engine::UI
