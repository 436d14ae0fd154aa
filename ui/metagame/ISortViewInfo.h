#pragma once

namespace Engine {
class Transform;
}

namespace UI::Metagame::Windows::MainWindow {

// An item view that can be ordered on screen by its sort key.
class ISortViewInfo {
public:
    virtual ~ISortViewInfo() = default;
    virtual int GetOrder() const = 0;
    virtual Engine::Transform* GetTransform() const = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
