#pragma once

#include "core/adapters/SoundManager.h"
#include "platform/engine/Component.h"

#include <vector>

namespace Halvo::Testing {

// The scene's sound manager, recording each model it was asked to play; it hands out no sources.
class SoundManagerDouble : public Engine::Component, public ::Sound::SoundManager {
public:
    SoundManagerDouble() { SetInstance(this); }
    Engine::Audio::AudioSource* PlaySound(Engine::Vector3, const ::Sound::SoundModel* soundModel, bool) override {
        played.push_back(soundModel);
        return nullptr;
    }
    void Release(Engine::Audio::AudioSource*) override {}

    std::vector<const ::Sound::SoundModel*> played;
};

} // namespace Halvo::Testing
