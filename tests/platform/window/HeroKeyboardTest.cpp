/*
 * Feeds hand-built SDL key events to a HeroKeyboard and checks which hero control calls come out,
 * and in what order. A recording component takes the place of the HUD and turns each call into a
 * line of text, so a whole key sequence is compared as one list of strings. The fixture hands this
 * recorder to the keyboard directly. The last test leaves the fixture out and lets the keyboard
 * find its controls through the shared slot.
 */
#include "platform/window/HeroKeyboard.h"
#include "platform/window/HeroControlsSlot.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using Engine::Window::HeroKeyboard;
using Engine::Window::IHeroControls;

namespace {

// What the battle HUD's controls were told, in order.
class RecordingControls : public Engine::Component, public IHeroControls {
public:
    // Two decimals make the float direction comparable as text: the diagonal (-0.7071, 0.7071) is
    // recorded as "stick -0.71 0.71". A negative zero would print as "-0.00" and not match the
    // expected "0.00".
    void SetStick(Engine::Vector2 direction) override {
        char text[32];
        std::snprintf(text, sizeof text, "stick %.2f %.2f", direction.x, direction.y);
        calls.push_back(text);
    }
    void SetActionButton(bool pressed) override { calls.push_back(pressed ? "action down" : "action up"); }
    void Attack() override { calls.push_back("attack"); }
    void SuperAttack() override { calls.push_back("super"); }
    void Heal() override { calls.push_back("heal"); }
    void Bomb() override { calls.push_back("bomb"); }

    std::vector<std::string> calls;
};

struct Key {
    SDL_Scancode code;
    bool down;
    bool repeat = false;
};

// The event starts zeroed and gets just a type, a scancode and a repeat flag. The layout-dependent
// key symbol stays 0, so the keys can be told apart by scancode alone.
SDL_Event EventOf(Key key) {
    SDL_Event event{};
    event.type = key.down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = key.code;
    event.key.repeat = key.repeat ? 1 : 0;
    return event;
}

class HeroKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        controls = Engine::SceneObject::Create("Controls")->AddComponent<RecordingControls>();
        keyboard.SetControls(controls);
    }
    // Empties the recording, not the keyboard: a steering key left down by one sequence would
    // still count in the next. It writes through `controls`, so it must not be called once that
    // component is destroyed.
    std::vector<std::string> Press(const std::vector<Key>& keys) {
        controls->calls.clear();
        for (const Key& key : keys)
            keyboard.Handle(EventOf(key));
        return controls->calls;
    }

    // Declared first, so the world exists before the keyboard and SetUp's scene object, and
    // outlives the keyboard.
    Halvo::Testing::TestWorld world;
    HeroKeyboard keyboard;
    RecordingControls* controls = nullptr;
};

TEST_F(HeroKeyboardTest, KeysMapToTheHeroControls) {
    using V = std::vector<std::string>;
    // The cases share one keyboard and run in order, so the steering ones end with their keys up.
    // The stick is sent when the direction changes, not for each event: Down, S, S up, Down up are
    // four events but two calls, as the second key neither adds to the direction nor, when let go,
    // ends it.
    const struct {
        const char* what;
        std::vector<Key> keys;
        V calls;
    } cases[] = {
        {"arrows steer",
         {{SDL_SCANCODE_RIGHT, true}, {SDL_SCANCODE_RIGHT, false}},
         V{"stick 1.00 0.00", "stick 0.00 0.00"}},
        {"WASD steer",
         {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_W, true}, {SDL_SCANCODE_A, false}, {SDL_SCANCODE_W, false}},
         V{"stick -1.00 0.00", "stick -0.71 0.71", "stick 0.00 1.00", "stick 0.00 0.00"}},
        {"opposite keys cancel",
         {{SDL_SCANCODE_D, true}, {SDL_SCANCODE_LEFT, true}, {SDL_SCANCODE_D, false}, {SDL_SCANCODE_LEFT, false}},
         V{"stick 1.00 0.00", "stick 0.00 0.00", "stick -1.00 0.00", "stick 0.00 0.00"}},
        {"two keys of one direction: letting go of one keeps it",
         {{SDL_SCANCODE_DOWN, true}, {SDL_SCANCODE_S, true}, {SDL_SCANCODE_S, false}, {SDL_SCANCODE_DOWN, false}},
         V{"stick 0.00 -1.00", "stick 0.00 0.00"}},
        {"a held key's repeats send nothing new",
         {{SDL_SCANCODE_UP, true}, {SDL_SCANCODE_UP, true, true}, {SDL_SCANCODE_UP, false}},
         V{"stick 0.00 1.00", "stick 0.00 0.00"}},
        {"space holds the action button",
         {{SDL_SCANCODE_SPACE, true}, {SDL_SCANCODE_SPACE, true, true}, {SDL_SCANCODE_SPACE, false}},
         V{"action down", "action up"}},
        {"J K H B press their buttons once per press",
         {{SDL_SCANCODE_J, true},
          {SDL_SCANCODE_J, true, true},
          {SDL_SCANCODE_J, false},
          {SDL_SCANCODE_K, true},
          {SDL_SCANCODE_H, true},
          {SDL_SCANCODE_B, true}},
         V{"attack", "super", "heal", "bomb"}},
        {"other keys do nothing", {{SDL_SCANCODE_Q, true}, {SDL_SCANCODE_RETURN, true}}, V{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Press(c.keys), c.calls) << c.what;
    // The result tells whether the key is one the keyboard uses, not whether a control was called:
    // letting go of J calls nothing, yet it counts as handled.
    EXPECT_FALSE(keyboard.Handle(EventOf({SDL_SCANCODE_Q, true})));
    EXPECT_TRUE(keyboard.Handle(EventOf({SDL_SCANCODE_J, false})));
}

TEST_F(HeroKeyboardTest, LosingFocusLetsGoOfHeldKeys) {
    Press({{SDL_SCANCODE_RIGHT, true}, {SDL_SCANCODE_SPACE, true}});
    // Drops the two calls the presses themselves made, so that what follows comes from ReleaseAll
    // alone.
    controls->calls.clear();
    keyboard.ReleaseAll();
    EXPECT_EQ(controls->calls, (std::vector<std::string>{"stick 0.00 0.00", "action up"}));
    controls->calls.clear();
    keyboard.ReleaseAll();
    EXPECT_TRUE(controls->calls.empty()) << "nothing held, nothing sent";
}

TEST_F(HeroKeyboardTest, WithoutControlsOrOnceTheyAreDestroyedKeysReachNobody) {
    keyboard.SetControls(nullptr);
    // The recorder is still alive here, so an empty list means that the keyboard let go of it.
    // With no controls of its own the keyboard turns to the slot, which has not been filled in
    // this test.
    EXPECT_TRUE(Press({{SDL_SCANCODE_J, true}, {SDL_SCANCODE_RIGHT, true}}).empty());
    keyboard.SetControls(controls);
    // From here on `controls` dangles. The keyboard must notice the destruction itself, as nobody
    // calls SetControls(nullptr) for it.
    Engine::Object::DestroyImmediate(&controls->sceneObject());
    EXPECT_EQ(keyboard.controls(), nullptr);
    // Calls Handle directly because Press would touch the destroyed recorder. The keys still count
    // as handled with nobody to receive them.
    for (const Key& key : {Key{SDL_SCANCODE_K, true}, Key{SDL_SCANCODE_RIGHT, false}, Key{SDL_SCANCODE_SPACE, true}})
        EXPECT_TRUE(keyboard.Handle(EventOf(key)));
}

TEST_F(HeroKeyboardTest, ControlsThatAreNoComponentAreRefused) {
    // Implements the whole interface, but unlike the recorder it does not derive from Component,
    // and that is what the refusal turns on.
    struct Plain : IHeroControls {
        void SetStick(Engine::Vector2) override {}
        void SetActionButton(bool) override {}
        void Attack() override {}
        void SuperAttack() override {}
        void Heal() override {}
        void Bomb() override {}
    } plain;
    EXPECT_THROW(keyboard.SetControls(&plain), std::logic_error);
}

} // namespace

namespace {

TEST(HeroKeyboardSlotTest, WithoutControlsOfItsOwnTheKeyboardDrivesThoseInTheSlot) {
    Halvo::Testing::TestWorld world;
    auto* hud = Engine::SceneObject::Create("Hud")->AddComponent<RecordingControls>();
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<RecordingControls>();
    HeroKeyboard keyboard;
    Engine::Window::HeroControlsSlot::Set(hud);
    keyboard.Handle(EventOf({SDL_SCANCODE_J, true}));
    EXPECT_EQ(hud->calls, std::vector<std::string>{"attack"});
    keyboard.SetControls(other);
    keyboard.Handle(EventOf({SDL_SCANCODE_K, true}));
    EXPECT_EQ(other->calls, std::vector<std::string>{"super"}) << "its own controls come first";
    // Without this, controls() would go on returning `other`, whatever the slot holds, and the two
    // checks below would say nothing about the slot.
    keyboard.SetControls(nullptr);
    Engine::Window::HeroControlsSlot::Release(other);
    EXPECT_EQ(keyboard.controls(), hud) << "only the holder empties the slot";
    // Releasing the actual holder empties the slot, which also keeps a pointer to this test's HUD
    // from staying behind in it.
    Engine::Window::HeroControlsSlot::Release(hud);
    EXPECT_EQ(keyboard.controls(), nullptr);
}

} // namespace
