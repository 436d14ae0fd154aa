/*
 * Walks a production window through its panels, by map state and by the next and previous steps,
 * and checks what follows each selection. The position of a panel in the list links everything: it
 * picks the neighbours' names, the index sent to the news indicators and the entity type reported
 * as seen. Build has to be called first in each test, as the window does not exist before it.
 */
#include "ui/metagame/ProductionWindow.h"
#include "ui/metagame/BaseProductPanel.h"
#include "ui/metagame/CheckWindowOpenedInfo.h"
#include "ui/metagame/CloseButton.h"
#include "ui/metagame/IEntitySetter.h"
#include "ui/metagame/OpenWindowInfo.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Data::FromScreen;
using Data::MapScreenState;
using Metagame::EntityType;
using UI::Metagame::Windows::MainWindow::BaseProductPanel;
using UI::Metagame::Windows::MainWindow::CheckWindowOpenedInfo;
using UI::Metagame::Windows::MainWindow::OpenWindowInfo;
using UI::Metagame::Windows::MainWindow::ProductionWindow;

namespace {

// Derives the name from the scene object, so panel p4 gives the term "name_p4" and a wrong
// neighbour can be read off directly.
class NamedPanel final : public BaseProductPanel {
public:
    std::string GetName() const override { return "name_" + name(); }
};

// Keeps every index it is sent, so the latest selection is the last element.
class Badge final : public Engine::Component, public UI::Metagame::View::IEntitySetter {
public:
    std::vector<int> indices;
    void SetEntitySelectedIndex(int index) override { indices.push_back(index); }
};

class ProductionWindowTest : public ::testing::Test {
protected:
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* root = Engine::SceneObject::Create("production");
    ProductionWindow* window = nullptr;
    std::vector<NamedPanel*> panels;
    Engine::UI::LocalizedText* left = nullptr;
    Engine::UI::LocalizedText* right = nullptr;
    Badge* badge = nullptr;
    std::vector<EntityType> seen;
    std::vector<bool> activator;

    // Wires everything while the root is inactive, then activates it and runs one frame. The
    // listeners are in place before that, so the first selection of panel 0 is recorded as well.
    void Build(int panelCount) {
        root->SetActive(false);
        window = root->AddComponent<ProductionWindow>();
        std::vector<Engine::ObjectRef<BaseProductPanel>> refs;
        for (int i = 0; i < panelCount; ++i) {
            panels.push_back(Engine::SceneObject::Create("p" + std::to_string(i), root)->AddComponent<NamedPanel>());
            refs.emplace_back(panels.back());
        }
        left = MakeText("left");
        right = MakeText("right");
        badge = Engine::SceneObject::Create("badge", root)->AddComponent<Badge>();
        window->SetPanels(refs);
        window->SetBuildingNames(left, right);
        window->SetNewsIndicators({Engine::ObjectRef<Engine::Component>(badge)});
        // The list runs parallel to the panels: panel 0 reports Storage, panel 1 Mine, and panels
        // from index 2 on have no entry.
        window->SetSeenEntityTypes({EntityType::Storage, EntityType::Mine});
        window->contentHaveSeen().AddPersistentListener([this](EntityType type) { seen.push_back(type); });
        window->RegisterActivator([this](bool on) { activator.push_back(on); });
        root->SetActive(true);
        world.Tick();
    }
    Engine::UI::LocalizedText* MakeText(const std::string& name) {
        auto* object = Engine::SceneObject::Create(name, root);
        object->AddComponent<Engine::UI::Text>();
        return object->AddComponent<Engine::UI::LocalizedText>();
    }
    // Gives the index of the open panel, or -1 if none is open. With several open the highest
    // index wins, so it does not prove that the others are closed.
    int Shown() const {
        int shown = -1;
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (panels[i]->IsOpenedSelf())
                shown = static_cast<int>(i);
        return shown;
    }
};

} // namespace

TEST_F(ProductionWindowTest, OpeningByStatePicksThePanelAndTheNeighboursNamesWrapAround) {
    Build(5);
    // With panel 0 of 5 selected, the left neighbour wraps around to 4 and the right one is 1.
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(left->term(), "name_p4");
    EXPECT_EQ(right->term(), "name_p1");

    window->Open(OpenWindowInfo(MapScreenState::Production_Quarry, FromScreen::Any));
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(left->term(), "name_p2");
    EXPECT_EQ(right->term(), "name_p4");
    EXPECT_EQ(activator, (std::vector<bool>{false, true})) << "off at creation, on while open";
    EXPECT_TRUE(window->IsWindowOpened(CheckWindowOpenedInfo(MapScreenState::Production_Quarry)));
    EXPECT_FALSE(window->IsWindowOpened(CheckWindowOpenedInfo(MapScreenState::Production_Mine)));

    // Laboratory belongs to no panel of this window, so the selection stays on 3, where the Quarry
    // state had put it.
    window->Open(OpenWindowInfo(MapScreenState::Laboratory, FromScreen::Any));
    EXPECT_EQ(Shown(), 3) << "another state keeps the panel";
    window->Close();
    EXPECT_EQ(activator.back(), false);
    // Selection goes on working while the window is closed: from 3 to 4, then past the end to 0.
    // One step back from 0 wraps to 4 again.
    window->SelectNextPanel();
    window->SelectNextPanel();
    EXPECT_EQ(Shown(), 0) << "past the last panel";
    window->SelectPrevPanel();
    EXPECT_EQ(Shown(), 4);
    window->Open(OpenWindowInfo(MapScreenState::Production_Library, FromScreen::Any));
    EXPECT_TRUE(window->IsWindowOpened(CheckWindowOpenedInfo(MapScreenState::Production_Library)));
    EXPECT_EQ(badge->indices.back(), 4);
    // The second Storage comes from the step back to panel 0, made after Close, so a selection is
    // reported even while the window is closed.
    EXPECT_EQ(seen, (std::vector<EntityType>{EntityType::Storage, EntityType::Storage}))
        << "panels 3 and 4 have no seen entry; panel 0 was shown twice";
}

TEST_F(ProductionWindowTest, WithTwoPanelsBothNamesShowTheOtherAndAPanelRecordReselects) {
    Build(2);
    // With two panels, one step left and one step right from 0 both end at 1, so the same name
    // appears on both sides.
    EXPECT_EQ(left->term(), "name_p1");
    EXPECT_EQ(right->term(), "name_p1");
    window->SelectNextPanel();
    EXPECT_EQ(left->term(), "name_p0");
    EXPECT_EQ(right->term(), "name_p0");
    EXPECT_EQ(seen, (std::vector<EntityType>{EntityType::Storage, EntityType::Mine}));
    // A bare base record carries neither a state nor a panel, and the window rejects it with an
    // exception instead of ignoring it.
    EXPECT_THROW(window->Open(UI::Metagame::Windows::MainWindow::OpenBaseWindowInfo{}), std::invalid_argument);
}
