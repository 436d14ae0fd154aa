#pragma once

#include "data/views/BaseRefreshInfo.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace UI::Utils {

class BaseSlotWrapper;

// A pooled view of a recycling list, implemented by the windows' slot components.
class IFastSlot {
public:
    virtual ~IFastSlot() = default;

    // The list's shared record; implementations ignore a record of another kind or none.
    virtual void Init(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) = 0;
    virtual void Reset() = 0;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    virtual Engine::SceneObject* GetSceneObject() = 0;
    virtual void Refresh(BaseSlotWrapper& baseSlotWrapper) = 0;
};

} // namespace UI::Utils
