/*
 * Keeps named reset functions in one mutex-guarded list that lives as long as the process. Add
 * checks and appends under the lock, while RunAll only copies the list under it and calls the
 * hooks afterwards.
 */
#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Runtime {
namespace {

struct Registry {
    std::mutex mutex;
    // Shared, so that a run calls the added hooks themselves while others may be added.
    std::vector<std::pair<std::string, std::shared_ptr<ResetHooks::Hook>>> hooks;
};

// Built on the first call, so a hook added during static initialisation already finds the list
// ready.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void ResetHooks::Add(std::string name, Hook hook) {
    if (name.empty() || !hook)
        throw std::invalid_argument("ResetHooks::Add: give the hook a module name and a function to run");
    auto& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const auto same = [&](const auto& entry) { return entry.first == name; };
    // Checked under the same lock as the append, so two threads cannot both add one name.
    if (std::any_of(registry.hooks.begin(), registry.hooks.end(), same))
        throw std::logic_error("ResetHooks::Add: a hook named '" + name +
                               "' is already added; add each module's hook once, from its state accessor");
    registry.hooks.emplace_back(std::move(name), std::make_shared<Hook>(std::move(hook)));
}

void ResetHooks::RunAll() {
    std::vector<std::shared_ptr<Hook>> hooks;
    {
        // The lock ends with this block: a hook that calls Add would otherwise block on the mutex
        // its own thread holds.
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        for (auto entry = registry.hooks.rbegin(); entry != registry.hooks.rend(); ++entry)
            hooks.push_back(entry->second);
    }
    for (const auto& hook : hooks)
        (*hook)();
}

} // namespace Runtime
