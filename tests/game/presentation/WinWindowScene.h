#pragma once

#include "game/presentation/MissionWinWindow.h"
#include "game/presentation/Registration.h"
#include "ui/metagame/IAdsFader.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/sdk/ads/MediationSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/common/AnalyticsRecorder.h"
#include "tests/common/Scenario.h"
#include "tests/common/ScriptedAds.h"
#include "tests/common/battle/OneStateController.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WinWindowTesting {

// The advert cover: keeps each visibility it is given.
class AdsFaderDouble : public Engine::Component, public UI::Metagame::IAdsFader {
public:
    // Appends even when the value repeats, so showing twice and hiding once leaves true, true,
    // false. That lets a test check the order and number of calls, not just the final state.
    void SetVisible(bool value) override { shown.push_back(value); }
    std::vector<bool> shown;
};

// The win window as the level's HUD places it, every part set, beside the warning dialog and the advert cover.
// Raid icons: Gold, Metal and Emerald currencies, potions; event slot: Metal; tournament slot: Emerald.
inline constexpr std::string_view WindowTemplate =
    R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
 "children": [
  {"name": "Window", "components": [
    {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "Animator"},
    {"type": "MissionWinWindow", "fields": {
      "_playerLevelText": {"ref": 11}, "_playerLevelUPText": {"ref": 12}, "_playerExpText": {"ref": 13},
      "_playerExpFormat": "{0} / {1}", "_playerExpAddTitleText": {"ref": 14}, "_playerExpOldSlider": {"ref": 15},
      "_playerExpNewSlider": {"ref": 16}, "_maxExpText": {"ref": 17}, "_finishAnimTime": 0.3,
      "_eventRewardSlots": [{"CurrencyType": 3, "EventRewardSlotTransform": {"ref": 26},
                             "EventRewardCountText": {"ref": 27}}],
      "_tournamentRewardSlots": [{"CurrencyType": 1, "EventRewardSlotTransform": {"ref": 28},
                                  "EventRewardCountText": {"ref": 29}}],
      "_chestSlotTransform": {"ref": 23}, "_chestImage": {"ref": 24}, "_goldText": {"ref": 22},
      "_background": {"ref": 10}, "_particles": {"ref": 53}, "_bonusPanel": {"ref": 31},
      "_advertisingGroup": {"ref": 32}, "_advertisingBonusGoldText": {"ref": 33},
      "_advertisingButton": {"ref": 34}, "_rewardGroup": {"ref": 20}, "_tournamentRewardGroup": {"ref": 30},
      "_bonusGroup": {"ref": 35}, "_bonusGoldText": {"ref": 36}, "_simpleDialog": {"ref": 60},
      "_titleWarningText": "Win/WarningTitle", "_warningText": "Win/AdvertFailed",
      "_noInternetWarningText": "Win/NoInternet", "_adsFader": {"ref": 70},
      "_toMapButton": {"ref": 42}, "_toMapText": {"ref": 43},
      "_completeStates": [
        {"CompleteDirectionType": 1, "ButtonSprite": {"asset": "Art/ToEvents"}, "Scale": [2, 2, 1],
         "Offset": [5, 6, 0], "DirectioText": "Win/ToEvents"},
        {"CompleteDirectionType": 2, "ButtonSprite": null, "DirectioText": "Win/ToTournament"}],
      "_toTreasureButton": {"ref": 44}, "_finiteMissionBool": "FiniteMission",
      "_subRecommendGroup": {"ref": 41}, "_emeraldOfferPanel": {"ref": 37},
      "_emeraldAdvertisingGroup": {"ref": 38}, "_emeraldBonusGroup": {"ref": 40}, "_emeraldButton": {"ref": 39},
      "_rewardRaidMissionSlot": {"ref": 49}, "_raidRewardScrollView": {"ref": 47},
      "_raidRewardSlotData": [{"CurrencyType": 0, "Sprite": {"asset": "Art/Gold"}},
                              {"CurrencyType": 3, "Sprite": {"asset": "Art/Metal"}},
                              {"CurrencyType": 1, "Sprite": {"asset": "Art/Emerald"}}],
      "_itemInfos": [{"ItemType": 31, "Sprite": {"asset": "Art/Potion"}}],
      "_moneyContainer": {"ref": 21}}}],
   "children": [
    {"name": "Background", "components": [{"type": "Image", "id": 10, "fields": {"raycastTarget": false}}]},
    {"name": "Level", "components": [{"type": "Text", "id": 11}]},
    {"name": "LevelUp", "components": [{"type": "Text", "id": 12}]},
    {"name": "Exp", "components": [{"type": "Text", "id": 13}]},
    {"name": "ExpTitle", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 14,
                                                            "fields": {"term": "Win/ExpAdded"}}]},
    {"name": "OldBar", "components": [{"type": "Slider", "id": 15}]},
    {"name": "NewBar", "components": [{"type": "Slider", "id": 16}]},
    {"name": "MaxExp", "components": [{"type": "Text", "id": 17}]},
    {"name": "Rewards", "id": 20, "children": [
      {"name": "Money", "id": 21, "children": [{"name": "Gold", "components": [{"type": "Text", "id": 22}]}]},
      {"name": "Chest", "id": 23, "children": [
        {"name": "Icon", "components": [{"type": "Image", "id": 24}]}]},
      {"name": "Metal", "id": 26, "children": [{"name": "Count", "components": [{"type": "Text", "id": 27}]}]},
      {"name": "Emerald", "id": 28, "children": [{"name": "Count", "components": [{"type": "Text", "id": 29}]}]}]},
    {"name": "TournamentRewards", "id": 30},
    {"name": "BonusPanel", "id": 31, "children": [
      {"name": "Advertising", "id": 32, "children": [
        {"name": "Count", "components": [{"type": "Text", "id": 33}]},
        {"name": "Watch", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "id": 34}]}]},
      {"name": "Bonus", "id": 35, "children": [{"name": "Count", "components": [{"type": "Text", "id": 36}]}]}]},
    {"name": "EmeraldOffer", "id": 37, "children": [
      {"name": "Advertising", "id": 38, "children": [
        {"name": "Watch", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "id": 39}]}]},
      {"name": "Bonus", "id": 40}]},
    {"name": "Subscription", "id": 41},
    {"name": "ToMap", "components": [{"type": "RectTransform"}, {"type": "Image", "id": 42}], "children": [
      {"name": "Label", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 43,
                                                           "fields": {"term": "Win/ToMap"}}]}]},
    {"name": "Exits", "components": [{"type": "ToTreasuresButtonController", "id": 44,
                                      "fields": {"_toTreasuryButton": {"ref": 45}, "_toTownButton": {"ref": 46}}}],
     "children": [{"name": "ToTreasury", "id": 45}, {"name": "ToTown", "id": 46}]},
    {"name": "Raid", "components": [{"type": "RectTransform"},
                                    {"type": "ScrollRect", "id": 47, "fields": {"content": {"ref": 48}}}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "id": 48}], "children": [
       {"name": "Row", "components": [{"type": "RectTransform"},
                                      {"type": "RewardRaidMissionSlot", "id": 49,
                                       "fields": {"_image": {"ref": 50}, "_amount": {"ref": 51}}}],
        "children": [{"name": "Icon", "components": [{"type": "Image", "id": 50}]},
                     {"name": "Amount", "components": [{"type": "Text", "id": 51}]}]}]}]},
    {"name": "Particles", "components": [{"type": "ParticleSystem", "id": 52},
                                         {"type": "UIParticle", "id": 53, "fields": {"particleSystem": {"ref": 52}}}]}]},
  {"name": "Dialog", "components": [{"type": "CanvasGroup"},
                                    {"type": "SimpleDialog", "id": 60, "fields": {"_title": {"ref": 61},
                                                                                  "_text": {"ref": 62}}}],
   "children": [{"name": "Title", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 61}]},
                {"name": "Text", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 62}]}]},
  {"name": "Fader", "components": [{"type": "AdsFaderDouble", "id": 70}]}]}]})";

// A fresh window in a fresh scenario (one at a time), with scripted adverts (held until answered unless a result is
// set), recorded analytics and the record the window opens with.
class WinWindowScene {
public:
    // Leaves the window started but not opened, so a test can still change info before it calls
    // Open.
    WinWindowScene() {
        // Clears what an earlier test may have left in the mediation before the scripted adverts
        // are installed further down.
        Engine::Sdk::Ads::Mediation::Reset();
        Game::Presentation::RegisterTypes();
        // The template's Fader object asks for a component named AdsFaderDouble. The name has to
        // be registered before instantiation for the double to be created there.
        Engine::ComponentRegistry::Register<AdsFaderDouble>("AdsFaderDouble");
        // These are the five sprites named in WindowTemplate, where "Art/Gold" stands for the file
        // Art/Gold.asset.json. They are written before the template is read, so that its asset
        // references can be resolved. A sprite added to the template needs an entry here too.
        for (const char* sprite : {"ToEvents", "Gold", "Metal", "Emerald", "Potion"})
            WriteContent(std::string("Art/") + sprite + ".asset.json",
                         R"({"texture": "Art/none", "width": 32, "height": 16, "pixelsPerUnit": 16})");
        // Inside the template each "ref" points to the object or component with the same "id", so
        // _goldText with ref 22 is the Text under Money. Ids must stay unique when parts are
        // added.
        auto read = Engine::Template::Read(std::string(WindowTemplate), "WinWindow.prefab.json");
        // A constructor cannot use gtest's fatal ASSERT macros, so the read error is recorded as a
        // non-fatal failure along with its message.
        EXPECT_TRUE(read.Ok()) << read.message();
        // Ownership moves to the member, and Instantiate below works from a plain pointer to it.
        proto = std::move(read).value();
        root = Engine::Object::Instantiate(proto.get());
        window = root->GetComponentInChildren<UI::Elements::MissionWinWindow>(true);
        // The same component the window reaches through _adsFader, ref 70, so shown reflects the
        // window's own calls.
        fader = root->GetComponentInChildren<AdsFaderDouble>(true);
        animator = Find("Window")->GetComponent<Engine::Animator>();
        // Given before the first tick, so that the animator already knows its parameters when the
        // window starts.
        animator->SetController(Controller());
        // The nullopt sets no result in advance: an advert stays pending until the test answers
        // it. The adverts are given the scene's journal to write to.
        ads = &Halvo::Testing::ScriptedAds::Install(journal, std::nullopt);
        // The scene shares ownership of the event list, so events can be read here as they are
        // reported.
        events = Halvo::Testing::RecordingBackEnd::Install();
        // Counts how often the window grants the bonus. The callback is part of info, so a test
        // that puts another record in its place also loses the count.
        info->TakeBonus = [this] { ++bonusTaken; };
        scenario.Tick(); // the window starts
    }
    // The body runs before any member is destroyed, so the mediation is reset while the journal is
    // still alive.
    ~WinWindowScene() { Engine::Sdk::Ads::Mediation::Reset(); }
    // TakeBonus captures this and driver is built on this object's scenario, so a copy would still
    // act on the original scene.
    WinWindowScene(const WinWindowScene&) = delete;
    WinWindowScene& operator=(const WinWindowScene&) = delete;

    // The path is relative to the content folder, and missing folders are created. Opening the
    // stream truncates, so writing the same path again replaces the file. Being static, it can
    // also be called before a scene exists.
    static void WriteContent(const std::string& path, const std::string& text) {
        const auto file = Engine::Application::contentPath() / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything tries to load it.
        std::ofstream(file) << text;
    }
    // Declares the animator parameters by name. FiniteMission must match the template's
    // _finiteMissionBool, so a change to one needs the same change in the other.
    static std::shared_ptr<const Engine::AnimatorController> Controller() {
        using Type = Engine::AnimatorControllerParameterType;
        return Halvo::Testing::OneStateController({{"Show", Type::Trigger},
                                                   {"AdsShowed", Type::Bool},
                                                   {"IsTournament", Type::Bool},
                                                   {"FiniteMission", Type::Bool}},
                                                  "Shown");
    }

    // Paths start below the Canvas, as in "Window/BonusPanel/Advertising/Watch"; the Canvas itself
    // is the root and is left out.
    Engine::SceneObject* Find(std::string_view path) const { return driver.Find(*root, path); }
    // Dereferences the found object directly, so the path must exist. A missing component, in
    // contrast, is for the caller to notice.
    template <class T> T* Get(std::string_view path) const { return Find(path)->GetComponent<T>(); }
    // Reads the object's own flag. An object under a hidden parent can still report true, so check
    // the parent as well when real visibility matters.
    bool Shown(std::string_view path) const { return Find(path)->activeSelf(); }
    std::string TextOf(std::string_view path) const { return Get<Engine::UI::Text>(path)->text(); }
    // The event names the analytics received, in order.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Halvo::Testing::ReportedEvent& event : *events)
            names.push_back(event.name);
        return names;
    }
    // Returns the first event with that name, or null if there is none, so later repeats are found
    // only through events. The pointer leads into the vector and may dangle once another event is
    // appended.
    const Halvo::Testing::ReportedEvent* Event(std::string_view name) const {
        for (const Halvo::Testing::ReportedEvent& event : *events)
            if (event.name == name)
                return &event;
        return nullptr;
    }
    // Passes the shared record itself, so changes to info belong before this call.
    void Open() { window->Open(info); }
    // A failed ASSERT returns from this helper but not from the calling test, which goes on with
    // the failure recorded.
    void TapAdvertButton() { ASSERT_TRUE(driver.Click(*Find("Window/BonusPanel/Advertising/Watch"))); }

    // Declared first and therefore destroyed last, after the members that follow it.
    std::vector<std::string> journal;
    Halvo::Testing::Scenario scenario;
    // Needs scenario to be constructed already, so the two must keep this order.
    Halvo::Testing::WindowDriver driver{scenario};
    // Keeps the template alive for as long as the scene made from it.
    std::unique_ptr<Engine::Template> proto;
    // This pointer and those below it do not own what they point to; they are filled in by the
    // constructor and serve for access only.
    Engine::SceneObject* root = nullptr;
    UI::Elements::MissionWinWindow* window = nullptr;
    AdsFaderDouble* fader = nullptr;
    Engine::Animator* animator = nullptr;
    Halvo::Testing::ScriptedAds* ads = nullptr;
    std::shared_ptr<std::vector<Halvo::Testing::ReportedEvent>> events;
    // Starts with default values plus the TakeBonus counter, and a test fills in the rewards it is
    // about.
    std::shared_ptr<Game::MissionFinishedInfo> info = std::make_shared<Game::MissionFinishedInfo>();
    int bonusTaken = 0;
};

} // namespace WinWindowTesting
