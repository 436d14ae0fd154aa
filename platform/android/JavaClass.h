#pragma once

#include "platform/android/JavaObject.h"

#include <string>
#include <string_view>

namespace Engine::Android {

// A reference to a Java class, opened by its fully qualified name ("java.io.File"; nested classes with '$').
// Move-only; released by Dispose or on destruction. Static members are asked like JavaObject's members, with the
// same types and failures. Using a class after Dispose is a programming error (std::logic_error).
class JavaClass {
public:
    // Throws JavaException ("java.lang.ClassNotFoundException: <name>") when there is no such class.
    explicit JavaClass(std::string_view className);
    JavaClass(JavaClass&& other) noexcept = default;
    JavaClass& operator=(JavaClass&& other) noexcept = default;

    const std::string& className() const { return _name; }
    void Dispose() noexcept { _ref.Release(); }

    template <class T> T GetStatic(std::string_view field) const;
    template <class T = void, class... Args> T CallStatic(std::string_view method, const Args&... args) const;

private:
    const HostObject& Target(std::string_view member) const;

    std::string _name;
    JavaRef _ref;
};

template <class T> T JavaClass::GetStatic(std::string_view field) const {
    static_assert(!std::same_as<T, void>, "a field has a type");
    return Bridge::FromResult<T>(JavaVm::Get(Target(field), field, Bridge::TypeOf<T>()));
}

template <class T, class... Args> T JavaClass::CallStatic(std::string_view method, const Args&... args) const {
    return Bridge::FromResult<T>(
        JavaVm::Call(Target(method), method, {Bridge::ToArgument(args)...}, Bridge::TypeOf<T>()));
}

} // namespace Engine::Android
