#pragma once

namespace Engine {

// How reading a content file failed. The message names the file and the element: "<file>: objects[0].
// components[1].fields.speed: expected number, got string".
enum class ContentStatus { Ok, NotFound, Malformed, UnknownType, BadReference, TypeMismatch };

} // namespace Engine
