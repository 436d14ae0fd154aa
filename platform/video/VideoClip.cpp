/*
 * Maps playback time to frame numbers and frame numbers to sprites, and reads and writes
 * references to shared clips. The constructors reject values that would break this arithmetic, so
 * FrameAt and FrameSprite need not check rate or size. Sprites are made one at a time as frames
 * are asked for, then kept.
 */
#include "platform/video/VideoClip.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SharedAssetJson.h"
#include "platform/render/Texture2D.h"
#include "platform/video/VideoClipAsset.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace Engine::Video {

VideoClip::VideoClip(std::string name, double lengthSeconds)
    : _name(std::move(name))
    , _length(lengthSeconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(lengthSeconds > 0.0))
        throw std::invalid_argument("VideoClip: '" + _name + "' needs a positive length");
}

VideoClip::VideoClip(std::string name, std::vector<std::string> frames, double frameRate, int width, int height)
    : _name(std::move(name))
    , _length(0.0)
    , _frameRate(frameRate)
    , _width(width)
    , _height(height)
    , _frames(std::move(frames)) {
    if (_frames.empty() || !(frameRate > 0.0) || width < 1 || height < 1)
        throw std::invalid_argument("VideoClip: '" + _name + "' needs frames, a positive frame rate and size");
    _length = static_cast<double>(_frames.size()) / frameRate;
    // One empty slot per frame; the vector is not resized again, so references returned by
    // FrameSprite stay valid while the clip lives.
    _sprites.resize(_frames.size());
}

std::string VideoClip::FrameName(std::string_view folder, int index) {
    char number[16];
    // Pads to at least three digits: index 7 gives Frame_007, index 1000 gives Frame_1000.
    std::snprintf(number, sizeof number, "Frame_%03d", index);
    return std::string(folder) + "/" + number;
}

int VideoClip::FrameAt(double seconds) const {
    if (_frames.empty())
        return -1;
    // A hair of slack so that a time landing on a frame's start, as a sum of frame steps, shows that frame.
    const double frame = std::floor(seconds * _frameRate + 1e-6);
    if (frame < 0.0)
        return 0;
    // The bound is compared as double before the cast, as converting a value too large for int is
    // undefined. With 24 frames at 8 a second, 1.3 s gives frame 10, and 3.0 s gives 24, clamped
    // to 23.
    return frame >= static_cast<double>(_frames.size()) ? frameCount() - 1 : static_cast<int>(frame);
}

const UI::SpriteRef& VideoClip::FrameSprite(int index) const {
    // Static so that the reference returned for a bad index outlives the call.
    static const UI::SpriteRef none;
    if (index < 0 || index >= frameCount())
        return none;
    UI::SpriteRef& sprite = _sprites[static_cast<std::size_t>(index)];
    if (!sprite) {
        auto texture =
            std::make_shared<Engine::Render::Texture2D>(_frames[static_cast<std::size_t>(index)], _width, _height);
        auto made = Engine::Render::Sprite::Create(
            std::move(texture), {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)});
        made->SetName(_frames[static_cast<std::size_t>(index)]);
        sprite = std::move(made);
    }
    return sprite;
}

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<VideoClip>& value, std::string& error) {
    auto share = [](VideoClipAsset& asset, std::string& reason) {
        reason = "it needs frames with a rate and a size, or a length above 0";
        return asset.clip();
    };
    return Detail::ReadSharedAsset<VideoClipAsset>(in, AssetTypeOf<VideoClipAsset>(), "video clip", share, value,
                                                   error);
}

void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<VideoClip>& value) {
    Detail::WriteSharedAssetReference(out, value.get());
}

} // namespace Engine::Video
