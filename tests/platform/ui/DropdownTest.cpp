/*
 * Checks how a dropdown selects, redraws, edits its options and opens its list. SetUp builds a
 * dropdown with a caption, an icon and three options for each test, and its listener records the
 * reported values in changes. The tests then work through the dropdown's own methods or through a
 * tap, and compare that record with what the caption, icon and list show.
 */
#include "platform/ui/Dropdown.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {
// Needs no texture, because the test compares the sprite by pointer.
std::shared_ptr<Engine::Render::Sprite> NamedSprite(const char* name) {
    auto sprite = Engine::Render::Sprite::Create(nullptr, Engine::Rect{0, 0, 1, 1});
    sprite->SetName(name);
    return sprite;
}
} // namespace

using namespace Engine::UI;

namespace {

// An option that carries the index of the entry it shows, as the game's currency options do.
struct IndexedOption : OptionData {
    explicit IndexedOption(int index)
        : index(index) {}
    int index;
};

class DropdownTest : public testing::Test {
protected:
    void SetUp() override {
        auto* object = Engine::SceneObject::Create("Dropdown");
        dropdown = object->AddComponent<Dropdown>();
        caption = Engine::SceneObject::Create("Caption", object)->AddComponent<Text>();
        icon = Engine::SceneObject::Create("Icon", object)->AddComponent<Image>();
        dropdown->SetCaptionText(caption);
        dropdown->SetCaptionImage(icon);
        for (int i = 0; i < 3; ++i)
            dropdown->AddOption(std::make_unique<IndexedOption>(i));
        // Added last, so changes starts with what the test itself does.
        dropdown->onValueChanged().AddListener([this](int value) { changes.push_back(value); });
    }

    std::vector<int> Indexes() const {
        std::vector<int> indexes;
        for (auto& option : dropdown->options())
            indexes.push_back(dynamic_cast<IndexedOption&>(*option).index);
        return indexes;
    }

    Halvo::Testing::TestWorld world;
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    Image* icon = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, MinusOneThenTheIndexRedrawsAnEditedOption) {
    auto gold = NamedSprite("gold");
    // Moves from 0 to 1 while the option is still blank, so the caption is drawn empty. The edits
    // below change the option but do not redraw the caption.
    dropdown->SetValue(1);
    dropdown->options()[1]->text = "150";
    dropdown->options()[1]->image = gold;
    dropdown->SetValue(1); // the same value: nothing happens, the caption is stale
    EXPECT_EQ(caption->text(), "");

    // Minus one stands for no selection: the caption is emptied and the icon disabled. It also
    // makes the next SetValue(1) a real change, which draws the edited text and image.
    dropdown->SetValue(-1);
    EXPECT_EQ(caption->text(), "");
    EXPECT_FALSE(icon->enabled());
    dropdown->SetValue(1);
    EXPECT_EQ(caption->text(), "150");
    EXPECT_EQ(icon->sprite(), gold);
    EXPECT_TRUE(icon->enabled());
    EXPECT_EQ(changes, (std::vector<int>{1, -1, 1}));

    // Values out of range are clamped: 7 becomes 2, the last index, and -5 becomes -1, not 0.
    dropdown->SetValue(7);
    dropdown->SetValue(-5);
    EXPECT_EQ(changes, (std::vector<int>{1, -1, 1, 2, -1}));
}

TEST_F(DropdownTest, OptionsAreInsertedAndRemovedByPosition) {
    dropdown->RemoveOptionAt(1);
    EXPECT_EQ(Indexes(), (std::vector<int>{0, 2}));
    dropdown->InsertOption(1, std::make_unique<IndexedOption>(1));
    dropdown->InsertOption(3, std::make_unique<IndexedOption>(3)); // at the end
    EXPECT_EQ(Indexes(), (std::vector<int>{0, 1, 2, 3}));
    // There are four options now, so 4 would still be a valid place to insert, but 5 is not.
    // Removing needs an existing option, so there 4 is already too far.
    EXPECT_THROW(dropdown->InsertOption(5, std::make_unique<IndexedOption>(5)), std::out_of_range);
    EXPECT_THROW(dropdown->RemoveOptionAt(4), std::out_of_range);
    // Editing the list sends no value change, and neither do the calls that threw.
    EXPECT_TRUE(changes.empty());

    dropdown->ClearOptions();
    EXPECT_TRUE(dropdown->options().empty());
    dropdown->SetValue(2); // nothing to select
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(DropdownTest, TapOpensTheListAndAChoiceClosesIt) {
    dropdown->ChooseOption(2); // closed: ignored
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(EventSystem::Tap(dropdown->sceneObject()));
    ASSERT_TRUE(dropdown->IsExpanded());
    dropdown->ChooseOption(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, (std::vector<int>{2}));

    // The choice above closed the list, so if it is still closed after this tap, the tap was
    // ignored.
    dropdown->SetInteractable(false);
    EventSystem::Tap(dropdown->sceneObject());
    EXPECT_FALSE(dropdown->IsExpanded());
}

} // namespace
