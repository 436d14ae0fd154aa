#pragma once

#include "platform/engine/Signal.h"
#include "platform/runtime/Result.h"
#include "platform/runtime/VoidType.h"
#include "platform/window/CanvasPainter.h"
#include "platform/window/HeroKeyboard.h"
#include "platform/window/PixelImage.h"
#include "platform/window/PngCodec.h"
#include "platform/window/PointerInput.h"
#include "platform/window/SdlHandles.h"
#include "platform/window/TextPainter.h"
#include "platform/window/TextureStore.h"
#include "platform/window/WorldPainter.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Window {

enum class WindowStatus { Ok, NoDisplay, Failed };

struct WindowOptions {
    std::string title = "Halvo";
    // Of the window, or of the off-screen surface.
    int width = 960;
    int height = 540;
    // Where TextureStore looks for images the content does not have (the generated placeholder art).
    std::filesystem::path fallbackImages;
};

// What the player sees and touches: a desktop window over SDL2, or an off-screen software surface of the same
// behaviour for headless screenshots and tests. Each frame it draws the world through the cameras and the
// canvases over it, at the logical size (the first active ScaleWithScreenSize canvas scaler's reference
// resolution, else the Screen's size), letter-boxed into the window. The Screen takes that size, so cameras and
// canvases lay out in it.
//
// Frame thread only. Attached to the player loop it draws after every frame's late pass and then reads the
// window's events: pointer events go to the UI at once, the touches and keys count for the frame that follows.
class GameWindow {
public:
    // A window; NoDisplay when no display is set (DISPLAY, WAYLAND_DISPLAY) or SDL's video cannot start.
    static Runtime::Result<std::unique_ptr<GameWindow>, WindowStatus> Open(const WindowOptions& options);
    // An off-screen surface drawn by SDL's software renderer; needs no display.
    static Runtime::Result<std::unique_ptr<GameWindow>, WindowStatus> OpenOffscreen(const WindowOptions& options);
    // Whether the environment names a display.
    static bool DisplayNamed();

    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool offscreen() const { return !_window; }

    // Draws and then pumps events after each frame's late pass, until this window goes.
    void AttachToPlayerLoop();
    // Puts the logical size on the Screen.
    void SyncScreen();
    void Draw();
    // Reads the pending SDL events (none off-screen) through Dispatch.
    void PumpEvents();
    // One event, as PumpEvents hands it on: closing, focus, keys, pointers.
    void Dispatch(const SDL_Event& event);

    // The window was closed (or the process asked to quit).
    bool closeRequested() const { return _closeRequested; }
    // The global shader texture that lit sprites read, added over the world (see WorldPainter).
    void SetLightMapName(std::string name) { _world.SetLightMapName(std::move(name)); }
    // A window's frame is gone once shown: keep a copy of each for Capture (off-screen there is no need).
    void KeepFrames(bool keep) { _keepFrames = keep; }
    // The pixels of the last drawn frame, the whole window or surface, letter-box bars included (empty for a
    // window that keeps no frames).
    PixelImage Capture() const;
    Runtime::Result<Runtime::VoidType, ImageStatus> WriteScreenshot(const std::filesystem::path& file) const;

    HeroKeyboard& keyboard() { return _keyboard; }
    PointerInput& pointer() { return _pointer; }
    TextureStore& textures() { return *_textures; }
    // Width and height in points that the frame is drawn at.
    Engine::Vector2 logicalSize() const;

private:
    struct Session;

    PixelImage ReadPixels() const;

    GameWindow() = default;
    static Runtime::Result<std::unique_ptr<GameWindow>, WindowStatus> Finish(std::unique_ptr<GameWindow> window,
                                                                             const WindowOptions& options);

    std::unique_ptr<Session> _session;
    WindowHandle _window;
    SurfaceHandle _surface;
    RendererHandle _renderer;
    std::unique_ptr<TextureStore> _textures;
    std::unique_ptr<TextPainter> _text;
    std::unique_ptr<CanvasPainter> _canvas;
    WorldPainter _world;
    HeroKeyboard _keyboard;
    PointerInput _pointer;
    PixelImage _frame;
    bool _keepFrames = false;
    bool _closeRequested = false;
    Engine::Subscription _frameHook;
};

} // namespace Engine::Window
