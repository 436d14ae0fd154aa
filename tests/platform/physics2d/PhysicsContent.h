#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics2d/Registration.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace PhysicsTest {

// A fresh content folder with the physics components registered, scenes loaded from files, an empty asset
// cache and a captured log.
class PhysicsContentTest : public ::testing::Test {
protected:
    PhysicsContentTest() {
        Engine::Physics2D::RegisterTypes();
        Engine::Resources::ResetForTests();
        Engine::SceneFile::InstallSceneLoader();
    }
    ~PhysicsContentTest() override { Engine::Resources::ResetForTests(); }

    void Write(const std::string& relative, const std::string& text) const {
        auto file = Engine::Application::contentPath() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // Writes "<path>.scene.json" holding `objects` (the text of the objects array) and loads it as the scene.
    void LoadLevel(const std::string& path, const std::string& objects) {
        Write(path + ".scene.json", R"({"objects": [)" + objects + "]}");
        Engine::SceneManager::LoadScene(path);
        world.Tick(); // the load completes at the end of the frame
    }

    Engine::TestDataRoot data;
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
};

} // namespace PhysicsTest
