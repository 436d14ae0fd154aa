#pragma once

#include <string>

namespace Engine {

enum class ContentStatus { Ok, NotFound, Malformed, UnknownType, BadReference, TypeMismatch };

// Outcome of reading a content file. The message names the file and the element: "<file>: objects[0].
// components[1].fields.speed: expected number, got string".
struct ContentResult {
    ContentStatus status = ContentStatus::Ok;
    std::string message;

    bool Ok() const { return status == ContentStatus::Ok; }
};

} // namespace Engine
