#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace EngineTest {

// A data asset with a reference to a template.
struct AdsConfig : Engine::DataAsset {
    std::string appKey;
    int timeout = 5;
    Engine::ObjectRef<Engine::Template> activation;
    HALVO_FIELDS(AdsConfig, HALVO_FIELD(appKey, "_appKey"), HALVO_FIELD(timeout, "_timeout"),
                 HALVO_FIELD(activation, "_activation"))
};

// A component with plain and reference fields. Awake notes what its references show at that time:
// "awake:<object>-><target>/<buddy's object>".
class Mover : public Engine::Component {
public:
    float speed = 1.0f;
    std::string label;
    Engine::ObjectRef<Engine::SceneObject> target;
    Engine::ObjectRef<Mover> buddy;
    std::vector<Engine::ObjectRef<Engine::Transform>> waypoints;
    Engine::ObjectRef<AdsConfig> config;
    int unlisted = 0; // not serialised: neither read nor cloned

    HALVO_FIELDS(Mover, HALVO_FIELD(speed, "speed"), HALVO_FIELD(label, "label"), HALVO_FIELD(target, "target"),
                 HALVO_FIELD(buddy, "buddy"), HALVO_FIELD(waypoints, "waypoints"), HALVO_FIELD(config, "config"))

    static inline std::vector<std::string>* journal = nullptr;

protected:
    void Awake() override {
        Note("awake:" + name() + "->" + (target ? target->name() : "-") + "/" +
             (buddy ? buddy->name() : std::string("-")));
    }
    void OnEnable() override { Note("enable:" + name()); }

private:
    static void Note(std::string entry) {
        if (journal)
            journal->push_back(std::move(entry));
    }
};

// A second component type, for references of the wrong type.
class Marker : public Engine::Component {};

// Fresh content folder, scenes from files, an empty asset cache and a captured log.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        Engine::ComponentRegistry::Register<Mover>("Mover");
        Engine::ComponentRegistry::Register<Marker>("Marker");
        Engine::Resources::RegisterType<AdsConfig>("AdsConfig");
        Engine::Resources::ResetForTests();
        Engine::SceneFile::InstallSceneLoader();
        Mover::journal = &journal;
    }
    ~ContentTest() override {
        Mover::journal = nullptr;
        Engine::Resources::ResetForTests();
    }

    // Writes a file under the content folder; returns its full path.
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        auto file = Engine::Application::contentPath() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    Engine::TestDataRoot data;
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    std::vector<std::string> journal;
};

} // namespace EngineTest
