/*
 * Connects a button's click to the platform's share sheet and passes the sheet's answer to
 * analytics. OnClick builds the title and text from localization terms and starts Share without
 * waiting for it; Share suspends until the answer comes.
 */
#include "metagame/promocode/SharePromoButton.h"

#include "metagame/promocode/PromoCodeAnalytics.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/sdk/share/ShareSheet.h"

namespace Metagame::PromoCode {

void SharePromoButton::Awake() {
    if (Engine::UI::Button* button = _button.Get())
        button->onClick().AddListener(Engine::UI::UIEvent<>::Listener::Bind(this, &SharePromoButton::OnClick));
}

void SharePromoButton::OnDestroy() {
    // No handle to the listener is kept, so it is built again from the same object and method as
    // in Awake.
    if (Engine::UI::Button* button = _button.Get())
        button->onClick().RemoveListener(Engine::UI::UIEvent<>::Listener::Bind(this, &SharePromoButton::OnClick));
}

void SharePromoButton::OnClick() {
    using Engine::Localization::LocalizationManager;
    // Read at the click, so the text carries the code last given to SetCode.
    const std::string code[] = {_code};
    Engine::Forget(Share(LocalizationManager::GetTranslation(_subject),
                         Runtime::FormatDataText(LocalizationManager::GetTranslation(_shareText), code, _shareText)));
}

// Both texts are taken by value: the coroutine owns them after OnClick has returned.
Engine::Task<> SharePromoButton::Share(std::string title, std::string text) {
    // Static: the answer may come after the button is gone.
    Engine::Task<Engine::Sdk::Share::ShareAnswer> sharing =
        Engine::Sdk::Share::ShareSheet::Instance().Share(std::move(title), std::move(text));
    const Engine::Sdk::Share::ShareAnswer answer = co_await sharing;
    PromoCodeAnalytics::ReportShare(Runtime::EnumName(answer.result), answer.target);
}

} // namespace Metagame::PromoCode
