#pragma once

namespace UI::Metagame::Windows::MainWindow {

// An effect that a window plays while it shows and stops when it hides. Implemented by the UI effects'
// InWindowEffect component (a blinking highlight and the like); a window finds it on the components under its
// animations root, so an implementation must be a component.
class IInWindowEffect {
public:
    virtual ~IInWindowEffect() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
