#pragma once

namespace Engine::Behaviour {

// What a task answers for a tick; the values are the ones trees and tasks store.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

} // namespace Engine::Behaviour
