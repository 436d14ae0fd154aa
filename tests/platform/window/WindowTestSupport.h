#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PngCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Halvo::Testing {

// The Screen's size as it was, restored on destruction (the window sets it to its logical size).
class ScreenSizeScope {
public:
    ScreenSizeScope()
        : _width(Engine::Screen::width())
        , _height(Engine::Screen::height()) {}
    ~ScreenSizeScope() { Engine::Screen::SetSize(_width, _height); }

private:
    int _width;
    int _height;
};

// An off-screen window of that size; fails the test when SDL cannot make one.
inline std::unique_ptr<Engine::Window::GameWindow> OffscreenWindow(int width, int height) {
    Engine::Window::WindowOptions options;
    options.width = width;
    options.height = height;
    auto window = Engine::Window::GameWindow::OpenOffscreen(options);
    if (!window.Ok())
        ADD_FAILURE() << window.message();
    return window.Ok() ? std::move(window).value() : nullptr;
}

// A PNG of one colour per quadrant (rows from the top: top-left, top-right, bottom-left, bottom-right),
// `side` pixels square.
inline Engine::Window::PixelImage Quadrants(int side, std::uint32_t topLeft, std::uint32_t topRight,
                                            std::uint32_t bottomLeft, std::uint32_t bottomRight) {
    Engine::Window::PixelImage image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool right = x >= side / 2, bottom = y >= side / 2;
            const std::uint32_t c = bottom ? (right ? bottomRight : bottomLeft) : (right ? topRight : topLeft);
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(c >> 24);
            p[1] = static_cast<std::uint8_t>(c >> 16);
            p[2] = static_cast<std::uint8_t>(c >> 8);
            p[3] = static_cast<std::uint8_t>(c);
        }
    return image;
}

// Writes `image` as "<content>/<name>.png".
inline void WriteContentPng(const std::string& name, const Engine::Window::PixelImage& image) {
    const auto file = Engine::Application::contentPath() / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    auto written = Engine::Window::PngCodec::Write(image, file);
    ASSERT_TRUE(written.Ok()) << written.message();
}

} // namespace Halvo::Testing
