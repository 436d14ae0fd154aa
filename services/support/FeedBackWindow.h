#pragma once

#include "core/connectivity/IInternetCheck.h"
#include "services/support/FeedbackConfigBase.h"
#include "services/support/IFeedbackUserInfo.h"
#include "services/support/IMessageDialog.h"

#include "services/users/UserFilesConfig.h"
#include "services/users/UserInfoConfig.h"

#include "core/app/BuildInfo.h"
#include "core/utils/DisposableCallback.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace Halvo::Support {

// What the support form's data sets.
struct FeedBackWindowConfig {
    Engine::ObjectRef<Engine::UI::InputField> email;
    Engine::ObjectRef<Engine::UI::InputField> body;
    Engine::ObjectRef<Engine::UI::Text> statusText;
    Engine::ObjectRef<Engine::SceneObject> validateMail;    // shown while the e-mail is invalid
    Engine::ObjectRef<Engine::SceneObject> validateMessage; // shown while the message is empty
    Engine::ObjectRef<Engine::UI::Button> sendButton;
    Engine::ObjectRef<Engine::UI::Button> closeButton;
    // Shown and hidden as a whole; it holds the inputs and buttons, so no second send starts while hidden.
    Engine::ObjectRef<Engine::SceneObject> form;
    Engine::ObjectRef<FeedbackConfigBase> feedbackConfig;
    std::string adapterName = "AppMetrica";
    // The scene's message window, used when the services give none.
    Engine::ObjectRef<IMessageDialog> messageWindow;
    DialogMessage messageNoInternet;
    DialogMessage messageSuccess;
    DialogMessage messageFail;
    std::string sendingStatus; // localisation term shown while sending

    HALVO_FIELDS(FeedBackWindowConfig, HALVO_FIELD(email, "_email"), HALVO_FIELD(body, "_body"),
                 HALVO_FIELD(statusText, "_statusText"), HALVO_FIELD(validateMail, "_validateMail"),
                 HALVO_FIELD(validateMessage, "_validateMessage"), HALVO_FIELD(sendButton, "_sendButton"),
                 HALVO_FIELD(closeButton, "_closeButton"), HALVO_FIELD(form, "_form"),
                 HALVO_FIELD(feedbackConfig, "_feedbackConfig"), HALVO_FIELD(adapterName, "_adapterName"),
                 HALVO_FIELD(messageWindow, "_messageWindow"), HALVO_FIELD(messageNoInternet, "_messageNoInternet"),
                 HALVO_FIELD(messageSuccess, "_messageSuccess"), HALVO_FIELD(messageFail, "_messageFail"),
                 HALVO_FIELD(sendingStatus, "_sendingStatus"))
};

// The support form: the player's e-mail and message, sent with a dump of all user files through the chosen
// sender. Open (waiting for input), hidden while sending, or showing a message; only the close button or a
// delivered message ends it, a failure returns to the form with the texts kept.
//
// A file sets its settings; it subscribes the send and close buttons when it wakes. Code gives it the other
// subsystems' services (Configure).
class FeedBackWindow : public Engine::Component, public FeedBackWindowConfig {
public:
    using Config = FeedBackWindowConfig;
    HALVO_FIELDS_DERIVED(FeedBackWindow, FeedBackWindowConfig)

    // Owned by other subsystems; held weakly.
    struct Services {
        std::weak_ptr<const Users::UserFilesConfig> userFilesConfig;
        Core::App::BuildInfo buildInfo;
        std::weak_ptr<IFeedbackUserInfo> userInfo;
        std::weak_ptr<Halvo::Core::IInternetCheck> checkInternetConfig;
        std::weak_ptr<Users::UserSaves::IAnalyticsUserIds> analytics;
        std::weak_ptr<IMessageDialog> messageWindow;
    };

    // Once, when the window is built: loads the user record and subscribes the send and close buttons.
    void Configure(Config config, Services services);
    // The file's settings with the services: loads the user record.
    void Configure(Services services);

    // Opens the form (stored e-mail, empty message, no markers) and completes when it is closed.
    Engine::Task<> ShowDialog();
    void CloseOnClick();
    // Starts the send steps without waiting.
    void SendButtonOnClick();

    // The e-mail must contain "@"; the marker shows when it does not.
    bool ValidateMail();
    // The message must not be empty; the marker shows when it is.
    bool ValidateMessage();
    // Both checks, both markers updated.
    bool Validate();

    // Shows the label with the text until the result is disposed.
    Core::DisposableCallback ShowStatusText(std::string text);
    void HideStatusText();
    Engine::Task<> Message(DialogMessage message);

    // The send steps, for callers that want to await them.
    Engine::Task<> Send();

protected:
    void Awake() override { Wire(); }
    void OnDestroy() override { Unwire(); }

private:
    // Idempotent: a button is never subscribed twice.
    void Wire();
    void Unwire();
    void SetFormVisible(bool visible);
    Engine::Task<bool> Deliver(FeedbackArgs args);

    Services _services;
    Engine::TaskCompletionSource<int> _completion;
};

} // namespace Halvo::Support
