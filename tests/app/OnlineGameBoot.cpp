/*
 * Loads the intro and runs frames until a scene outside the start-up is active.
 */
#include "tests/app/OnlineGameBoot.h"

#include "data/root/GlobalData.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/TimeSpan.h"

namespace AppTesting {

std::string OnlineGameBoot::BootOnline() {
    Engine::SceneManager::LoadScene("Scenes/Loading/Intro", Engine::LoadSceneMode::Single);
    Halvo::Testing::Frames frames;
    frames.limit = 2000;
    frames.dt = 0.05;
    // Repeated before each frame, since the root may not exist yet.
    frames.beforeFrame = [this](double dt) {
        scenario.gameClock().Advance(Runtime::TimeSpan::FromSeconds(dt));
        if (auto* root = Engine::Object::FindObjectOfType<Data::GlobalData>())
            root->_checkInternet = &online;
    };
    // A timeout is recorded but does not stop the function, so the caller still gets the path
    // reached.
    EXPECT_TRUE(scenario.DrainUntil([] { return !ActiveScene().empty() && !IsStartUpScene(ActiveScene()); }, frames))
        << Errors();
    return Engine::SceneManager::GetActiveScene().path();
}

} // namespace AppTesting
