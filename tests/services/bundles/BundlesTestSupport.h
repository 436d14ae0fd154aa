#pragma once

#include "services/bundles/AssetBundleUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Task.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "services/download/DownloadConfig.h"
#include "services/download/DownloadManifest.h"
#include "services/download/Md5Helper.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace BundlesTest {

struct SampleConfig : Engine::DataAsset {
    int value = 0;
    HALVO_FIELDS(SampleConfig, HALVO_FIELD(value, "_value"))
};

class Marker : public Engine::Component {
public:
    int value = 0;
    HALVO_FIELDS(Marker, HALVO_FIELD(value, "value"))
};

// One package of a test manifest: its files (path in the package -> text), build-in flag, direct dependencies and
// the scene paths it holds (content paths such as "Levels/A").
struct PackageSpec {
    std::string name;
    bool isBuildIn = true;
    std::vector<std::string> dependencies = {};
    std::map<std::string, std::string> files = {};
};

// A fresh data root and loop, packaged scenes installed, no package loaded, the default path resolver.
class BundlesTestBase : public ::testing::Test {
protected:
    // Defined in the .cpp, so the sample types' registration templates compile once for these tests.
    BundlesTestBase();
    ~BundlesTestBase() override;

    std::filesystem::path buildInFolder() const { return config.bundlesBuildInPath(); }
    std::filesystem::path downloadFolder() const { return Halvo::Download::DownloadConfig::bundlesDownloadPath(); }

    // Writes the package where the manifest would have it: the build-in folder or the download folder.
    std::filesystem::path Write(const PackageSpec& spec) const {
        Engine::PackageWriter writer(spec.name);
        std::string error;
        for (const auto& dependency : spec.dependencies)
            writer.AddDependency(dependency);
        for (const auto& [path, text] : spec.files)
            EXPECT_TRUE(writer.AddFile(path, Runtime::Bytes(text.begin(), text.end()), error)) << error;
        const auto file = (spec.isBuildIn ? buildInFolder() : downloadFolder()) / spec.name;
        EXPECT_TRUE(writer.Write(file, error)) << error;
        return file;
    }

    // The manifest of the packages (written or not): scenes are the ".scene.json" files of each.
    static Halvo::Download::DownloadManifest Manifest(const std::vector<PackageSpec>& specs) {
        std::vector<Halvo::Download::DownloadFileInfo> files;
        std::vector<Halvo::Download::DownloadFileDependencies> dependencies;
        std::vector<Halvo::Download::DownloadFileScenes> scenes;
        for (const auto& spec : specs) {
            files.emplace_back(spec.name, "", "", 0, 0);
            dependencies.emplace_back(spec.name, spec.isBuildIn, spec.dependencies, std::vector<std::string>{});
            std::vector<std::string> paths;
            for (const auto& [path, text] : spec.files)
                if (path.ends_with(".scene.json"))
                    paths.push_back("Assets/" + path);
            scenes.emplace_back(spec.name, paths);
        }
        return {{"1.0"}, files, dependencies, scenes};
    }

    // Ticks frames until the task completes (at most `frames`).
    template <class T> void TickUntil(const Engine::Task<T>& task, int frames = 20) {
        Halvo::Testing::Frames limit;
        limit.limit = frames;
        ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return task.IsCompleted(); }, limit));
    }

    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (auto* bundle : Engine::AssetBundle::GetAllLoadedAssetBundles())
            names.push_back(bundle->name());
        return names;
    }

    Engine::TestDataRoot data;
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Halvo::Download::DownloadConfig config;
};

} // namespace BundlesTest
