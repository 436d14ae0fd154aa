#pragma once

#include "metagame/offers/FormatTimeSpanConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

#include <string>

namespace Metagame::Offers {

// The cool-down text of the chests page's watch button: shown while a cool-down runs, counting down on the game
// clock, refreshed once a minute of real time while more than an hour is left and every second after.
class AdsWatchTimerView : public Engine::Component {
public:
    // The view's object is active exactly while enabled.
    void Setup(Runtime::DateTime expire, bool isEnabled);
    void UpdateText();
    // Real seconds until the text is next refreshed, for that much time left.
    static double WaitTime(Runtime::TimeSpan left);

    Runtime::DateTime expire() const { return _expire; }
    bool isEnabled() const { return _isEnabled; }

    void SetParts(Engine::UI::Text* timerText, Engine::UI::LocalizedText* timerLocText,
                  FormatTimeSpanConfig* timeFormat, std::string locTextFormat, std::string emptyLocText);

    HALVO_FIELDS(AdsWatchTimerView, HALVO_FIELD(_timerText, "_timerText"), HALVO_FIELD(_timerLocText, "_timerLocText"),
                 HALVO_FIELD(_timeFormat, "_timeFormat"), HALVO_FIELD(_locTextFolmat, "_locTextFolmat"),
                 HALVO_FIELD(_emptyLocText, "_emptyLocText"))

protected:
    // Routines end with the object's deactivation: a cool-down set up before picks up again.
    void OnEnable() override;

private:
    void Restart();
    Engine::Routine TimeRefresh();

    Engine::ObjectRef<Engine::UI::Text> _timerText;
    Engine::ObjectRef<Engine::UI::LocalizedText> _timerLocText;
    Engine::ObjectRef<FormatTimeSpanConfig> _timeFormat;
    // Localisation terms: the running text takes the time left as {0}.
    std::string _locTextFolmat;
    std::string _emptyLocText = "...";
    Runtime::DateTime _expire;
    bool _isEnabled = false;
    Engine::Coroutine _refresh;
};

} // namespace Metagame::Offers
