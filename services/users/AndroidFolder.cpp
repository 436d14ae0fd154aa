#include "services/users/AndroidFolder.h"

#include "services/users/AndroidJava.h"

#include <exception>

namespace Halvo::Users::Storage {
namespace {

using Constants = AndroidFolderConstants;

Result<std::filesystem::path> Failed(std::string_view folder, const std::exception& error) {
    return {{}, Status::Failure("Android folder " + std::string(folder) + ": " + error.what())};
}

// The activity's folder by a no-argument method, then its absolute path. The activity reference is released before
// the class reference, also when a call throws.
Result<std::filesystem::path> ActivityFolder(std::string_view getPathMethod) {
    try {
        std::unique_ptr<AndroidJava::IJavaClass> playerClass =
            AndroidJava::Bridge()->FindClass(Constants::enginePlayerClass);
        std::unique_ptr<AndroidJava::IJavaObject> activity =
            playerClass->GetStaticObjectField(Constants::engineActivityStaticField);
        std::unique_ptr<AndroidJava::IJavaObject> file = activity->CallObject(getPathMethod);
        return {std::filesystem::path(file->CallString(Constants::getAbsolutePathMethod)), {}};
    } catch (const std::exception& error) {
        return Failed(getPathMethod, error);
    }
}

} // namespace

AndroidDefaultFolder::AndroidDefaultFolder(std::string getPathMethod) : _getPathMethod(std::move(getPathMethod)) {}

Result<std::filesystem::path> AndroidDefaultFolder::GetPath() const {
    return ActivityFolder(_getPathMethod);
}

AndroidExternalFilesFolder::AndroidExternalFilesFolder(std::string getPathMethod)
    : _getPathMethod(std::move(getPathMethod)) {}

Result<std::filesystem::path> AndroidExternalFilesFolder::GetPath() const {
    return ActivityFolder(_getPathMethod);
}

Result<std::filesystem::path> AndroidAppDataFolder::GetPath() const {
    try {
        std::unique_ptr<AndroidJava::IJavaClass> playerClass =
            AndroidJava::Bridge()->FindClass(Constants::enginePlayerClass);
        std::unique_ptr<AndroidJava::IJavaObject> activity =
            playerClass->GetStaticObjectField(Constants::engineActivityStaticField);
        std::unique_ptr<AndroidJava::IJavaObject> manager = activity->CallObject(Constants::getPackageManagerMethod);
        const std::string packageName = activity->CallString(Constants::getPackageNameMethod);
        std::unique_ptr<AndroidJava::IJavaObject> info =
            manager->CallObject(Constants::getPackageInfoMethod, packageName, 0);
        std::unique_ptr<AndroidJava::IJavaObject> applicationInfo =
            info->GetObjectField(Constants::applicationInfoField);
        return {std::filesystem::path(applicationInfo->GetStringField(Constants::dataDirField)), {}};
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
