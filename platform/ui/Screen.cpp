/*
 * Holds one screen size for the whole process, 1920 by 1080 until SetSize replaces it.
 */
#include "platform/ui/Screen.h"

#include <stdexcept>

namespace UI {

namespace {
int screenWidth = 1920;
int screenHeight = 1080;
} // namespace

int Screen::width() {
    return screenWidth;
}

int Screen::height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    // Checked before either is stored, so a refused call changes nothing.
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Screen::SetSize: the size must be positive");
    screenWidth = width;
    screenHeight = height;
}

} // namespace UI
