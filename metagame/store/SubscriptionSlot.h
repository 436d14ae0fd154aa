/*
 * Declares the store slot that turns each pushed SubscribeInfo into one of two faces. The setters
 * and HALVO_FIELDS cover the same wiring: the entity type, faces, terms, button parts, gift mark
 * and fade time. The references found in Awake and the registration made in Start are left out of
 * both, since they belong to the running scene. The slot stores no purchase state, so each refresh
 * redraws it from the given record alone.
 */
#pragma once

#include "metagame/store/GameBustSlot.h"
#include "metagame/store/IOpenWindowHelper.h"
#include "metagame/store/SubscribeInfo.h"

#include "data/models/EntityType.h"
#include "ui/metagame/BaseWindow.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"

#include <string>
#include <vector>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame::Store {

// One subscription of the store: a locked face with its price or a no-internet warning and the buy or retry
// button, or the unlocked face with the daily-gift mark. It shows what the subscription controller pushes for its
// entity type.
class SubscriptionSlot : public Engine::Component {
public:
    using Lines = std::vector<Engine::ObjectRef<GameBustSlot>>;

    // Can run any number of times. The record itself is not kept; only its chosen action lives on,
    // copied into the button's listener.
    void Refresh(const SubscribeInfo& info);
    // Line i shows text i when there is one and is hidden otherwise.
    static void FillDescriptionsSlot(const Lines& lines, const std::vector<LocalizedParam>& texts);

    // Plain pointers that the slot does not own. A null state, title or line is skipped when the
    // face is drawn.
    struct Face {
        UI::Metagame::Windows::MainWindow::BaseWindow* state = nullptr;
        Engine::UI::LocalizedText* title = nullptr;
        std::vector<GameBustSlot*> lines;
    };
    // The first four are handed to labels as terms. The currencyFormat is not a term: it is put
    // into the store's price text as it stands.
    struct Terms {
        std::string buy;
        std::string refresh;
        std::string priceFormat;
        std::string noInternet;
        std::string currencyFormat;
    };
    // Call it before Start, which registers the slot under this type; a later call changes the
    // field but does not register again.
    void SetEntityType(EntityType entityType) { _entityType = entityType; }
    void SetFaces(const Face& locked, const Face& unlocked);
    void SetTerms(const Terms& terms);
    void SetParts(Engine::UI::LocalizedText* priceText, Engine::UI::Button* actionButton,
                  Engine::UI::LocalizedText* actionButtonLabel, Engine::SceneObject* dailyGiftMark);
    void SetFadeTime(float fadeTime) { _fadeTime = fadeTime; }

    HALVO_FIELDS(SubscriptionSlot, HALVO_FIELD(_entityType, "_entityType"), HALVO_FIELD(_lockedState, "_lockedState"),
                 HALVO_FIELD(_lockedTitle, "_lockedTitle"), HALVO_FIELD(_lockedDescriptions, "_lockedDescriptions"),
                 HALVO_FIELD(_unlockedState, "_unlockedState"), HALVO_FIELD(_unlockedTitle, "_unlockedTitle"),
                 HALVO_FIELD(_unlockedDescriptions, "_unlockedDescriptions"), HALVO_FIELD(_buyTerm, "_buyTerm"),
                 HALVO_FIELD(_refreshTerm, "_refreshTerm"), HALVO_FIELD(_priceFormatTerm, "_priceFormatTerm"),
                 HALVO_FIELD(_noInternetTerm, "_noInternetTerm"), HALVO_FIELD(_currencyFormat, "_currencyFormat"),
                 HALVO_FIELD(_priceText, "_priceText"), HALVO_FIELD(_actionButton, "_actionButton"),
                 HALVO_FIELD(_actionButtonLabel, "_actionButtonLabel"), HALVO_FIELD(_dailyGiftMark, "_dailyGiftMark"),
                 HALVO_FIELD(_fadeTime, "_fadeTime"))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLocked(const SubscribeInfo& info);
    void ShowUnlocked(const SubscribeInfo& info);
    void ReportHasSubscription() const;
    static void SetTerm(const Engine::ObjectRef<Engine::UI::LocalizedText>& text, const std::string& term,
                        std::vector<std::string> arguments = {});

    // A slot left at this default registers as the first store slot, so a second slot needs its
    // own value.
    EntityType _entityType = EntityType::StoreSubscriptionSlot_1;
    // These references are read through Get() and tested at each use, so a missing part drops only
    // its own step of the drawing.
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow> _lockedState;
    Engine::ObjectRef<Engine::UI::LocalizedText> _lockedTitle;
    Lines _lockedDescriptions;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow> _unlockedState;
    Engine::ObjectRef<Engine::UI::LocalizedText> _unlockedTitle;
    Lines _unlockedDescriptions;
    std::string _buyTerm;
    std::string _refreshTerm;
    // One placeholder: the price.
    std::string _priceFormatTerm;
    std::string _noInternetTerm;
    // The attributes put into the price's sprite tags.
    std::string _currencyFormat;
    // Written only by ShowLocked, so it keeps its last text while the unlocked face is shown.
    Engine::ObjectRef<Engine::UI::LocalizedText> _priceText;
    // One button serves both buying and retrying; Refresh decides which action it carries.
    Engine::ObjectRef<Engine::UI::Button> _actionButton;
    Engine::ObjectRef<Engine::UI::LocalizedText> _actionButtonLabel;
    Engine::ObjectRef<Engine::SceneObject> _dailyGiftMark;
    // Used for both fades of a refresh, so the outgoing and the incoming face get the same time.
    float _fadeTime = 0.3f;

    Engine::ObjectRef<UI::Metagame::MetaGameUIController> _metaGameUIController;
    Engine::ObjectRef<IOpenWindowHelper> _openWindowHelper;
    // Owns the registration that points at this slot; OnDestroy resets it so that no push reaches
    // a destroyed slot.
    Runtime::ScopedSubscription _refreshSubscription;
};

} // namespace Metagame::Store
