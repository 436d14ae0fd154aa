#pragma once

#include <cstdint>

namespace Halvo::Core::Asyncs {

// The layer a planner chain is counted in. Values double as bits of termination masks.
enum class AsyncLayer : std::int32_t {
    None = 0,
    Loading = 1,
    CutScene = 2,
    Game = 4,
};

// The outcome of starting or updating a chain step.
enum class AsyncCommandResult : std::int32_t {
    None = 0, // never produced
    Ok = 1,
    Exception = 2,
};

// Flags of a queued command.
enum class CommandAttributes : std::int32_t {
    None = 0,
    // The command's work still runs when its chain is terminated before the command started.
    InvokeOnTerminate = 1,
};

constexpr bool HasAttribute(CommandAttributes attributes, CommandAttributes flag) {
    return (static_cast<std::int32_t>(attributes) & static_cast<std::int32_t>(flag)) != 0;
}

// The result of awaiters that carry none.
struct VoidTaskResult {
    static const VoidTaskResult Empty;
};
inline constexpr VoidTaskResult VoidTaskResult::Empty{};

// What a polling step's callback reads and writes each pass.
struct AsyncStateInfo {
    bool IsComplete = false;   // set it to finish the step
    bool IsTerminated = false; // set when the step's chain was terminated
};

} // namespace Halvo::Core::Asyncs
