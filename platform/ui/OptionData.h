#pragma once

#include "platform/ui/Sprite.h"

#include <string>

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
};

} // namespace Engine::UI
