/*
 * Gives a test a fresh engine: construction and destruction both reset the player loop and the
 * resources, and construction also binds the main-thread context to the calling thread.
 */
#include "platform/engine/TestWorld.h"

#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"

namespace Engine {

TestWorld::TestWorld() {
    PlayerLoop::Reset();
    Resources::ResetForTests();
    MainThreadContext::Main().BindToCurrentThread();
}

TestWorld::~TestWorld() {
    PlayerLoop::Reset();
    Resources::ResetForTests();
}

void TestWorld::Tick(double dt, int frames) {
    for (int i = 0; i < frames; ++i)
        PlayerLoop::Tick(dt);
}

} // namespace Engine
