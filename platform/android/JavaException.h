#pragma once

#include <stdexcept>

namespace Engine::Android {

// A Java exception raised by a bridge call. what() is Java's own text: "<exception class>: <message>", such as
// "java.lang.NoSuchMethodError: getFilesDirx".
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine::Android
