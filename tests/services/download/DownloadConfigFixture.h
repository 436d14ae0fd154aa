/*
 * Sets up a download service against a local bucket, so tests can compare the files on disk with
 * what was served. SetUp writes a config asset that points at the server, loads it, and publishes
 * the same manifest remotely and with the app. A test then arranges an earlier download with
 * WriteLocal, changes the bucket if it needs to, runs a task through Await and reads the files or
 * the recorded progress reports. TearDown releases the subscription and the shared engine state so
 * that nothing reaches the next test.
 */
#pragma once

#include "services/download/DownloadConfig.h"
#include "services/download/Registration.h"

#include "ContentServer.h"
#include "DownloadTestSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/Resources.h"
#include "platform/net/NetworkWorker.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace DownloadTest {

// A download service of client version 1.4.27 (Release) over a local bucket holding a build-in bundle "core" and
// two downloaded ones, "a" and "b"; the build-in manifest ships with the app. Requests use 1 KiB buffers.
class DownloadConfigTest : public testing::Test {
protected:
    static constexpr const char* Version = "1.4.27";
    // Has to match the address the config builds from its build type, platform and version;
    // otherwise requests would miss the files put here.
    static constexpr const char* Bucket = "Release/Android/1.4.27/";

    void SetUp() override {
        // The main-thread context is shared by the whole process, so it is bound to this thread
        // and emptied before the test posts any work.
        Engine::MainThreadContext::Main().BindToCurrentThread();
        Engine::MainThreadContext::Main().Clear();
        Halvo::Download::RegisterTypes();
        const auto asset = Engine::Application::contentPath() / "Halvo.Download" / "DownloadConfig.asset.json";
        // The server's address is known only at run time, so the asset is written here, before
        // Load reads it.
        ASSERT_TRUE(Runtime::AtomicFile::WriteAll(asset, R"({"_bundlesUri": ")" + server.baseUrl() +
                                                             R"(", "bufferCapacity": 1})"));
        config = Engine::Resources::Load<Halvo::Download::DownloadConfig>("Halvo.Download/DownloadConfig");
        // Stops the setup on a failed load, because the lines below use the pointer.
        ASSERT_NE(config, nullptr);
        Halvo::Core::App::BuildInfo build;
        build.major = 1;
        build.minor = 4;
        build.internalBuildIndex = 27;
        build.buildType = Halvo::Core::App::BuildType::Release;
        config->SetBuildInfo(build);
        config->SetInternetCheck(internet);
        for (const auto& [name, bytes] : {std::pair{"core.bundle", core}, {"a.bundle", a}, {"b.bundle", b}})
            server.Put(std::string(Bucket) + name, bytes);
        PutRemote(Manifest({Version}));
        WriteBuildIn(Manifest({Version}));
        _progress = config->progress.SubscribeScoped([this](const auto& e) { reports.push_back(e); });
    }

    void TearDown() override {
        // The order matters: reports stop before the loaded config is reset, and the worker is
        // shut down before the last Drain so that what it posted doesn't wait for the next test.
        _progress.Reset();
        Engine::Resources::ResetForTests();
        Engine::Net::NetworkWorker::Instance().Shutdown();
        Engine::MainThreadContext::Main().Drain();
    }

    // core is build-in, a and b are downloaded.
    Halvo::Download::DownloadManifest Manifest(std::vector<std::string> versions) const {
        using Halvo::Download::DownloadFileDependencies;
        // Bundle a depends on core and holds a scene, while b stands alone. Only core is flagged
        // as build-in, so 5000 + 3000 bytes remain to be downloaded.
        return Halvo::Download::DownloadManifest(
            std::move(versions), {Entry("core.bundle", core), Entry("a.bundle", a), Entry("b.bundle", b)},
            {DownloadFileDependencies("core.bundle", true, {}, {}),
             DownloadFileDependencies("a.bundle", false, {"core.bundle"}, {"core.bundle"}),
             DownloadFileDependencies("b.bundle", false, {}, {})},
            {Halvo::Download::DownloadFileScenes("a.bundle", {"Scenes/Level1"})});
    }

    void PutRemote(const Halvo::Download::DownloadManifest& manifest) {
        server.Put(std::string(Bucket) + "files.manifest", manifest.ToString());
    }
    static void WriteBuildIn(const Halvo::Download::DownloadManifest& manifest) {
        ASSERT_TRUE(manifest.SaveFile(Engine::Application::streamingAssetsPath() / "bundles" / "files.manifest"));
    }
    // A complete earlier download: the manifest and the files it lists as downloaded.
    static void WriteLocal(const Halvo::Download::DownloadManifest& manifest, const std::string& aBytes,
                           const std::string& bBytes) {
        // The folder has to exist before files go into it. The bytes are passed separately from
        // the manifest, so a test can store content that doesn't match its entry. core is not
        // written because it ships with the app.
        Halvo::Download::DownloadConfig::CreateBundlesDownloadPath();
        ASSERT_TRUE(manifest.SaveFile(Downloaded("files.manifest")));
        ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Downloaded("a.bundle"), aBytes));
        ASSERT_TRUE(Runtime::AtomicFile::WriteAll(Downloaded("b.bundle"), bBytes));
    }

    static std::filesystem::path Downloaded(const std::string& name) {
        return Halvo::Download::DownloadConfig::bundlesDownloadPath() / name;
    }
    static std::optional<std::string> Read(const std::string& name) {
        return Runtime::AtomicFile::ReadAll(Downloaded(name));
    }

    template <class T> T Await(const Engine::Task<T>& task) {
        // EXPECT is used because the function returns a value, and gtest's ASSERT macros work only
        // in functions returning void.
        EXPECT_TRUE(DrainUntilDone(task));
        return task.GetResult();
    }
    Halvo::Download::LoadingAssetsResponse Update() { return Await(config->DownloadAssetBundles()); }

    // The reports about one file, in order.
    std::vector<Halvo::Download::ProgressArgs> ReportsOf(const std::string& name) const {
        std::vector<Halvo::Download::ProgressArgs> found;
        for (const auto& report : reports)
            if (report.currentFile() == name)
                found.push_back(report);
        return found;
    }

    // Declared first and so destroyed last, which keeps the capture active while the other members
    // are torn down.
    Runtime::LogCapture quiet; // the service logs every request and chunk
    Engine::TestDataRoot root;
    ContentServer server;
    std::shared_ptr<FakeInternetCheck> internet = std::make_shared<FakeInternetCheck>();
    Halvo::Download::DownloadConfig* config = nullptr;
    const std::string core = MakeBytes(2000, 1);
    // Longer than four 1 KiB buffers (4096 bytes), so reading it takes at least five pieces.
    const std::string a = MakeBytes(5000, 2);
    const std::string b = MakeBytes(3000, 3);
    std::vector<Halvo::Download::ProgressArgs> reports;

private:
    // Declared after reports, so it is released before the vector its callback writes to.
    Runtime::ScopedSubscription _progress;
};

} // namespace DownloadTest
