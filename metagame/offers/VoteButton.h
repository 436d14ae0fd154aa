#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Metagame::Offers {

// One character to vote for in the cross-promotion: its name and description, and the images that show while it is
// not the chosen one.
class VoteButton : public Engine::Component {
public:
    Runtime::Event<VoteButton*> ButtonClicked;

    void OnClick();
    // The chosen look: the not-chosen images are active exactly when not chosen.
    void SetChosen(bool chosen);
    void SetInteractable(bool interactable);

    // The current translation of the chosen key: what a vote stores.
    std::string ChosenKey() const;
    const std::string& NameTerm() const { return _headerKey; }
    Engine::UI::Button* button() const { return _button.Get(); }

    HALVO_FIELDS(VoteButton, HALVO_FIELD(_button, "_button"), HALVO_FIELD(_headerKey, "_headerKey"),
                 HALVO_FIELD(_descriptionKey, "_descriptionKey"), HALVO_FIELD(_chosenKey, "_chosenKey"),
                 HALVO_FIELD(_headerText, "_headerText"), HALVO_FIELD(_desctiptionText, "_desctiptionText"),
                 HALVO_FIELD(_notChosenImages, "_notChosenImages"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
    std::string _headerKey;
    std::string _descriptionKey;
    std::string _chosenKey;
    Engine::ObjectRef<Engine::UI::Text> _headerText;
    Engine::ObjectRef<Engine::UI::Text> _desctiptionText;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _notChosenImages;
};

} // namespace Metagame::Offers
