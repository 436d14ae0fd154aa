/*
 * Turns several kinds of wait into one enumerator that Update() calls once: true means keep
 * waiting, while false or no enumerator completes the state. An engine routine lives in a
 * RoutineRun owned by that enumerator, so releasing the enumerator's last reference stops the
 * routine.
 */
#include "core/asyncs/AsyncStateCoroutine.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace Halvo::Core::Asyncs::Internal {

namespace {

// Owns a routine until it is started, then its handle; stops the routine when dropped.
class RoutineRun {
public:
    RoutineRun(Engine::Routine routine, Engine::ObjectRef<Engine::Component> host)
        : _routine(std::move(routine)), _host(std::move(host)) {}
    RoutineRun(const RoutineRun&) = delete;
    RoutineRun& operator=(const RoutineRun&) = delete;
    ~RoutineRun() {
        if (_host) _host->StopCoroutine(_running);
    }

    bool MoveNext() {
        if (_routine) {
            if (!_host) throw std::logic_error("AddCoroutine: the planner's object was destroyed before the routine started");
            _running = _host->StartCoroutine(std::move(_routine));
        }
        return _running.isRunning();
    }

private:
    Engine::Routine _routine;
    Engine::ObjectRef<Engine::Component> _host;
    Engine::Coroutine _running;
};

} // namespace

AsyncStateCoroutine::AsyncStateCoroutine(Enumerator enumerator)
    : _enumerator(enumerator ? std::make_shared<Enumerator>(std::move(enumerator)) : nullptr) {}

// The first call sets the flag and returns true; the second finds it set and returns false.
AsyncStateCoroutine::AsyncStateCoroutine(Engine::WaitForEndOfFrame)
    : AsyncStateCoroutine([yielded = false]() mutable { return !std::exchange(yielded, true); }) {}

AsyncStateCoroutine::AsyncStateCoroutine(Engine::AsyncOperationHandle operation)
    : AsyncStateCoroutine([operation = std::move(operation)] { return operation && !operation->isDone(); }) {}

// The run sits behind a shared_ptr because std::function needs a copyable callable and RoutineRun
// cannot be copied.
AsyncStateCoroutine::AsyncStateCoroutine(Engine::Routine routine, Engine::ObjectRef<Engine::Component> host)
    : AsyncStateCoroutine([run = std::make_shared<RoutineRun>(std::move(routine), std::move(host))] {
          return run->MoveNext();
      }) {}

void AsyncStateCoroutine::Update() {
    // The local copy keeps the enumerator alive if Terminate() resets the member during the call.
    auto enumerator = _enumerator;
    SetComplete(!enumerator || !(*enumerator)());
}

} // namespace Halvo::Core::Asyncs::Internal
