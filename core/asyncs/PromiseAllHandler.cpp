/*
 * Tracks the start functions still running and completes one shared promise when the list empties
 * or a run fails. The _finished flag lets only the first of these outcomes through.
 */
#include "core/asyncs/PromiseAllHandler.h"

#include "core/asyncs/PromiseFireAndForget.h"

#include <algorithm>
#include <utility>

namespace Halvo::Core::Asyncs {

namespace {

Promise<> AwaitCombination(Promise<> combination) {
    co_await std::move(combination);
}

} // namespace

PromiseAllHandler::PromiseAllHandler(const std::vector<PromiseStart>& promises) {
    // A list of A, B, A is held as A, B, so one Complete for A is enough.
    for (const auto& promise : promises)
        if (std::find(_promises.begin(), _promises.end(), promise) == _promises.end())
            _promises.push_back(promise);
}

void PromiseAllHandler::Complete(const PromiseStart& sender) {
    auto found = std::find(_promises.begin(), _promises.end(), sender);
    // A sender that is unknown or already removed changes nothing.
    if (found == _promises.end())
        return;
    _promises.erase(found);
    CompleteIfNonePending();
}

void PromiseAllHandler::Fail(std::exception_ptr error) {
    auto promise = _completionSource.promise();
    if (_finished || promise.GetAwaiter()->IsTerminated()) {
        Detail::RaiseUnhandled(std::move(error));
        return;
    }
    // Set before the dispatch, since continuations run inside SetException and may call back into
    // this handler.
    _finished = true;
    promise.SetException(std::move(error));
}

void PromiseAllHandler::CompleteIfNonePending() {
    if (_finished || !_promises.empty())
        return;
    _finished = true;
    _completionSource.SetResult();
}

Promise<> PromiseAllHandler::WaitComplete() {
    return AwaitCombination(_completionSource.promise());
}

} // namespace Halvo::Core::Asyncs
