#pragma once

namespace UI {

// Something that covers the map while it is visible (the tutorial view among them).
class IVisible {
public:
    virtual ~IVisible() = default;
    virtual bool IsVisible() const = 0;
};

} // namespace UI
