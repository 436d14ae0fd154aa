#pragma once

namespace Engine {
class Component;
}

namespace UI::Metagame {

// What the UI controller asks of the map's chest fly effect one frame after it starts. Implemented by the map
// view's ChestFlyEffect component, which takes the map view's camera scroller it is armed with (none leaves it
// doing nothing).
class IChestFlyEffect {
public:
    virtual ~IChestFlyEffect() = default;
    virtual void Init(Engine::Component* cameraScroller) = 0;
};

} // namespace UI::Metagame
