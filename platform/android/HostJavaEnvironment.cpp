/*
 * Answers the bridge's Java calls from a table of modelled classes. OpenClass hands out a class
 * reference, and Call and Get then find the member on the target's type, check it against the
 * request, let a scripted rule answer first and otherwise run the member's own function. Rules,
 * settings and the reference count share one process-wide State, which Script() fills and Reset()
 * clears except for the count. The model reads the settings back through CurrentHostSettings.
 */
#include "platform/android/HostJavaEnvironment.h"

#include "platform/android/HostJavaModel.h"
#include "platform/android/HostWebViewLibrary.h"
#include "platform/android/JavaException.h"
#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace Engine::Android {
namespace {

// Kept one per name, so scripting the same name again replaces the earlier rule.
struct Rule {
    std::optional<std::string> failure; // none: answer null
};

struct State {
    std::map<std::string, Rule, std::less<>> rules;
    HostSettings settings{std::string(HostJavaEnvironment::DefaultAdvertisingId), false};
    // Left alone by Reset: references still held are subtracted later, and from a zeroed count
    // that would wrap round, as it is unsigned.
    std::size_t liveObjects = 0;
};

// Made on first use, together with the registration that hands Reset to the hooks.
State& Current() {
    static State state;
    static const Runtime::ResetHooks::Registration reset("Engine::Android::HostJavaEnvironment",
                                                         &HostJavaEnvironment::Reset);
    return state;
}

bool IsNullable(JavaType type) {
    return type == JavaType::Object || type == JavaType::String;
}

// What the environment knows by that name: nothing, only non-nullable things, or something that can answer null.
enum class Known { No, NotNullable, Nullable };

// Goes through all classes, since several may share a member name, and keeps the strongest
// finding. std::max relies on Known's enumerators being declared in rising order. For example,
// "getPath" gives Nullable, "versionCode" NotNullable and a misspelt name No.
Known Lookup(std::string_view name) {
    Known known = Known::No;
    for (const HostClass& type : HostClasses()) {
        if (type.name == name)
            known = std::max(known, Known::NotNullable);
        // Methods and fields have the same map type, so one loop serves both.
        for (const auto* members : {&type.methods, &type.fields})
            if (auto it = members->find(name); it != members->end())
                known = std::max(known, IsNullable(it->second.result.type) ? Known::Nullable : Known::NotNullable);
    }
    return known;
}

// Spells a type as JNI signatures do, for error texts: an object of "java.io.File" becomes
// "Ljava/io/File;". The class name counts only for objects, and an empty one stands for
// java.lang.Object.
std::string Descriptor(JavaType type, std::string_view className) {
    switch (type) {
    case JavaType::Void:
        return "V";
    case JavaType::Int:
        return "I";
    case JavaType::Long:
        return "J";
    case JavaType::Boolean:
        return "Z";
    case JavaType::String:
        return "Ljava/lang/String;";
    case JavaType::Object:
        break;
    }
    std::string name(className.empty() ? "java.lang.Object" : className);
    std::replace(name.begin(), name.end(), '.', '/');
    return "L" + name + ";";
}

// A null object has no type to name, so it is described as java.lang.Object.
std::string ArgumentDescriptor(const JavaArgument& arg) {
    if (const auto* object = std::get_if<std::shared_ptr<HostObject>>(&arg))
        return Descriptor(JavaType::Object, *object ? (*object)->type->name : std::string_view());
    if (const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&arg))
        return Descriptor(JavaType::Object, (*proxy)->javaInterface());
    if (std::holds_alternative<std::string>(arg))
        return Descriptor(JavaType::String, {});
    // What is left here is described as a boolean unless it is an int, so a new kind of argument
    // needs its own branch above.
    return Descriptor(std::holds_alternative<int>(arg) ? JavaType::Int : JavaType::Boolean, {});
}

// Java null arrives as an empty HostObject pointer, which is why a string parameter takes that as
// well as text. Long and void parameters accept no argument.
bool Accepts(const JavaParam& param, const JavaArgument& arg) {
    const auto* object = std::get_if<std::shared_ptr<HostObject>>(&arg);
    switch (param.type) {
    case JavaType::String:
        return std::holds_alternative<std::string>(arg) || (object && !*object);
    case JavaType::Int:
        return std::holds_alternative<int>(arg);
    case JavaType::Boolean:
        return std::holds_alternative<bool>(arg);
    case JavaType::Object:
        break;
    default:
        return false;
    }
    // A proxy fits only the exact interface it was made for.
    if (const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&arg))
        return (*proxy)->javaInterface() == param.className;
    if (!object)
        return false;
    if (!*object)
        return true; // Java null passes for any class
    // The supertypes are not followed further, so a class must list every ancestor it should pass
    // for.
    const HostClass& type = *(*object)->type;
    return type.name == param.className ||
           std::find(type.supertypes.begin(), type.supertypes.end(), param.className) != type.supertypes.end();
}

// Types must agree exactly, with no widening: asking "getLongVersionCode" for an int does not
// match. For an object result only the kind is compared, not the class.
bool Matches(const HostMember& member, const std::vector<JavaArgument>& args, JavaType result) {
    if (member.result.type != result || member.params.size() != args.size())
        return false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!Accepts(member.params[i], args[i]))
            return false;
    return true;
}

// The scripted answer for the member, if any: throws a failure, gives the null of the member's type.
std::optional<JavaResult> Scripted(std::string_view name, JavaType type) {
    const auto& rules = Current().rules;
    auto it = rules.find(name);
    if (it == rules.end())
        return std::nullopt;
    if (it->second.failure)
        throw JavaException(*it->second.failure);
    // Each kind of null has its own form in JavaResult, so the member's type picks between an
    // empty pointer and an empty optional.
    if (type == JavaType::Object)
        return JavaResult(std::shared_ptr<HostObject>());
    if (type == JavaType::String)
        return JavaResult(std::optional<std::string>());
    return std::nullopt; // a primitive member sharing the name of a nullable one
}

std::string Scope(const HostObject& target) {
    return target.isClass ? "static " : "non-static ";
}

} // namespace

const HostSettings& CurrentHostSettings() {
    return Current().settings;
}

namespace JavaVm {

std::shared_ptr<HostObject> OpenClass(std::string_view className) {
    const HostClass* type = FindHostClass(className);
    if (!type)
        throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
    // Asked as void, a rule can only throw here; there is no null answer for opening a class.
    Scripted(className, JavaType::Void);
    // The true marks a class reference, which makes Call and Get accept only static members on it.
    return std::make_shared<HostObject>(HostObject{type, true, {}});
}

// An unknown name fails with the bare name; a known one asked wrongly fails with the full
// signature. Calling "getPackageInfo" with just a string for an object gives
// "(Ljava/lang/String;)Ljava/lang/Object;" after the method name.
JavaResult Call(const HostObject& target, std::string_view method, const std::vector<JavaArgument>& args,
                JavaType result) {
    const auto& methods = target.type->methods;
    auto it = methods.find(method);
    if (it == methods.end())
        throw JavaException("java.lang.NoSuchMethodError: " + std::string(method));
    const HostMember& member = it->second;
    if (member.isStatic != target.isClass || !Matches(member, args, result)) {
        std::string signature = "(";
        for (const JavaArgument& arg : args)
            signature += ArgumentDescriptor(arg);
        signature += ")" + Descriptor(result, {});
        throw JavaException("java.lang.NoSuchMethodError: no " + Scope(target) + "method \"" +
                            Descriptor(JavaType::Object, target.type->name) + "." + std::string(method) + signature +
                            "\"");
    }
    // Asked after the checks, so a wrong signature shows up even when the method is scripted, and
    // before run, so a scripted call has none of the method's effects, such as creating folders.
    if (auto scripted = Scripted(method, member.result.type))
        return std::move(*scripted);
    return member.run(target, args);
}

// Follows the same order as Call. A field asked for with the wrong type counts as missing, and the
// message names the type that was asked for.
JavaResult Get(const HostObject& target, std::string_view field, JavaType type) {
    const auto& fields = target.type->fields;
    auto it = fields.find(field);
    if (it == fields.end())
        throw JavaException("java.lang.NoSuchFieldError: " + std::string(field));
    const HostMember& member = it->second;
    if (member.isStatic != target.isClass || member.result.type != type)
        throw JavaException("java.lang.NoSuchFieldError: no \"" + Descriptor(type, {}) + "\" " +
                            (target.isClass ? "static " : "") + "field \"" + std::string(field) + "\" in class \"" +
                            Descriptor(JavaType::Object, target.type->name) + "\" or its superclasses");
    if (auto scripted = Scripted(field, member.result.type))
        return std::move(*scripted);
    return member.run(target, {});
}

std::string ClassName(const HostObject& object) {
    return std::string(object.type->name);
}

// Only the sign of delta matters: a positive one adds a single reference, anything else takes one
// away. Each removal must pair with an earlier addition.
void CountReference(int delta) noexcept {
    if (delta > 0)
        ++Current().liveObjects;
    else
        --Current().liveObjects;
}

} // namespace JavaVm

HostJavaEnvironment::Scripting& HostJavaEnvironment::Scripting::FailOn(std::string_view name, std::string message) {
    if (Lookup(name) == Known::No)
        throw std::invalid_argument("HostJavaEnvironment: nothing named '" + std::string(name) +
                                    "' to fail; name a modelled class, method or field");
    // Even an empty message makes a failure, because the optional is then set.
    Current().rules[std::string(name)] = Rule{std::move(message)};
    return *this;
}

// One nullable member of that name is enough. Members sharing the name but answering a primitive
// keep their normal answer.
HostJavaEnvironment::Scripting& HostJavaEnvironment::Scripting::ReturnNullOn(std::string_view name) {
    if (Lookup(name) != Known::Nullable)
        throw std::invalid_argument("HostJavaEnvironment: '" + std::string(name) +
                                    "' is no modelled method or field answering an object or a string; "
                                    "script FailOn for it instead");
    Current().rules[std::string(name)] = Rule{};
    return *this;
}

// The id is copied into each info object when that is made, so objects fetched earlier keep the
// old one.
HostJavaEnvironment::Scripting& HostJavaEnvironment::Scripting::SetAdvertisingId(std::string id) {
    Current().settings.advertisingId = std::move(id);
    return *this;
}

HostJavaEnvironment::Scripting& HostJavaEnvironment::Scripting::SetLimitAdTrackingEnabled(bool enabled) {
    Current().settings.limitAdTracking = enabled;
    return *this;
}

HostJavaEnvironment::Scripting& HostJavaEnvironment::Script() {
    static Scripting scripting;
    return scripting;
}

// The web-view library is overwritten in place, so references to it stay good. It also registers a
// reset of its own; doing both in either order ends in the same state.
void HostJavaEnvironment::Reset() {
    State& state = Current();
    state.rules.clear();
    state.settings = HostSettings{std::string(DefaultAdvertisingId), false};
    HostWebViewLibrary::Current() = HostWebViewLibrary{};
}

std::size_t HostJavaEnvironment::LiveObjects() {
    return Current().liveObjects;
}

} // namespace Engine::Android
