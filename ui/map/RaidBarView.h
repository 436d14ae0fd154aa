#pragma once

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/UnlockContentWindow.h"

#include "data/views/RaidMissionsInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace UI::Map {

// The raids' bar: the countdown to the next set and, once the set is used up, the cloud with the paid restart and
// its price, which is recomputed only when it can change.
class RaidBarView : public UI::Metagame::Windows::MainWindow::UnlockContentWindow {
public:
    void RaidFill(const std::shared_ptr<::Metagame::RaidMissionsInfo>& info);

    void SetTimeText(Engine::UI::Text* text, std::string format);
    void SetCloud(UI::Metagame::Windows::MainWindow::BaseWindow* cloud, Engine::UI::Text* priceText,
                  Engine::UI::Button* restartButton);
    void SetCloudFade(float cloudFade) { _cloudFade = cloudFade; }

    HALVO_FIELDS_DERIVED(RaidBarView, UI::Metagame::Windows::MainWindow::UnlockContentWindow,
                         HALVO_FIELD(_timeText, "_timeText"), HALVO_FIELD(_timeFormat, "_timeFormat"),
                         HALVO_FIELD(_cloudRefresh, "_cloudRefresh"), HALVO_FIELD(_priceText, "_priceText"),
                         HALVO_FIELD(_restartButton, "_restartButton"), HALVO_FIELD(_cloudFade, "_cloudFade"))

protected:
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void RefreshPrice();
    void RefreshTime();
    Engine::Routine WaitAndRefreshPrice(double seconds);
    Engine::Routine WaitAndRefreshTime();
    void CloseCloud();

    Engine::ObjectRef<Engine::UI::Text> _timeText;
    std::string _timeFormat;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow> _cloudRefresh;
    Engine::ObjectRef<Engine::UI::Text> _priceText;
    Engine::ObjectRef<Engine::UI::Button> _restartButton;
    float _cloudFade = 0.3f;
    std::shared_ptr<::Metagame::RaidMissionsInfo> _info;
    static constexpr double _waiter = 1.0; // seconds of scaled game time
};

} // namespace UI::Map
