#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

namespace Metagame::Offers {

// The press area of an offer chest: a press raises `click` with the button, whose index the page set.
class OffersChestButton : public Engine::Component {
public:
    int chestIndex() const { return _chestIndex; }
    void SetChestIndex(int chestIndex) { _chestIndex = chestIndex; }
    Engine::UI::UIEvent<OffersChestButton*>& click() { return _click; }

    // The advert count that makes the chest openable: one share per chest up to and including its own.
    int CalcChestProgress(int watchAdsPerChest) const { return watchAdsPerChest * (_chestIndex + 1); }

    void SetButton(Engine::UI::Button* button) { _button = button; }

    HALVO_FIELDS(OffersChestButton, HALVO_FIELD(_button, "_button"), HALVO_FIELD(_chestIndex, "chestIndex"),
                 HALVO_FIELD(_click, "click"))

protected:
    void Awake() override;

private:
    void ButtonOnClick();

    Engine::ObjectRef<Engine::UI::Button> _button;
    int _chestIndex = 0;
    Engine::UI::UIEvent<OffersChestButton*> _click;
};

} // namespace Metagame::Offers
