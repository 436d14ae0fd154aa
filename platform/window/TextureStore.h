#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Result.h"
#include "platform/window/PixelImage.h"
#include "platform/window/PngCodec.h"
#include "platform/window/SdlHandles.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace Engine::Window {

// The SDL textures behind the render layer's textures, for one SDL renderer. A texture's name is the path of
// its image as the content knows it: the byte asset "<name>" (a PNG in a content package or "<name>.png" in
// the content folder, found through Resources' resolver), else "<name>.png" in the fallback folder (the
// generated placeholder art). An image that is missing or does not decode draws as a magenta checker; the
// reason is logged once per name.
class TextureStore {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        // The checker: it covers the whole quad whatever part of the image was asked for.
        bool placeholder = false;
    };

    explicit TextureStore(SDL_Renderer& renderer);

    void SetFallbackFolder(std::filesystem::path folder) { _fallbackFolder = std::move(folder); }

    // A render texture gives the pixels a camera last drew into it (clear until one does).
    Entry Get(const Engine::Render::Texture2D& texture);
    // The SDL texture a camera draws into for this render texture, made on first use; null (logged once) when SDL
    // cannot make one.
    SDL_Texture* Target(const Engine::Render::RenderTexture& texture);
    // For a sprite without a texture: the checker, logged once under `what`.
    Entry Placeholder(const std::string& what);

    // The decoded image of a texture name, looked up as above.
    static Runtime::Result<PixelImage, ImageStatus> LoadImage(const std::string& name,
                                                              const std::filesystem::path& fallbackFolder);

private:
    TextureHandle Upload(const PixelImage& image);
    SDL_Texture* Checker();

    SDL_Renderer& _renderer;
    std::filesystem::path _fallbackFolder;
    std::map<std::string, TextureHandle, std::less<>> _textures;
    // Names whose image failed: drawn with the checker and not retried.
    std::set<std::string, std::less<>> _failed;
    // Sprites without a texture already reported.
    std::set<std::string, std::less<>> _textureless;
    TextureHandle _checker;
    // By render texture; remade when a freed texture's address comes back with another size.
    struct TargetEntry {
        TextureHandle texture;
        int width = 0;
        int height = 0;
    };
    std::map<const Engine::Render::RenderTexture*, TargetEntry> _targets;
    bool _targetFailed = false;
};

} // namespace Engine::Window
