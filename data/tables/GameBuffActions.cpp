/*
 * Keeps two independent lists of callbacks, one for switching and one for the daily turn, each
 * created at its first registration. Registering returns a subscription that refers to the list
 * weakly and removes its own entry by id, while running walks a copy of the list. A subscription
 * therefore depends on the list, not on the address of the row.
 */
#include "data/tables/GameBuffActions.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace Metagame::MetagameTablesData {

namespace {

template <class Entries, class Call> void RunAll(const Entries* held, const char* what, const Call& call) {
    if (held == nullptr)
        return;
    // After this copy held isn't touched again, so the loop keeps working even if a reaction
    // causes the list itself to be freed.
    const auto snapshot = held->entries; // a reaction may register or release others
    for (const auto& entry : snapshot) {
        try {
            call(entry.second);
        } catch (const std::exception& error) {
            Runtime::Log::Error(std::string("GameBuffActions: a ") + what + " reaction failed: " + error.what());
        }
    }
}

} // namespace

GameBuffActions& GameBuffActions::operator=(const GameBuffActions& other) {
    if (this != &other) {
        _activation.reset();
        _daily.reset();
    }
    return *this;
}

template <class Action>
Runtime::ScopedSubscription GameBuffActions::Register(std::shared_ptr<Holders<Action>>& holders, Mode mode,
                                                      Action action) {
    // Checked before the list is touched, so a refused Replaces call leaves the earlier reactions
    // in place.
    if (!action)
        throw std::invalid_argument("GameBuffActions: the reaction is empty; pass a callable");
    if (!holders)
        holders = std::make_shared<Holders<Action>>();
    if (mode == Mode::Replaces)
        holders->entries.clear();
    // Replaces doesn't reset the counter: if entry 0 is replaced, the newcomer gets 1, and
    // releasing the old subscription later removes nothing.
    const std::uint64_t id = holders->next++;
    holders->entries.emplace_back(id, std::move(action));
    return Runtime::ScopedSubscription([weak = std::weak_ptr<Holders<Action>>(holders), id] {
        auto live = weak.lock();
        if (!live)
            return;
        auto& entries = live->entries;
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry.first == id; }),
            entries.end());
    });
}

Runtime::ScopedSubscription GameBuffActions::RegisterActivationAction(Mode mode, std::function<void(bool)> action) {
    return Register(_activation, mode, std::move(action));
}

Runtime::ScopedSubscription GameBuffActions::RegisterDailyAction(Mode mode, std::function<void()> action) {
    return Register(_daily, mode, std::move(action));
}

void GameBuffActions::ActivationAction(bool enable) const {
    RunAll(_activation.get(), "activation", [enable](const auto& action) { action(enable); });
}

void GameBuffActions::DailyAction() const {
    RunAll(_daily.get(), "daily", [](const auto& action) { action(); });
}

} // namespace Metagame::MetagameTablesData
