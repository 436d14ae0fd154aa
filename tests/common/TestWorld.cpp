#include "tests/common/TestWorld.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"

namespace Halvo::Testing {

TestWorld::TestWorld() {
    Engine::PlayerLoop::Reset();
    Engine::Resources::ResetForTests();
    Engine::MainThreadContext::Main().BindToCurrentThread();
}

TestWorld::~TestWorld() {
    Engine::PlayerLoop::Reset();
    Engine::Resources::ResetForTests();
}

void TestWorld::Tick(double dt, int frames) {
    for (int i = 0; i < frames; ++i)
        Engine::PlayerLoop::Tick(dt);
}

} // namespace Halvo::Testing
