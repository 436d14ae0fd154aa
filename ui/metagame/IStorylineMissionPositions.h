#pragma once

#include "platform/engine/Vector.h"

namespace UI::Metagame {

// World positions of the storyline view's buttons, (0, 0, 0) when there is no such button. Implemented by the
// map's StorylineUIController.
class IStorylineMissionPositions {
public:
    virtual ~IStorylineMissionPositions() = default;
    virtual Engine::Vector3 GetCurrentMissionPosition() const = 0;
    virtual Engine::Vector3 GetFirstMissionPosition() const = 0;
    virtual Engine::Vector3 GetMissionPosition(int index) const = 0;
    virtual Engine::Vector3 GetLibraryPosition() const = 0;
};

} // namespace UI::Metagame
