/*
 * Fills the pop-up in one pass: content rows first, then icon and name, then the button, whose
 * text depends on the chest's state. Looks and hero names come from lists set on the component,
 * and a content type without an entry there gets no row. Only an unlocking chest starts a
 * coroutine, which renews the button's price until its refresh answers zero or less. The next fill
 * and both closing methods stop that coroutine, so one pop-up can serve many chests in turn.
 */
#include "ui/elements/ChestInfoPopup.h"

#include "ui/utils/PriceUtils.h"

#include "data/chests/ChestUtils.h"
#include "data/inventory/IChestUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace UI::Elements {

namespace {

using ::Metagame::MetagameTablesData::Chests::CardFilterType;
using ::Metagame::MetagameTablesData::Chests::StateChest;

void SetShown(Engine::Transform* transform, bool shown) {
    if (transform)
        transform->sceneObject().SetActive(shown);
}

// Formats are content: one that does not fit its arguments shows as written and is logged.
template <class... Args> std::string FormatContent(const std::string& format, const Args&... args) {
    try {
        return Runtime::Format(format, args...);
    } catch (const std::invalid_argument& error) {
        Runtime::Log::Error("ChestInfoPopup: the format '" + format + "' does not fit its values (" + error.what() +
                            "); shown as written");
        return format;
    }
}

// Empty without a minimum. The range format is used only when the maximum is larger: 2 and 5 fill
// Format2, while 3 and 3, or 3 with no maximum, fill Format1 with 3.
std::string RowText(const ItemInfo& itemInfo, const std::optional<std::int32_t>& minimum,
                    const std::optional<std::int32_t>& maximum) {
    if (!minimum)
        return {};
    if (maximum && *minimum < *maximum)
        return FormatContent(itemInfo.Format2, *minimum, *maximum);
    return FormatContent(itemInfo.Format1, *minimum);
}

} // namespace

void ChestInfoPopup::SetInfo(const std::shared_ptr<::Metagame::ChestFillingInfo>& info) {
    if (!info) {
        Runtime::Log::Error("ChestInfoPopup '" + name() + "': filled with no chest; pass the chest's filling info");
        return;
    }
    FillRows(*info);
    if (info->ChestIcon)
        info->ChestIcon->IconSetter(_chestIcon.Get());
    if (auto* chestName = _chestName.Get())
        chestName->SetTerm(info->ChestName);

    // A price refresh left from the previous chest must end before the button is filled, or it
    // would go on overwriting the new text. The time group starts hidden because only the
    // ReadyUnlock state shows it again.
    StopAllCoroutines();
    SetShown(_timeGroup.Get(), false);
    FillButton(info->ChestButtonInfo);
}

void ChestInfoPopup::FillRows(const ::Metagame::ChestFillingInfo& info) {
    const bool filtered = info.CardFilterType != CardFilterType::All;
    SetShown(_specialItemGroup.Get(), filtered);
    // A filtered chest's hero cards take the two rows of the special group.
    std::size_t row = filtered ? 0 : 2;
    // The first matching hero wins, and no match leaves the text empty. The same text goes to
    // every row; slots without an owner label ignore it.
    std::string heroText;
    for (const HeroChestPopupInfo& hero : _heroInfos)
        if (hero.CardFilterType == info.CardFilterType) {
            heroText = hero.HeroText;
            break;
        }
    for (const ::Metagame::ChestItemParamInfo& line : info.ChestItemParamInfos) {
        std::optional<std::int32_t> minimum;
        std::optional<std::int32_t> maximum;
        // The amounts are functions, asked at the moment of filling. An unset one leaves its
        // optional empty, which differs from an amount of 0.
        if (line.FirstParam)
            minimum = line.FirstParam();
        if (line.SecondParam)
            maximum = line.SecondParam();
        // Drops a line only when both bounds are known and below 1: 0 to 0 is skipped, 0 to 3
        // stays. Skipped lines use up no slot, so the rows have no gaps.
        if (minimum && maximum && *minimum < 1 && *maximum < 1)
            continue;
        const ItemInfo* itemInfo = FindItemInfo(line.ChestItemType);
        if (!itemInfo)
            continue;
        // Lines beyond the last slot are not shown. An unset slot reference still uses up its row,
        // so later lines keep their places.
        if (row < _slots.size())
            if (auto* slot = _slots[row].Get()) {
                slot->sceneObject().SetActive(true);
                slot->SetInfo(
                    ItemChestInfo(itemInfo->Color, itemInfo->Sprite, RowText(*itemInfo, minimum, maximum), heroText));
            }
        ++row;
    }
    // Switches off rows left from a fuller chest. With four slots, an unfiltered chest of one line
    // fills slot 2 and turns off slot 3; slots 0 and 1 are not touched, as their group is hidden.
    for (; row < _slots.size(); ++row)
        if (auto* slot = _slots[row].Get())
            slot->sceneObject().SetActive(false);
}

void ChestInfoPopup::FillButton(const std::shared_ptr<::Metagame::ChestButtonInfo>& buttonInfo) {
    if (!buttonInfo) {
        SetShown(_buttonGroup.Get(), false);
        return;
    }
    // Kept in a member because the unlocking refresh reads it again each time it asks for the
    // price, long after this call has returned.
    _priceMinute = buttonInfo->PricePerMinute;
    SetShown(_buttonGroup.Get(), true);
    if (auto* button = _button.Get()) {
        button->onClick().RemoveAllListeners();
        // The handler holds its own copy of the action. Closing comes first, so if the action
        // opens this pop-up again, it is not closed straight afterwards.
        button->onClick().AddListener([this, action = buttonInfo->ButtonAction] {
            Close();
            if (action)
                action();
        });
    }
    switch (buttonInfo->StateChest) {
    case StateChest::ReadyUnlock:
        SetButtonTerm(_startOpenLocText);
        SetShown(_timeGroup.Get(), true);
        if (auto* timeText = _timeText.Get())
            timeText->SetText(GetLocalTime(Runtime::TimeSpan::FromSeconds(buttonInfo->Seconds)));
        break;
    case StateChest::Unlocking: {
        SetButtonTerm(_startOpenLocText);
        // Copied out of the button info because the coroutine outlives this call and does not keep
        // that object alive.
        const std::int64_t unlockedTicks = buttonInfo->UnlockedTicks;
        StartCoroutine(PriceRefresh([this, unlockedTicks] {
            // The game's own rules unless a test set others.
            ::Metagame::Chests::IChestUtils& chestUtils =
                _chestUtils ? *_chestUtils : ::Metagame::Chests::ChestUtils::Shared();
            // The result is the number of seconds until the next ask; the button text is changed
            // through the callbacks, to a price or to the free-open term.
            return chestUtils.PriceRefresh(
                unlockedTicks, _priceMinute,
                [this](const ::Metagame::Price& price) {
                    SetButtonTerm(_priceFormatLocText, {UI::Utils::PriceUtils::GetPriceText(price)});
                },
                [](const ::Metagame::Price&) {}, [this] { SetButtonTerm(_freeOpenLocText); });
        }));
        break;
    }
    case StateChest::ReadyOpen:
        SetButtonTerm(_freeOpenLocText);
        break;
    case StateChest::RequirementAnotherChest:
    case StateChest::StashChest:
        PriceFormatText(buttonInfo->Price);
        break;
    case StateChest::FreeChest:
        // The group was shown before the switch, so a free chest has to hide it again.
        SetShown(_buttonGroup.Get(), false);
        break;
    case StateChest::Open:
        SetButtonTerm(_openLocText);
        break;
    default:
        break;
    }
}

// The default empty list replaces the arguments of the previous term, so an old price is not
// carried over to a term that takes none.
void ChestInfoPopup::SetButtonTerm(const std::string& term, std::vector<std::string> arguments) {
    if (auto* text = _buttonText.Get()) {
        text->SetFormatArguments(std::move(arguments));
        text->SetTerm(term);
    }
}

// The first entry of a type wins. The pointer leads into _itemInfos, so it holds only while that
// list is unchanged.
const ItemInfo* ChestInfoPopup::FindItemInfo(::Metagame::ChestItemType type) const {
    for (const ItemInfo& itemInfo : _itemInfos)
        if (itemInfo.ChestItemType == type)
            return &itemInfo;
    return nullptr;
}

void ChestInfoPopup::Close() {
    BaseWindow::Close();
    StopAllCoroutines();
}

void ChestInfoPopup::CloseWithFade(float time) {
    BaseWindow::CloseWithFade(time);
    StopAllCoroutines();
}

std::string ChestInfoPopup::GetLocalTime(Runtime::TimeSpan timeSpan) const {
    // Days count as hours, as there is no term for days: 2 days and 3 hours give 51. Parts that
    // are zero are left out below.
    const std::int64_t hours = static_cast<std::int64_t>(timeSpan.Days()) * 24 + timeSpan.Hours();
    std::string built;
    const auto addPart = [&](const std::string& term, std::int64_t value) {
        const std::string part =
            FormatContent(Engine::Localization::LocalizationManager::GetTranslation(term), std::to_string(value));
        // The first part stands alone and each later one is joined to what is built: "51 h", then
        // "51 h 20 m".
        built = built.empty() ? part : FormatContent(_unionTimeFormat, built, part);
    };
    if (hours >= 1)
        addPart(_timeHoursLocFormat, hours);
    if (timeSpan.Minutes() > 0)
        addPart(_timeMinutesLocFormat, timeSpan.Minutes());
    if (timeSpan.Seconds() > 0)
        addPart(_timeSecondsLocFormat, timeSpan.Seconds());
    return built;
}

void ChestInfoPopup::PriceFormatText(const ::Metagame::Price& price) {
    const auto& currencies = price.Currencies();
    // An empty price and one whose first currency counts 0 both read as free.
    if (!currencies.empty() && currencies.front().Count() > 0)
        SetButtonTerm(_priceFormatLocText, {UI::Utils::PriceUtils::GetPriceText(price)});
    else
        SetButtonTerm(_freeOpenLocText);
}

// The function is taken by value so that it lives in the coroutine's frame across the waits. If it
// answers 30, then 12.5, then 0, it is called three times, with waits of 30 and 12.5 seconds
// between.
Engine::Routine ChestInfoPopup::PriceRefresh(std::function<double()> refreshFunc) {
    for (;;) {
        const double seconds = refreshFunc();
        if (seconds <= 0.0)
            co_return;
        co_await Engine::WaitForSecondsRealtime{seconds};
    }
}

} // namespace UI::Elements
