#pragma once

#include <string>

namespace Sound {

// The level's ambience as the mission controller starts it. Implemented by the battle presentation's
// EnvironmentSoundManager component.
class IEnvironmentSoundManager {
public:
    virtual ~IEnvironmentSoundManager() = default;
    // Starts the ambience of the sound model of that name from the default package.
    virtual void PlayEnvirementSoundModel(const std::string& envSoundModelName) = 0;
};

} // namespace Sound
