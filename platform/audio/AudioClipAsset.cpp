/*
 * Turns the values of a clip asset into one shared AudioClip and attaches the bytes of its sound
 * file. The clip is made before the file is looked up, in the content and then in the fallback
 * folder, so a missing file costs the sound but not the length. The folder is process-wide and
 * read while a clip is built, so it must be set before the first clip() that needs it.
 */
#include "platform/audio/AudioClipAsset.h"

#include "platform/engine/Resources.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Log.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine::Audio {

namespace {
std::filesystem::path& FallbackFolder() {
    static std::filesystem::path folder;
    return folder;
}
} // namespace

void AudioClipAsset::SetFallbackFolder(std::filesystem::path folder) {
    FallbackFolder() = std::move(folder);
}

const std::filesystem::path& AudioClipAsset::fallbackFolder() {
    return FallbackFolder();
}

const std::shared_ptr<AudioClip>& AudioClipAsset::clip() {
    if (_clip)
        return _clip;
    // Kept as a double so the range is checked before the cast to int; 1.5 s at 44100 Hz gives
    // 66150.
    const double samples = std::round(_length * _frequency);
    if (samples >= 1.0 && samples <= 2147483647.0 && _channels > 0 && _frequency > 0) {
        _clip = std::make_shared<AudioClip>(name(), static_cast<int>(samples), _channels, _frequency);
        if (!_file.empty())
            LoadFile(*_clip);
    }
    return _clip;
}

void AudioClipAsset::LoadFile(AudioClip& clip) const {
    std::string error;
    Engine::Object* found = Engine::Resources::Resolve({"", _file}, Engine::AssetTypeOf<Engine::TextAsset>(), error);
    if (auto* text = dynamic_cast<Engine::TextAsset*>(found)) {
        clip.SetData(text->bytes());
        return;
    }
    if (!FallbackFolder().empty()) {
        const std::filesystem::path file = FallbackFolder() / (_file + ".wav");
        // Takes the error instead of letting is_regular_file throw. The check is there because
        // some platforms open a directory as a stream.
        std::error_code ignored;
        if (std::ifstream in{file, std::ios::binary}; in && std::filesystem::is_regular_file(file, ignored)) {
            clip.SetData(Runtime::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            return;
        }
    }
    Runtime::Log::Error("audio clip '" + name() + "': no sound file '" + _file + "' (" + error +
                        "); it plays silently");
}

} // namespace Engine::Audio
