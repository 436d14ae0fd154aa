#pragma once

#include <memory>
#include <string>
#include <string_view>

// The few Java calls the Android folder sources make, as a small interface: the engine's Java bridge stands
// behind it on the device. Every call throws on a Java failure (a missing class, method or field, a Java
// exception); references are released when their owner is destroyed.
namespace Halvo::Users::Storage::AndroidJava {

class IJavaObject {
public:
    virtual ~IJavaObject() = default;
    virtual std::unique_ptr<IJavaObject> CallObject(std::string_view method) = 0;
    virtual std::unique_ptr<IJavaObject> CallObject(std::string_view method, std::string_view text, int number) = 0;
    virtual std::string CallString(std::string_view method) = 0;
    virtual std::unique_ptr<IJavaObject> GetObjectField(std::string_view field) = 0;
    virtual std::string GetStringField(std::string_view field) = 0;
};

class IJavaClass {
public:
    virtual ~IJavaClass() = default;
    virtual std::unique_ptr<IJavaObject> GetStaticObjectField(std::string_view field) = 0;
};

class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;
    virtual std::unique_ptr<IJavaClass> FindClass(std::string_view className) = 0;
};

// The bridge the folder sources use: the installed one, else a desktop stand-in whose activity answers with the
// engine's application folders (files, cache, persistent data, data root) so desktop runs keep their files.
std::shared_ptr<IJavaBridge> Bridge();

// Installs a bridge (null restores the desktop stand-in) and returns the previous one.
std::shared_ptr<IJavaBridge> InstallBridge(std::shared_ptr<IJavaBridge> bridge);

} // namespace Halvo::Users::Storage::AndroidJava
