/*
 * Lets the first start function to report win: its key becomes the result, and the others are
 * cancelled if so configured.
 */
#include "core/asyncs/PromiseAnyHandler.h"

#include <utility>

namespace Halvo::Core::Asyncs {

namespace {

Promise<PromiseStart> AwaitWinner(Promise<PromiseStart> winner) {
    co_return co_await std::move(winner);
}

} // namespace

PromiseAnyHandler::PromiseAnyHandler(bool cancelPromisesOnComplete)
    : _promise(_completionSource.promise())
    , _cancelPromisesOnComplete(cancelPromisesOnComplete) {}

void PromiseAnyHandler::Complete(const PromiseStart& sender) {
    // Emptied before anything is dispatched, so a Complete arriving during SetResult or Cancel
    // finds no source and returns.
    auto source = std::exchange(_completionSource, nullptr);
    if (!source)
        return;
    source.SetResult(sender);
    if (_cancelPromisesOnComplete)
        cancellationToken.Cancel();
}

Promise<PromiseStart> PromiseAnyHandler::WaitComplete() {
    // Uses the stored promise, as Complete may already have given up the source.
    return AwaitWinner(_promise);
}

} // namespace Halvo::Core::Asyncs
