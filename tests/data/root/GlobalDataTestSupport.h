/*
 * Sets up a GlobalData root for the tests that derive from the fixture: the constructor points the
 * platform at the packed bundles and registers the root's types, and Create wires a new root to
 * the models the fixture owns. Create stops short of loading, so a test can set further fields
 * before it calls InitBaseData itself. Analytics events collect in a list shared with the
 * recording back end; Drain empties it and Named picks events out of a drained batch.
 */
#pragma once

#include "data/root/GlobalData.h"
#include "data/root/Registration.h"

#include "services/bundles/AssetBundleUtils.h"
#include "services/users/HalvoStorage.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Application.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"
#include "tests/common/TablesTestJson.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <algorithm>

namespace Data::Testing {

// A hero's battle settings as the root sees them: the values and hits it holds, its skins, and equipment slots
// of which `slotsWithoutMaterial` cannot be reset.
class HeroSettingsDouble : public Engine::DataAsset, public IPlayerSettingsModel {
public:
    // Both bounds start at -1, so a hit that is in the map but was not set reads differently from
    // one set to 0.
    struct Damage {
        float min = -1;
        float max = -1;
        bool operator==(const Damage&) const = default;
    };

    std::vector<std::pair<ValueType, float>> values;
    std::map<HitType, Damage> hits;
    std::vector<std::string> skins;
    std::size_t slotsWithoutMaterial = 0;
    int equipmentResets = 0;

    std::optional<float> FindSettingsValue(ValueType type) const override {
        for (const auto& [held, value] : values)
            if (held == type)
                return value;
        return std::nullopt;
    }
    // Changes a value already held; a type that is absent is ignored, not added.
    void SetSettingsValue(ValueType type, float value) override {
        for (auto& [held, content] : values)
            if (held == type) {
                content = value;
                return;
            }
    }
    // Appends without looking for the type. After two adds of one type, Find and Set both stop at
    // the first entry and do not reach the second.
    float AddSettingsValue(ValueType type) override { return values.emplace_back(type, 10.0f).second; }
    // Like SetSettingsValue, skips a hit the hero does not hold, so a test must put the hit in the
    // map first.
    void SetHitDamage(HitType type, float min, float max) override {
        if (auto hit = hits.find(type); hit != hits.end())
            hit->second = {min, max};
    }
    void ResetSkins(std::vector<std::string> names) override { skins = std::move(names); }
    std::size_t ResetEquipmentViews() override {
        ++equipmentResets;
        return slotsWithoutMaterial;
    }
    std::string SkeletonName() const override { return "HeroSkeleton"; }
};

using Halvo::Testing::ReportedEvent;
using Metagame::MetagameTablesData::MetagameAssetBundleProxy;

// The global data root over the sample tables the build packs into the streaming assets, in a fresh data folder.
class GlobalDataFixture : public ::testing::Test {
protected:
    GlobalDataFixture() {
        Engine::Application::SetStreamingAssetsPath(BuildPaths::StreamingDir);
        // Loaded bundles are shared by the whole process, so those left by an earlier test are
        // dropped before this one reads its tables.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Root::RegisterTypes();
        Runtime::Json json;
        EXPECT_TRUE(Runtime::ParseJson(R"({"_assetName": "MetagameData"})", json).Ok());
        std::string error;
        // The checks here are EXPECT because fatal assertions cannot be used in a constructor.
        EXPECT_TRUE(Runtime::ReadValue(json, *proxy, error)) << error;
    }
    ~GlobalDataFixture() override {
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::Application::SetStreamingAssetsPath({});
    }

    // The root receives borrowed pointers: the fixture keeps ownership of the proxy, the intro
    // model and the hero, and a test must not reset them while it uses the root.
    GlobalData& Create() {
        Engine::SceneObject* object = Engine::SceneObject::Create("GlobalData");
        GlobalData* data = object->AddComponent<GlobalData>();
        data->_metagameProxy = proxy.get();
        data->_introStatisticsModel = intro.get();
        data->_playerSettingsModels.emplace_back(hero.get());
        return *data;
    }
    std::vector<ReportedEvent> Drain() {
        // Ticking first puts what the tick delivers into this batch instead of the next one.
        scenario.Tick();
        std::vector<ReportedEvent> events = std::move(*received);
        // A moved-from vector has no guaranteed content, so the clear makes sure the next batch
        // starts empty. The list is emptied in place because the back end records into the same
        // one.
        received->clear();
        return events;
    }
    static std::vector<ReportedEvent> Named(const std::vector<ReportedEvent>& events, std::string_view name) {
        std::vector<ReportedEvent> found;
        std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                     [name](const ReportedEvent& event) { return event.name == name; });
        return found;
    }
    static std::optional<std::string> Stored() {
        auto storage = Halvo::Users::Storage::HalvoStorage::defaultStorage();
        auto exists = storage->Exists("SaveLoadData");
        if (!exists.Ok() || !exists.value())
            return std::nullopt;
        return storage->Read("SaveLoadData").value();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Halvo::Testing::Scenario scenario;
    TablesTest::PriceParserStandIn prices;
    std::shared_ptr<std::vector<ReportedEvent>> received = Halvo::Testing::RecordingBackEnd::Install();
    std::unique_ptr<MetagameAssetBundleProxy> proxy = std::make_unique<MetagameAssetBundleProxy>();
    std::unique_ptr<IntroStatisticsModel> intro = std::make_unique<IntroStatisticsModel>();
    std::unique_ptr<HeroSettingsDouble> hero = std::make_unique<HeroSettingsDouble>();
};

} // namespace Data::Testing
