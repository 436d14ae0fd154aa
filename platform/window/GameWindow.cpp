/*
 * Runs the game's output and input through SDL, either in a real window or on an off-screen
 * surface. Open() and OpenOffscreen() make the target and its renderer, and both end in Finish(),
 * which starts the font library and builds the painters. Once attached to the player loop, each
 * late update draws a frame and then pumps events, so input read there follows that frame's
 * drawing. The engine's Screen size serves as the logical size shared by drawing and pointer
 * input, while SDL scales it to the actual output.
 */
#include "platform/window/GameWindow.h"

#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Input.h"
#include "platform/window/KeyInput.h"

#include <cmath>
#include <cstdlib>

namespace Engine::Window {

using Runtime::Result;

// SDL's and SDL_ttf's global start-up, undone when the window goes.
struct GameWindow::Session {
    // Each flag is set only after its start-up succeeded, so a half-opened window undoes just what
    // it started.
    bool video = false;
    bool ttf = false;
    ~Session() {
        if (ttf)
            TTF_Quit();
        if (video)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // SDL is shut down fully only when no subsystem is still in use, which leaves it running
        // for other users in the process.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }
};

bool GameWindow::DisplayNamed() {
    // A variable that is set but empty counts as not set.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

Result<std::unique_ptr<GameWindow>, WindowStatus> GameWindow::Open(const WindowOptions& options) {
    if (!DisplayNamed())
        return {WindowStatus::NoDisplay, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    // Held by a unique_ptr from the start, so each early return below also tears down whatever was
    // already made.
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->_session = std::make_unique<Session>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return {WindowStatus::NoDisplay, std::string("SDL video cannot start: ") + SDL_GetError()};
    window->_session->video = true;
    // SDL falls back to drivers that show nothing when the named display is unreachable; a window there would
    // run unseen until killed. Taken only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // The comparison with the requested name lets a deliberate SDL_VIDEODRIVER=dummy through,
    // while the same driver reached by fallback is reported as NoDisplay.
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested))
        return {WindowStatus::NoDisplay,
                "the display cannot be reached (SDL fell back to its '" + driver + "' driver)"};
    Runtime::Log::Info("window: SDL video driver '" + driver + "'");
    window->_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, SDL_WINDOW_RESIZABLE));
    if (!window->_window)
        return {WindowStatus::Failed, std::string("the window cannot be made: ") + SDL_GetError()};
    // Hardware drawing is tried first; the software renderer is the second chance before giving
    // up.
    window->_renderer.reset(SDL_CreateRenderer(window->_window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!window->_renderer)
        window->_renderer.reset(SDL_CreateRenderer(window->_window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!window->_renderer)
        return {WindowStatus::Failed, std::string("no renderer for the window: ") + SDL_GetError()};
    return Finish(std::move(window), options);
}

Result<std::unique_ptr<GameWindow>, WindowStatus> GameWindow::OpenOffscreen(const WindowOptions& options) {
    // A bad size is a caller's mistake and throws, unlike the failures of SDL itself, which come
    // back as a status.
    if (options.width <= 0 || options.height <= 0)
        throw std::invalid_argument("GameWindow::OpenOffscreen: the surface needs a positive width and height");
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->_session = std::make_unique<Session>();
    // The software renderer draws straight into this surface, so the video subsystem is not
    // started and no display is needed.
    window->_surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!window->_surface)
        return {WindowStatus::Failed, std::string("no off-screen surface: ") + SDL_GetError()};
    window->_renderer.reset(SDL_CreateSoftwareRenderer(window->_surface.get()));
    if (!window->_renderer)
        return {WindowStatus::Failed, std::string("no software renderer: ") + SDL_GetError()};
    return Finish(std::move(window), options);
}

Result<std::unique_ptr<GameWindow>, WindowStatus> GameWindow::Finish(std::unique_ptr<GameWindow> window,
                                                                     const WindowOptions& options) {
    // Text drawing needs SDL_ttf, so it starts before the TextPainter is made. The CanvasPainter
    // in turn keeps a reference to that TextPainter, which fixes the order of the steps below.
    if (TTF_Init() != 0)
        return {WindowStatus::Failed, std::string("SDL_ttf cannot start: ") + TTF_GetError()};
    window->_session->ttf = true;
    window->_textures = std::make_unique<TextureStore>(*window->_renderer);
    window->_textures->SetFallbackFolder(options.fallbackImages);
    window->_text = std::make_unique<TextPainter>(*window->_renderer);
    window->_canvas = std::make_unique<CanvasPainter>(*window->_text);
    // Gives Screen its size before the first frame, since Draw() takes its dimensions from there.
    window->SyncScreen();
    return window;
}

GameWindow::~GameWindow() = default;

void GameWindow::AttachToPlayerLoop() {
    // The callback captures this object's address, so the connection must not outlive the window.
    _frameHook = Engine::PlayerLoop::hooks().onLateUpdate.Connect([this] {
        Draw();
        PumpEvents();
    });
}

Engine::Vector2 GameWindow::logicalSize() const {
    // The first active scaler with a usable reference resolution decides the size. Rounding makes
    // the later casts to int exact. Without such a scaler the current Screen size is returned,
    // which leaves SyncScreen() with nothing to change.
    for (const auto* scaler : Engine::Object::FindObjectsOfType<Engine::UI::CanvasScaler>())
        if (scaler->isActiveAndEnabled() && scaler->uiScaleMode() == Engine::UI::ScaleMode::ScaleWithScreenSize) {
            const Engine::Vector2 size = scaler->referenceResolution();
            if (size.x >= 1.0f && size.y >= 1.0f)
                return {std::round(size.x), std::round(size.y)};
        }
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

void GameWindow::SyncScreen() {
    const Engine::Vector2 size = logicalSize();
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    // Screen is told only about real changes, not once per frame.
    if (width != Engine::Screen::width() || height != Engine::Screen::height())
        Engine::Screen::SetSize(width, height);
}

void GameWindow::Draw() {
    const int width = Engine::Screen::width(), height = Engine::Screen::height();
    SDL_RenderSetLogicalSize(_renderer.get(), width, height);
    // The world's painter fills the logical area first; only the bars around it, where the output is larger, are
    // cleared, which clears the whole target.
    int outputWidth = 0, outputHeight = 0;
    // A failed size query also clears, since bars cannot then be ruled out.
    if (SDL_GetRendererOutputSize(_renderer.get(), &outputWidth, &outputHeight) != 0 || outputWidth != width ||
        outputHeight != height) {
        SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(_renderer.get());
    }
    Painter painter(*_renderer, width, height);
    // The canvases are drawn after the world so that they cover it, and the painter is flushed
    // before the frame is read or presented.
    _world.Draw(painter, *_textures);
    _canvas->Draw(painter, *_textures, CanvasDrawList::Collect());
    painter.Flush();
    _text->EndFrame();
    if (_window) {
        // The copy is taken before presenting, because SDL does not keep the back buffer's
        // contents valid afterwards.
        if (_keepFrames)
            _frame = ReadPixels();
        SDL_RenderPresent(_renderer.get());
    } else {
        // Nothing is presented off-screen, so SDL's queued commands are pushed out to the surface
        // here.
        SDL_RenderFlush(_renderer.get());
    }
}

void GameWindow::PumpEvents() {
    SyncScreen();
    // The pointer's Begin and End enclose the events of one frame and run even off-screen, where
    // no events are polled.
    _pointer.Begin(logicalSize());
    if (_window) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Dispatch(event);
    }
    _pointer.End();
}

void GameWindow::Dispatch(const SDL_Event& event) {
    // Closing only raises a flag here; the window stays open and keeps drawing.
    if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
        _closeRequested = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Key and button releases may go to another window after this, so everything held is let
        // go now; otherwise it would stay pressed.
        _keyboard.ReleaseAll();
        _pointer.CancelAll();
        Engine::UI::Input::ReleaseAllKeys();
        // The audio output pauses while the application has no focus.
        Engine::Application::SetFocused(false);
        Engine::PlayerLoop::SetFocus(false);
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Engine::Application::SetFocused(true);
        Engine::PlayerLoop::SetFocus(true);
        return;
    }
    // The engine's key state sees every key; the hero's keys then steer the hero, the rest reach the pointer.
    KeyInput::Handle(event);
    // The pointer sees an event only when the keyboard did not take it.
    if (!_keyboard.Handle(event))
        _pointer.Handle(event);
}

PixelImage GameWindow::ReadPixels() const {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer.get(), &width, &height) != 0 || width <= 0 || height <= 0)
        return {};
    PixelImage image(width, height);
    // Reads the whole output: the logical viewport would leave the bars out.
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(_renderer.get(), &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(_renderer.get(), 0, 0);
    // The row length is width * 4 because the image is packed at four bytes per pixel, with no
    // padding.
    const int read =
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width * 4);
    // The logical size is put back before the result is checked, so a failed read does not disturb
    // later drawing.
    SDL_RenderSetLogicalSize(_renderer.get(), logicalW, logicalH);
    if (read != 0) {
        Runtime::Log::Error(std::string("the frame cannot be read: ") + SDL_GetError());
        return {};
    }
    // A screen has no alpha: what blending left in the target's alpha channel is not part of the picture.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

PixelImage GameWindow::Capture() const {
    // With a window this is the copy kept by the last Draw(), filled only while _keepFrames is
    // set; off-screen the surface is read on demand.
    return _window ? _frame : ReadPixels();
}

Result<Runtime::VoidType, ImageStatus> GameWindow::WriteScreenshot(const std::filesystem::path& file) const {
    const PixelImage image = Capture();
    // An empty image stands for both a frame that was not kept and a failed read, and no file is
    // written for it.
    if (image.empty())
        return {ImageStatus::WriteFailed, file.string() + ": no frame was drawn to write"};
    return PngCodec::Write(image, file);
}

} // namespace Engine::Window
