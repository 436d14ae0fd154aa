#pragma once

namespace UI {

// The nested pause of the game clock through the engine's time scale. The first pause saves the time scale and sets
// it to 0; the scale comes back when the last pause in force is released. Extra releases are ignored.
//
// Each pause belongs to the scene that was active when it was taken. When that scene is unloaded its pauses are
// released with it, so a pause left behind by a mission (a result window, a resurrect offer) never freezes the scene
// that comes next. Pauses taken while the persistent scene is active are never released that way.
class GamePause {
public:
    static void EnablePause(bool enable);

    // Pauses in force.
    static int refCount();
};

} // namespace UI
