#pragma once

#include "metagame/root/MetagameController.h"
#include "metagame/root/Registration.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/ScenesRecorder.h"
#include "tests/data/root/GlobalDataTestSupport.h"

#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "data/global/IMusicManager.h"
#include "data/global/MissionProgressModel.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/GameProgressModel.h"
#include "game/presentation/Registration.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace MetagameRootTesting {

class MusicRecorder final : public Engine::Component, public Data::IMusicManager {
public:
    void Play(const std::string& soundId) override { played.push_back(soundId); }
    std::vector<std::string> played;
};

// The global data root over the packed sample tables in a fresh data folder, its hand-over record and music
// player, and scene switches that only record what they are asked for.
class MapRootFixture : public Data::Testing::GlobalDataFixture {
protected:
    MapRootFixture() {
        Metagame::Root::RegisterTypes();
        auto scenes = std::make_unique<Halvo::Testing::ScenesRecorder>(true);
        requests = scenes->requests;
        Utils::SceneManagerProxy::SetDefaultInstance(std::move(scenes));
    }
    ~MapRootFixture() override {
        Utils::SceneManagerProxy::SetDefaultInstance(std::make_unique<Utils::DefaultScenesManager>());
    }

    // The started global data root of a player who finished the missions.
    Data::GlobalData& Player(const std::vector<std::string>& finished) {
        Data::GlobalData& data = Create();
        data._gameSettingsModel = record.get();
        music = data.sceneObject().AddComponent<MusicRecorder>();
        data._musicManager = music;
        EXPECT_EQ(Data::GlobalData::instance(), &data);
        for (const auto& id : finished)
            data.GetGameProgress()->AddFinishedMission(id);
        return data;
    }
    // A loading window that is never started: it only switches when asked.
    Data::LoadingWindow& LoadingWindow() {
        Engine::SceneObject* object = Engine::SceneObject::Create("LoadingWindow");
        object->SetActive(false);
        return *object->AddComponent<Data::LoadingWindow>();
    }
    // The sample scenes and content of this checkout on a 960×540 screen, with the battle presentation's types
    // that the map scene places (its story dialog).
    static void PackedMapContent() {
        Game::Presentation::RegisterTypes();
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Engine::PackagedContent::InstallSceneLoader();
        Engine::PackagedContent::InstallAssetResolver();
        Engine::Screen::SetSize(960, 540);
    }
    // Loads the sample map scene beside the test's objects and frames until its one root has initialised its data;
    // none when it does not.
    template <class TScenario> static Metagame::MetagameController* OpenMap(TScenario& scenario) {
        Engine::SceneManager::LoadScene("Scenes/Map", Engine::LoadSceneMode::Additive);
        scenario.Tick();
        const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
        if (roots.size() != 1)
            return nullptr;
        Metagame::MetagameController* root = roots[0];
        return scenario.DrainUntil([root] { return root->dataInited(); }) ? root : nullptr;
    }
    Metagame::MetagameController& MapRoot() {
        return *Engine::SceneObject::Create("Map")->AddComponent<Metagame::MetagameController>();
    }

    std::unique_ptr<Game::MissionProgressModel> record = std::make_unique<Game::MissionProgressModel>();
    MusicRecorder* music = nullptr;
    std::shared_ptr<std::vector<std::string>> requests;
};

} // namespace MetagameRootTesting
