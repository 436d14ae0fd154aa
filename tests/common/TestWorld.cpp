/*
 * Worlds form a stack through `_previous`: the constructor saves the innermost pointer and takes
 * its place, and the destructor puts the saved one back, so nested worlds must be destroyed in
 * reverse order of creation.
 */
#include "tests/common/TestWorld.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/runtime/ResetHooks.h"

namespace Halvo::Testing {

namespace {

TestWorld*& Innermost() {
    static TestWorld* world = nullptr;
    return world;
}

} // namespace

TestWorld::TestWorld()
    : _previous(Innermost()) {
    Runtime::ResetHooks::RunAll();
    Engine::MainThreadContext::Main().BindToCurrentThread();
    Innermost() = this;
}

TestWorld::~TestWorld() {
    Runtime::ResetHooks::RunAll();
    // The outer world is current again, but the reset above was process-wide and cleared its
    // modules too.
    Innermost() = _previous;
}

TestWorld* TestWorld::Current() {
    return Innermost();
}

void TestWorld::Tick(double dt, int frames) {
    for (int i = 0; i < frames; ++i) {
        _realClock.Advance(dt);
        Engine::PlayerLoop::Tick(dt);
    }
}

} // namespace Halvo::Testing
