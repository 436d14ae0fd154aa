// A scene file of the map with the calls it binds to UI events (persistent calls): the scene built with the map's
// components, then every bound event raised, as a player's taps and drags raise them.
#include "fuzz/FuzzSupport.h"

#include "ui/map/DragWrapper.h"
#include "ui/map/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneFile.h"
#include "platform/runtime/ResetHooks.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    static Engine::TestDataRoot root;
    static const bool registered = [] {
        UI::Map::RegisterTypes();
        return true;
    }();
    (void)registered;
    Engine::MainThreadContext::Main().BindToCurrentThread();
    const std::string_view input = FuzzSupport::Text(data, size);

    // The test root names the content folder without making it.
    std::filesystem::create_directories(Engine::Application::contentPath());
    const auto file = Engine::Application::contentPath() / "Fuzz.scene.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(input.data(), static_cast<std::streamsize>(size));
    if (Engine::SceneFile::Load(file).Ok()) {
        Engine::PlayerLoop::Tick(0.02);
        for (Engine::UI::Button* button : Engine::Object::FindObjectsOfType<Engine::UI::Button>(true))
            button->onClick().Invoke();
        Engine::UI::PointerEventData drag;
        drag.delta = {12.0f, -3.0f};
        for (UI::Map::DragWrapper* wrapper : Engine::Object::FindObjectsOfType<UI::Map::DragWrapper>(true)) {
            wrapper->OnBeginDrag(drag);
            wrapper->OnDrag(drag);
            wrapper->OnEndDrag(drag);
        }
        Engine::PlayerLoop::Tick(0.02);
    }

    // A fresh world for the next input: scenes, objects and cached assets go.
    Runtime::ResetHooks::RunAll();
    return 0;
}
