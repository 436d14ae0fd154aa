#pragma once

#include "platform/runtime/ScopedSubscription.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Metagame::MetagameTablesData {

// The run-time reactions of the controllers to one perk: its switching on or off and its daily turn. Each
// reaction stays on the row while its holder keeps the returned subscription, so a controller that is disposed
// is never called again. They are no table data: a copied row starts without them, a moved one takes them along.
class GameBuffActions {
public:
    // How a reaction goes onto the row: in place of the earlier ones, or beside them.
    enum class Mode { Replaces, Adds };

    GameBuffActions() = default;
    GameBuffActions(const GameBuffActions&) {}
    GameBuffActions& operator=(const GameBuffActions& other);
    GameBuffActions(GameBuffActions&&) noexcept = default;
    GameBuffActions& operator=(GameBuffActions&&) noexcept = default;

    [[nodiscard]] Runtime::ScopedSubscription RegisterActivationAction(Mode mode, std::function<void(bool)> action);
    [[nodiscard]] Runtime::ScopedSubscription RegisterDailyAction(Mode mode, std::function<void()> action);

    // Run the reactions held now, in registration order. A reaction that throws is logged; the others still run.
    void ActivationAction(bool enable) const;
    void DailyAction() const;

    std::size_t activationCount() const { return _activation ? _activation->entries.size() : 0; }
    std::size_t dailyCount() const { return _daily ? _daily->entries.size() : 0; }

private:
    template <class Action> struct Holders {
        std::vector<std::pair<std::uint64_t, Action>> entries;
        std::uint64_t next = 0;
    };

    template <class Action>
    static Runtime::ScopedSubscription Register(std::shared_ptr<Holders<Action>>& holders, Mode mode, Action action);

    std::shared_ptr<Holders<std::function<void(bool)>>> _activation;
    std::shared_ptr<Holders<std::function<void()>>> _daily;
};

} // namespace Metagame::MetagameTablesData
