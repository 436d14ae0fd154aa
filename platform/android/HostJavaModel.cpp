/*
 * Defines the modelled Java classes as a table of members, each with a function that makes its
 * answer. MakeClasses builds the table once, and HostClasses keeps it for the life of the process.
 * An object from NewObject points to its class in the table and carries values worked out when it
 * was made, which members built by Value read back by key. Callers go from object to object: the
 * activity gives the package manager, that gives the package info, and that gives the application
 * info.
 */
#include "platform/android/HostJavaModel.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/android/JavaException.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"

#include <filesystem>
#include <system_error>

namespace Engine::Android {
namespace {

namespace fs = std::filesystem;
using Engine::Application;
using Args = std::vector<JavaArgument>;

// These names serve both as table entries and as lookups in NewObject, so the two cannot drift
// apart.
constexpr std::string_view FileClass = "java.io.File";
constexpr std::string_view ContextClass = "android.content.Context";
constexpr std::string_view PackageManagerClass = "android.app.ApplicationPackageManager";
constexpr std::string_view PackageInfoClass = "android.content.pm.PackageInfo";
constexpr std::string_view ApplicationInfoClass = "android.content.pm.ApplicationInfo";
constexpr std::string_view AdvertisingInfoClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient$Info";
constexpr int HostVersionCode = 1;

constexpr JavaParam String{JavaType::String, "java.lang.String"};
constexpr JavaParam Int{JavaType::Int, {}};
constexpr JavaParam Long{JavaType::Long, {}};
constexpr JavaParam Boolean{JavaType::Boolean, {}};
constexpr JavaParam Object(std::string_view className) {
    return {JavaType::Object, className};
}

// The class must be in the table: FindHostClass answers null for others, and the bridge follows
// the type pointer unchecked. Call this only from a member's run function, never while MakeClasses
// is running, because the lookup would re-enter the initialisation of the table.
std::shared_ptr<HostObject> NewObject(std::string_view className,
                                      std::map<std::string, JavaResult, std::less<>> values = {}) {
    return std::make_shared<HostObject>(HostObject{FindHostClass(className), false, std::move(values)});
}

// Strings are stored as optionals, where an empty optional is Java null. Wrapped here, an empty
// text remains a string and does not turn into null.
std::optional<std::string> Text(const std::string& text) {
    return text;
}

// The path is kept as given, so "getPath" may answer a relative one; "getAbsolutePath" resolves it
// when asked.
JavaResult NewFile(const fs::path& path) {
    return NewObject(FileClass, {{"path", Text(path.string())}});
}

// Makes missing parents too. Failure is judged by the error code and not by the return value of
// create_directories, which is also false when the folder already exists.
bool EnsureFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The second test catches a plain file at that path, for which the log gives its own reason.
    if (!error && fs::is_directory(path))
        return true;
    Runtime::Log::Warning("HostJavaEnvironment: cannot create folder " + path.string() + ": " +
                          (error ? error.message() : "a file is in the way"));
    return false;
}

// Android answers null for an external folder it cannot make.
JavaResult NewFolderFile(const fs::path& path) {
    return EnsureFolder(path) ? NewFile(path) : JavaResult(std::shared_ptr<HostObject>());
}

HostMember Method(std::vector<JavaParam> params, JavaParam result, decltype(HostMember::run) run) {
    return {false, std::move(params), result, std::move(run)};
}

// Serves static fields as well, with no parameters.
HostMember StaticMember(std::vector<JavaParam> params, JavaParam result, decltype(HostMember::run) run) {
    return {true, std::move(params), result, std::move(run)};
}

// A field or no-argument method answering the instance's value of that name.
HostMember Value(std::string name, JavaParam type) {
    // The key may differ from the member's name: "getPath" reads "path". Whoever makes the object
    // must store that key, or at() throws std::out_of_range, and must store it in the form that
    // type calls for, since nothing is converted here.
    return {false, {}, type, [name = std::move(name)](const HostObject& self, const Args&) {
                return self.values.at(name);
            }};
}

HostClass PlayerActivity() {
    // Listing the context class lets the activity be passed where a Context is declared, as
    // "getAdvertisingIdInfo" requires.
    HostClass activity{HostJavaEnvironment::PlayerActivityClass, {"android.app.Activity", ContextClass}, {}, {}};
    // Each read makes a new object, so two reads give equal but separate activities.
    activity.fields["currentActivity"] = StaticMember({}, Object(HostJavaEnvironment::PlayerActivityClass),
                                                      [](const HostObject&, const Args&) -> JavaResult {
                                                          return NewObject(HostJavaEnvironment::PlayerActivityClass);
                                                      });
    activity.methods["getFilesDir"] =
        Method({}, Object(FileClass), [](const HostObject&, const Args&) { return NewFile(Application::filesDir()); });
    activity.methods["getCacheDir"] = Method({}, Object(FileClass), [](const HostObject&, const Args&) {
        return NewFile(Application::temporaryCachePath());
    });
    activity.methods["getExternalFilesDir"] =
        Method({String}, Object(FileClass), [](const HostObject&, const Args& args) {
            fs::path folder = Application::dataRoot() / "external";
            // A Java null is not a std::string, so it leaves the folder at "external"; the type
            // "Music" gives "external/Music".
            if (const auto* type = std::get_if<std::string>(&args[0]))
                folder /= *type;
            return NewFolderFile(folder);
        });
    activity.methods["getExternalCacheDir"] = Method({}, Object(FileClass), [](const HostObject&, const Args&) {
        return NewFolderFile(Application::dataRoot() / "external-cache");
    });
    activity.methods["getPackageName"] = Method(
        {}, String, [](const HostObject&, const Args&) -> JavaResult { return Text(Application::identifier()); });
    activity.methods["getPackageManager"] =
        Method({}, Object(PackageManagerClass),
               [](const HostObject&, const Args&) -> JavaResult { return NewObject(PackageManagerClass); });
    return activity;
}

// Only the app's own name is known. The flags in the second argument have to be passed for the
// signature to match, but are not read.
JavaResult NewPackageInfo(const Args& args) {
    const auto* name = std::get_if<std::string>(&args[0]);
    if (!name)
        throw JavaException("java.lang.NullPointerException: packageName is null");
    if (*name != Application::identifier())
        throw JavaException("android.content.pm.PackageManager$NameNotFoundException: " + *name);
    // Files and cache lie in the data root, so it is the app's data folder. Android's always exists; one that
    // cannot be made is still answered, and a write into it fails with its own error.
    EnsureFolder(Application::dataRoot());
    // Made absolute here, because the data root may be a relative path.
    auto applicationInfo =
        NewObject(ApplicationInfoClass, {{"dataDir", Text(fs::absolute(Application::dataRoot()).string())}});
    // The version code is stored twice, as an int for the field and as a 64-bit value for
    // "getLongVersionCode", because Value hands back exactly what is stored.
    return NewObject(PackageInfoClass, {{"applicationInfo", applicationInfo},
                                        {"packageName", Text(*name)},
                                        {"versionName", Text(Application::version())},
                                        {"versionCode", HostVersionCode},
                                        {"longVersionCode", std::int64_t{HostVersionCode}}});
}

// Every class that NewObject is asked for has to be added here. The order is free, since the
// members look up other classes only when they run. Names are held as string views, so they must
// outlive the table, as literals do.
std::vector<HostClass> MakeClasses() {
    std::vector<HostClass> classes;
    classes.push_back(PlayerActivity());

    HostClass file{FileClass, {}, {}, {}};
    file.methods["getPath"] = Value("path", String);
    file.methods["getAbsolutePath"] = Method({}, String, [](const HostObject& self, const Args&) -> JavaResult {
        // Dereferenced without a check because NewFile, which makes these objects, always stores a
        // text.
        return Text(fs::absolute(*std::get<std::optional<std::string>>(self.values.at("path"))).string());
    });
    classes.push_back(std::move(file));

    HostClass packageManager{PackageManagerClass, {"android.content.pm.PackageManager"}, {}, {}};
    packageManager.methods["getPackageInfo"] =
        Method({String, Int}, Object(PackageInfoClass),
               [](const HostObject&, const Args& args) { return NewPackageInfo(args); });
    classes.push_back(std::move(packageManager));

    HostClass packageInfo{PackageInfoClass, {}, {}, {}};
    packageInfo.fields["applicationInfo"] = Value("applicationInfo", Object(ApplicationInfoClass));
    packageInfo.fields["packageName"] = Value("packageName", String);
    packageInfo.fields["versionName"] = Value("versionName", String);
    packageInfo.fields["versionCode"] = Value("versionCode", Int);
    packageInfo.methods["getLongVersionCode"] = Value("longVersionCode", Long);
    classes.push_back(std::move(packageInfo));

    HostClass applicationInfo{ApplicationInfoClass, {}, {}, {}};
    applicationInfo.fields["dataDir"] = Value("dataDir", String);
    classes.push_back(std::move(applicationInfo));

    HostClass client{HostJavaEnvironment::AdvertisingIdClientClass, {}, {}, {}};
    client.methods["getAdvertisingIdInfo"] =
        StaticMember({Object(ContextClass)}, Object(AdvertisingInfoClass), [](const HostObject&, const Args& args) {
            // The bridge lets null through for any object parameter, so it has to be refused here.
            if (!std::get<std::shared_ptr<HostObject>>(args[0]))
                throw JavaException("java.lang.NullPointerException: context is null");
            const HostSettings& settings = CurrentHostSettings();
            return JavaResult(NewObject(AdvertisingInfoClass, {{"id", Text(settings.advertisingId)},
                                                               {"limitAdTracking", settings.limitAdTracking}}));
        });
    classes.push_back(std::move(client));

    HostClass info{AdvertisingInfoClass, {}, {}, {}};
    info.methods["getId"] = Value("id", String);
    info.methods["isLimitAdTrackingEnabled"] = Value("limitAdTracking", Boolean);
    classes.push_back(std::move(info));
    // Built beside the web-view library's own state and added here so that OpenClass can find it.
    classes.push_back(WebViewInstallerHostClass());
    return classes;
}

} // namespace

// Built on first use and not changed afterwards. Every HostObject points into this vector, so
// adding or removing classes later would leave those pointers dangling.
const std::vector<HostClass>& HostClasses() {
    static const std::vector<HostClass> classes = MakeClasses();
    return classes;
}

// Names must match exactly. Null means no such class, which OpenClass turns into
// ClassNotFoundException.
const HostClass* FindHostClass(std::string_view name) {
    for (const HostClass& type : HostClasses())
        if (type.name == name)
            return &type;
    return nullptr;
}

} // namespace Engine::Android
