/*
 * Builds what the sound tests share: models with clips of a known length, and a world holding a
 * sound player ready to use. SoundWorld sets up the template source and the mixer groups first and
 * then hands both to the player, so a test that derives from it can ask for sounds at once.
 */
#pragma once

#include "core/adapters/SoundModel.h"
#include "game/presentation/Registration.h"
#include "game/presentation/SoundManagerComponent.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace Sound::Testing {

// A model of `clips` clips of `seconds` each, of one kind.
inline std::shared_ptr<SoundModel> Model(int clips, double seconds = 1.0, SoundType type = SoundType::Battle) {
    auto model = std::make_shared<SoundModel>();
    // Zero clips leave the list empty, which the tests use as a model with nothing to play.
    for (int i = 0; i < clips; ++i)
        model->AudioClips.push_back(std::make_shared<Engine::Audio::AudioClip>(
            Engine::Audio::AudioClip::WithLength("clip" + std::to_string(i), seconds)));
    model->SoundType = type;
    return model;
}

// A live sound player with a template source and the mixer of the four kinds.
struct SoundWorld {
    SoundWorld() {
        Game::Presentation::RegisterTypes();
        auto* protoObject = Engine::SceneObject::Create("Proto");
        proto = protoObject->AddComponent<Engine::Audio::AudioSource>();
        proto->SetPlayOnAwake(false);
        proto->SetPitch(1.0f);
        // The models do not set the rolloff, so finding Linear on a pooled source shows that it
        // was cloned from this template.
        proto->SetRolloffMode(Engine::Audio::AudioRolloffMode::Linear);
        // The tests expect each SoundType to be routed to the group of the same name.
        for (const char* name : {"Environment", "UI", "Battle", "Music"})
            mixer->AddGroup(name);
        auto* object = Engine::SceneObject::Create("Sounds");
        sounds = object->AddComponent<SoundManagerComponent>();
        sounds->SetProtoAudioSource(proto);
        sounds->SetAudioMixer(mixer);
    }

    // Declared first, so the world and then the mixer exist before the constructor body uses them.
    Halvo::Testing::TestWorld world;
    std::shared_ptr<Engine::Audio::AudioMixer> mixer = std::make_shared<Engine::Audio::AudioMixer>("Main");
    Engine::Audio::AudioSource* proto = nullptr;
    SoundManagerComponent* sounds = nullptr;
};

} // namespace Sound::Testing
