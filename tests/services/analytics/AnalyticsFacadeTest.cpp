/*
 * Exercises AnalyticsFacade directly and through the static HalvoAnalytics entry point. Report
 * queues an event and returns it for adding parameters; a later world tick hands it to the
 * configured adapters, and the fakes write what they get to a shared journal that the tests
 * compare. User id requests bypass that queue and gather the adapters' own tasks. The
 * HalvoAnalytics tests cover which facade is used and where its configuration comes from.
 */
#include "services/analytics/HalvoAnalytics.h"
#include "services/analytics/Registration.h"

#include "AnalyticsTestSupport.h"

#include "platform/engine/TaskCompletionSource.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace Halvo::Analytics {
namespace {

using Testing::AnalyticsTest;
using Testing::FakeAdapterOptions;
using Strings = std::vector<std::string>;

class AnalyticsFacadeTest : public AnalyticsTest {};

TEST_F(AnalyticsFacadeTest, EventsOfOneFrameReachEveryAdapterNextFrameInOrderWithTypedParameters) {
    AnalyticsFacade& facade = MakeFacade(ConfigWith({{.name = "A"}, {.name = "B", .revenueCapable = true}}));
    // Parameters are added after Report has returned, which works because dispatch waits for the
    // tick. The first AddParam goes through the returned pointer, the rest through the reference
    // it gives back.
    facade.Report("level_start")
        ->AddParam("hero", "Ilya")
        .AddParam("level", 3)
        .AddParam("progress", 0.5f)
        .AddParam("gold", *Runtime::Decimal::Parse("12.5"))
        .AddParam("tutorial", false);
    facade.Report("level_end");
    EXPECT_TRUE(journal->deliveries.empty());

    world.Tick();

    // Both adapters receive the first event before the second one goes out. So deliveries 0 and 1
    // are level_start at A and B, and delivery 2 is level_end at A.
    EXPECT_EQ(journal->EventNames(), (Strings{"A:level_start", "B:level_start", "A:level_end", "B:level_end"}));
    const AnalyticsParameters expected = {{"hero", std::string("Ilya")},
                                          {"level", 3},
                                          {"progress", 0.5f},
                                          {"gold", *Runtime::Decimal::Parse("12.5")},
                                          {"tutorial", false}};
    EXPECT_EQ(journal->deliveries[0].parameters, expected);
    EXPECT_EQ(journal->deliveries[1].parameters, expected);
    EXPECT_TRUE(journal->deliveries[2].parameters.empty());

    world.Tick();
    EXPECT_EQ(journal->deliveries.size(), 4u) << "an event is dispatched once";
}

TEST_F(AnalyticsFacadeTest, ParameterAddedAfterDispatchReachesNoOne) {
    AnalyticsFacade& facade = MakeFacade(ConfigWith({{.name = "A"}}));
    std::shared_ptr<IAnalyticsEvent> kept = facade.Report("shop_open");
    kept->AddParam("tab", "gems");
    world.Tick();
    kept->AddParam("late", true);
    world.Tick();

    // The journal copied the parameters at delivery, so the count of one is what rules out a
    // second delivery carrying the late value.
    ASSERT_EQ(journal->deliveries.size(), 1u);
    EXPECT_FALSE(journal->deliveries[0].parameters.contains("late"));
}

TEST_F(AnalyticsFacadeTest, AThrowingAdapterIsLoggedAndTheNextStillReceives) {
    // Broken stands first, so its exception comes before B has its turn.
    AnalyticsFacade& facade = MakeFacade(ConfigWith({{.name = "Broken", .throwOnEvent = true}, {.name = "B"}}));
    Runtime::LogCapture log;
    facade.Report("first");
    facade.Report("second");
    world.Tick();

    EXPECT_EQ(journal->EventNames(), (Strings{"B:first", "B:second"}));
    // One error for each event: the adapter is tried again after its first failure.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Broken failed on the event first: service down"));
}

TEST_F(AnalyticsFacadeTest, RepeatedParameterFailsAtTheReportingSiteAndTheEventStillGoesOut) {
    AnalyticsFacade& facade = MakeFacade(ConfigWith({{.name = "A"}}));
    std::shared_ptr<IAnalyticsEvent> e = facade.Report("quest_done");
    e->AddParam("id", 7);
    // The exception reaches the caller of AddParam, not the dispatch, and the first value, 7,
    // stays in the event.
    EXPECT_THROW(e->AddParam("id", 8), std::invalid_argument);
    world.Tick();

    ASSERT_EQ(journal->deliveries.size(), 1u);
    EXPECT_EQ(journal->deliveries[0].parameters, (AnalyticsParameters{{"id", 7}}));
}

TEST_F(AnalyticsFacadeTest, EventsWaitUntilAConfigurationIsApplied) {
    AnalyticsFacade& facade = MakeFacade(std::nullopt);
    Runtime::LogCapture log;
    facade.Report("early");
    // Without a configuration the event stays queued, and the whole wait logs a single warning.
    // After Init it goes out ahead of the newer one.
    world.Tick(0.02, 2);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);

    facade.Init(ConfigWith({{.name = "A"}}));
    facade.Report("later");
    world.Tick();
    EXPECT_EQ(journal->EventNames(), (Strings{"A:early", "A:later"}));
}

TEST_F(AnalyticsFacadeTest, InitReportsMissingRepeatedAndEmptyConfigurations) {
    AnalyticsFacade& facade = MakeFacade(std::nullopt);
    {
        Runtime::LogCapture log;
        // Init without an argument looks for the default configuration. None is found here, so
        // config() stays null and a later Init with a given configuration is still accepted.
        facade.Init();
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "No default analytics config"));
        EXPECT_EQ(facade.config(), nullptr);
    }
    facade.Init(ConfigWith({{.name = "A"}}));
    {
        Runtime::LogCapture log;
        // Two adapters against the one already applied, so the size check below shows which
        // configuration was kept.
        facade.Init(ConfigWith({{.name = "B"}, {.name = "C"}}));
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Multiple analytics config"));
        ASSERT_NE(facade.config(), nullptr);
        EXPECT_EQ(facade.config()->_eventAdapterConfigs.size(), 1u);
    }

    // A second facade is needed because the first has already taken a configuration and would
    // refuse another.
    AnalyticsFacade& empty = MakeFacade(std::nullopt);
    Runtime::LogCapture log;
    empty.Init(HalvoAnalyticsConfig{});
    EXPECT_TRUE(log.Contains("No event adapters in analytics config"));
    empty.Report("nobody");
    world.Tick();
    EXPECT_TRUE(journal->deliveries.empty());
}

TEST_F(AnalyticsFacadeTest, UserIdsAreCollectedByAdapterNameAndFailuresLeftOut) {
    // The lambda below captures this by copy, yet SetResult on the original completes the task the
    // copy handed out: copies share their state.
    Engine::TaskCompletionSource<std::string> late;
    AnalyticsFacade& facade = MakeFacade(ConfigWith({
        {.name = "A", .userId = [] { return Engine::Task<std::string>::FromResult("a-id"); }},
        {.name = "Broken",
         .userId =
             [] {
                 return Engine::Task<std::string>::FromException(std::make_exception_ptr(std::runtime_error("no id")));
             }},
        {.name = "Late", .userId = [late] { return late.Task(); }},
        {.name = "A", .userId = [] { return Engine::Task<std::string>::FromResult("second-a"); }},
    }));
    Runtime::LogCapture log;
    // The request stays pending as long as one adapter has not answered, even though the others
    // answered at once.
    Engine::Task<std::shared_ptr<const IUserIdResponse>> request = facade.RequestUserId();
    EXPECT_FALSE(request.IsCompleted()) << "waits for every adapter";
    late.SetResult("");

    ASSERT_TRUE(request.IsCompletedSuccessfully());
    std::shared_ptr<const IUserIdResponse> response = request.GetResult();
    // Of two adapters with the same name, the first answer is kept and the second is logged as an
    // error.
    EXPECT_EQ(response->GetUserIdByAdapter("A"), "a-id");
    EXPECT_EQ(response->GetUserIdByAdapter("Late"), "");
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no id"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "A was already added"));
    // The two errors are the failed task of Broken and the repeated A. The empty id from Late adds
    // none.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u) << "an empty id is still an answer";

    log.Clear();
    // Broken was left out of the response, so asking for it gives an empty id and an error,
    // whereas Late gives an empty id silently.
    EXPECT_EQ(response->GetUserIdByAdapter("Broken"), "");
    EXPECT_EQ(log.Messages(), Strings{"Cant find user id for adapter Broken"});
}

TEST_F(AnalyticsFacadeTest, UserIdOfAnUnknownAdapterIsEmptyWithOneError) {
    AnalyticsFacade& facade = MakeFacade(ConfigWith({{.name = "A"}}));
    Runtime::LogCapture log;
    // An unknown name is not an exception: the task comes back already completed, with one logged
    // error.
    Engine::Task<std::string> id = facade.RequestUserIdByAdapter("Missing");
    ASSERT_TRUE(id.IsCompletedSuccessfully());
    EXPECT_EQ(id.GetResult(), "");
    EXPECT_EQ(log.Messages(), Strings{"Cant find user id for adapter Missing"});

    EXPECT_EQ(facade.RequestUserIdByAdapter("A").GetResult(), "fake-id");
}

class HalvoAnalyticsTest : public AnalyticsTest {};

TEST_F(HalvoAnalyticsTest, FirstUseCreatesThePersistentFacadeWithTheConfigurationAsset) {
    std::vector<std::string> loaded;
    HalvoAnalyticsConfig::SetLoader([&](std::string_view path) {
        loaded.emplace_back(path);
        return std::optional(ConfigWith({{.name = "A"}}));
    });
    // Must be checked before facade() is called, because that call creates the facade.
    EXPECT_FALSE(HalvoAnalytics::isInitialized());

    IAnalyticsFacade& facade = HalvoAnalytics::facade();
    EXPECT_TRUE(HalvoAnalytics::isInitialized());
    EXPECT_EQ(&HalvoAnalytics::facade(), &facade);
    // A single entry shows that the second facade() call returned the existing object without
    // loading the asset again.
    EXPECT_EQ(loaded, Strings{"Halvo.Analytics/HalvoAnalyticsConfig"});
    Engine::SceneObject* object = Engine::SceneObject::Find("/HalvoAnalytics");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->scene().name(), "DontDestroyOnLoad");
    EXPECT_NE(Engine::SceneObject::Find("HalvoAnalytics/A"), nullptr) << "the adapter's objects sit under the facade";
    EXPECT_EQ(journal->prefabs, 1);

    HalvoAnalytics::Init();
    EXPECT_EQ(journal->prefabs, 2) << "Init applies the configuration again";
    // Applying the asset again must replace the adapters, not add to them: with two copies of A
    // this event would be journalled twice.
    facade.Report("start");
    world.Tick();
    EXPECT_EQ(journal->EventNames(), Strings{"A:start"});
}

TEST_F(HalvoAnalyticsTest, AFacadePlacedByAFileIsTheOneReportsGoToAndASecondStaysAside) {
    // The template names its component by a string, so the types are registered before it is read
    // and instantiated.
    RegisterTypes();
    // Set before the object is instantiated, so that the placed facade finds the asset without a
    // call to Init.
    HalvoAnalyticsConfig::SetLoader([&](std::string_view) { return std::optional(ConfigWith({{.name = "A"}})); });
    Runtime::LogCapture log;
    auto read = Engine::Template::Read(R"({"objects": [{"name": "Services", "components": [{"type": "AnalyticsFacade"}],
        "children": [{"name": "Spare", "components": [{"type": "AnalyticsFacade"}]}]}]})",
                                       "Services.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    const std::unique_ptr<Engine::Template> proto = std::move(read).value();
    // Services and its child Spare both carry a facade. The parent's becomes the one in use, and
    // the child's only gives a warning.
    Engine::SceneObject* placed = Engine::Object::Instantiate(proto.get());
    EXPECT_TRUE(HalvoAnalytics::isInitialized());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "AnalyticsFacade on 'Spare' is not used"));

    EXPECT_EQ(&HalvoAnalytics::facade(), placed->GetComponent<AnalyticsFacade>());
    // With a placed facade in use, no object of its own is created at the root.
    EXPECT_EQ(Engine::SceneObject::Find("/HalvoAnalytics"), nullptr);
    EXPECT_NE(placed->transform().Find("A"), nullptr) << "the configuration asset was applied to it";
    HalvoAnalytics::facade().Report("start");
    world.Tick();
    EXPECT_EQ(journal->EventNames(), Strings{"A:start"});
}

TEST_F(HalvoAnalyticsTest, WithoutTheAssetOnlyAGivenConfigurationIsTaken) {
    HalvoAnalyticsConfig::SetLoader([](std::string_view) { return std::optional<HalvoAnalyticsConfig>(); });
    Runtime::LogCapture log;
    // The failed Init leaves the facade without a configuration, so the first one given below is
    // accepted and the second is refused. The event therefore reaches A only.
    HalvoAnalytics::Init();
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "No default analytics config"));

    HalvoAnalytics::Init(ConfigWith({{.name = "A"}}));
    HalvoAnalytics::Init(ConfigWith({{.name = "B"}}));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Multiple analytics config"));
    HalvoAnalytics::facade().Report("start");
    world.Tick();
    EXPECT_EQ(journal->EventNames(), Strings{"A:start"});
}

} // namespace
} // namespace Halvo::Analytics
