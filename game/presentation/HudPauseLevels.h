#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace UI {

// The levels of the process-wide game pause that the HUD facade took, by what took them. A level is given back
// only by what took it, so a second close, or the facade's end, never releases a level another window holds.
class HudPauseLevels {
public:
    enum class Holder : std::size_t { ResurrectWindow, MissionFinishWindow, StoryDialog, BombAiming, Pause, Count };

    HudPauseLevels() = default;
    HudPauseLevels(const HudPauseLevels&) = delete;
    HudPauseLevels& operator=(const HudPauseLevels&) = delete;

    // One level in for that holder.
    void Enter(Holder holder);
    // One level out when that holder has one; otherwise nothing.
    void Leave(Holder holder);
    // Every level still held goes back.
    void LeaveAll();
    std::int32_t Held(Holder holder) const { return _levels[static_cast<std::size_t>(holder)]; }

private:
    std::array<std::int32_t, static_cast<std::size_t>(Holder::Count)> _levels{};
};

} // namespace UI
