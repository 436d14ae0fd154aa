#include "metagame/offers/UITextFormat.h"

#include "tests/metagame/offers/PrefabsTestSupport.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(UITextFormatTest, FillsTheLabelOnItsObjectFromTheFormat) {
    Halvo::Testing::TestWorld world;
    std::unique_ptr<Engine::Template> held;
    auto* root = Metagame::Offers::Testing::InstantiateTemplate(R"({"objects": [{"name": "Label", "components": [
        {"type": "Text"}, {"type": "UITextFormat", "fields": {"_format": "{1} of {0:00}"}}]}]})",
                                                                held);
    auto* format = root->GetComponent<Metagame::Offers::UITextFormat>();
    auto* text = root->GetComponent<Engine::UI::Text>();
    const struct {
        std::vector<std::string> args;
        const char* shown;
    } cases[] = {
        {{"7", "Gold"}, "Gold of 7"},
        // Too few arguments for the format: the format is shown as it stands.
        {{"7"}, "{1} of {0:00}"},
    };
    for (const auto& c : cases) {
        format->SetText(c.args);
        EXPECT_EQ(text->text(), c.shown);
    }
}

} // namespace
