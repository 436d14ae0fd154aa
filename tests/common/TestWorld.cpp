#include "tests/common/TestWorld.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/runtime/ResetHooks.h"

namespace Halvo::Testing {

TestWorld::TestWorld() {
    Runtime::ResetHooks::RunAll();
    Engine::MainThreadContext::Main().BindToCurrentThread();
}

TestWorld::~TestWorld() {
    Runtime::ResetHooks::RunAll();
}

void TestWorld::Tick(double dt, int frames) {
    for (int i = 0; i < frames; ++i)
        Engine::PlayerLoop::Tick(dt);
}

} // namespace Halvo::Testing
