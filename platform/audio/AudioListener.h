#pragma once

#include "platform/engine/Component.h"

namespace Engine::Audio {

// Where the game hears from (one per scene, usually under the main camera), and the global volume and pause
// of every source. The volume and pause are process-wide, as the sources read them without a listener.
class AudioListener : public Engine::Component {
public:
    // 0..1 (clamped); 1 at first.
    static float volume();
    static void SetVolume(float volume);
    // While paused, sources do not advance (unless they ignore the listener's pause).
    static bool pause();
    static void SetPause(bool paused);
};

} // namespace Engine::Audio
