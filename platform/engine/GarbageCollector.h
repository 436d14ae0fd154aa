#pragma once

#include <cstdint>

namespace Engine {

// The engine's collector switch. The game's memory has no collector to stop, so the mode is only recorded: the
// battle switches it off for its length and back on when it is left, and tools read it.
class GarbageCollector {
public:
    enum class Mode : std::int32_t { Enabled = 0, Disabled = 1 };

    static Mode GCMode();
    static void SetGCMode(Mode mode);
};

} // namespace Engine
