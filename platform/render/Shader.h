#pragma once

#include "platform/render/Texture2D.h"

#include <memory>
#include <string_view>

namespace Engine::Render {

// Values every shader can read by name, set for the whole process (materials name their shader by text, so this
// holds only the global properties). Headless a test reads them back; the window draws with them.
class Shader {
public:
    // Null clears the name.
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    // Null when none is set under the name.
    static std::shared_ptr<Texture2D> GetGlobalTexture(std::string_view name);
};

} // namespace Engine::Render
