#pragma once

#include "services/users/IFolderSource.h"

#include "platform/android/HostJavaEnvironment.h"

#include <string>
#include <string_view>

namespace Halvo::Users::Storage {

// The Java names the Android folder sources use.
struct AndroidFolderConstants {
    static constexpr std::string_view enginePlayerClass = Engine::Android::HostJavaEnvironment::PlayerActivityClass;
    static constexpr std::string_view engineActivityStaticField = "currentActivity";
    static constexpr std::string_view applicationInfoField = "applicationInfo";
    static constexpr std::string_view dataDirField = "dataDir";
    static constexpr std::string_view getAbsolutePathMethod = "getAbsolutePath";
    static constexpr std::string_view getFilesDirMethod = "getFilesDir";
    static constexpr std::string_view getCacheDirMethod = "getCacheDir";
    static constexpr std::string_view getExternalFilesDirMethod = "getExternalFilesDir";
    static constexpr std::string_view getExternalCacheDirMethod = "getExternalCacheDir";
    static constexpr std::string_view getPackageManagerMethod = "getPackageManager";
    static constexpr std::string_view getPackageNameMethod = "getPackageName";
    static constexpr std::string_view getPackageInfoMethod = "getPackageInfo";
};

// A folder the current Android activity tells, through the engine's Java bridge. A failing Java call becomes a
// failed status naming the folder; every reference taken is released, the activity before its class.
class AndroidFolder : public IFolderSource {};

// The folder returned by a no-argument method of the current activity ("getFilesDir", "getCacheDir").
class AndroidDefaultFolder final : public AndroidFolder {
public:
    explicit AndroidDefaultFolder(std::string getPathMethod);
    Runtime::Result<std::filesystem::path, UserFileStatus> GetPath() const override;

private:
    std::string _getPathMethod;
};

// The activity's external files folder: the method is called with a null type, as for the folder's root.
class AndroidExternalFilesFolder final : public AndroidFolder {
public:
    explicit AndroidExternalFilesFolder(std::string getPathMethod);
    Runtime::Result<std::filesystem::path, UserFileStatus> GetPath() const override;

private:
    std::string _getPathMethod;
};

// The application's data folder from its package information.
class AndroidAppDataFolder final : public AndroidFolder {
public:
    Runtime::Result<std::filesystem::path, UserFileStatus> GetPath() const override;
};

class AndroidDefaultFolderFactory final : public IFolderSourceFactory {
public:
    explicit AndroidDefaultFolderFactory(std::string getPathMethod);
    std::unique_ptr<IFolderSource> Create() const override;

private:
    std::string _getPathMethod;
};

} // namespace Halvo::Users::Storage
