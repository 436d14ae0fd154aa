#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Android {

// A native object that implements a Java interface, passed to Java as a call's argument (a shared_ptr<JavaProxy>).
// Java calls its methods through Invoke with the arguments as text; it may do so on a thread of its own, so an
// implementation that touches the game marshals to the frame thread. A method the proxy does not implement is a
// programming error of the caller: Invoke throws std::invalid_argument.
class JavaProxy {
public:
    explicit JavaProxy(std::string javaInterface)
        : _javaInterface(std::move(javaInterface)) {}
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    // The fully qualified name of the interface, such as "java.lang.Runnable".
    const std::string& javaInterface() const { return _javaInterface; }

    virtual void Invoke(std::string_view method, const std::vector<std::string>& args) = 0;

private:
    std::string _javaInterface;
};

} // namespace Engine::Android
