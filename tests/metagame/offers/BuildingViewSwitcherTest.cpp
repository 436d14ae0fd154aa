/*
 * Drives a switcher of building views through both forms of SetBuilding and reads back which view
 * is active and what arguments its labels hold. The constructor writes a small template as JSON,
 * instantiates it and keeps pointers to the root and the switcher, so every test starts from fresh
 * views. The tests look at the scene by name path, such as "Quarry/Title", and not at the
 * switcher's own state.
 */
#include "metagame/offers/BuildingViewSwitcher.h"

#include "tests/metagame/offers/PrefabsTestSupport.h"

#include "platform/ui/LocalizedText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::BuildingViewSwitcher;

// Views of a quarry and a mine, each with a title and a description.
class BuildingViewSwitcherTest : public ::testing::Test {
protected:
    // Ids follow from the index: the first view is object 10 with labels 101 and 102, the second
    // is object 20 with 201 and 202. The "ref" numbers in the switcher's fields below name these
    // ids, so the two must change together.
    BuildingViewSwitcherTest() {
        std::string views;
        for (int i = 0; i < 2; ++i) {
            const std::string id = std::to_string(10 * (i + 1));
            views += std::string(i ? "," : "") + R"({"name": ")" + (i ? "Mine" : "Quarry") + R"(", "id": )" + id +
                     R"(, "children": [
                {"name": "Title", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": )" +
                     id + R"(1}]},
                {"name": "Description", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": )" +
                     id + R"(2}]}]})";
        }
        root = Metagame::Offers::Testing::InstantiateTemplate(
            R"({"objects": [{"name": "Buildings", "components": [{"type": "BuildingViewSwitcher", "fields": {"_buildings": [
                {"_buildingId": "Building_Quarry", "_building": {"ref": 10}, "_locTitle": {"ref": 101},
                 "_locDescription": {"ref": 102}},
                {"_buildingId": "Building_Mine", "_building": {"ref": 20}, "_locTitle": {"ref": 201},
                 "_locDescription": {"ref": 202}}]}}],
             "children": [)" +
                views + "]}]}",
            _template);
        switcher = root->GetComponent<BuildingViewSwitcher>();
    }

    bool Shown(const char* view) const { return root->transform().Find(view)->sceneObject().activeSelf(); }
    std::vector<std::string> Arguments(const std::string& label) const {
        return root->transform()
            .Find(label)
            ->sceneObject()
            .GetComponent<Engine::UI::LocalizedText>()
            ->formatArguments();
    }

    // Declared first so that it is built before the template is instantiated and destroyed after
    // the template.
    Halvo::Testing::TestWorld world;
    std::unique_ptr<Engine::Template> _template;
    Engine::SceneObject* root = nullptr;
    BuildingViewSwitcher* switcher = nullptr;
};

TEST_F(BuildingViewSwitcherTest, ShowsTheViewOfTheIdAndGivesEveryViewTheParameters) {
    // The lower-case id matches no view: ids compare by case, and an unknown id hides both views
    // instead of leaving the last one up.
    const struct {
        const char* id;
        bool quarry;
        bool mine;
    } cases[] = {{"Building_Mine", false, true}, {"Building_Quarry", true, false}, {"building_quarry", false, false}};
    int level = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        switcher->SetBuilding(c.id, level);
        EXPECT_EQ(Shown("Quarry"), c.quarry);
        EXPECT_EQ(Shown("Mine"), c.mine);
        for (const char* view : {"Quarry", "Mine"})
            EXPECT_EQ(Arguments(std::string(view) + "/Title"), std::vector<std::string>{std::to_string(level)}) << view;
        // A new level for each case means that arguments left over from the previous call would
        // fail the check.
        ++level;
    }
}

TEST_F(BuildingViewSwitcherTest, TheThreeArgumentFormAlsoGivesEveryDescriptionTheMiningOutput) {
    switcher->SetBuilding("Building_Quarry", 2, 45);
    for (const char* view : {"Quarry", "Mine"}) {
        EXPECT_EQ(Arguments(std::string(view) + "/Title"), std::vector<std::string>{"2"}) << view;
        EXPECT_EQ(Arguments(std::string(view) + "/Description"), std::vector<std::string>{"45"}) << view;
    }
    EXPECT_TRUE(Shown("Quarry"));
    EXPECT_FALSE(Shown("Mine"));
}

} // namespace
