/*
 * Checks the small profile views over the hero: a bubble counter fed through a holder, and a
 * vampire count called directly. The holder passes an info object to the view of the matching
 * type, which hooks a refresh callback into it; from then on the test plays the game's part by
 * calling that callback. The vampire view takes a number and an end callback, then runs a timed
 * wait, rise and fade. Both views hide by switching off their "Shown" child, while the view's own
 * object stays in place.
 */
#include "game/presentation/AttackCountPlayerProfile.h"
#include "game/presentation/SpecialPlayerProfileView.h"
#include "game/presentation/VampirePlayerProfile.h"

#include "tests/game/presentation/InfoViewScene.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace UI::PlayerProfiles {
namespace {

using Assets::Sources::UI::PlayerProfiles::VampirePlayerProfile;
using Game::Player::PlayerProfileType;
using Halvo::Testing::Hud::ProfileInfoStub;

// The holder over the hero with a bubble counter and a vampire view, each showing its part.
constexpr const char* Profiles = R"({"objects": [{"name": "Profiles", "components": [
  {"type": "RectTransform"}, {"type": "SpecialPlayerProfileView"}],
 "children": [
  {"name": "Bubble", "components": [{"type": "RectTransform"},
    {"type": "AttackCountPlayerProfile", "fields": {"_playerProfileType": 3, "_profileParent": {"ref": 10},
                                                    "_countText": {"ref": 11}}}],
   "children": [{"name": "Shown", "id": 10, "components": [{"type": "RectTransform"}], "children": [
     {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "id": 11}]}]}]},
  {"name": "Vampire", "components": [{"type": "RectTransform"},
    {"type": "VampirePlayerProfile", "fields": {"_playerProfileType": 2, "_profileParent": {"ref": 20},
                                                "_hpText": {"ref": 21}, "_waitTime": 1, "_fadeTime": 0.3,
                                                "_offsetUp": 200}}],
   "children": [{"name": "Shown", "id": 20, "components": [{"type": "RectTransform"}], "children": [
     {"name": "Hp", "components": [{"type": "RectTransform"}, {"type": "Text", "id": 21}]}]}]}]}]})";

// Builds both views afresh for each test from the template above and keeps pointers to the parts
// the tests look at.
class PlayerProfilesTest : public Halvo::Testing::Hud::InfoViewScene {
protected:
    PlayerProfilesTest() {
        auto read = Engine::Template::Read(Profiles, "Profiles.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        proto = std::move(read).value();
        root = Engine::Object::Instantiate(proto.get(), &canvas->transform());
        holder = root->GetComponent<SpecialPlayerProfileView>();
        bubble = At<AttackCountPlayerProfile>(*root, "Bubble");
        // This is the _profileParent of the view, the object whose active flag shows or hides it.
        bubbleShown = &root->transform().Find("Bubble/Shown")->sceneObject();
        vampire = At<VampirePlayerProfile>(*root, "Vampire");
        vampireShown = &root->transform().Find("Vampire/Shown")->sceneObject();
        hp = At<Engine::UI::Text>(*root, "Vampire/Shown/Hp");
        // One frame has run before any test body, so the checks for being hidden from the start
        // see the state after it.
        world.Tick();
    }

    std::unique_ptr<Engine::Template> proto;
    Engine::SceneObject* root = nullptr;
    SpecialPlayerProfileView* holder = nullptr;
    AttackCountPlayerProfile* bubble = nullptr;
    Engine::SceneObject* bubbleShown = nullptr;
    VampirePlayerProfile* vampire = nullptr;
    Engine::SceneObject* vampireShown = nullptr;
    Engine::UI::Text* hp = nullptr;
};

TEST_F(PlayerProfilesTest, AnInfoGoesToTheProfileOfItsTypeAndTheCountShowsFromOne) {
    EXPECT_FALSE(bubbleShown->activeSelf()) << "hidden from the start";
    // The template holds only types 3 and 2, and neither is CountAttack. The stub's refresh stays
    // empty until a view takes the info, which makes it the sign of delivery.
    ProfileInfoStub unknown(PlayerProfileType::CountAttack);
    holder->SetPlayerProfileInfo(&unknown);
    EXPECT_FALSE(unknown.refresh) << "no profile of that type: ignored";

    ProfileInfoStub info(PlayerProfileType::SwampBubble);
    holder->SetPlayerProfileInfo(&info);
    // Calling an empty callback below would break the test, so it stops here if nothing was hooked
    // up.
    ASSERT_TRUE(info.refresh);
    struct Step {
        int count;
        bool shown;
        const char* text;
    };
    // A count of 0 hides the view without touching the text, so the "2" from the step before
    // remains. The count of 1 then shows that it can come back with a new text.
    for (const Step& step : {Step{3, true, "3"}, Step{2, true, "2"}, Step{0, false, "2"}, Step{1, true, "1"}}) {
        info.refresh(step.count);
        EXPECT_EQ(bubble->IsEnable(), step.shown) << step.count;
        EXPECT_EQ(bubbleShown->activeSelf(), step.shown) << step.count;
        EXPECT_EQ(At<Engine::UI::Text>(*root, "Bubble/Shown/Count")->text(), step.text) << step.count;
    }
    info.anchor->SetPosition({-2.0f, 1.0f, 0.0f});
    // The view is placed during a frame, so the moved anchor is checked only after one has run.
    world.Tick();
    EXPECT_EQ(PlacedAt(&bubbleShown->transform()), ScreenOf({-2.0f, 1.0f, 0.0f})) << "over the hero's profile point";
}

TEST_F(PlayerProfilesTest, TheVampireCountRisesAndFadesThenHidesAndReportsTheEnd) {
    EXPECT_FALSE(vampireShown->activeSelf());
    int finished = 0;
    vampire->Refresh(12, [&] { ++finished; });
    EXPECT_TRUE(vampireShown->activeSelf());
    EXPECT_EQ(hp->text(), "+12");
    EXPECT_FLOAT_EQ(hp->color().a, 1.0f);
    // This call is dropped whole, callback included: had it been taken, the final count would hold
    // its 10 instead of being exactly 1.
    vampire->Refresh(13, [&] { finished += 10; });
    EXPECT_EQ(hp->text(), "+12") << "nothing while it stays shown";

    // Nine frames make 0.9 s, just short of the 1 s _waitTime.
    world.Tick(0.1, 9);
    EXPECT_FLOAT_EQ(hp->color().a, 1.0f) << "waits a second";
    EXPECT_FLOAT_EQ(hp->transform().localPosition().y, 0.0f);
    // At 1.2 s the view is 0.2 s into its 0.3 s fade, so it is partly risen and partly
    // transparent, and the end has not been reported.
    world.Tick(0.1, 3);
    EXPECT_GT(hp->transform().localPosition().y, 0.0f) << "then rises";
    EXPECT_LT(hp->color().a, 1.0f) << "as it fades";
    EXPECT_EQ(finished, 0);
    // 1.5 s is past the full 1.3 s of wait and fade.
    world.Tick(0.1, 3);
    EXPECT_FALSE(vampireShown->activeSelf());
    EXPECT_EQ(finished, 1);

    // The test runs no further frames, so the end of this showing, and with it the empty callback,
    // is not reached.
    vampire->Refresh(5, {});
    EXPECT_TRUE(vampireShown->activeSelf()) << "the next count shows again";
    EXPECT_EQ(hp->transform().localPosition().y, 0.0f) << "from its place";
    EXPECT_EQ(hp->text(), "+5");
}

} // namespace
} // namespace UI::PlayerProfiles
