#pragma once

#include <functional>

namespace UI::Effects {

// The UI-particle activator interface: a part that takes callbacks to be told true when its particles should be
// switched on and false when off. Implemented by MoveParticlesToTarget (told around each flight) and by windows
// whose particle effects play only while they are open.
class IParticlesActivator {
public:
    virtual ~IParticlesActivator() = default;
    virtual void RegisterActivator(std::function<void(bool)> activator) = 0;
};

} // namespace UI::Effects
