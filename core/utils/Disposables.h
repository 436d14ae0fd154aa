#pragma once

#include "core/utils/IDisposable.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Halvo::Core {

class IDisposables : public IDisposable {
public:
    // Keeps a disposable member until Dispose; a null or repeated member is ignored.
    virtual void AddDisposable(std::shared_ptr<IDisposable> item) = 0;

    // Registers the item when it is a disposable and returns it unchanged, so that a caller can keep and
    // register it in one expression. Items that are not disposable are returned and not stored.
    template <class T> std::shared_ptr<T> Add(std::shared_ptr<T> item) {
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            AddDisposable(item);
        } else if constexpr (std::is_polymorphic_v<T>) {
            AddDisposable(std::dynamic_pointer_cast<IDisposable>(item));
        }
        return item;
    }
};

// A set of disposables disposed together. Reusable: after Dispose it is empty and accepts new members.
class Disposables final : public IDisposables {
public:
    using IDisposables::Add;

    void AddDisposable(std::shared_ptr<IDisposable> item) override;

    // Disposes every member once, in the order added, then forgets them. When a member's Dispose throws, the walk
    // stops, the exception reaches the caller and every member is kept.
    void Dispose() override;

    std::size_t Count() const { return _disposables.size(); }

private:
    std::vector<std::shared_ptr<IDisposable>> _disposables;
};

} // namespace Halvo::Core
