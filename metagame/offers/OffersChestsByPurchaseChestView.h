#pragma once

#include "metagame/offers/OffersChestStatus.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace Metagame::Offers {

class ChestsByPurchaseAnimator;
class ChestsByPurchaseChestSkin;
class ChestsByPurchaseCurrencyView;

// One chest of the chests-for-purchases page: its threshold, look and status. A press raises `click` with the
// view.
class OffersChestsByPurchaseChestView : public Engine::Component {
public:
    int chestIndex() const { return _chestIndex; }
    int max() const { return _max; }
    const std::string& chestId() const { return _chestId; }
    OffersChestStatus status() const { return _status; }
    Engine::UI::UIEvent<OffersChestsByPurchaseChestView*>& click() { return _click; }

    // Index, threshold and chest id; the threshold shown in the currency's format, the chest's skin.
    void Configure(int index, int currencyValue, std::string chestId, std::string_view currency);
    // Kept and handed to the animator.
    void SetStatus(OffersChestStatus status);

    void SetParts(ChestsByPurchaseCurrencyView* currencyView, ChestsByPurchaseAnimator* animator,
                  ChestsByPurchaseChestSkin* skin, Engine::UI::Button* button);

    HALVO_FIELDS(OffersChestsByPurchaseChestView, HALVO_FIELD(_currencyView, "_currencyView"),
                 HALVO_FIELD(_animator, "_animator"), HALVO_FIELD(_skin, "_skin"), HALVO_FIELD(_button, "_button"),
                 HALVO_FIELD(_click, "click"), HALVO_FIELD(_chestIndex, "_chestIndex"), HALVO_FIELD(_max, "_max"),
                 HALVO_FIELD(_chestId, "_chestId"), HALVO_FIELD(_status, "_status"))

protected:
    void Awake() override;

private:
    void ButtonOnClick();

    Engine::ObjectRef<ChestsByPurchaseCurrencyView> _currencyView;
    Engine::ObjectRef<ChestsByPurchaseAnimator> _animator;
    Engine::ObjectRef<ChestsByPurchaseChestSkin> _skin;
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::UI::UIEvent<OffersChestsByPurchaseChestView*> _click;
    int _chestIndex = 0;
    int _max = 0;
    std::string _chestId;
    OffersChestStatus _status = OffersChestStatus::None;
};

} // namespace Metagame::Offers
