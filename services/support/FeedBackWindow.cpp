/*
 * Runs the support form from opening to a delivered message. ShowDialog shows the form and waits
 * on _completion; meanwhile the send button starts Send, which validates the input, checks the
 * connection, stores the address and hands the message to the configured sender. Send hides the
 * form while it works and shows it again after a failure, while a delivery or the close button
 * completes _completion and so ends ShowDialog. The window can be destroyed during a wait, so code
 * that resumes tests an ObjectRef to it before using its members. The services must be configured
 * before the first send.
 */
#include "services/support/FeedBackWindow.h"

#include "core/utils/StringExtension.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

#include <exception>
#include <utility>

namespace Halvo::Support {

namespace {

constexpr int SubjectLength = 50;

// Scene references may be unset; a form without markers, for example, still works.
void SetShown(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A missing field reads as empty text, so its validation fails.
std::string TextOf(const Engine::ObjectRef<Engine::UI::InputField>& field) {
    return field ? field->text() : std::string();
}

// A service of another subsystem that fails is logged and read as `fallback`, so the form always comes back.
template <class T> Engine::Task<T> OrFallback(Engine::Task<T> task, T fallback) {
    // The task must be awaited inside the try block for its exception to be caught here. The
    // fallback replaces only an exception; an answer the task gives itself is passed on unchanged.
    try {
        co_return co_await task;
    } catch (...) {
        Runtime::Log::Exception(std::current_exception());
        co_return fallback;
    }
}

} // namespace

void FeedBackWindow::Configure(Config config, Services services) {
    // Must come before the new settings are stored: afterwards the old buttons are no longer known
    // and would keep their listeners.
    Unwire();
    // Assigns only the settings base; the component itself and its other members stay as they are.
    static_cast<Config&>(*this) = std::move(config);
    Configure(std::move(services));
    Wire();
}

void FeedBackWindow::Configure(Services services) {
    _services = std::move(services);
    if (const auto userInfo = _services.userInfo.lock())
        userInfo->Load();
}

void FeedBackWindow::Wire() {
    // Configure and Awake can both get here for the same buttons, so the earlier listener is
    // removed first.
    Unwire();
    if (sendButton)
        sendButton->onClick().AddListener(
            Engine::UI::UIEvent<>::Listener::Bind(this, &FeedBackWindow::SendButtonOnClick));
    if (closeButton)
        closeButton->onClick().AddListener(Engine::UI::UIEvent<>::Listener::Bind(this, &FeedBackWindow::CloseOnClick));
}

void FeedBackWindow::Unwire() {
    // The listener is bound to the same object and method as in Wire, so that it matches the one
    // added there.
    if (sendButton)
        sendButton->onClick().RemoveListener(
            Engine::UI::UIEvent<>::Listener::Bind(this, &FeedBackWindow::SendButtonOnClick));
    if (closeButton)
        closeButton->onClick().RemoveListener(
            Engine::UI::UIEvent<>::Listener::Bind(this, &FeedBackWindow::CloseOnClick));
}

Engine::Task<> FeedBackWindow::ShowDialog() {
    // Each opening needs a new source, since one completed by an earlier opening would end this
    // wait at once.
    _completion = Engine::TaskCompletionSource<int>();
    const Engine::Task<int> closed = _completion.Task();
    const auto userInfo = _services.userInfo.lock();
    if (Config::email)
        Config::email->SetText(userInfo ? userInfo->userMail() : std::string());
    if (Config::body)
        Config::body->SetText("");
    // Clears markers left over from an earlier opening.
    SetShown(Config::validateMail, false);
    SetShown(Config::validateMessage, false);
    SetFormVisible(true);

    const Engine::ObjectRef<FeedBackWindow> self(this);
    co_await closed;
    if (self)
        SetFormVisible(false);
}

void FeedBackWindow::CloseOnClick() {
    // Resumes ShowDialog, which then hides the form. The 0 carries no meaning: the wait ignores
    // the value.
    _completion.TrySetResult(0);
}

void FeedBackWindow::SendButtonOnClick() {
    Engine::Forget(Send());
}

bool FeedBackWindow::ValidateMail() {
    // Only the presence of "@" is tested, so "a@" passes too.
    const bool valid = TextOf(Config::email).find('@') != std::string::npos;
    SetShown(Config::validateMail, !valid);
    return valid;
}

bool FeedBackWindow::ValidateMessage() {
    const bool valid = !TextOf(Config::body).empty();
    SetShown(Config::validateMessage, !valid);
    return valid;
}

bool FeedBackWindow::Validate() {
    // Both checks run before they are combined. Joined directly with &&, a bad address would skip
    // the message check and leave its marker out of date.
    const bool mail = ValidateMail();
    const bool message = ValidateMessage();
    return mail && message;
}

Core::DisposableCallback FeedBackWindow::ShowStatusText(std::string text) {
    if (Config::statusText) {
        Config::statusText->SetText(std::move(text));
        Config::statusText->sceneObject().SetActive(true);
    }
    // The result may be disposed after the window is gone, so the callback holds a reference it
    // can test.
    const Engine::ObjectRef<FeedBackWindow> self(this);
    return Core::DisposableCallback([self] {
        if (self)
            self->HideStatusText();
    });
}

void FeedBackWindow::HideStatusText() {
    if (!Config::statusText)
        return;
    Config::statusText->sceneObject().SetActive(false);
    Config::statusText->SetText("");
}

Engine::Task<> FeedBackWindow::Message(DialogMessage message) {
    // The shared pointer stays in the coroutine's frame and keeps the service's dialog alive until
    // the player has closed it.
    const auto given = _services.messageWindow.lock();
    IMessageDialog* dialog = given ? given.get() : Config::messageWindow.Get();
    if (!dialog) {
        Runtime::Log::Error("FeedBackWindow: no message window to show '" + message.text + "'");
        co_return;
    }
    co_await dialog->ShowDialog(std::move(message));
}

void FeedBackWindow::SetFormVisible(bool visible) {
    SetShown(Config::form, visible);
}

Engine::Task<bool> FeedBackWindow::Deliver(FeedbackArgs args) {
    const Engine::ObjectRef<FeedbackConfigBase> sender = Config::feedbackConfig;
    if (!sender) {
        Runtime::Log::Error("FeedBackWindow: no feedback sender set (_feedbackConfig)");
        co_return false;
    }
    // A sender that fails instead of answering false counts as a failed delivery.
    co_return co_await OrFallback(sender->Send(std::move(args)), false);
}

Engine::Task<> FeedBackWindow::Send() {
    // Locked once and held to the end, so the services outlive every wait below. If one is
    // missing, nothing has been changed yet and the form stays open.
    const auto userFiles = _services.userFilesConfig.lock();
    const auto userInfo = _services.userInfo.lock();
    const auto internet = _services.checkInternetConfig.lock();
    const auto analytics = _services.analytics.lock();
    if (!userFiles || !userInfo || !internet || !analytics) {
        Runtime::Log::Error("FeedBackWindow: configure the user files, user info, internet check and analytics "
                            "before sending");
        co_return;
    }
    // The dump is taken before anything else, as the player's files were when they pressed send; one with an
    // unreadable file still goes, as far as it was read.
    Users::DumpFileAttachment attachment = userFiles->CreateDumpAttachment().partial();
    // The form stays visible with its markers, and the dump is dropped.
    if (!Validate())
        co_return;
    // Hidden before the first wait, so the send button can't be pressed again while this send is
    // suspended.
    SetFormVisible(false);

    const Engine::ObjectRef<FeedBackWindow> self(this);
    const bool online = co_await OrFallback(internet->CheckInternet(), false);
    if (!self)
        co_return;
    // A connection check that failed with an error counts as offline too.
    if (!online) {
        co_await Message(Config::messageNoInternet);
        if (self)
            SetFormVisible(true);
        co_return;
    }

    const std::string mail = TextOf(Config::email);
    const std::string message = TextOf(Config::body);
    // Saved before delivery, so the address is filled in at the next opening even when this
    // message fails.
    userInfo->SetUserMail(mail);
    userInfo->Save();
    const std::string analyticsId =
        co_await OrFallback(analytics->RequestUserIdByAdapter(Config::adapterName), std::string());
    if (!self)
        co_return;

    // The message goes in twice, shortened as the subject and whole as the body. The ids are
    // joined by ";": "a1" and "42" give "a1;42", and a failed analytics lookup gives ";42".
    FeedbackArgs args(mail, Core::StringExtension::Truncate(message, SubjectLength), message,
                      _services.buildInfo.GetFullVersionName(), analyticsId + ";" + userInfo->userId(),
                      std::move(attachment));
    Core::DisposableCallback status =
        ShowStatusText(Engine::Localization::LocalizationManager::GetTranslation(Config::sendingStatus));
    const bool delivered = co_await Deliver(std::move(args));
    // Takes the label away before any result message shows. It can precede the window check
    // because the callback makes that check itself.
    status.Dispose();
    if (!self)
        co_return;

    if (delivered) {
        co_await Message(Config::messageSuccess);
        // Ends ShowDialog only after the player has seen the success message.
        if (self)
            _completion.TrySetResult(0);
    } else {
        co_await Message(Config::messageFail);
        // The inputs were never cleared, so the player can send the same text again.
        if (self)
            SetFormVisible(true);
    }
}

} // namespace Halvo::Support
