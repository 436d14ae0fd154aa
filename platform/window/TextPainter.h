#pragma once

#include "platform/window/Painter.h"
#include "platform/window/SdlHandles.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Engine::UI {
class Text;
}

namespace Engine::Window {

// Draws UI texts with SDL_ttf in one font (DejaVu Sans at its Debian path). The rich-text runs of a label are
// laid out left to right, lines broken at '\n' and, for a wrapping label, at the words that would leave its rect
// (TextLayout), aligned in the label's rect; an inline sprite keeps a
// square space of its size. Rendered runs are kept while they are drawn each frame and dropped at EndFrame
// once a frame passes without them. Without the font, texts are not drawn (logged once).
class TextPainter {
public:
    static constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextPainter(SDL_Renderer& renderer);

    void Draw(Painter& painter, const Engine::UI::Text& text, float alpha);
    void EndFrame();

private:
    struct Rendered {
        TextureHandle texture;
        int width = 0;
        int height = 0;
        bool used = true;
    };
    // Text and pixel size; rendered white, tinted when drawn.
    using Key = std::pair<std::string, int>;

    TTF_Font* Font(int pixelSize);
    const Rendered* Render(const std::string& text, int pixelSize);

    SDL_Renderer& _renderer;
    std::map<int, FontHandle> _fonts;
    std::map<Key, Rendered> _rendered;
    bool _fontMissing = false;
};

} // namespace Engine::Window
