/*
 * Signs in through the HalvoAuth facade with each kind of provider and checks the response, its
 * token, the log and the state left in the SDKs. Google and Facebook answers are scripted in
 * advance, while Vk runs through the web-view layer, where AnsweringLibrary plays the provider. A
 * test installs its configuration, as objects in memory or as JSON files, scripts the answer and
 * then calls SignIn, which runs frames until the task completes. Configuration and answers have to
 * be in place before that call.
 */
#include "services/auth/AuthFacade.h"
#include "services/auth/AuthProviders.h"
#include "services/auth/IdentityToken.h"
#include "services/auth/Registration.h"

#include "services/webui/NativeWebViewFactory.h"
#include "services/webui/OAthUrl.h"

#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/auth/FacebookSdk.h"
#include "platform/sdk/auth/GoogleSignIn.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace Halvo::Auth;
using Engine::Sdk::Auth::ScriptedSignIn;
using Halvo::WebUI::Internal::NativeWebViewFactory;

// The web-view library as a provider that answers at once with `fragment` (plus the request's state) on its
// redirect page.
class AnsweringLibrary final : public Halvo::WebUI::Internal::IWebViewActivityInstaller {
public:
    void SetEngineActivity() override {}
    void SetOnLoadListener(std::shared_ptr<Halvo::WebUI::Internal::WebViewJavaProxyListener> listener) override {
        _load = std::move(listener);
    }
    // The listener is dropped because this library never reports a load error.
    void SetOnErrorListener(std::shared_ptr<Halvo::WebUI::Internal::WebViewJavaProxyListener>) override {}
    void SetOnCloseListener(std::shared_ptr<Halvo::WebUI::Internal::WebViewCloseJavaProxyListener> listener) override {
        _close = std::move(listener);
    }
    // Answers inside the call, before it returns, so the load listener must already be set.
    void StartWebViewActivity(const std::string& url) override {
        opened = url;
        // The state parameter ties an OAuth answer to its request, so it is taken from the opened
        // address and sent back. The address must parse, since the result is dereferenced; a
        // missing state becomes an empty value.
        const auto state = Halvo::WebUI::OAth::FindParameter(
            Halvo::WebUI::OAth::ParseQuery(Halvo::WebUI::OAth::ParseUrl(url)->query), "state");
        // With the default fragment and a state of abc, the part after # reads
        // access_token=t&user_id=77&email=p%40q.test&state=abc.
        _load->invoke("https://oauth.vk.com/blank.html#" + fragment + "&state=" + state.value_or(""));
    }
    void CloseWebViewActivity() override { _close->invoke(); }

    std::string fragment = "access_token=t&user_id=77&email=p%40q.test";
    std::string opened;

private:
    std::shared_ptr<Halvo::WebUI::Internal::WebViewJavaProxyListener> _load;
    std::shared_ptr<Halvo::WebUI::Internal::WebViewCloseJavaProxyListener> _close;
};

class AuthFacadeTest : public ::testing::Test {
protected:
    // Members are initialised before the constructor body runs, so library already exists here
    // although it is declared last. The fixture shares ownership, which lets a test change the
    // fragment and read the opened address.
    AuthFacadeTest() { NativeWebViewFactory::SetInstaller(library); }

    // The configuration asset with a Vk entry and Google client ids.
    HalvoAuthConfig& InstallConfig(bool withVk = true) {
        // The two client ids differ so that a test can see which of them reaches the SDK.
        auto google = std::make_unique<GoogleAuthConfig>();
        google->_androidClientId = "android-client";
        google->_clientId = "web-client";
        auto config = std::make_unique<HalvoAuthConfig>();
        config->_googleAuthConfig = Engine::Resources::AddOverride("Halvo.Auth/Google", std::move(google));
        if (withVk)
            config->_oauthConfigs.emplace_back(
                Engine::Resources::AddOverride("Halvo.Auth/Vk", std::make_unique<HalvoOAuthConfig>()));
        // Returns the installed object itself, so a test can still set defaultProvider before it
        // signs in.
        return *Engine::Resources::AddOverride(HalvoAuthConfig::defaultConfigPath, std::move(config));
    }

    // A content file of the data root, as the shipped ones lie.
    void WriteContent(const std::string& path, std::string_view text) const {
        // For example, "Halvo.Auth/Vk" becomes content/Halvo.Auth/Vk.asset.json under the data
        // folder.
        const std::filesystem::path file = scenario.dataFolder() / "content" / (path + ".asset.json");
        // Opening an output stream does not create missing folders.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before anything loads it.
        std::ofstream(file) << text;
    }

    AuthenticationResponse SignIn(AuthProviderType type) {
        // Starts the request without waiting. The frames below, 0.05 apart, carry it to
        // completion, and the result is taken only afterwards.
        Engine::Task<AuthenticationResponse> task = HalvoAuth::facade().Authenticate({type});
        Halvo::Testing::Frames frames;
        frames.dt = 0.05;
        scenario.DrainUntil([&] { return task.IsCompleted(); }, frames);
        return task.GetResult();
    }

    // Declared first, so it is created before the log capture and the library and destroyed after
    // them.
    Halvo::Testing::Scenario scenario;
    Runtime::LogCapture log;
    std::shared_ptr<AnsweringLibrary> library = std::make_shared<AnsweringLibrary>();
};

struct ProviderCase {
    const char* name;
    AuthProviderType type;
    // Kept as a function because the table is built before a fixture exists. The test calls it
    // after InstallConfig, and the Google and Facebook scripts ignore the argument.
    std::function<void(AnsweringLibrary&)> script;
    AuthStatus status;
    std::string errorMessage;
    HalvoUser user;
};

class AuthProvidersTest : public AuthFacadeTest, public ::testing::WithParamInterface<ProviderCase> {};

TEST_P(AuthProvidersTest, SignInEndsAsTheSdkAnswersAndSignedOut) {
    const ProviderCase& c = GetParam();
    InstallConfig();
    c.script(*library);

    const AuthenticationResponse response = SignIn(c.type);

    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.errorMessage, c.errorMessage);
    EXPECT_EQ(response.user, c.user);
    if (c.status == AuthStatus::Succeeded) {
        // The token is bound to the provider and id together, such as "G:g-1", and not to the id
        // alone.
        EXPECT_TRUE(IdentityToken::Verify(c.user.FormatWithProvider(), response.token));
    } else {
        EXPECT_EQ(response.token, "");
    }
    // Only Google and Facebook failures must also appear in the log as errors with the same text.
    // The Vk and dummy cases skip that check.
    const bool sdkFailure = c.type == AuthProviderType::Google || c.type == AuthProviderType::Facebook;
    if (c.status == AuthStatus::Failed && sdkFailure) {
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, c.errorMessage));
    }
    // The SDK session must be closed after a success as well as after a failure.
    EXPECT_FALSE(Engine::Sdk::Auth::GoogleSignIn::DefaultInstance().isSignedIn());
    EXPECT_FALSE(Engine::Sdk::Auth::FacebookSdk::Instance().isLoggedIn());
}

void Google(ScriptedSignIn answer) {
    Engine::Sdk::Auth::GoogleSignIn::DefaultInstance().Script(std::move(answer));
}
void Facebook(ScriptedSignIn answer) {
    Engine::Sdk::Auth::FacebookSdk::Instance().Script(std::move(answer));
}

// A Facebook success drops the email that the SDK supplies, while Google and Vk keep theirs. The
// denied Vk answer has no access_token, which is what the expected message reports.
INSTANTIATE_TEST_SUITE_P(
    Scripted, AuthProvidersTest,
    ::testing::Values(
        ProviderCase{"GoogleSuccess", AuthProviderType::Google,
                     [](auto&) { Google(ScriptedSignIn::Success("g-1", "a@b.test")); }, AuthStatus::Succeeded, "",
                     HalvoUser("G", "g-1", "a@b.test")},
        ProviderCase{"GoogleCancel", AuthProviderType::Google, [](auto&) { Google(ScriptedSignIn::Cancel()); },
                     AuthStatus::Failed, Engine::Sdk::Auth::GoogleSignIn::CanceledMessage, HalvoUser()},
        ProviderCase{"GoogleErrorGivesInnermost", AuthProviderType::Google,
                     [](auto&) {
                         // The messages run from the outermost error to the innermost, and for
                         // Google the last one is expected.
                         Google(ScriptedSignIn::Error({"sign-in failed", "status 10", "DEVELOPER_ERROR"}));
                     },
                     AuthStatus::Failed, "DEVELOPER_ERROR", HalvoUser()},
        ProviderCase{"FacebookSuccess", AuthProviderType::Facebook,
                     [](auto&) { Facebook(ScriptedSignIn::Success("fb-9", "ignored@b.test")); }, AuthStatus::Succeeded,
                     "", HalvoUser("Fb", "fb-9")},
        ProviderCase{"FacebookCancel", AuthProviderType::Facebook, [](auto&) { Facebook(ScriptedSignIn::Cancel()); },
                     AuthStatus::Failed, Engine::Sdk::Auth::FacebookSdk::CancelledMessage, HalvoUser()},
        ProviderCase{"FacebookError", AuthProviderType::Facebook,
                     [](auto&) {
                         // Facebook differs from Google here: the first message is expected and
                         // "inner" is ignored.
                         Facebook(ScriptedSignIn::Error({"login failed", "inner"}));
                     },
                     AuthStatus::Failed, "login failed", HalvoUser()},
        ProviderCase{"VkSuccess", AuthProviderType::Vk, [](auto&) {}, AuthStatus::Succeeded, "",
                     HalvoUser("Vk", "77", "p@q.test")},
        ProviderCase{"VkDenial", AuthProviderType::Vk,
                     [](AnsweringLibrary& vk) { vk.fragment = "error=access_denied"; }, AuthStatus::Failed,
                     "no access token", HalvoUser()},
        ProviderCase{"MobileServicesUnavailable", AuthProviderType::MobileServices, [](auto&) {}, AuthStatus::Failed,
                     DummyProvider::Unavailable, HalvoUser()},
        ProviderCase{"DefaultIsTheDummy", AuthProviderType::Default, [](auto&) {}, AuthStatus::Failed,
                     DummyProvider::Unavailable, HalvoUser()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AuthFacadeTest, ProvidersAreMadeOncePerTypeAndGoogleIsConfiguredOnce) {
    InstallConfig();
    // Scripted answers queue up and are used in order, one for each sign-in.
    Google(ScriptedSignIn::Success("g-1"));
    Google(ScriptedSignIn::Success("g-2"));
    EXPECT_EQ(SignIn(AuthProviderType::Google).user.id, "g-1");
    EXPECT_EQ(SignIn(AuthProviderType::Google).user.id, "g-2");

    // The second sign-in reuses the provider made by the first, which is also why SetConfiguration
    // is counted once.
    EXPECT_EQ(HalvoAuth::instance().providers().size(), 1u);
    const auto& sdk = Engine::Sdk::Auth::GoogleSignIn::DefaultInstance();
    EXPECT_EQ(std::count(sdk.calls().begin(), sdk.calls().end(), "SetConfiguration"), 1);
    ASSERT_TRUE(sdk.configuration());
    // The Android client id takes the place of the web one, although the SDK field is called
    // webClientId.
    EXPECT_EQ(sdk.configuration()->webClientId, "android-client");
    EXPECT_TRUE(sdk.configuration()->requestEmail);
    EXPECT_TRUE(sdk.debugLogging());
}

TEST_F(AuthFacadeTest, AnSdkConfiguredBeforeIsLeftAsItIs) {
    InstallConfig();
    // Set before the first sign-in, so the provider finds a configuration and does not replace it
    // with android-client from the asset.
    Engine::Sdk::Auth::GoogleSignIn::DefaultInstance().SetConfiguration({"set-by-the-game", false});
    Google(ScriptedSignIn::Success("g-1"));
    SignIn(AuthProviderType::Google);
    EXPECT_EQ(Engine::Sdk::Auth::GoogleSignIn::DefaultInstance().configuration()->webClientId, "set-by-the-game");
}

TEST_F(AuthFacadeTest, DefaultRequestsGoToTheConfiguredDefault) {
    // Changes the installed asset in place; a Default request then ends as a Google user instead
    // of reaching the dummy.
    InstallConfig().defaultProvider = AuthProviderType::Google;
    Google(ScriptedSignIn::Success("g-1"));
    EXPECT_EQ(SignIn(AuthProviderType::Default).user, HalvoUser("G", "g-1"));
}

TEST_F(AuthFacadeTest, VkWithoutItsConfigurationFails) {
    InstallConfig(false);
    const AuthenticationResponse response = SignIn(AuthProviderType::Vk);
    // The log names the provider, while the response carries just the general text.
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "no provider config for Vk"));
    EXPECT_EQ(response.status, AuthStatus::Failed);
    EXPECT_EQ(response.errorMessage, "no provider config");
}

TEST_F(AuthFacadeTest, TheFacadeLivesOnOnePersistentObject) {
    InstallConfig();
    // The first call creates the object that holds the facade, and later calls return the same
    // one.
    IAuthFacade* first = &HalvoAuth::facade();
    EXPECT_EQ(&HalvoAuth::facade(), first);
    Engine::SceneObject* object = Engine::SceneObject::Find(HalvoAuth::ObjectName);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetComponent<AuthFacade>(), &HalvoAuth::instance());
    EXPECT_EQ(Engine::Object::FindObjectsOfType<AuthFacade>().size(), 1u);
    EXPECT_NE(HalvoAuth::instance().config.Get(), nullptr);
}

} // namespace

TEST_F(AuthFacadeTest, TheConfigurationFilesGiveTheFacadeItsDefaultProviderAndClientIds) {
    // Types are registered before the JSON files are read.
    RegisterTypes();
    // The nested asset values are the same resource paths that the next two files are written
    // under. The Default request below must end as a Vk user, which shows that defaultProvider 2
    // was read.
    WriteContent(HalvoAuthConfig::defaultConfigPath, R"({"defaultProvider": 2,
        "_oauthConfigs": [{"asset": "Halvo.Auth/Vk"}], "_googleAuthConfig": {"asset": "Halvo.Auth/Google"}})");
    WriteContent("Halvo.Auth/Vk", R"({"_providerType": 2, "_clientID": "51234", "_scope": "email"})");
    WriteContent("Halvo.Auth/Google", R"({"_clientId": "web-id", "_androidClientId": "android-id"})");

    EXPECT_EQ(SignIn(AuthProviderType::Default).user, HalvoUser("Vk", "77", "p@q.test"));
    // The prefix check also fixes the position of client_id as the first query parameter.
    EXPECT_TRUE(library->opened.starts_with("https://oauth.vk.com/authorize?client_id=51234&")) << library->opened;
    EXPECT_NE(library->opened.find("scope=email"), std::string::npos) << library->opened;

    Google(ScriptedSignIn::Success("g-1"));
    EXPECT_EQ(SignIn(AuthProviderType::Google).user, HalvoUser("G", "g-1"));
    // Both ids were in the file, and the Android one is preferred over "web-id".
    EXPECT_EQ(Engine::Sdk::Auth::GoogleSignIn::DefaultInstance().configuration()->webClientId, "android-id");
}

TEST_F(AuthFacadeTest, AConfigurationFileThatDoesNotReadIsLoggedWithoutItsClientId) {
    RegisterTypes();
    // The texts fail in different ways: cut-off JSON, an array where a string belongs, and a
    // number as the scope. Each holds "hush" inside the client id, so finding that word in the log
    // would reveal a leak.
    const char* broken[] = {R"({"_clientID": "51234-hush)", R"({"_clientID": ["51234-hush"]})",
                            R"({"_clientID": "51234-hush", "_scope": 7})"};
    for (const char* text : broken) {
        // A fresh capture for each text keeps messages from earlier rounds out of the checks.
        Runtime::LogCapture captured;
        WriteContent("Halvo.Auth/Vk", text);
        EXPECT_EQ(Engine::Resources::Load<HalvoOAuthConfig>("Halvo.Auth/Vk"), nullptr) << text;
        EXPECT_TRUE(captured.Contains(Runtime::LogLevel::Error, "Halvo.Auth/Vk")) << text;
        EXPECT_FALSE(captured.Contains("hush")) << text;
    }
}

TEST_F(AuthFacadeTest, AFacadePlacedByAFileIsTheOneSignInUsesAndASecondStaysAside) {
    RegisterTypes();
    InstallConfig().defaultProvider = AuthProviderType::Google;
    // The parent object and its child each carry an AuthFacade, so two of them compete when the
    // template is instantiated.
    auto read = Engine::Template::Read(R"({"objects": [{"name": "Services", "components": [{"type": "AuthFacade"}],
        "children": [{"name": "Spare", "components": [{"type": "AuthFacade"}]}]}]})",
                                       "Services.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    const std::unique_ptr<Engine::Template> proto = std::move(read).value();
    Engine::SceneObject* placed = Engine::Object::Instantiate(proto.get());

    // The facade on the parent becomes the instance. HalvoAuth then creates no object of its own,
    // and the one on the child is left aside with a warning that names it.
    EXPECT_EQ(&HalvoAuth::instance(), placed->GetComponent<AuthFacade>());
    EXPECT_EQ(Engine::SceneObject::Find(HalvoAuth::ObjectName), nullptr);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "AuthFacade on 'Spare' is not used"));
    Google(ScriptedSignIn::Success("g-1"));
    EXPECT_EQ(SignIn(AuthProviderType::Default).user, HalvoUser("G", "g-1")); // the asset's default provider
}
