#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Android {

// The Java side of the bridge on a machine without Java: the Android calls the game makes, answered from the
// engine's folders and identity.
//
// Classes (static members marked; the other members belong to instances):
// - PlayerActivityClass: static field "currentActivity" (the activity); "getFilesDir" (Application::filesDir()),
//   "getCacheDir" (temporaryCachePath()), "getExternalFilesDir"(type text or null) (dataRoot()/"external"[/type]),
//   "getExternalCacheDir" (dataRoot()/"external-cache"), all as java.io.File; "getPackageName" (identifier());
//   "getPackageManager". The external folders are created; one that cannot be is logged and answered with null,
//   as Android does.
// - java.io.File: "getAbsolutePath", "getPath".
// - android.app.ApplicationPackageManager: "getPackageInfo"(name, flags) for the app's own name, else
//   "android.content.pm.PackageManager$NameNotFoundException: <name>".
// - android.content.pm.PackageInfo: fields "applicationInfo", "packageName", "versionName" (version()),
//   "versionCode" (1, the host has no build number), method "getLongVersionCode" (the same as a long).
// - android.content.pm.ApplicationInfo: field "dataDir" (dataRoot(), the folder that holds files and cache).
// - com.google.android.gms.ads.identifier.AdvertisingIdClient: static "getAdvertisingIdInfo"(context) giving
//   "...AdvertisingIdClient$Info" with "getId" and "isLimitAdTrackingEnabled".
// - HostWebViewLibrary::InstallerClass: the web-view library's static calls (see HostWebViewLibrary).
// Folders and values are read when the Java object is made, as Android does.
//
// Process-wide and frame thread only, like Application: nothing is locked.
class HostJavaEnvironment {
public:
    // The Java class of the game's Android player activity.
    static constexpr std::string_view PlayerActivityClass = "com.halvo.player.GameActivity";
    static constexpr std::string_view AdvertisingIdClientClass =
        "com.google.android.gms.ads.identifier.AdvertisingIdClient";
    static constexpr std::string_view DefaultAdvertisingId = "a1b2c3d4-0000-4000-8000-00000000feed";

    // Scripted answers for tests; they last until Reset. A name is a class name (opening that class fails), or a
    // method or field name (that member of every class that has it answers so). A name the environment does not
    // model throws std::invalid_argument, so that a typo cannot leave a call succeeding.
    class Scripting {
    public:
        // The call throws JavaException with exactly this text, e.g. "java.lang.SecurityException: denied".
        Scripting& FailOn(std::string_view name, std::string message);
        // The call answers Java null. Only members that answer an object or a string can; otherwise (a class, a
        // method that answers a primitive) throws std::invalid_argument.
        Scripting& ReturnNullOn(std::string_view name);
        Scripting& SetAdvertisingId(std::string id);        // default DefaultAdvertisingId; may be empty
        Scripting& SetLimitAdTrackingEnabled(bool enabled); // default false
    };

    static Scripting& Script();
    // Drops every scripted answer and setting, and the web-view library's registrations. Live objects stay
    // valid and counted.
    static void Reset();
    // References held now: every JavaObject and JavaClass not yet released.
    static std::size_t LiveObjects();
};

} // namespace Engine::Android
