#pragma once

#include "metagame/offers/FormatTimeSpanConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"

#include <optional>
#include <string>

namespace Metagame::Offers {

class UserOffer;

// An offer's countdown to its expiry.
class TimerOfferView : public Engine::Component {
public:
    // With a record, shows its remaining time and keeps it current; without one, hides the view.
    void Setup(const UserOffer* userOffer);

    Runtime::DateTime expire() const { return _expire; }

    HALVO_FIELDS(TimerOfferView, HALVO_FIELD(_root, "_root"), HALVO_FIELD(_timerLocText, "_timerLocText"),
                 HALVO_FIELD(_format, "_format"), HALVO_FIELD(_emptyLocText, "_emptyLocText"))

protected:
    // Routines end with the object's deactivation: a countdown set up before picks up again.
    void OnEnable() override;

private:
    void UpdateText();
    void Restart();
    Engine::Routine Refresh();

    // Shown while there is a record.
    Engine::ObjectRef<Engine::SceneObject> _root;
    // Its translation takes the time left (or the empty text) as its one argument.
    Engine::ObjectRef<Engine::UI::LocalizedText> _timerLocText;
    Engine::ObjectRef<FormatTimeSpanConfig> _format;
    // A localisation term shown once the time is up.
    std::string _emptyLocText;
    Runtime::DateTime _expire;
    bool _counting = false;
    Engine::Coroutine _refresh;
};

} // namespace Metagame::Offers
