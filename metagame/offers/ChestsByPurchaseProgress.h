#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Slider.h"

namespace Metagame::Offers {

// One segment of the bought-amount bar: the stretch between the previous chest's threshold and its own.
class ChestsByPurchaseProgress : public Engine::Component {
public:
    void SetRange(int min, int max);
    void SetValue(int value);

    void SetSlider(Engine::UI::Slider* slider) { _slider = slider; }
    Engine::UI::Slider* slider() const { return _slider.Get(); }

    HALVO_FIELDS(ChestsByPurchaseProgress, HALVO_FIELD(_slider, "_slider"))

private:
    Engine::ObjectRef<Engine::UI::Slider> _slider;
};

} // namespace Metagame::Offers
