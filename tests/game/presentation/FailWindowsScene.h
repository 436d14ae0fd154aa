/*
 * Builds a battle canvas from generated scene text, so tests can drive the resurrect window, the
 * short-money popup and the fail window wired to one another by reference. SceneText turns a
 * Countdown into tween components and digit records, and Scene registers the component types,
 * places that text and looks up the windows by path. The parts are tied together by numeric ids,
 * so an id changed in one place has to change wherever a ref names it. SpentItems makes the view
 * info for a fail window and counts what its slots give back.
 */
#pragma once

#include "game/presentation/MissionFailWindow.h"
#include "game/presentation/Registration.h"
#include "game/presentation/ResurrectWindow.h"
#include "game/sources/utilites/ISpriteLoader.h"
#include "game/sources/utilites/MissionFailViewInfo.h"
#include "tests/game/presentation/HudTemplates.h"
#include "ui/elements/ShortMoneyPopup.h"
#include "ui/metagame/IAdsFader.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Rect.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Halvo::Testing::FailWindows {

// The advert cover; keeps each change.
class FaderDouble : public Engine::Component, public UI::Metagame::IAdsFader {
public:
    void SetVisible(bool value) override { changes.push_back(value); }
    std::vector<bool> changes;
};

// An item icon that loads at once.
class IconLoader : public Assets::Sources::Game::Utilites::ISpriteLoader {
public:
    IconLoader()
        : sprite(Engine::Render::Sprite::Create(nullptr, Engine::Rect{0, 0, 1, 1})) {}
    // Calls back before returning, so an icon is set without ticking any frames. An empty setter
    // is skipped.
    void SpriteSetter(Setter setter) override {
        if (setter)
            setter(sprite);
    }
    std::shared_ptr<const Engine::Render::Sprite> sprite;
};

// One digit of the countdown: its scale animation's delay and duration and the record's delay, in seconds.
struct Digit {
    // The two delays end up in different places: scaleDelay in the tween's own settings, delay in
    // the Delay field of the window's digit record.
    double scaleDelay = 0.0;
    double scaleDuration = 0.0;
    double delay = 0.5;
};

// How the scene times the resurrect countdown: the open animations' durations (the first one counts) and digits.
struct Countdown {
    std::vector<double> openAnims = {0.4};
    // A default digit's scale tween waits 0.1 s and runs 0.2 s, so it ends at 0.3 s, inside the
    // record's 0.5 s.
    std::vector<Digit> digits = {{0.1, 0.2, 0.5}, {0.1, 0.2, 0.5}, {0.1, 0.2, 0.5}};
};

// The tween does not start by itself, since autoPlay is false; it waits for whoever holds a ref to
// its id. With unscaled set it is meant to run on real time, which matters while the game's time
// scale is 0. std::to_string writes six decimals, so 0.4 becomes 0.400000.
inline std::string Tween(int id, double duration, double delay = 0.0) {
    return R"({"type": "TweenAnimation", "id": )" + std::to_string(id) + R"(, "fields": {"settings": {"duration": )" +
           std::to_string(duration) + R"(, "delay": )" + std::to_string(delay) +
           R"(, "autoPlay": false, "unscaled": true}}})";
}

// The id belongs to the Button component, not to the object or its Image, so a ref to it means the
// button. The name is pasted in unescaped and must hold no quotes or backslashes.
inline std::string Button(const std::string& name, int id) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Image"}, {"type": "Button", "id": )" +
           std::to_string(id) + "}]}";
}

// The resurrect window, the short-money popup, the fail window with two item slots and the warning dialog:
//   Canvas/Resurrect (Button), Canvas/ShortMoney, Canvas/Fail/Buttons/{ToMap, ToLaboratory, ToSmithy, ToHelpers,
//   ToTournament, Restart}, Canvas/Fail/Reverting/Revert, Canvas/Fail/Reverting/Slot0..1,
//   Canvas/Fail/Reverted/Slot0..1, Canvas/Dialog.
inline std::string SceneText(const Countdown& countdown) {
    // Definitions and references are collected apart because they land in different places: the
    // tweens on the Panel child, the refs in the window's _openAnims list. With no open animations
    // both stay empty, which still gives valid JSON arrays.
    std::string openAnims;
    std::string openRefs;
    for (std::size_t i = 0; i < countdown.openAnims.size(); ++i) {
        // Open animations take ids from 150 and digits from 160, so at most ten open animations
        // fit before an id is used twice.
        const int id = 150 + static_cast<int>(i);
        openAnims += (i ? ", " : "") + Tween(id, countdown.openAnims[i]);
        openRefs += std::string(i ? ", " : "") + R"({"ref": )" + std::to_string(id) + "}";
    }
    std::string digits;
    std::string numberInfos;
    for (std::size_t i = 0; i < countdown.digits.size(); ++i) {
        const Digit& digit = countdown.digits[i];
        // Each digit takes two ids, the even one for its scale tween and the next for its
        // fade-out: digit 2 gets 164 and 165. Twenty digits reach 199, just below the fail
        // window's 200.
        const int scale = 160 + 2 * static_cast<int>(i);
        digits += std::string(i ? ", " : "") + R"({"name": "Digit)" + std::to_string(i) + R"(", "components": [)" +
                  Tween(scale, digit.scaleDuration, digit.scaleDelay) + ", " + Tween(scale + 1, 0.2) + "]}";
        numberInfos += std::string(i ? ", " : "") + R"({"ScaleAnim": {"ref": )" + std::to_string(scale) +
                       R"(}, "FadeoutAnim": {"ref": )" + std::to_string(scale + 1) + R"(}, "Delay": )" +
                       std::to_string(digit.delay) + "}";
    }
    // The resurrect window refers to 200 and 120 before the objects with those ids appear, so refs
    // have to be resolved once the whole text is read. In the fail window a slot's reverted id is
    // its reverting id plus 10, as in 212 and 222. The Revert button lies inside the Reverting
    // group and is hidden along with it.
    return R"({"objects": [{"name": "Battle", "children": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Resurrect", "components": [
                {"type": "CanvasGroup"}, {"type": "Image", "id": 101},
                {"type": "ResurrectWindow", "id": 100, "fields": {
                    "_priceText": {"ref": 102}, "_priceFormat": "Battle/ResurrectPrice", "_background": {"ref": 101},
                    "_missionFailWindow": {"ref": 200}, "_shortmoneyPopup": {"ref": 120},
                    "_resurrectButton": {"ref": 103}, "_fadeoutBackgroundAnims": {"ref": 104},
                    "_openAnims": [)" +
           openRefs + R"(], "_numberInfos": [)" + numberInfos + R"(]}}],
             "children": [
                {"name": "Price", "components": [{"type": "Text", "id": 102}]},
                {"name": "Button", "components": [{"type": "Image"}, {"type": "Button", "id": 103}]},
                {"name": "Background", "components": [)" +
           Tween(104, 0.3) + R"(]},
                {"name": "Panel", "components": [)" +
           openAnims + R"(]},
                {"name": "Digits", "children": [)" +
           digits + R"(]}]},
            {"name": "ShortMoney", "components": [
                {"type": "CanvasGroup"},
                {"type": "ShortMoneyPopup", "id": 120, "fields": {"_text": {"ref": 121},
                                                                  "_format": "Battle/ShortMoney"}}],
             "children": [{"name": "Text", "components": [{"type": "Text", "id": 121}]}]},
            {"name": "Fail", "components": [
                {"type": "CanvasGroup"},
                {"type": "MissionFailWindow", "id": 200, "fields": {
                    "_toMap": {"ref": 201}, "_toLaboratory": {"ref": 202}, "_toSmithy": {"ref": 203},
                    "_toHelpers": {"ref": 204}, "_toTournament": {"ref": 205}, "_restart": {"ref": 206},
                    "_revert": {"ref": 211}, "_revertingItemGroup": {"ref": 210}, "_revertedItemGroup": {"ref": 220},
                    "_chestEffects": {"ref": 230}, "_subRecommendGroup": {"ref": 240},
                    "_simpleDialog": {"ref": 300}, "_adsFader": {"ref": 400},
                    "_titleWarningText": "Battle/Warning_Title", "_warningText": "Battle/Warning_AdsFailed",
                    "_noInternetWarningText": "Battle/Warning_NoInternet", "_format": "x{0}",
                    "_itemSlots": [
                        {"TransformRevertingGroup": {"ref": 216}, "TransformRevertedGroup": {"ref": 226},
                         "IconRevertingGroup": {"ref": 212}, "IconRevertedGroup": {"ref": 222},
                         "CountTextRevertingGroup": {"ref": 213}, "CountTextRevertedGroup": {"ref": 223}},
                        {"TransformRevertingGroup": {"ref": 217}, "TransformRevertedGroup": {"ref": 227},
                         "IconRevertingGroup": {"ref": 214}, "IconRevertedGroup": {"ref": 224},
                         "CountTextRevertingGroup": {"ref": 215}, "CountTextRevertedGroup": {"ref": 225}}]}}],
             "children": [
                {"name": "Buttons", "children": [)" +
           Button("ToMap", 201) + ", " + Button("ToLaboratory", 202) + ", " + Button("ToSmithy", 203) + ", " +
           Button("ToHelpers", 204) + ", " + Button("ToTournament", 205) + ", " + Button("Restart", 206) + R"(]},
                {"name": "Reverting", "id": 210, "children": [
                    )" +
           Button("Revert", 211) + R"(,
                    {"name": "Slot0", "id": 216, "children": [
                        {"name": "Icon", "components": [{"type": "Image", "id": 212}]},
                        {"name": "Count", "components": [{"type": "Text", "id": 213}]}]},
                    {"name": "Slot1", "id": 217, "children": [
                        {"name": "Icon", "components": [{"type": "Image", "id": 214}]},
                        {"name": "Count", "components": [{"type": "Text", "id": 215}]}]}]},
                {"name": "Reverted", "id": 220, "children": [
                    {"name": "Slot0", "id": 226, "children": [
                        {"name": "Icon", "components": [{"type": "Image", "id": 222}]},
                        {"name": "Count", "components": [{"type": "Text", "id": 223}]}]},
                    {"name": "Slot1", "id": 227, "children": [
                        {"name": "Icon", "components": [{"type": "Image", "id": 224}]},
                        {"name": "Count", "components": [{"type": "Text", "id": 225}]}]}]},
                {"name": "ChestEffects", "id": 230},
                {"name": "SubRecommend", "id": 240}]},
            {"name": "Dialog", "components": [
                {"type": "CanvasGroup"},
                {"type": "SimpleDialog", "id": 300, "fields": {"_title": {"ref": 301}, "_text": {"ref": 302}}}],
             "children": [
                {"name": "Title", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 301}]},
                {"name": "Text", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 302}]}]},
            {"name": "Fader", "components": [{"type": "FaderDouble", "id": 400}]}]}]}]})";
}

// The scene placed, with its windows at hand.
struct Scene {
    explicit Scene(const Countdown& countdown = {}) {
        // The types must be known before Place, because the text names its components by string;
        // FaderDouble's name below has to equal the one in SceneText.
        Game::Presentation::RegisterTypes();
        Engine::ComponentRegistry::Register<FaderDouble>("FaderDouble");
        root = Hud::Place(SceneText(countdown));
        // When nothing was placed, all the pointers stay null. A test should check root before it
        // calls Object or Shown, which read through it.
        if (!root)
            return;
        resurrect = Hud::Find<UI::Elements::ResurrectWindow>(root, "Canvas/Resurrect");
        shortMoney = Hud::Find<UI::Elements::ShortMoneyPopup>(root, "Canvas/ShortMoney");
        fail = Hud::Find<UI::Elements::MissionFailWindow>(root, "Canvas/Fail");
        fader = Hud::Find<FaderDouble>(root, "Canvas/Fader");
    }
    Engine::SceneObject* Object(const char* path) const {
        Engine::Transform* found = root->transform().Find(path);
        return found ? &found->sceneObject() : nullptr;
    }
    // Takes parents into account: a slot counts as hidden when its group is inactive, even if the
    // slot itself is active. The path must exist, as the result is not checked.
    bool Shown(const char* path) const { return Object(path)->activeInHierarchy(); }
    Engine::UI::Button* Button(const char* path) const { return Hud::Find<Engine::UI::Button>(root, path); }
    std::string Text(const char* path) const { return Hud::Find<Engine::UI::Text>(root, path)->text(); }

    Engine::SceneObject* root = nullptr;
    UI::Elements::ResurrectWindow* resurrect = nullptr;
    UI::Elements::ShortMoneyPopup* shortMoney = nullptr;
    UI::Elements::MissionFailWindow* fail = nullptr;
    FaderDouble* fader = nullptr;
};

// What the hero hands over after spending potions and bombs: each slot's give-back adds to its counter.
struct SpentItems {
    // Each give-back holds this object's address, so the SpentItems must stay in place for as long
    // as the info is used. With counts of 3 and 2, running the first slot's action leaves given at
    // 3 and 0, and running it again makes 6, so a double give-back shows up.
    Assets::Sources::Game::Utilites::MissionFailViewInfo Info(std::vector<std::int32_t> counts) {
        Assets::Sources::Game::Utilites::MissionFailViewInfo info;
        info.AdvertisingEnable = true;
        // Sized before the actions can run, since they index into it. A second call to Info starts
        // the counters again at zero.
        given.assign(counts.size(), 0);
        for (std::size_t i = 0; i < counts.size(); ++i)
            info.ItemRevertInfos.emplace_back(icon, counts[i], [this, i, count = counts[i]] { given[i] += count; });
        return info;
    }
    std::shared_ptr<IconLoader> icon = std::make_shared<IconLoader>();
    std::vector<std::int32_t> given;
};

} // namespace Halvo::Testing::FailWindows
