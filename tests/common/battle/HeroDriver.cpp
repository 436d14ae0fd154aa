/*
 * Turns a test's requests into key events and frames. Every key change goes through Send, which
 * hands a bare SDL event to the keyboard, and every frame goes through _step, so a pressed key
 * stays down over as many frames as run before its release. SteerTo combines the two: it holds an
 * arrow, reads the hero's position before each step, and calls Unstick when that position stops
 * improving.
 */
#include "tests/common/battle/HeroDriver.h"

#include "platform/engine/Object.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvo::Testing {

using ::Game::Player::Player;

void HeroDriver::Send(SDL_Scancode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = key;
    _keyboard.Handle(event);
}

void HeroDriver::Press(SDL_Scancode key) {
    Send(key, true);
}

void HeroDriver::Release(SDL_Scancode key) {
    Send(key, false);
}

void HeroDriver::Tap(SDL_Scancode key) {
    Press(key);
    _step();
    Release(key);
}

void HeroDriver::Jump(int frames) {
    Press(SDL_SCANCODE_SPACE);
    Wait(frames);
    Release(SDL_SCANCODE_SPACE);
}

Player* HeroDriver::Hero() {
    return Engine::Object::FindObjectOfType<Player>();
}

// Attempts 0 and 1 hit, attempt 2 jumps, attempt 3 hits again. The 15 or 16 frames run here do not
// count towards the limit of SteerTo, whose arrow stays held meanwhile.
void HeroDriver::Unstick(int attempt) {
    if (attempt % 3 < 2) {
        Tap(SDL_SCANCODE_J);
        Wait(15);
    } else {
        Jump(15);
    }
}

bool HeroDriver::SteerTo(float x, int limit) {
    Player* hero = Hero();
    if (!hero || hero->IsDead()) {
        ADD_FAILURE() << "no live hero to steer to x = " << x;
        return false;
    }
    const bool right = x > hero->transform().position().x;
    const SDL_Scancode arrow = right ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT;
    // Headway is a tenth of a unit past the best position so far.
    constexpr float Headway = 0.1f;
    constexpr int Patience = 20;
    Press(arrow);
    float best = hero->transform().position().x;
    int still = 0;
    int attempts = 0;
    for (int frame = 0; frame < limit; ++frame) {
        // Looked up afresh because the step before may have destroyed or replaced the hero.
        hero = Hero();
        if (!hero || hero->IsDead())
            break;
        const float at = hero->transform().position().x;
        // The side is fixed at the start, so overshooting x counts as arrival. A hero already at x
        // arrives before any frame runs.
        if (right ? at >= x : at <= x) {
            Release(arrow);
            return true;
        }
        if (right ? at > best + Headway : at < best - Headway) {
            best = at;
            still = 0;
        } else if (++still >= Patience) {
            still = 0;
            Unstick(attempts++);
        }
        _step();
    }
    Release(arrow);
    hero = Hero();
    ADD_FAILURE() << "the hero did not get to x = " << x << ": "
                  << (!hero            ? "it is gone"
                      : hero->IsDead() ? "it died"
                                       : "it stands at x = " + std::to_string(hero->transform().position().x) +
                                             " after " + std::to_string(limit) + " frames");
    return false;
}

bool HeroDriver::WaitFor(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (done())
            return true;
        _step();
    }
    // The last step may have fulfilled the condition, so it gets one more check than there are
    // frames.
    if (done())
        return true;
    ADD_FAILURE() << "not within " << limit << " frames";
    return false;
}

void HeroDriver::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        _step();
}

} // namespace Halvo::Testing
