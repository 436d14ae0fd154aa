/*
 * Runs the commands of one step side by side and keeps the queue of steps behind it. The passes
 * over a step work by index and hold a shared copy of the current command, because a callback may
 * shrink or extend the list while they run.
 */
#include "core/asyncs/AsyncCommandCollection.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Halvo::Core::Asyncs::Internal {

namespace {

// Call it only from inside a catch block: the bare rethrow needs an exception in flight, and
// without one the program ends.
void LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Runtime::Log::Error(error.what());
    } catch (...) {
        Runtime::Log::Error("unknown exception");
    }
}

} // namespace

AsyncCommandResult AsyncCommandCollection::Start(PlannerSynchronizationContext& context) {
    auto result = AsyncCommandResult::Ok;
    for (std::size_t index = 0; index < commands.size();) {
        auto command = commands[index];
        try {
            command->Start(context);
            ++index;
        } catch (...) {
            LogCurrentException();
            // The index stays put because removal shifts the next command into this slot: with A,
            // B, C and B throwing at 1, C is at 1 on the next turn.
            Remove(command, index);
            result = AsyncCommandResult::Exception;
        }
    }
    return result;
}

void AsyncCommandCollection::CheckNullStates() {
    // UpdateStates and CheckAndReportComplete dereference the state unchecked, so this has to run
    // before them.
    std::erase_if(commands, [](const auto& command) { return !command->state(); });
}

AsyncCommandResult AsyncCommandCollection::UpdateStates() {
    auto result = AsyncCommandResult::Ok;
    for (std::size_t index = 0; index < commands.size();) {
        auto command = commands[index];
        try {
            command->state()->Update();
            ++index;
        } catch (...) {
            LogCurrentException();
            Remove(command, index);
            result = AsyncCommandResult::Exception;
        }
    }
    return result;
}

void AsyncCommandCollection::CheckAndReportComplete() {
    for (std::size_t index = 0; index < commands.size();) {
        auto command = commands[index];
        if (!command->state()->isComplete()) {
            ++index;
            continue;
        }
        // Raised while the command is still listed; a handler that terminates the chain empties
        // the list, and Remove then finds nothing.
        command->state()->ReportComplete();
        Remove(command, index);
    }
}

void AsyncCommandCollection::Terminate() {
    auto terminated = commands; // a state's Terminate may reach back into this step
    for (const auto& command : terminated) command->Terminate();
    commands.clear();
}

void AsyncCommandCollection::ReportChainTerminated() {
    auto reported = commands;
    for (const auto& command : reported) {
        try {
            command->ReportChainTerminated();
        } catch (...) {
            LogCurrentException();
        }
    }
}

bool AsyncCommandCollection::Remove(const std::shared_ptr<AsyncCommand>& command, std::size_t index) {
    if (index < commands.size() && commands[index] == command) {
        commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    auto found = std::find(commands.begin(), commands.end(), command);
    if (found != commands.end()) commands.erase(found);
    return false;
}

void AsyncCommandsQueue::Enqueue(std::shared_ptr<AsyncCommandCollection> step) {
    // The raw pointer stays valid as the vector grows, since only the shared pointers move.
    _last = step.get();
    _commands.push_back(std::move(step));
}

std::shared_ptr<AsyncCommandCollection> AsyncCommandsQueue::Dequeue() {
    // The queue must not be empty; callers test Count first.
    auto first = std::move(_commands.front());
    _commands.erase(_commands.begin());
    if (_commands.empty()) _last = nullptr;
    return first;
}

void AsyncCommandsQueue::Clear() {
    _commands.clear();
    _last = nullptr;
}

} // namespace Halvo::Core::Asyncs::Internal
