/*
 * Checks that a label is filled from a format string and a list of arguments, first by calling
 * SetText and then through an event. In the second case the link exists only in the template: it
 * names a target and a method, and raising the source's event must end in the label's text.
 */
#include "metagame/offers/UITextFormat.h"

#include "tests/metagame/offers/PrefabsTestSupport.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ArgsChanged final : public Engine::UI::UIEvent<std::vector<std::string>> {};

// A scene's source of format arguments.
class ArgsSource : public Engine::Component {
public:
    // The registered name "changed" is the key under which the template lists the event's
    // listeners.
    ArgsChanged changed;
    HALVO_FIELDS(ArgsSource, HALVO_FIELD(changed, "changed"))
};

TEST(UITextFormatTest, FillsTheLabelOnItsObjectFromTheFormat) {
    Halvo::Testing::TestWorld world;
    // Owns the loaded template until the test ends.
    std::unique_ptr<Engine::Template> held;
    // The placeholders are out of order on purpose: {1} takes "Gold" and {0:00} takes "7". The
    // argument is a string, so the number pattern does not pad it to 07.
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
        // The cases share one label, so the second must also replace the "Gold of 7" left by the
        // first.
        format->SetText(c.args);
        EXPECT_EQ(text->text(), c.shown);
    }
}

TEST(UITextFormatTest, AFileBindsItToAnEventThatFillsTheLabel) {
    Halvo::Testing::TestWorld world;
    // Must come before the template is loaded, as the template refers to the type by this name.
    Engine::ComponentRegistry::Register<ArgsSource>("UITextFormatTestSource");
    std::unique_ptr<Engine::Template> held;
    auto* root = Metagame::Offers::Testing::InstantiateTemplate(R"({"objects": [{"name": "Panel", "components": [
        {"type": "UITextFormatTestSource", "fields": {"changed": [{"target": {"ref": 2}, "method": "SetText"}]}}],
        "children": [{"name": "Label", "id": 2, "components": [
            {"type": "Text"}, {"type": "UITextFormat", "fields": {"_format": "{0} / {1}"}}]}]}]})",
                                                                held);
    auto* label = root->transform().Find("Label")->GetComponent<Engine::UI::Text>();
    // The binding refers to the Label object by id 2, and the call reaches SetText of the format
    // component on it.
    root->GetComponent<ArgsSource>()->changed.Invoke({"3", "5"});
    EXPECT_EQ(label->text(), "3 / 5");
}

} // namespace
