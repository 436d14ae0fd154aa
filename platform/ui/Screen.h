#pragma once

namespace UI {

// The size of the device screen in pixels. The platform layer sets it at start-up and on rotation; tests set
// it to the screen they describe. Root canvases and canvas scalers read it.
class Screen {
public:
    static int width();
    static int height();
    // Throws std::invalid_argument for a size that is not positive.
    static void SetSize(int width, int height);
};

} // namespace UI
