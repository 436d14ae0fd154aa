#include "services/users/AndroidFolder.h"

#include "platform/android/JavaClass.h"
#include "platform/android/JavaObject.h"

#include <exception>

namespace Halvo::Users::Storage {
namespace {

using Constants = AndroidFolderConstants;

Runtime::Result<std::filesystem::path, UserFileStatus> Failed(std::string_view folder, const std::exception& error) {
    return {UserFileStatus::StorageFailed, "Android folder " + std::string(folder) + ": " + error.what()};
}

// Locals go in reverse order, so the activity reference is released before the class reference, also on a throw.
template <typename... Args>
Runtime::Result<std::filesystem::path, UserFileStatus> ActivityFolder(std::string_view getPathMethod,
                                                                      const Args&... args) {
    try {
        Engine::Android::JavaClass playerClass(Constants::enginePlayerClass);
        Engine::Android::JavaObject activity =
            playerClass.GetStatic<Engine::Android::JavaObject>(Constants::engineActivityStaticField);
        Engine::Android::JavaObject file = activity.Call<Engine::Android::JavaObject>(getPathMethod, args...);
        return std::filesystem::path(file.Call<std::string>(Constants::getAbsolutePathMethod));
    } catch (const std::exception& error) {
        return Failed(getPathMethod, error);
    }
}

} // namespace

AndroidDefaultFolder::AndroidDefaultFolder(std::string getPathMethod)
    : _getPathMethod(std::move(getPathMethod)) {}

Runtime::Result<std::filesystem::path, UserFileStatus> AndroidDefaultFolder::GetPath() const {
    return ActivityFolder(_getPathMethod);
}

AndroidExternalFilesFolder::AndroidExternalFilesFolder(std::string getPathMethod)
    : _getPathMethod(std::move(getPathMethod)) {}

Runtime::Result<std::filesystem::path, UserFileStatus> AndroidExternalFilesFolder::GetPath() const {
    return ActivityFolder(_getPathMethod, Engine::Android::JavaObject());
}

Runtime::Result<std::filesystem::path, UserFileStatus> AndroidAppDataFolder::GetPath() const {
    try {
        Engine::Android::JavaClass playerClass(Constants::enginePlayerClass);
        Engine::Android::JavaObject activity =
            playerClass.GetStatic<Engine::Android::JavaObject>(Constants::engineActivityStaticField);
        Engine::Android::JavaObject manager =
            activity.Call<Engine::Android::JavaObject>(Constants::getPackageManagerMethod);
        const std::string packageName = activity.Call<std::string>(Constants::getPackageNameMethod);
        Engine::Android::JavaObject info =
            manager.Call<Engine::Android::JavaObject>(Constants::getPackageInfoMethod, packageName, 0);
        Engine::Android::JavaObject applicationInfo =
            info.Get<Engine::Android::JavaObject>(Constants::applicationInfoField);
        return std::filesystem::path(applicationInfo.Get<std::string>(Constants::dataDirField));
    } catch (const std::exception& error) {
        return Failed("applicationInfo.dataDir", error);
    }
}

AndroidDefaultFolderFactory::AndroidDefaultFolderFactory(std::string getPathMethod)
    : _getPathMethod(std::move(getPathMethod)) {}

std::unique_ptr<IFolderSource> AndroidDefaultFolderFactory::Create() const {
    return std::make_unique<AndroidDefaultFolder>(_getPathMethod);
}

} // namespace Halvo::Users::Storage
