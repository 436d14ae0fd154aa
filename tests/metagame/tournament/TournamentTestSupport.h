/*
 * Sets up a working tournament controller over the sample tables, with its surroundings either
 * real, such as the inventory and the model, or recording what reaches them. A test usually calls
 * Tables with its edits, then Create, then moves time with Pass or changes the model and inventory
 * directly. The controller gets raw pointers into the fixture, which therefore has to dispose of
 * it before those members go. Pushed records and started battles collect in vectors that Create
 * does not empty, so a test that creates twice sees both runs.
 */
#pragma once

#include "metagame/tournament/GameTournamentController.h"
#include "metagame/tournament/TournamentTime.h"

#include "core/time/GameDateTime.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/GameTournamentRequirements.h"
#include "data/views/GameTournamentEditNameProfileInfo.h"
#include "data/views/GameTournamentEditViewsProfileInfo.h"
#include "data/views/GameTournamentMissionInfo.h"
#include "data/views/GameTournamentRewardInfo.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Random.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/SampleTables.h"
#include "tests/common/Scenario.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Tournament::Testing {

using MetagameTablesData::MetagameData;
using Runtime::TimeSpan;

// In the same ticks as DateTime, 10,000 to a millisecond, so multiples can be added to or taken
// from a moment directly.
constexpr std::int64_t Day = TournamentTime::TicksPerDay;

// The profile's counters and the statistics hub: counters by id, the finishes counted, the hooks made.
class RequirementsDouble final : public IGameTournamentRequirements {
public:
    // The refresh action is empty until one is set, and Count allows for that.
    struct Entry {
        RequirementType type = RequirementType::None;
        Counter counter;
        std::function<void()> refresh;
    };

    void AddCounter(const std::string& id, RequirementType requirementType, std::int32_t count) override {
        // An id already present keeps its type, count, seen flag and action.
        if (!counters.contains(id))
            counters[id] = Entry{requirementType, Counter{count, false}, nullptr};
    }
    std::optional<Counter> FindCounter(const std::string& id) const override {
        const auto found = counters.find(id);
        return found == counters.end() ? std::nullopt : std::optional<Counter>(found->second.counter);
    }
    // An unknown id throws here, as it does when setting an action, while
    // TournamentRequirementCounters ignores it. A controller that touches a counter it has not
    // added thus fails its test.
    void MarkSeen(const std::string& id) override { counters.at(id).counter.Seen = true; }
    void SetRefreshAction(const std::string& id, std::function<void()> action) override {
        counters.at(id).refresh = std::move(action);
    }
    // Registration is only counted and hooks nothing; a test moves a counter itself through Count.
    void RegisterCounters() override { ++registrations; }
    void UnregisterCounters() override { ++unregistrations; }
    void IncrementTournamentFinish(std::int32_t place) override { finishes.push_back(place); }

    // The hub moves a counter on.
    void Count(const std::string& id, std::int32_t count) {
        Entry& entry = counters.at(id);
        // The new value replaces the old one rather than adding to it, and is stored before the
        // action runs, so an action that looks the counter up sees the new count.
        entry.counter.Count = count;
        if (entry.refresh)
            entry.refresh();
    }

    std::map<std::string, Entry> counters;
    int registrations = 0;
    int unregistrations = 0;
    std::vector<std::int32_t> finishes;
};

// The tournament over the sample tables (edited per test), on a map whose interface records every tournament
// record pushed. The clocks start on Wednesday 2026-12-30 at 10:00 in a UTC zone; that week began on Monday the 28th.
class TournamentTest : public testing::Test {
protected:
    using Controller = GameTournamentController;

    TournamentTest()
        : scenario(Halvo::Testing::Scenario::Options{
              Runtime::DateTime(2026, 12, 30, 10, 0, 0, Runtime::DateTimeKind::Utc), TimeSpan::Zero()}) {
        // Installed before the first frame below, which is the one that starts it.
        events = Halvo::Testing::RecordingBackEnd::Install();
        // The back end starts on the next frame.
        scenario.Tick();
        map = Engine::SceneObject::Create("map");
        ui = map->AddComponent<UI::Metagame::MetaGameUIController>();
        opening = Engine::SceneObject::Create("opening", map)->AddComponent<DialogTest::ChestOpeningRecorder>();
        ui->SetDialogs(opening, nullptr, nullptr);
        // One vector for each kind of record, so a test can tell what was pushed, how often and in
        // which order within its kind.
        Record(EntityType::GameTournamentMissionInfo, missionPushes);
        Record(EntityType::GameTournamentRewardInfo, rewardPushes);
        Record(EntityType::GameTournamentEditNameProfile, namePushes);
        Record(EntityType::GameTournamentEditIconProfile, iconPushes);
        Record(EntityType::GameTournamentEditFrameProfile, framePushes);
    }
    ~TournamentTest() override {
        // The body of a destructor runs before the members are destroyed, so the controller can
        // still use the model, the inventory and the interface while it is disposed of.
        if (controller)
            controller->Dispose();
    }

    // The sample tables with `edit` applied; the player has done the tournament's tutorial unless told otherwise.
    void Tables(const std::function<void(MetagameData&)>& edit = {}) {
        sample.Start(edit);
        // Added once the tables are in place; a test that wants the tutorial undone takes the step
        // out between this call and Create.
        sample.progress.TutorialStepsCompleted.push_back(TutorialStepType::Step_Tournament_6);
    }
    Controller& Create(std::uint32_t seed = 7) {
        // A test content with the plain sample need not call Tables. One with edits has to do so
        // first, as the controller is given the table pointer that holds at this moment.
        if (!sample.tables)
            Tables();
        // The previous controller is disposed of and destroyed before the generator it points to
        // is replaced. Model, inventory and requirements stay, so a second Create acts like a new
        // session on the same state. The default seed makes draws repeatable.
        if (controller)
            controller->Dispose();
        controller.reset();
        random = std::make_unique<Runtime::Random>(seed);
        Controller::Services services;
        services.routineHost = ui;
        services.metagameData = sample.tables.get();
        services.inventory = &sample.inventory;
        services.metagameUIController = ui;
        services.model = &model;
        services.gameProgress = &sample.progress;
        // Not owned: the fixture keeps the double.
        services.requirements = std::shared_ptr<IGameTournamentRequirements>(std::shared_ptr<void>(), &requirements);
        // Battles are only noted, so a test can inspect what would have been started without
        // leaving the map.
        services.battleStart = [this](std::shared_ptr<GameTournamentBattleMissionInfo> info) {
            started.push_back(std::move(info));
        };
        services.random = random.get();
        controller = std::make_unique<Controller>(std::move(services));
        return *controller;
    }

    static std::int64_t Now() { return Halvo::Core::TimeUtils::GameDateTime::Now().Ticks(); }
    // Midnight unless an hour is given. Ticks carry no time zone, so these compare directly with
    // Now, whose zone has no offset here.
    static std::int64_t At(int year, int month, int day, int hour = 0) {
        return Runtime::DateTime(year, month, day, hour, 0, 0).Ticks();
    }
    std::int32_t Rating() const { return sample.inventory.GetCarrencyCount(CurrencyType::TournamentRating, -1); }
    void SetRating(std::int32_t rating) { TablesTest::Hold(sample.inventory, "Currency_TournamentRating", rating); }
    static void Setting(MetagameData& data, const std::string& id, const std::string& value) {
        // Works on the tables being edited as well as on those already loaded. An id without a row
        // changes nothing, so it must match the table's spelling exactly.
        for (auto& setting : *data.Settings)
            if (setting.ParametrID() == id)
                setting.SetValue(value);
    }
    // Time passes on both clocks, one frame running.
    void Pass(TimeSpan span) {
        // The clocks move first, so the frame that follows already sees the new time. However long
        // the span, only one frame runs.
        scenario.Advance(span);
        scenario.Tick();
    }
    // The events of the name dispatched by the next frame.
    std::vector<const Halvo::Testing::ReportedEvent*> Reported(const std::string& name) {
        // Events wait for a frame to be dispatched, so one is run first. The search then covers
        // everything recorded since the fixture was built, not only this frame's events. The
        // pointers lead into the shared vector and hold only until more events are added to it.
        scenario.Tick();
        std::vector<const Halvo::Testing::ReportedEvent*> found;
        for (const auto& event : *events)
            if (event.name == name)
                found.push_back(&event);
        return found;
    }

    // The order matters on the way out: members are destroyed from the bottom up, so the
    // controller goes first, then its generator, and the scenario last.
    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    TablesTest::SampleInventory sample;
    GameTournamentModel model;
    RequirementsDouble requirements;
    // The scene objects are plain pointers that the fixture does not delete.
    Engine::SceneObject* map = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    DialogTest::ChestOpeningRecorder* opening = nullptr;
    std::vector<std::shared_ptr<BaseRefreshInfo>> missionPushes;
    std::vector<std::shared_ptr<BaseRefreshInfo>> rewardPushes;
    std::vector<std::shared_ptr<BaseRefreshInfo>> namePushes;
    std::vector<std::shared_ptr<BaseRefreshInfo>> iconPushes;
    std::vector<std::shared_ptr<BaseRefreshInfo>> framePushes;
    std::vector<std::shared_ptr<GameTournamentBattleMissionInfo>> started;
    std::unique_ptr<Runtime::Random> random;
    std::unique_ptr<Controller> controller;

private:
    void Record(EntityType type, std::vector<std::shared_ptr<BaseRefreshInfo>>& into) {
        // The callback keeps a reference to the vector, so it may only be given one that lives as
        // long as the registration; the constructor passes members of the fixture.
        ui->RegisterEntityRefresher(UI::Metagame::OperationType::Register, type,
                                    [&into](const std::shared_ptr<BaseRefreshInfo>& info) { into.push_back(info); });
    }
};

} // namespace Metagame::Tournament::Testing
