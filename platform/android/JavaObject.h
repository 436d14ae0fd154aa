#pragma once

#include "platform/android/JavaException.h"
#include "platform/android/JavaProxy.h"
#include "platform/android/JavaRef.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine::Android {

// A reference to a Java object, or Java null. Move-only; the reference is released by Dispose or on destruction.
//
// Call<T> and Get<T> take T in {void (Call only), JavaObject, std::string, int, std::int64_t, bool}; arguments are
// JavaObject (a null one passes Java null), text, int, bool or a std::shared_ptr to a JavaProxy (or a class derived
// from it), which passes for its Java interface. A null string result reads as the empty text. A
// member that does not exist with that name, argument types and result type throws JavaException
// ("java.lang.NoSuchMethodError: ...", "java.lang.NoSuchFieldError: ..."), as does any Java exception the call
// raises; a member of a null object throws "java.lang.NullPointerException: ...". Using an object after Dispose is a
// programming error (std::logic_error).
class JavaObject {
public:
    JavaObject() = default; // Java null
    explicit JavaObject(JavaRef ref)
        : _ref(std::move(ref)) {}
    JavaObject(JavaObject&& other) noexcept = default;
    JavaObject& operator=(JavaObject&& other) noexcept = default;

    bool IsNull() const { return _ref.get() == nullptr; }
    // Releases the reference now; nothing may be asked of the object after.
    void Dispose() noexcept;
    // The Java class of the object, such as "java.io.File"; the empty text for null.
    std::string className() const;

    template <class T = void, class... Args> T Call(std::string_view method, const Args&... args) const;
    template <class T> T Get(std::string_view field) const;

    // What the bridge passes when the object is an argument.
    const std::shared_ptr<HostObject>& handle() const { return _ref.get(); }

private:
    const HostObject& Target(std::string_view action, std::string_view member) const;

    JavaRef _ref;
    bool _disposed = false;
};

namespace Bridge {

template <class T> inline constexpr bool Unsupported = false;

// Throws std::invalid_argument for an empty pointer: a proxy stands for a Java object, never for null.
JavaArgument ProxyArgument(std::shared_ptr<JavaProxy> proxy);

template <class T> constexpr JavaType TypeOf() {
    if constexpr (std::same_as<T, void>)
        return JavaType::Void;
    else if constexpr (std::same_as<T, JavaObject>)
        return JavaType::Object;
    else if constexpr (std::same_as<T, std::string>)
        return JavaType::String;
    else if constexpr (std::same_as<T, int>)
        return JavaType::Int;
    else if constexpr (std::same_as<T, std::int64_t>)
        return JavaType::Long;
    else if constexpr (std::same_as<T, bool>)
        return JavaType::Boolean;
    else
        static_assert(Unsupported<T>, "Java results are void, JavaObject, std::string, int, std::int64_t or bool");
}

// Exact types only: a pointer or a long must not slip through as a bool or an int.
template <class A> JavaArgument ToArgument(const A& value) {
    if constexpr (std::same_as<A, JavaObject>)
        return value.handle();
    else if constexpr (std::same_as<A, bool> || std::same_as<A, int>)
        return value;
    else if constexpr (std::convertible_to<const A&, std::shared_ptr<JavaProxy>>)
        return ProxyArgument(value);
    else if constexpr (std::convertible_to<const A&, std::string_view>)
        return std::string(std::string_view(value));
    else
        static_assert(Unsupported<A>, "Java arguments are JavaObject, text, int, bool or a JavaProxy");
}

template <class T> T FromResult(JavaResult&& result) {
    if constexpr (std::same_as<T, void>)
        return;
    else if constexpr (std::same_as<T, JavaObject>)
        return JavaObject(JavaRef(std::get<std::shared_ptr<HostObject>>(std::move(result))));
    else if constexpr (std::same_as<T, std::string>)
        return std::get<std::optional<std::string>>(std::move(result)).value_or("");
    else
        return std::get<T>(result);
}

} // namespace Bridge

template <class T, class... Args> T JavaObject::Call(std::string_view method, const Args&... args) const {
    const HostObject& self = Target("invoke method", method);
    return Bridge::FromResult<T>(JavaVm::Call(self, method, {Bridge::ToArgument(args)...}, Bridge::TypeOf<T>()));
}

template <class T> T JavaObject::Get(std::string_view field) const {
    static_assert(!std::same_as<T, void>, "a field has a type");
    const HostObject& self = Target("read field", field);
    return Bridge::FromResult<T>(JavaVm::Get(self, field, Bridge::TypeOf<T>()));
}

} // namespace Engine::Android
