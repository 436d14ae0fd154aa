#pragma once

#include "services/auth/AuthTypes.h"
#include "services/auth/HalvoUser.h"
#include "services/auth/IAuthProvider.h"
#include "services/cloud/CloudSavesConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <optional>

namespace Halvo::Cloud {

// A sample screen of the service libraries: sign in with one provider, save the user files to the cloud under the
// signed-in user and load them back. Works only where a scene places it.
class AuthController : public Engine::Component {
public:
    struct Settings {
        Engine::UI::Button* authButton = nullptr;
        Engine::UI::Button* saveButton = nullptr;
        Engine::UI::Button* loadButton = nullptr;
        Engine::UI::Text* result = nullptr;
        Auth::AuthProviderType authProvider = Auth::AuthProviderType::Default;
        const CloudSavesConfig* cloudSavesConfig = nullptr; // must outlive the screen
        Auth::IAuthFacade* facade = nullptr;                // none: the process-wide sign-in facade
    };

    // Before Start; the buttons and the label are kept as weak handles.
    void Configure(const Settings& settings);
    const std::optional<Auth::HalvoUser>& user() const { return _user; }

protected:
    void Start() override;

private:
    Engine::Task<> SignIn();
    Engine::Task<> Save();
    Engine::Task<> Load();
    CloudArgs ArgsForUser() const;
    static void SetInteractable(const Engine::ObjectRef<Engine::UI::Button>& button, bool value);

    Engine::ObjectRef<Engine::UI::Button> _authButton, _saveButton, _loadButton;
    Engine::ObjectRef<Engine::UI::Text> _result;
    Auth::AuthProviderType _authProvider = Auth::AuthProviderType::Default;
    const CloudSavesConfig* _cloudSavesConfig = nullptr;
    Auth::IAuthFacade* _facade = nullptr;
    std::optional<Auth::HalvoUser> _user;
    std::string _token;
};

} // namespace Halvo::Cloud
