/*
 * Turns texture names and render textures into SDL textures, and gives a checker where that fails.
 * Get sends render textures to Target, which keeps one SDL texture per object, and looks up other
 * textures by name: first among the uploaded, then among the failed, and only then through
 * LoadImage and Upload. Both outcomes are remembered, so a name is loaded once.
 */
#include "platform/window/TextureStore.h"

#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Log.h"

#include <system_error>
#include <utility>

namespace Engine::Window {

namespace {

constexpr int CheckerSide = 8;
// Packed with red in the highest byte and alpha in the lowest; Checker takes them apart in that
// order.
constexpr std::uint32_t Magenta = 0xff00ffff;
constexpr std::uint32_t Black = 0x000000ff;

} // namespace

TextureStore::TextureStore(SDL_Renderer& renderer)
    : _renderer(renderer) {}

// A byte asset that exists but does not decode ends the search with its error; the fallback folder
// is tried only when no such asset is found.
Runtime::Result<PixelImage, ImageStatus> TextureStore::LoadImage(const std::string& name,
                                                                 const std::filesystem::path& fallbackFolder) {
    std::string error;
    Engine::Object* asset = Engine::Resources::Resolve({"", name}, Engine::AssetTypeOf<Engine::TextAsset>(), error);
    if (auto* bytes = dynamic_cast<Engine::TextAsset*>(asset)) {
        auto decoded = PngCodec::Decode(bytes->bytes());
        if (!decoded.Ok())
            return {decoded.code(), "'" + name + "': " + decoded.message()};
        return decoded;
    }
    if (!fallbackFolder.empty()) {
        const std::filesystem::path file = fallbackFolder / (name + ".png");
        // With an error code the check does not throw, and a path that cannot be examined counts
        // as no file.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored))
            return PngCodec::Read(file);
    }
    return {ImageStatus::Broken, "'" + name + "': no image (" + error + ")"};
}

// Textures with equal names share one upload. Render textures branch off first because they are
// told apart by address, not by name.
TextureStore::Entry TextureStore::Get(const Engine::Render::Texture2D& texture) {
    if (const auto* target = dynamic_cast<const Engine::Render::RenderTexture*>(&texture)) {
        if (SDL_Texture* drawn = Target(*target))
            return {drawn, false};
        return {Checker(), true};
    }
    const std::string& name = texture.name();
    if (auto found = _textures.find(name); found != _textures.end())
        return {found->second.get(), false};
    if (_failed.contains(name))
        return {Checker(), true};
    auto image = LoadImage(name, _fallbackFolder);
    TextureHandle uploaded;
    if (image.Ok()) {
        uploaded = Upload(image.value());
        if (!uploaded)
            Runtime::Log::Error("texture " + name + ": cannot be uploaded (" + SDL_GetError() +
                                "); drawing a placeholder");
    } else {
        Runtime::Log::Error("texture " + image.message() + "; drawing a placeholder");
    }
    if (!uploaded) {
        _failed.insert(name);
        return {Checker(), true};
    }
    // Taken before the move, which leaves the handle empty.
    SDL_Texture* raw = uploaded.get();
    _textures.emplace(name, std::move(uploaded));
    return {raw, false};
}

// A size change replaces the texture and loses its picture, so callers should ask again each time
// and not keep the pointer. A failed creation is tried again on the next call, but one flag covers
// the logging for all render textures.
SDL_Texture* TextureStore::Target(const Engine::Render::RenderTexture& texture) {
    TargetEntry& entry = _targets[&texture];
    if (entry.texture && entry.width == texture.width() && entry.height == texture.height())
        return entry.texture.get();
    entry.texture.reset(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, texture.width(),
                                          texture.height()));
    entry.width = texture.width();
    entry.height = texture.height();
    if (!entry.texture) {
        if (!std::exchange(_targetFailed, true))
            Runtime::Log::Error("render texture " + texture.name() + ": no drawing target (" + SDL_GetError() + ")");
        return nullptr;
    }
    // Clear until a camera draws into it.
    SDL_Texture* previous = SDL_GetRenderTarget(&_renderer);
    // SDL leaves a new target's pixels undefined. The previous target is put back because this can
    // run in the middle of a frame.
    if (SDL_SetRenderTarget(&_renderer, entry.texture.get()) == 0) {
        SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, 0);
        SDL_RenderClear(&_renderer);
        SDL_SetRenderTarget(&_renderer, previous);
    }
    return entry.texture.get();
}

TextureStore::Entry TextureStore::Placeholder(const std::string& what) {
    if (_textureless.insert(what).second)
        Runtime::Log::Error("sprite '" + what + "' has no texture; drawing a placeholder");
    return {Checker(), true};
}

// Gives null on failure, with the reason left in SDL_GetError for the caller to log.
TextureHandle TextureStore::Upload(const PixelImage& image) {
    TextureHandle texture(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    if (!texture)
        return nullptr;
    // The pitch is in bytes, four per pixel: a row of 100 pixels takes 400.
    if (SDL_UpdateTexture(texture.get(), nullptr, image.rgba.data(), image.width * 4) != 0)
        return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

// Made on first use and then shared by all placeholders. Nothing is left to stand in for it, so
// failing here throws.
SDL_Texture* TextureStore::Checker() {
    if (!_checker) {
        PixelImage checker(CheckerSide, CheckerSide);
        for (int y = 0; y < CheckerSide; ++y)
            for (int x = 0; x < CheckerSide; ++x) {
                // Halving the coordinates makes squares of 2 x 2 pixels: (0,0) gives 0, magenta;
                // (2,0) gives 1, black; (2,2) gives 2, magenta again.
                const std::uint32_t color = ((x / 2 + y / 2) % 2 == 0) ? Magenta : Black;
                std::uint8_t* p = checker.at(x, y);
                p[0] = static_cast<std::uint8_t>(color >> 24);
                p[1] = static_cast<std::uint8_t>(color >> 16);
                p[2] = static_cast<std::uint8_t>(color >> 8);
                p[3] = static_cast<std::uint8_t>(color);
            }
        _checker = Upload(checker);
        if (!_checker)
            throw std::runtime_error(std::string("TextureStore: the renderer refuses even an 8 x 8 texture: ") +
                                     SDL_GetError());
    }
    return _checker.get();
}

} // namespace Engine::Window
