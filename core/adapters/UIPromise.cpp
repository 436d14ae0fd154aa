#include "core/adapters/UIPromise.h"

#include "core/adapters/PromiseButtonListener.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Halvo::Core::Asyncs::UI::UIPromise {

Promise<::Engine::UI::Button*> WaitClickAsync(std::vector<::Engine::UI::Button*> buttons) {
    PromiseCompletionSource<::Engine::UI::Button*> source;
    std::vector<std::unique_ptr<PromiseButtonListener>> listeners;
    for (auto* button : buttons) {
        if (!button)
            throw std::invalid_argument("UIPromise::WaitClickAsync: a button is null; pass live buttons");
        listeners.push_back(std::make_unique<PromiseButtonListener>(*button, source));
    }
    auto clicked = source.promise();
    source = nullptr; // the listeners hold the source; the frame must not, or a cut-off wait would keep it
    auto* button = co_await std::move(clicked);
    for (auto& listener : listeners)
        listener->Dispose();
    co_return button;
}

} // namespace Halvo::Core::Asyncs::UI::UIPromise
