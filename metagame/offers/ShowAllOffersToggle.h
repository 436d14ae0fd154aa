#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Metagame::Offers {

class UserOffersConfig;

// The developers' switch on a toggle that shows every active offer: a change is stored in the user offer records
// and the scene's offers run their initialisation again. Refused, with an error in the log, while the offers
// window is visible.
class ShowAllOffersToggle final : public Engine::Component {
public:
    void OnValueChanged(bool value);
    void SetOffersConfig(UserOffersConfig* offersConfig);

    HALVO_FIELDS(ShowAllOffersToggle, HALVO_FIELD(_offersConfig, "_offersConfig"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<UserOffersConfig> _offersConfig;
};

} // namespace Metagame::Offers
