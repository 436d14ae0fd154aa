// The global data root's start-up on the sample content the build packs.
//
// BM_TableAssetLoad: the configuration tables read from their content package through the root's proxy, beside
// BM_TableJsonParse, the parse and field read of the same tables' JSON text from memory.
// BM_InitBaseData: the whole one-time start-up (services, a new saved state with its repairs, the heroes' settings)
// on a fresh root with the tables already loaded, beside BM_TablesInitBaseData, the tables' own start-up alone.
// BM_SaveGame: one save of the started state into its user file, beside BM_StateJson, the state's JSON text alone.

#include "data/root/GlobalData.h"
#include "data/root/Registration.h"
#include "ui/utils/PriceUtils.h"

#include "services/bundles/AssetBundleUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using Metagame::MetagameTablesData::MetagameAssetBundleProxy;

// A fresh data folder over the packed content, quiet logs and the game's price readers.
struct Setup {
    Setup() {
        Engine::Application::SetStreamingAssetsPath(HALVO_STREAMING_DIR);
        previousSink = Runtime::Log::SetSink([](const Runtime::LogEntry&) {});
        Data::Root::RegisterTypes();
        UI::Utils::InstallPriceParsers();
        Runtime::Json json;
        std::string error;
        (void)Runtime::ParseJson(R"({"_assetName": "MetagameData"})", json);
        (void)Runtime::ReadValue(json, *proxy, error);
    }
    ~Setup() {
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Runtime::Log::SetSink(previousSink);
    }
    Data::GlobalData& Root() {
        Engine::SceneObject* object = Engine::SceneObject::Create("GlobalData");
        Data::GlobalData* data = object->AddComponent<Data::GlobalData>();
        data->_metagameProxy = proxy.get();
        return *data;
    }

    Engine::TestDataRoot root;
    Runtime::Log::Sink previousSink;
    std::unique_ptr<MetagameAssetBundleProxy> proxy = std::make_unique<MetagameAssetBundleProxy>();
};

void BM_TableAssetLoad(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        // Unloading empties the proxy's weak handle, so this reads the package again.
        benchmark::DoNotOptimize(setup.proxy->value());
    }
}

void BM_TableJsonParse(benchmark::State& state) {
    Setup setup;
    const Metagame::MetagameTablesData::MetagameData* tables = setup.proxy->value();
    if (tables == nullptr) {
        state.SkipWithError("the tables did not load");
        return;
    }
    Runtime::Json written;
    Runtime::WriteValue(written, *tables);
    const std::string text = written.dump();
    for (auto _ : state) {
        Runtime::Json json;
        std::string error;
        Metagame::MetagameTablesData::MetagameData read;
        benchmark::DoNotOptimize(Runtime::ParseJson(text, json).Ok() && Runtime::ReadValue(json, read, error));
    }
    state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}

void BM_InitBaseData(benchmark::State& state) {
    Setup setup;
    if (setup.proxy->value() == nullptr) {
        state.SkipWithError("the tables did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        setup.proxy->value();
        Data::GlobalData& data = setup.Root();
        state.ResumeTiming();
        data.InitBaseData();
        state.PauseTiming();
        Engine::Object::DestroyImmediate(&data.sceneObject());
        state.ResumeTiming();
    }
}

void BM_TablesInitBaseData(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        auto* tables = setup.proxy->value();
        state.ResumeTiming();
        tables->InitBaseData(nullptr);
    }
}

void BM_SaveGame(benchmark::State& state) {
    Setup setup;
    Data::GlobalData& data = setup.Root();
    data.InitBaseData();
    for (auto _ : state)
        data.SaveGame();
}

void BM_StateJson(benchmark::State& state) {
    Setup setup;
    Data::GlobalData& data = setup.Root();
    data.InitBaseData();
    for (auto _ : state) {
        Runtime::Json json;
        Runtime::WriteValue(json, *data.saveLoad().GetSaveLoadData());
        benchmark::DoNotOptimize(json.dump());
    }
}

} // namespace

BENCHMARK(BM_TableAssetLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitBaseData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesInitBaseData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StateJson)->Unit(benchmark::kMillisecond);
