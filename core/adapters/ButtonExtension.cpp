#include "core/adapters/ButtonExtension.h"

#include "core/adapters/PromiseButtonListener.h"

#include <utility>

namespace Halvo::Core::Asyncs::UI::ButtonExtension {

Promise<> WaitClickAsync(::Engine::UI::Button& button) {
    PromiseCompletionSource<::Engine::UI::Button*> source;
    PromiseButtonListener listener(button, source);
    auto clicked = source.promise();
    source = nullptr; // the listener holds the source; the frame must not, or a cut-off wait would keep it
    co_await std::move(clicked);
}

} // namespace Halvo::Core::Asyncs::UI::ButtonExtension
