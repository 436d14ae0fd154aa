#pragma once

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace BundlesTest {

struct ShopConfig : Engine::DataAsset {
    std::string title;
    int price = 1;
    HALVO_FIELDS(ShopConfig, HALVO_FIELD(title, "_title"), HALVO_FIELD(price, "_price"))
};

// A component that refers to a config asset.
class ShopView : public Engine::Component {
public:
    Engine::ObjectRef<ShopConfig> config;
    HALVO_FIELDS(ShopView, HALVO_FIELD(config, "config"))
};

inline Runtime::Bytes Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A fresh data root and loop, no package loaded, the package hooks installed and a captured log.
class BundleTest : public ::testing::Test {
protected:
    BundleTest() {
        Engine::Resources::RegisterType<ShopConfig>("ShopConfig");
        Engine::ComponentRegistry::Register<ShopView>("ShopView");
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::Resources::ResetForTests();
        Engine::PackagedContent::InstallSceneLoader();
        Engine::PackagedContent::InstallAssetResolver();
    }
    ~BundleTest() override {
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::Resources::ResetForTests();
    }

    // Writes a package of files (path in the package folder -> text) under the data root; returns its file.
    std::filesystem::path Pack(const std::string& name, const std::map<std::string, std::string>& files) const {
        Engine::PackageWriter writer(name);
        std::string error;
        for (const auto& [path, text] : files)
            EXPECT_TRUE(writer.AddFile(path, Bytes(text), error)) << error;
        auto file = data.path() / "bundles" / name;
        EXPECT_TRUE(writer.Write(file, error)) << error;
        return file;
    }

    // Writes a file under the data root; returns its full path.
    std::filesystem::path WriteFile(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    Engine::TestDataRoot data;
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
};

} // namespace BundlesTest
