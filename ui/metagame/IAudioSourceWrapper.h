#pragma once

namespace UI::Metagame::Windows::MainWindow {

// A window's opening sound, found on the window's own object. Implemented by the sound presentation's
// AudioSourceWrapper component, which plays its sound after its delay on real time and does nothing while its
// object is inactive.
class IAudioSourceWrapper {
public:
    virtual ~IAudioSourceWrapper() = default;
    virtual void Play() = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
