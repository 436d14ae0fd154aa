/*
 * Fills the stored format with the arguments and shows it on the object's text component; without
 * one, nothing happens.
 */
#include "metagame/offers/UITextFormat.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Text.h"

namespace Metagame::Offers {

void UITextFormat::SetText(std::vector<std::string> args) {
    if (auto* text = sceneObject().GetComponent<Engine::UI::Text>())
        text->SetText(Runtime::FormatDataText(_format, args, "UITextFormat on " + sceneObject().name()));
}

} // namespace Metagame::Offers
