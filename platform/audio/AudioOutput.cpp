/*
 * Keeps an SDL2_mixer device in step with the audio sources by comparing states, so the sources
 * need not know of the device. Each Sync compares a source's play counters with those stored in
 * its Voice, starts or halts channels to match, then sets volume and pause. A channel can pass to
 * another source once its sound ends, so a stored channel number is trusted only after Owns
 * confirms it against _owners.
 */
#include "platform/audio/AudioOutput.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/runtime/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 64;
constexpr int ChunkFrames = 1024;

// What a clip's sound file decoded to; a null chunk marks a file that does not decode.
struct Decoded {
    Mix_Chunk* chunk = nullptr;
    // Runs when the last holder of the decoded data lets go; SDL2_mixer stops any channel still
    // playing the chunk before freeing it.
    ~Decoded() {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
};

// Decodes on first use and keeps the result on the clip, a failure included, so a bad file is
// tried and logged once until SetData drops it.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
    if (clip.data().empty())
        return nullptr;
    if (!clip.decoded()) {
        auto decoded = std::make_shared<Decoded>();
        SDL_RWops* reader = SDL_RWFromConstMem(clip.data().data(), static_cast<int>(clip.data().size()));
        // The 1 makes SDL2_mixer close the reader, whether or not the file decodes.
        decoded->chunk = reader ? Mix_LoadWAV_RW(reader, 1) : nullptr;
        if (!decoded->chunk)
            Runtime::Log::Error("audio clip '" + clip.name() + "': its sound file does not decode (" + Mix_GetError() +
                                "); it plays silently");
        clip.SetDecoded(decoded);
    }
    // The clip stores this as void, so the cast relies on nothing else putting another type in
    // SetDecoded.
    return static_cast<Decoded*>(clip.decoded().get())->chunk;
}

// Maps 0..1 to SDL2_mixer's 0..128, so 0.5 gives 64.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

Runtime::Result<std::unique_ptr<AudioOutput>, AudioOutputStatus> AudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return {AudioOutputStatus::NoDevice, std::string("SDL audio cannot start: ") + SDL_GetError()};
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, ChunkFrames) != 0) {
        std::string reason = std::string("no audio device: ") + Mix_GetError();
        // No AudioOutput exists yet whose destructor would undo the SDL start, so it is undone
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {AudioOutputStatus::NoDevice, std::move(reason)};
    }
    Mix_AllocateChannels(Channels);
    std::unique_ptr<AudioOutput> output(new AudioOutput());
    // 0 marks a channel nobody owns, as it does in Halt, so it can't serve as a source's instance
    // id.
    output->_owners.assign(Channels, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    Runtime::Log::Info(std::string("audio: SDL audio driver '") + (driver ? driver : "?") + "'");
    return output;
}

AudioOutput::~AudioOutput() {
    // Undoes Open in reverse: the channels, then the device, then SDL's audio.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::AttachToPlayerLoop() {
    _frameHook = Engine::PlayerLoop::hooks().onLateUpdate.Connect([this] { Sync(); });
}

int AudioOutput::playingVoices() const {
    int playing = 0;
    for (int channel = 0; channel < static_cast<int>(_owners.size()); ++channel)
        if (Mix_Playing(channel) && !Mix_Paused(channel))
            ++playing;
    return playing;
}

// The range test also turns away -1, which stands for no channel.
bool AudioOutput::Owns(int channel, int id) const {
    return channel >= 0 && channel < static_cast<int>(_owners.size()) && _owners[channel] == id;
}

void AudioOutput::Halt(int channel, int id) {
    if (Owns(channel, id)) {
        Mix_HaltChannel(channel);
        _owners[channel] = 0;
    }
}

int AudioOutput::Start(void* chunk, bool loop, int id) {
    // Takes the first free channel; the last argument is -1 to loop forever and 0 to play once.
    // With all 64 busy it returns -1, and that sound is dropped, not retried.
    const int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
    if (channel >= 0 && channel < static_cast<int>(_owners.size()))
        _owners[channel] = id;
    return channel;
}

void AudioOutput::Sync() {
    const bool focused = Engine::Application::isFocused();
    _seen.clear();
    for (AudioSource* source : AudioSource::all()) {
        const int id = source->GetInstanceID();
        auto found = _voices.find(id);
        const bool wantsClip = source->clipPlaying() && source->clip();
        // A changed count means the clip was started again, so it restarts even while its earlier
        // run is still sounding.
        const bool newClip = wantsClip && (found == _voices.end() || found->second.playCount != source->playCount());
        const bool newShots =
            found == _voices.end() ? !source->oneShots().empty() : found->second.oneShotCount != source->oneShotCount();
        if (found == _voices.end() && !newClip && !newShots)
            continue;
        _seen.insert(id);
        Voice& voice = _voices[id];

        if (newClip) {
            Halt(voice.clipChannel, id);
            voice.clipChannel = -1;
            if (Mix_Chunk* chunk = ChunkOf(*source->clip()))
                voice.clipChannel = Start(chunk, source->loop(), id);
            voice.playCount = source->playCount();
        } else if (!wantsClip) {
            Halt(voice.clipChannel, id);
            voice.clipChannel = -1;
        }

        const auto& shots = source->oneShots();
        if (shots.empty()) {
            for (const Voice::Shot& shot : voice.oneShots)
                Halt(shot.channel, id);
            voice.oneShots.clear();
        } else if (newShots) {
            // New shots are taken from the end of the list. With 5 counted before, 7 now and 3
            // listed, the last 2 start. A new Voice counts from 0, so the list's size caps the
            // number.
            const std::uint64_t started = source->oneShotCount() - voice.oneShotCount;
            const std::size_t count = std::min<std::size_t>(shots.size(), static_cast<std::size_t>(started));
            for (std::size_t i = shots.size() - count; i < shots.size(); ++i)
                if (Mix_Chunk* chunk = ChunkOf(*shots[i].clip))
                    voice.oneShots.push_back({Start(chunk, false, id), shots[i].volumeScale});
        }
        // Stored even when nothing started, so shots that came and went between two passes aren't
        // counted as new later.
        voice.oneShotCount = source->oneShotCount();

        const auto& group = source->outputAudioMixerGroup();
        // Source, listener and group at 0.5 each give 0.125, which is 16 on the device.
        const float volume =
            source->mute() ? 0.0f : source->volume() * AudioListener::volume() * (group ? group->gain() : 1.0f);
        const bool paused =
            source->isPaused() || (AudioListener::pause() && !source->ignoreListenerPause()) || !focused;
        // Runs after the starts above, so a sound begun in this pass gets its volume and pause
        // state in the same pass.
        auto apply = [&](int channel, float scale) {
            if (!Owns(channel, id))
                return;
            Mix_Volume(channel, MixVolume(volume * scale));
            if (paused && !Mix_Paused(channel))
                Mix_Pause(channel);
            else if (!paused && Mix_Paused(channel))
                Mix_Resume(channel);
        };
        apply(voice.clipChannel, 1.0f);
        // Drops shots that got no channel or whose channel went to another source. A finished shot
        // whose channel nobody took still counts as owned, and stays until the source's list is
        // empty.
        std::erase_if(voice.oneShots, [&](const Voice::Shot& shot) { return !Owns(shot.channel, id); });
        for (const Voice::Shot& shot : voice.oneShots)
            apply(shot.channel, shot.scale);
        // A finished clip keeps its voice while the source still counts it as playing, so it is not started
        // again; with nothing left the voice goes.
        if (!wantsClip && voice.oneShots.empty())
            _seen.erase(id);
    }
    // Voices of sources that are gone, and those with nothing left on the device.
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& voice = it->second;
        const int id = it->first;
        if (!_seen.contains(id)) {
            // The halts come before the erase, because voice refers into the entry being removed.
            Halt(voice.clipChannel, id);
            for (const Voice::Shot& shot : voice.oneShots)
                Halt(shot.channel, id);
            it = _voices.erase(it);
            continue;
        }
        ++it;
    }
}

} // namespace Engine::Audio
