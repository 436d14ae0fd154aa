#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <string>

namespace Metagame::PromoCode {

// Shares the player's code through the platform's share sheet: the subject term as its title, the share term
// with the code in its one placeholder ({0}) as its text; the sheet's answer is reported ("PromoCodeShare").
class SharePromoButton final : public Engine::Component {
public:
    void SetCode(std::string code) { _code = std::move(code); }
    const std::string& code() const { return _code; }
    void OnClick();

    HALVO_FIELDS(SharePromoButton, HALVO_FIELD(_button, "_button"), HALVO_FIELD(_subject, "_subject"),
                 HALVO_FIELD(_shareText, "_shareText"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::Task<> Share(std::string title, std::string text);

    Engine::ObjectRef<Engine::UI::Button> _button;
    std::string _subject;
    std::string _shareText;
    std::string _code;
};

} // namespace Metagame::PromoCode
