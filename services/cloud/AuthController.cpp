/*
 * Runs the sample screen from its button clicks: a successful sign-in stores the user and token,
 * and saving and loading then build their cloud arguments from that pair. Start settles which
 * cloud-save settings are used and wires the buttons, so Configure has to come before it. Each
 * handler is a coroutine that disables its own button before it waits and enables it again when it
 * finishes.
 */
#include "services/cloud/AuthController.h"

#include "services/auth/AuthFacade.h"

namespace Halvo::Cloud {

void AuthController::Configure(const Settings& settings) {
    _authButton = settings.authButton;
    _saveButton = settings.saveButton;
    _loadButton = settings.loadButton;
    _result = settings.result;
    _authProvider = settings.authProvider;
    _cloudSavesConfig = settings.cloudSavesConfig;
    _facade = settings.facade;
}

void AuthController::Start() {
    if (!_cloudSavesConfig) {
        // Works on copies of the stored fields. The user files and the document store are not
        // stored with the settings, so both are attached here.
        _madeCloudSaves = std::make_shared<CloudSavesConfig>(_cloudSaves);
        _madeCloudSaves->_userFilesConfig = std::make_shared<Users::UserFilesConfig>(_userFiles);
        OpenLocalStore(*_madeCloudSaves);
        // The plain pointer stays valid because the member _madeCloudSaves keeps the object alive.
        _cloudSavesConfig = _madeCloudSaves.get();
    }
    // Handler errors are not caught here: they end the handler and reach the engine's log.
    if (auto* button = _authButton.Get())
        button->onClick().AddListener([this] { Engine::Forget(SignIn()); });
    if (auto* button = _saveButton.Get())
        button->onClick().AddListener([this] { Engine::Forget(Save()); });
    if (auto* button = _loadButton.Get())
        button->onClick().AddListener([this] { Engine::Forget(Load()); });
    // Both need a signed-in user, so they stay disabled until SignIn succeeds.
    SetInteractable(_saveButton, false);
    SetInteractable(_loadButton, false);
}

Engine::Task<> AuthController::SignIn() {
    SetInteractable(_authButton, false);
    Auth::IAuthFacade& facade = _facade ? *_facade : Auth::HalvoAuth::facade();
    Auth::AuthenticationRequest request;
    request.providerType = _authProvider;
    const Auth::AuthenticationResponse response = co_await facade.Authenticate(request);
    // A failed repeat sign-in changes only the label: the earlier user and token stay in use.
    if (response.status == Auth::AuthStatus::Succeeded) {
        if (auto* text = _result.Get())
            text->SetText(response.user.FormatWithProvider());
        _user = response.user;
        _token = response.token;
        SetInteractable(_saveButton, true);
        SetInteractable(_loadButton, true);
    } else if (response.status == Auth::AuthStatus::Failed) {
        if (auto* text = _result.Get())
            text->SetText(response.errorMessage);
    }
    SetInteractable(_authButton, true);
}

Engine::Task<> AuthController::Save() {
    if (!_user || !_cloudSavesConfig)
        co_return;
    SetInteractable(_saveButton, false);
    co_await _cloudSavesConfig->Save(ArgsForUser());
    SetInteractable(_saveButton, true);
}

Engine::Task<> AuthController::Load() {
    if (!_user || !_cloudSavesConfig)
        co_return;
    SetInteractable(_loadButton, false);
    const LoadResponse response = co_await _cloudSavesConfig->Load(ArgsForUser());
    if (response.status == LoadingStatus::Succeeded)
        (void)_cloudSavesConfig->ApplyRemoteSave(response.content.value_or("")); // it logs what it refuses
    SetInteractable(_loadButton, true);
}

// Needs _user to hold a value; Save and Load check that before they call. The save name stays
// "default".
CloudArgs AuthController::ArgsForUser() const {
    CloudArgs args(_user->FormatWithProvider());
    args.token = _token;
    return args;
}

void AuthController::SetInteractable(const Engine::ObjectRef<Engine::UI::Button>& button, bool value) {
    if (auto* target = button.Get())
        target->SetInteractable(value);
}

} // namespace Halvo::Cloud
