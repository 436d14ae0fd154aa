#pragma once

namespace Engine {

// Size of the screen in pixels; headless, so set by the host or a test. 1920 x 1080 until set.
class Screen {
public:
    static int width();
    static int height();
    // Throws unless both are positive.
    static void SetSize(int width, int height);

    // Seconds of inactivity before the device dims the screen; NeverSleep keeps it on, SystemSetting leaves it to
    // the device (the start).
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);
};

} // namespace Engine
