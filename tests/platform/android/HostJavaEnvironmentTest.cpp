/*
 * Runs the Java call chains used for folders, the app's data path and the advertising id against
 * the host's Java environment, and checks their answers, their failures and that every reference
 * is released. A table gives each chain its expected answer and what a null does at each step, and
 * a parameterised suite walks through it; a second fixture holds the cases that do not fit the
 * table. Script and object count belong to the environment and not to a test, so both fixtures
 * reset them before and after.
 */
#include "platform/android/HostJavaEnvironment.h"

#include "platform/android/JavaClass.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using Engine::Application;
using Engine::Android::HostJavaEnvironment;
using Engine::Android::JavaClass;
using Engine::Android::JavaException;
using Engine::Android::JavaObject;
namespace fs = std::filesystem;

namespace {

// The class names double as step names: opening a class can be scripted to fail just like a call
// on a member.
constexpr auto Player = HostJavaEnvironment::PlayerActivityClass;
constexpr auto AdClient = HostJavaEnvironment::AdvertisingIdClientClass;

// The call chains as the game's callers write them; each releases what it took.
template <class... Args> std::string FolderPath(std::string_view method, const Args&... args) {
    // Each wrapper gives its reference back when it goes out of scope, also when a later call
    // throws and the stack unwinds. That is why the tests can expect no live objects after a
    // failed chain as well.
    JavaClass player(Player);
    JavaObject activity = player.GetStatic<JavaObject>("currentActivity");
    JavaObject folder = activity.Call<JavaObject>(method, args...);
    return folder.Call<std::string>("getAbsolutePath");
}

std::string AppDataPath() {
    JavaClass player(Player);
    JavaObject activity = player.GetStatic<JavaObject>("currentActivity");
    JavaObject packageManager = activity.Call<JavaObject>("getPackageManager");
    std::string packageName = activity.Call<std::string>("getPackageName");
    // A null package name arrives here as empty text, so the call that raises is this one, with a
    // name-not-found error that ends without a name. The table's entry for getPackageName expects
    // just that.
    JavaObject packageInfo = packageManager.Call<JavaObject>("getPackageInfo", packageName, 0);
    JavaObject applicationInfo = packageInfo.Get<JavaObject>("applicationInfo");
    return applicationInfo.Get<std::string>("dataDir");
}

std::string AdvertisingId() {
    JavaClass player(Player);
    JavaObject activity = player.GetStatic<JavaObject>("currentActivity");
    JavaClass client(AdClient);
    // The activity is an argument here, not the object called on. A null activity is therefore
    // refused by the Java method itself, with its own message, unlike the null object errors of
    // the folder chains.
    JavaObject info = client.CallStatic<JavaObject>("getAdvertisingIdInfo", activity);
    return info.Call<std::string>("getId");
}

struct Step {
    std::string_view member;
    // Scripted null there: nullptr when it cannot be null, "" when the chain answers the empty text, else a part
    // of the Java exception the chain raises.
    const char* whenNull;
};

// The expected answer is a function and not a text because the table is built before a test has
// its data root, on which the folders depend. The plain function pointers take lambdas without
// captures.
struct Chain {
    const char* name;
    std::string (*run)();
    std::string (*expected)();
    std::vector<Step> steps;
};

std::string Path(const fs::path& path) {
    return path.string();
}

// Steps shared with an earlier chain are mostly left out of the later ones. The chain for the
// external root passes a null folder type and lists no steps, so the failure and null tests pass
// over it and only its answer is checked.
const Chain Chains[] = {
    {"FilesDir",
     [] { return FolderPath("getFilesDir"); },
     [] { return Path(Application::filesDir()); },
     {{Player, nullptr},
      {"currentActivity", "NullPointerException: Attempt to invoke method 'getFilesDir' on a null object reference"},
      {"getFilesDir", "'getAbsolutePath' on a null object"},
      {"getAbsolutePath", ""}}},
    {"CacheDir",
     [] { return FolderPath("getCacheDir"); },
     [] { return Path(Application::temporaryCachePath()); },
     {{"getCacheDir", "'getAbsolutePath' on a null object"}}},
    {"ExternalFilesDirOfType",
     [] { return FolderPath("getExternalFilesDir", "Pictures"); },
     [] { return Path(Application::dataRoot() / "external" / "Pictures"); },
     {{"getExternalFilesDir", "'getAbsolutePath' on a null object"}}},
    {"ExternalFilesDirRoot",
     [] { return FolderPath("getExternalFilesDir", JavaObject()); },
     [] { return Path(Application::dataRoot() / "external"); },
     {}},
    {"ExternalCacheDir",
     [] { return FolderPath("getExternalCacheDir"); },
     [] { return Path(Application::dataRoot() / "external-cache"); },
     {{"getExternalCacheDir", "'getAbsolutePath' on a null object"}}},
    {"AppDataDir",
     AppDataPath,
     [] { return Path(Application::dataRoot()); },
     {{Player, nullptr},
      {"currentActivity", "'getPackageManager' on a null object"},
      {"getPackageManager", "'getPackageInfo' on a null object"},
      {"getPackageName", "android.content.pm.PackageManager$NameNotFoundException: "},
      {"getPackageInfo", "Attempt to read field 'applicationInfo' on a null object"},
      {"applicationInfo", "Attempt to read field 'dataDir' on a null object"},
      {"dataDir", ""}}},
    {"AdvertisingId",
     AdvertisingId,
     [] { return std::string(HostJavaEnvironment::DefaultAdvertisingId); },
     {{Player, nullptr},
      {"currentActivity", "java.lang.NullPointerException: context is null"},
      {AdClient, nullptr},
      {"getAdvertisingIdInfo", "'getId' on a null object"},
      {"getId", ""}}},
};

class HostJavaChain : public testing::TestWithParam<Chain> {
protected:
    void SetUp() override { HostJavaEnvironment::Reset(); }
    void TearDown() override {
        // Counted before the reset, so a reference leaked by the test shows up here and not in the
        // next one.
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u) << "a Java reference was not released";
        HostJavaEnvironment::Reset();
    }

    // What the chain raised; empty when it answered.
    static std::string Raised(const Chain& chain) {
        // Only Java exceptions are turned into text; anything else leaves the function and fails
        // the test.
        try {
            chain.run();
        } catch (const JavaException& error) {
            return error.what();
        }
        return {};
    }

    // Built before SetUp and destroyed after TearDown, so the folders exist as long as the test
    // runs.
    Engine::TestDataRoot _root;
};

TEST_P(HostJavaChain, AnswersFromTheEngineFolders) {
    const Chain& chain = GetParam();
    std::string answer = chain.run();
    EXPECT_EQ(answer, chain.expected());
    // Compared as a string view, since two plain character pointers would be compared by address.
    // The id is no path; for the others the folder must also exist on disk once the chain has
    // answered.
    if (chain.name != std::string_view("AdvertisingId")) {
        EXPECT_TRUE(fs::is_directory(answer)) << answer;
    }
}

TEST_P(HostJavaChain, ScriptedFailureAtEachStepIsRaisedAsIs) {
    const Chain& chain = GetParam();
    for (const Step& step : chain.steps) {
        // Clears the script of the previous step, so exactly one step fails in each round.
        HostJavaEnvironment::Reset();
        // The step's name is part of the message, so an equal text shows that the failure came
        // from that step. Class names, marked as unable to be null, are still tested here, because
        // opening them can fail.
        std::string message = "java.lang.SecurityException: denied at " + std::string(step.member);
        HostJavaEnvironment::Script().FailOn(step.member, message);
        EXPECT_EQ(Raised(chain), message) << step.member;
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u) << step.member;
    }
}

TEST_P(HostJavaChain, ScriptedNullAtEachStepReachesTheCaller) {
    const Chain& chain = GetParam();
    for (const Step& step : chain.steps) {
        // Scripting a null for a class name would itself throw, so those steps are passed over.
        if (!step.whenNull)
            continue;
        HostJavaEnvironment::Reset();
        HostJavaEnvironment::Script().ReturnNullOn(step.member);
        // An empty text means that the chain answers normally: a null string reads as empty.
        // Otherwise the text is looked for inside the message, as the table gives only the telling
        // part of it.
        if (*step.whenNull) {
            EXPECT_NE(Raised(chain).find(step.whenNull), std::string::npos)
                << step.member << " raised \"" << Raised(chain) << "\"";
        } else {
            EXPECT_EQ(chain.run(), "") << step.member;
        }
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u) << step.member;
    }
}

// The chain names become part of the test names, so they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Calls, HostJavaChain, testing::ValuesIn(Chains),
                         [](const testing::TestParamInfo<Chain>& info) { return info.param.name; });

class HostJava : public testing::Test {
protected:
    void SetUp() override { HostJavaEnvironment::Reset(); }
    void TearDown() override {
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u);
        HostJavaEnvironment::Reset();
    }

    Engine::TestDataRoot _root;
};

TEST_F(HostJava, AdvertisingInfoIsSettableAndResetRestoresIt) {
    HostJavaEnvironment::Script().SetAdvertisingId("").SetLimitAdTrackingEnabled(true);
    EXPECT_EQ(AdvertisingId(), "");
    {
        // The block releases these objects before the environment is reset further down.
        JavaClass player(Player);
        JavaObject info = JavaClass(AdClient).CallStatic<JavaObject>("getAdvertisingIdInfo",
                                                                     player.GetStatic<JavaObject>("currentActivity"));
        EXPECT_TRUE(info.Call<bool>("isLimitAdTrackingEnabled"));
        // Changed after the info object was made: the object goes on answering the empty id, and
        // only a later request would see the new one.
        HostJavaEnvironment::Script().SetAdvertisingId("later");
        EXPECT_EQ(info.Call<std::string>("getId"), "") << "an info object keeps what it was made with";
    }
    // Left in force on purpose: if Reset did not drop it, the last call would throw instead of
    // giving the default id.
    HostJavaEnvironment::Script().FailOn("getId", "java.io.IOException: no service");
    HostJavaEnvironment::Reset();
    EXPECT_EQ(AdvertisingId(), HostJavaEnvironment::DefaultAdvertisingId);
}

TEST_F(HostJava, PackageInfoTellsTheApplicationIdentity) {
    // Set first, because the package name and version that Java reports are expected to come from
    // these values.
    Application::SetIdentifier("com.halvo.test");
    Application::SetVersion("2.3.4");
    JavaClass player(Player);
    JavaObject activity = player.GetStatic<JavaObject>("currentActivity");
    JavaObject packageManager = activity.Call<JavaObject>("getPackageManager");
    EXPECT_EQ(activity.Call<std::string>("getPackageName"), "com.halvo.test");
    JavaObject info = packageManager.Call<JavaObject>("getPackageInfo", "com.halvo.test", 0);
    EXPECT_EQ(info.className(), "android.content.pm.PackageInfo");
    EXPECT_EQ(info.Get<std::string>("packageName"), "com.halvo.test");
    EXPECT_EQ(info.Get<std::string>("versionName"), "2.3.4");
    EXPECT_EQ(info.Get<int>("versionCode"), 1);
    EXPECT_EQ(info.Call<std::int64_t>("getLongVersionCode"), 1);
    // Caught by hand rather than with a throw macro, so that the whole message can be compared,
    // including the name that was asked for. Getting past the call is reported as a failure.
    try {
        packageManager.Call<JavaObject>("getPackageInfo", "com.other.app", 0);
        ADD_FAILURE() << "another package was found";
    } catch (const JavaException& error) {
        EXPECT_STREQ(error.what(), "android.content.pm.PackageManager$NameNotFoundException: com.other.app");
    }
}

TEST_F(HostJava, FileTellsItsPathAndClass) {
    JavaClass player(Player);
    JavaObject file = player.GetStatic<JavaObject>("currentActivity").Call<JavaObject>("getFilesDir");
    EXPECT_EQ(file.className(), "java.io.File");
    EXPECT_EQ(file.Call<std::string>("getPath"), Application::filesDir().string());
    EXPECT_EQ(file.Call<std::string>("getAbsolutePath"), Application::filesDir().string());
}

TEST_F(HostJava, ExternalFolderThatCannotBeMadeIsNullAndLogged) {
    // The temporary stream is closed at the end of the statement, leaving a plain file at the path
    // where the cache folder would go, so the folder cannot be created.
    std::ofstream(_root.path() / "external-cache") << "a file where the folder belongs";
    Runtime::LogCapture log;
    JavaClass player(Player);
    JavaObject activity = player.GetStatic<JavaObject>("currentActivity");
    // The failure reaches the caller as a null object and not as an exception, with one warning in
    // the log as its only other trace.
    EXPECT_TRUE(activity.Call<JavaObject>("getExternalCacheDir").IsNull());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "HostJavaEnvironment: cannot create folder"));
}

TEST_F(HostJava, ScriptsNameOnlyWhatIsModelled) {
    auto& script = HostJavaEnvironment::Script();
    // An unknown name is refused when the script is written, so a misspelt step cannot leave a
    // test passing without its failure.
    EXPECT_THROW(script.FailOn("getFilesDirx", "java.lang.Error: x"), std::invalid_argument);
    EXPECT_THROW(script.ReturnNullOn("getFilesDirx"), std::invalid_argument);
    EXPECT_THROW(script.ReturnNullOn(Player), std::invalid_argument) << "opening a class cannot answer null";
    // This member answers a boolean and versionCode is an integer, and Java's primitive values
    // have no null. A failure can still be scripted for such a call, as the end of this test
    // shows.
    EXPECT_THROW(script.ReturnNullOn("isLimitAdTrackingEnabled"), std::invalid_argument);
    EXPECT_THROW(script.ReturnNullOn("versionCode"), std::invalid_argument);

    script.FailOn("isLimitAdTrackingEnabled", "java.io.IOException: no service");
    JavaClass player(Player);
    JavaObject info = JavaClass(AdClient).CallStatic<JavaObject>("getAdvertisingIdInfo",
                                                                 player.GetStatic<JavaObject>("currentActivity"));
    EXPECT_THROW(info.Call<bool>("isLimitAdTrackingEnabled"), JavaException);
}

TEST_F(HostJava, LaterScriptForTheSameNameReplacesTheEarlier) {
    // One script is held per name, whatever its kind: the null takes the place of the failure, so
    // the chain answers empty text instead of throwing. Below, a failure replaces the null in
    // turn.
    HostJavaEnvironment::Script().FailOn("getAbsolutePath", "java.lang.Error: first").ReturnNullOn("getAbsolutePath");
    EXPECT_EQ(FolderPath("getCacheDir"), "");
    HostJavaEnvironment::Script().FailOn("getAbsolutePath", "java.lang.Error: second");
    EXPECT_THROW(FolderPath("getCacheDir"), JavaException);
}

} // namespace
