#include "services/users/AndroidJava.h"

#include "services/users/AndroidFolder.h"

#include "platform/engine/Application.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace Halvo::Users::Storage::AndroidJava {
namespace {

using Constants = AndroidFolderConstants;

[[noreturn]] void Missing(std::string_view what, std::string_view name) {
    throw std::runtime_error("desktop Java stand-in: no " + std::string(what) + " " + std::string(name));
}

// A java.io.File: only its absolute path.
class DesktopFile final : public IJavaObject {
public:
    explicit DesktopFile(std::filesystem::path path) : _path(std::move(path)) {}
    std::unique_ptr<IJavaObject> CallObject(std::string_view method) override { Missing("method", method); }
    std::unique_ptr<IJavaObject> CallObject(std::string_view method, std::string_view, int) override {
        Missing("method", method);
    }
    std::string CallString(std::string_view method) override {
        if (method != Constants::getAbsolutePathMethod) Missing("method", method);
        return _path.string();
    }
    std::unique_ptr<IJavaObject> GetObjectField(std::string_view field) override { Missing("field", field); }
    std::string GetStringField(std::string_view field) override { Missing("field", field); }

private:
    std::filesystem::path _path;
};

// applicationInfo (dataDir), package info (applicationInfo) and the package manager (getPackageInfo).
class DesktopPackageObject final : public IJavaObject {
public:
    enum class Kind { Manager, Info, ApplicationInfo };
    explicit DesktopPackageObject(Kind kind) : _kind(kind) {}

    std::unique_ptr<IJavaObject> CallObject(std::string_view method) override { Missing("method", method); }
    std::unique_ptr<IJavaObject> CallObject(std::string_view method, std::string_view, int) override {
        if (_kind != Kind::Manager || method != Constants::getPackageInfoMethod) Missing("method", method);
        return std::make_unique<DesktopPackageObject>(Kind::Info);
    }
    std::string CallString(std::string_view method) override { Missing("method", method); }
    std::unique_ptr<IJavaObject> GetObjectField(std::string_view field) override {
        if (_kind != Kind::Info || field != Constants::applicationInfoField) Missing("field", field);
        return std::make_unique<DesktopPackageObject>(Kind::ApplicationInfo);
    }
    std::string GetStringField(std::string_view field) override {
        if (_kind != Kind::ApplicationInfo || field != Constants::dataDirField) Missing("field", field);
        return Engine::Application::dataRoot().string();
    }

private:
    Kind _kind;
};

class DesktopActivity final : public IJavaObject {
public:
    std::unique_ptr<IJavaObject> CallObject(std::string_view method) override {
        using Folder = std::function<std::filesystem::path()>;
        const std::pair<std::string_view, Folder> folders[] = {
            {Constants::getFilesDirMethod, &Engine::Application::filesDir},
            {Constants::getCacheDirMethod, &Engine::Application::temporaryCachePath},
            {Constants::getExternalFilesDirMethod, &Engine::Application::persistentDataPath},
            {Constants::getExternalCacheDirMethod, &Engine::Application::temporaryCachePath},
        };
        for (const auto& [name, folder] : folders) {
            if (method == name) return std::make_unique<DesktopFile>(folder());
        }
        if (method == Constants::getPackageManagerMethod) {
            return std::make_unique<DesktopPackageObject>(DesktopPackageObject::Kind::Manager);
        }
        Missing("method", method);
    }
    std::unique_ptr<IJavaObject> CallObject(std::string_view method, std::string_view, int) override {
        Missing("method", method);
    }
    std::string CallString(std::string_view method) override {
        if (method != Constants::getPackageNameMethod) Missing("method", method);
        return Engine::Application::identifier();
    }
    std::unique_ptr<IJavaObject> GetObjectField(std::string_view field) override { Missing("field", field); }
    std::string GetStringField(std::string_view field) override { Missing("field", field); }
};

class DesktopPlayerClass final : public IJavaClass {
public:
    std::unique_ptr<IJavaObject> GetStaticObjectField(std::string_view field) override {
        if (field != Constants::engineActivityStaticField) Missing("static field", field);
        return std::make_unique<DesktopActivity>();
    }
};

class DesktopBridge final : public IJavaBridge {
public:
    std::unique_ptr<IJavaClass> FindClass(std::string_view className) override {
        if (className != Constants::enginePlayerClass) Missing("class", className);
        return std::make_unique<DesktopPlayerClass>();
    }
};

std::shared_ptr<IJavaBridge>& Installed() {
    static std::shared_ptr<IJavaBridge> bridge;
    return bridge;
}

} // namespace

std::shared_ptr<IJavaBridge> Bridge() {
    if (Installed()) return Installed();
    static const std::shared_ptr<IJavaBridge> desktop = std::make_shared<DesktopBridge>();
    return desktop;
}

std::shared_ptr<IJavaBridge> InstallBridge(std::shared_ptr<IJavaBridge> bridge) {
    return std::exchange(Installed(), std::move(bridge));
}

} // namespace Halvo::Users::Storage::AndroidJava
