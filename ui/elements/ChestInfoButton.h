#pragma once

#include "ui/metagame/IChestInfoPopup.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <memory>

namespace UI::Elements {

// The info button beside a chest icon: a tap fills and fades in the chest pop-up of the nearest provider among
// its parents.
class ChestInfoButton : public Engine::Component {
public:
    // Nothing for no chest; otherwise the tap shows this chest.
    void SetInfo(const std::shared_ptr<::Metagame::ChestFillingInfo>& chestFillingInfo);

    HALVO_FIELDS(ChestInfoButton, HALVO_FIELD(_positionPopup, "_positionPopup"),
                 HALVO_FIELD(_infoButton, "_infoButton"), HALVO_FIELD(_leftSide, "_leftSide"),
                 HALVO_FIELD(_fadeTime, "_fadeTime"))

protected:
    void Start() override;

private:
    // Layout hints for the scene; the pop-up places itself.
    Engine::ObjectRef<Engine::Transform> _positionPopup;
    Engine::ObjectRef<Engine::UI::Button> _infoButton;
    bool _leftSide = false;
    float _fadeTime = 0.2f;
    Engine::ObjectRef<UI::Metagame::IChestInfoProvider> _chestInfoProvider;
};

} // namespace UI::Elements
