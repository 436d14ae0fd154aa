#pragma once

namespace Engine {

// Size of the screen in pixels; headless, so set by the host or a test. 1920 x 1080 until set.
class Screen {
public:
    static int width();
    static int height();
    // Throws unless both are positive.
    static void SetSize(int width, int height);
};

} // namespace Engine
