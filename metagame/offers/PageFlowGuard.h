#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace Metagame::Offers {

// Lets an offer page run one flow at a time (a step, an advert, a gift, a chest): a tap while a flow runs is
// ignored, so a double tap never grants twice. The scope ends the flow when it goes, also when the routine
// holding it is terminated; a scope outliving its guard does nothing.
class PageFlowGuard {
public:
    class Scope {
    public:
        explicit Scope(std::shared_ptr<bool> busy)
            : _busy(std::move(busy)) {}
        Scope(Scope&& other) noexcept
            : _busy(std::move(other._busy)) {}
        Scope& operator=(Scope&& other) noexcept {
            if (this != &other) {
                End();
                _busy = std::move(other._busy);
            }
            return *this;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { End(); }

        void End() {
            if (auto busy = std::exchange(_busy, nullptr))
                *busy = false;
        }

    private:
        std::shared_ptr<bool> _busy;
    };

    // A scope when no flow runs; none while one does.
    std::optional<Scope> TryBegin() {
        if (*_busy)
            return std::nullopt;
        *_busy = true;
        return Scope(_busy);
    }
    bool busy() const { return *_busy; }

private:
    std::shared_ptr<bool> _busy = std::make_shared<bool>(false);
};

} // namespace Metagame::Offers
