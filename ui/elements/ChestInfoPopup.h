#pragma once

#include "ui/elements/ItemChestInfoSlot.h"
#include "ui/elements/ItemInfo.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IChestInfoPopup.h"

#include "data/models/Price.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Chests {
class IChestUtils;
}

namespace UI::Elements {

// The pop-up listing what a chest may hold (a row per kind of content, card rows naming their hero) with a button
// that follows the chest's state. Shared by the battle and the map screen; callers fill it with SetInfo, then open
// it. An unlocking chest's speed-up price is asked again on real time until it runs out or the pop-up closes.
class ChestInfoPopup : public UI::Metagame::Windows::MainWindow::BaseWindow, public UI::Metagame::IChestInfoPopup {
public:
    using BaseWindow::Open;

    void SetInfo(const std::shared_ptr<::Metagame::ChestFillingInfo>& info) override;
    void OpenWithFade(float time) override { BaseWindow::OpenWithFade(time); }
    void Close() override;
    void CloseWithFade(float time) override;

    // "26 h 5 s" for a day, two hours and five seconds, from the localised parts; empty for no time.
    std::string GetLocalTime(Runtime::TimeSpan timeSpan) const;
    // The price format with the price, or the free-open text for a price of nothing.
    void PriceFormatText(const ::Metagame::Price& price);
    // Asks `refreshFunc` for the seconds until the next ask, waiting them in real time, until it answers 0.
    Engine::Routine PriceRefresh(std::function<double()> refreshFunc);

    // Other chest rules than the game's own (ChestUtils::Shared), which price an unlocking chest; for tests.
    void SetChestUtils(::Metagame::Chests::IChestUtils* chestUtils) { _chestUtils = chestUtils; }

    HALVO_FIELDS_DERIVED(ChestInfoPopup, BaseWindow, HALVO_FIELD(_heroInfos, "_heroInfos"),
                         HALVO_FIELD(_itemInfos, "_itemInfos"), HALVO_FIELD(_specialItemGroup, "_specialItemGroup"),
                         HALVO_FIELD(_slots, "_slots"), HALVO_FIELD(_chestIcon, "_chestIcon"),
                         HALVO_FIELD(_chestName, "_chestName"), HALVO_FIELD(_buttonGroup, "_buttonGroup"),
                         HALVO_FIELD(_button, "_button"), HALVO_FIELD(_buttonText, "_buttonText"),
                         HALVO_FIELD(_startOpenLocText, "_startOpenLocText"),
                         HALVO_FIELD(_freeOpenLocText, "_freeOpenLocText"), HALVO_FIELD(_openLocText, "_openLocText"),
                         HALVO_FIELD(_priceFormatLocText, "_priceFormatLocText"), HALVO_FIELD(_timeGroup, "_timeGroup"),
                         HALVO_FIELD(_timeText, "_timeText"), HALVO_FIELD(_unionTimeFormat, "_unionTimeFormat"),
                         HALVO_FIELD(_timeHoursLocFormat, "_timeHoursLocFormat"),
                         HALVO_FIELD(_timeMinutesLocFormat, "_timeMinutesLocFormat"),
                         HALVO_FIELD(_timeSecondsLocFormat, "_timeSecondsLocFormat"),
                         HALVO_FIELD(_priceMinute, "_priceMinute"))

private:
    void FillRows(const ::Metagame::ChestFillingInfo& info);
    void FillButton(const std::shared_ptr<::Metagame::ChestButtonInfo>& buttonInfo);
    void SetButtonTerm(const std::string& term, std::vector<std::string> arguments = {});
    const ItemInfo* FindItemInfo(::Metagame::ChestItemType type) const;

    std::vector<HeroChestPopupInfo> _heroInfos;
    std::vector<ItemInfo> _itemInfos;
    Engine::ObjectRef<Engine::Transform> _specialItemGroup;
    std::vector<Engine::ObjectRef<ItemChestInfoSlot>> _slots;
    Engine::ObjectRef<Engine::UI::Image> _chestIcon;
    Engine::ObjectRef<Engine::UI::LocalizedText> _chestName;
    Engine::ObjectRef<Engine::Transform> _buttonGroup;
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<Engine::UI::LocalizedText> _buttonText;
    // Localisation terms; the price format takes the price as {0}.
    std::string _startOpenLocText;
    std::string _freeOpenLocText;
    std::string _openLocText;
    std::string _priceFormatLocText;
    Engine::ObjectRef<Engine::Transform> _timeGroup;
    Engine::ObjectRef<Engine::UI::Text> _timeText;
    // Joins what is built ({0}) with the next part ({1}).
    std::string _unionTimeFormat = "{0} {1}";
    // Terms with the number as {0}.
    std::string _timeHoursLocFormat;
    std::string _timeMinutesLocFormat;
    std::string _timeSecondsLocFormat;
    float _priceMinute = 0.0f;
    ::Metagame::Chests::IChestUtils* _chestUtils = nullptr;
};

} // namespace UI::Elements
