#pragma once

#include "platform/android/JavaRef.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The Java classes HostJavaEnvironment models. Internal to the bridge.
namespace Engine::Android {

struct JavaParam {
    JavaType type = JavaType::Void;
    std::string_view className; // for objects: the declared class
};

struct HostMember {
    bool isStatic = false;
    std::vector<JavaParam> params; // methods only
    JavaParam result;              // a method's result, a field's type
    // Arguments have been checked against params.
    std::function<JavaResult(const HostObject& self, const std::vector<JavaArgument>& args)> run;
};

struct HostClass {
    std::string_view name;
    std::vector<std::string_view> supertypes; // classes an instance also passes for
    std::map<std::string_view, HostMember, std::less<>> methods;
    std::map<std::string_view, HostMember, std::less<>> fields;
};

struct HostObject {
    const HostClass* type = nullptr;
    bool isClass = false;                                  // a class reference: its static members are asked
    std::map<std::string, JavaResult, std::less<>> values; // what the instance's members answer from
};

struct HostSettings {
    std::string advertisingId;
    bool limitAdTracking = false;
};

const std::vector<HostClass>& HostClasses();
const HostClass* FindHostClass(std::string_view name);
// Kept by HostJavaEnvironment, read by the model.
const HostSettings& CurrentHostSettings();
// The web-view library's installer class, in HostWebViewLibrary.cpp.
HostClass WebViewInstallerHostClass();

} // namespace Engine::Android
