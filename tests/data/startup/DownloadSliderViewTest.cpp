/*
 * Tests the view that turns download progress into a slider position and a size text, and that can
 * show a hint in place of that text. The fixture builds the scene objects by hand, connects them
 * to the view and ticks once so that the view starts.
 */
#include "data/startup/DownloadSliderView.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace {

struct SliderViewTest : testing::Test {
    SliderViewTest() {
        auto* object = Engine::SceneObject::Create("Download");
        slider = object->AddComponent<Engine::UI::Slider>();
        auto* textObject = Engine::SceneObject::Create("Size");
        sizeText = textObject->AddComponent<Engine::UI::Text>();
        text = textObject->AddComponent<Engine::UI::LocalizedText>();
        auto* hintObject = Engine::SceneObject::Create("Hint");
        hint = hintObject->AddComponent<Engine::UI::Text>();
        view = object->AddComponent<Data::DownloadSliderView>();
        // Has to precede the tick: the view clears its size text when it starts.
        view->SetViews(slider, text, &hintObject->transform());
        scenario.Tick();
    }
    std::string Size() const {
        const auto* value = text->parameters().Find(Data::DownloadSliderView::SizeParameter);
        return value ? value->text : "<none>";
    }

    Halvo::Testing::Scenario scenario;
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::Text* sizeText = nullptr;
    Engine::UI::LocalizedText* text = nullptr;
    Engine::UI::Text* hint = nullptr;
    Data::DownloadSliderView* view = nullptr;
};

TEST_F(SliderViewTest, ProgressShowsTheShareAndTheSizesInMiB) {
    EXPECT_EQ(Size(), "") << "cleared when it starts";
    // 1,572,864 and 3,145,728 bytes are 1.5 and 3 MiB; the whole number is shown without decimals.
    view->ReportProgress(Halvo::Download::ProgressArgs("a", 1, 2, 1'572'864, 3'145'728));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(Size(), "1.5/3");
    view->Clear();
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(Size(), "");
}

TEST_F(SliderViewTest, TheHintTakesTheSizeTextsPlaceWhileAsked) {
    view->HideHintShowText(false);
    EXPECT_FALSE(sizeText->enabled());
    EXPECT_TRUE(hint->enabled());
    view->HideHintShowText(true);
    EXPECT_TRUE(sizeText->enabled());
    EXPECT_FALSE(hint->enabled());
    // Switches the whole text object off, while the hint swap above only disables components.
    view->SetTextVisible(false);
    EXPECT_FALSE(text->sceneObject().activeSelf());
}

} // namespace
