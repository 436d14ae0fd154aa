#pragma once

namespace Halvo::Core::Asyncs {

// Which queue of the timeline an immediate post goes to.
enum class TimeLineUpdateMode {
    Default = 0, // per-frame pass
    Fixed = 1,   // fixed-step pass
    Late = 2,    // late per-frame pass
};

} // namespace Halvo::Core::Asyncs
