#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the bridge and the Java side that answers it exchange. Callers use JavaObject and JavaClass instead.
namespace Engine::Android {

struct HostObject;
class JavaProxy;

enum class JavaType { Void, Object, String, Int, Long, Boolean };

// An argument: an object (empty for Java null), a string, an int, a boolean or a native object implementing a Java
// interface (never empty).
using JavaArgument = std::variant<std::shared_ptr<HostObject>, std::string, int, bool, std::shared_ptr<JavaProxy>>;

// A call's or a field's value: none (void), an object (empty for null), a string (nullopt for null) or a primitive.
using JavaResult =
    std::variant<std::monostate, std::shared_ptr<HostObject>, std::optional<std::string>, int, std::int64_t, bool>;

// One counted reference to a Java object, like a JNI local reference: move-only, released once by Release or on
// destruction. An empty reference counts nothing.
class JavaRef {
public:
    JavaRef() = default;
    explicit JavaRef(std::shared_ptr<HostObject> object);
    JavaRef(JavaRef&& other) noexcept;
    JavaRef& operator=(JavaRef&& other) noexcept;
    JavaRef(const JavaRef&) = delete;
    JavaRef& operator=(const JavaRef&) = delete;
    ~JavaRef() { Release(); }

    void Release() noexcept;
    const std::shared_ptr<HostObject>& get() const { return _object; }

private:
    std::shared_ptr<HostObject> _object;
};

// The Java side, answered by HostJavaEnvironment. Each throws JavaException as Java would.
namespace JavaVm {
std::shared_ptr<HostObject> OpenClass(std::string_view className);
// The target is a class for a static member, an instance otherwise.
JavaResult Call(const HostObject& target, std::string_view method, const std::vector<JavaArgument>& args,
                JavaType result);
JavaResult Get(const HostObject& target, std::string_view field, JavaType type);
std::string ClassName(const HostObject& object);
void CountReference(int delta) noexcept; // +1 when a reference is taken, -1 when released
} // namespace JavaVm

} // namespace Engine::Android
