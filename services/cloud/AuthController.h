#pragma once

#include "services/auth/AuthTypes.h"
#include "services/auth/HalvoUser.h"
#include "services/auth/IAuthProvider.h"
#include "services/cloud/CloudSavesConfig.h"

#include "services/users/UserFilesConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>

namespace Halvo::Cloud {

// A sample screen of the service libraries: sign in with one provider, save the user files to the cloud under the
// signed-in user and load them back. Works only where a scene places it.
//
// A file sets its buttons, label and provider, and the cloud-save settings with the user-file set of the dumps;
// when it starts without cloud saves from code it makes them from those.
class AuthController : public Engine::Component {
public:
    HALVO_FIELDS(AuthController, HALVO_FIELD(_authButton, "_authButton"), HALVO_FIELD(_saveButton, "_saveButton"),
                 HALVO_FIELD(_loadButton, "_loadButton"), HALVO_FIELD(_result, "_result"),
                 HALVO_FIELD(_authProvider, "_authProvider"), HALVO_FIELD(_cloudSaves, "_cloudSavesConfig"),
                 HALVO_FIELD(_userFiles, "_userFiles"))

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
    // The file's settings, and what Start makes of them when code set no cloud saves.
    CloudSavesConfig _cloudSaves;
    Users::UserFilesConfig _userFiles;
    std::shared_ptr<CloudSavesConfig> _madeCloudSaves;
};

} // namespace Halvo::Cloud
