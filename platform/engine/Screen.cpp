/*
 * Keeps the screen size and sleep timeout in file-level variables, shared by every reader.
 */
#include "platform/engine/Screen.h"

#include <stdexcept>

namespace Engine {

namespace {
int gWidth = 1920;
int gHeight = 1080;
int gSleepTimeout = Screen::SystemSetting;
} // namespace

int Screen::width() {
    return gWidth;
}

int Screen::height() {
    return gHeight;
}

void Screen::SetSize(int width, int height) {
    // Both values are checked before either is stored, so a throw leaves the old size whole.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Screen::SetSize: width and height must be positive pixels");
    gWidth = width;
    gHeight = height;
}

int Screen::sleepTimeout() {
    return gSleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    gSleepTimeout = seconds;
}

} // namespace Engine
