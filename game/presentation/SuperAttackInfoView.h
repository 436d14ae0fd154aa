#pragma once

#include "game/shared/SuperAttackInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI {

// The super-attack button's counter: the button (and its image's hit-testing) is live only while an attack is
// ready and one is left; the text is `_format` with the count.
class SuperAttackInfoView : public Engine::Component {
public:
    void Refresh(const Game::Player::SuperAttackInfo& info);

    HALVO_FIELDS(SuperAttackInfoView, HALVO_FIELD(_superAttackButton, "_superAttackButton"),
                 HALVO_FIELD(_superAttackImage, "_superAttackImage"), HALVO_FIELD(_text, "_text"),
                 HALVO_FIELD(_format, "_format"))

private:
    Engine::ObjectRef<Engine::UI::Button> _superAttackButton;
    Engine::ObjectRef<Engine::UI::Image> _superAttackImage;
    Engine::ObjectRef<Engine::UI::Text> _text;
    std::string _format = "{0}";
};

} // namespace UI
