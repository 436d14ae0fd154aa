/*
 * Passes SDL key events to KeyInput and checks the key state that Input then reports, frame by
 * frame. Events go in first and world.Tick() starts the frame in which they count, so each state
 * is read after a tick. Presses and releases show for one frame, while the held state lasts until
 * the release.
 */
#include "platform/window/KeyInput.h"

#include "platform/ui/Input.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::UI::Input;
using Engine::UI::KeyCode;
using Engine::Window::KeyInput;

namespace {

SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// "held down up" for the key, "-" for each that is false.
std::string StateOf(KeyCode key) {
    // The first piece is wrapped in std::string so that each + joins text; two plain character
    // pointers cannot be added.
    return std::string(Input::GetKey(key) ? "held" : "-") + (Input::GetKeyDown(key) ? " down" : " -") +
           (Input::GetKeyUp(key) ? " up" : " -");
}

TEST(KeyInputTest, APressAndAReleaseCountForTheFrameAfterTheEventsOnly) {
    Halvo::Testing::TestWorld world;
    // The frames build on one another and must stay in this order: "still held" has no events and
    // relies on the press before it. A tap within one frame reports both down and up but not held,
    // so code that polls GetKey alone misses it.
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        std::string space;
    } frames[] = {
        {"press", {KeyEvent(SDL_SCANCODE_SPACE, true)}, "held down -"},
        {"still held", {}, "held - -"},
        {"a repeat is no press", {KeyEvent(SDL_SCANCODE_SPACE, true, true)}, "held - -"},
        {"release", {KeyEvent(SDL_SCANCODE_SPACE, false)}, "- - up"},
        {"after the release", {}, "- - -"},
        {"a tap between two frames", {KeyEvent(SDL_SCANCODE_SPACE, true), KeyEvent(SDL_SCANCODE_SPACE, false)},
         "- down up"},
        {"after the tap", {}, "- - -"},
    };
    for (const auto& frame : frames) {
        for (const SDL_Event& event : frame.events)
            KeyInput::Handle(event);
        world.Tick();
        EXPECT_EQ(StateOf(KeyCode::Space), frame.space) << frame.what;
    }
}

// F1 stands for the keys without a KeyCode: it maps to None, and Handle returns false for it, as
// it does for an event that is not a key event.
TEST(KeyInputTest, KeysAreNamedByPositionAndUnnamedKeysAreLeftToOthers) {
    Halvo::Testing::TestWorld world;
    const struct {
        SDL_Scancode code;
        KeyCode key;
    } keys[] = {{SDL_SCANCODE_A, KeyCode::A},       {SDL_SCANCODE_Z, KeyCode::Z},
                {SDL_SCANCODE_1, KeyCode::Alpha1},  {SDL_SCANCODE_0, KeyCode::Alpha0},
                {SDL_SCANCODE_LEFT, KeyCode::LeftArrow}, {SDL_SCANCODE_RETURN, KeyCode::Return},
                {SDL_SCANCODE_F1, KeyCode::None}};
    for (const auto& key : keys)
        EXPECT_EQ(KeyInput::FromScancode(key.code), key.key) << SDL_GetScancodeName(key.code);
    EXPECT_FALSE(KeyInput::Handle(KeyEvent(SDL_SCANCODE_F1, true)));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(KeyInput::Handle(motion));
}

TEST(KeyInputTest, LettingGoOfEveryKeyReleasesOnlyTheHeldOnes) {
    Halvo::Testing::TestWorld world;
    KeyInput::Handle(KeyEvent(SDL_SCANCODE_W, true));
    KeyInput::Handle(KeyEvent(SDL_SCANCODE_S, true));
    KeyInput::Handle(KeyEvent(SDL_SCANCODE_S, false));
    // Uses up the frame in which S reports its own release. Without this tick that "up" could
    // still show below and look as if ReleaseAllKeys had caused it.
    world.Tick();
    Input::ReleaseAllKeys();
    // The release of W, like one from an event, shows after the next tick.
    world.Tick();
    EXPECT_EQ(StateOf(KeyCode::W), "- - up");
    EXPECT_EQ(StateOf(KeyCode::S), "- - -");
}

} // namespace
