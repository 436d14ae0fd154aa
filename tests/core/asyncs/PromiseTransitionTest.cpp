/*
 * Drives a promise through four operations in each of five states and compares what happens with
 * one table of twenty rows. A subject wires counters to the promise and to a listening promise,
 * brings the promise into the starting state, zeroes the counters, applies one operation and then
 * checks flags, error, events and result. The same rows run against the void form and the int
 * form, so both forms have to follow the same transitions. Event counts must match exactly, which
 * means that an event raised twice fails as well.
 */
#include "core/asyncs/Promise.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

using namespace Halvo::Core::Asyncs;

namespace {

// Terminated and CutOff differ in how the end arrives. Terminated comes from Terminate() on the
// promise itself, CutOff from OnTerminatePromise() on the awaiter of a pending promise, which
// leaves it terminated but not completed.
enum class State { Pending, Completed, Faulted, Terminated, CutOff };
enum class Operation { SetResult, SetException, Terminate, Cascade };
// First is the error put in while the state is set up and Second the one the operation brings, so
// a row shows which of them survives: a faulted promise keeps First after SetResult but holds
// Second after SetException.
enum class Error { None, First, Second };

// What one operation on a promise in one state must do. The continuation is registered while pending, so it is
// still registered in the Pending and CutOff states and already consumed in the others. `result` is what the
// result form yields afterwards (none when an error is rethrown instead).
struct Transition {
    State state;
    Operation operation;
    bool completed;
    // Independent of `completed`: a cascade on a pending promise leaves it terminated with
    // `completed` still false.
    bool terminated;
    Error error;
    bool dispatched;  // `finish` raised (plain form)
    bool resumed;     // the continuation ran
    bool terminates;  // `terminate` raised and the listener reached through the cascade
    // Setup completes with 1 and the operation with 2, so the number tells where the value came
    // from, while 0 is the default left by termination. Completed then Cascade keeps 1; Completed
    // then Terminate gives 0.
    std::optional<int> result;
};

constexpr bool T = true;
constexpr bool F = false;

// clang-format off
const Transition kTransitions[] = {
    // state               operation                 completed terminated error        dispatch resume terminate result
    {State::Pending,    Operation::SetResult,    T, F, Error::None,   T, T, F, 2},
    {State::Completed,  Operation::SetResult,    T, F, Error::None,   T, F, F, 2},
    {State::Faulted,    Operation::SetResult,    T, F, Error::First,  T, F, F, std::nullopt},
    {State::Terminated, Operation::SetResult,    T, T, Error::None,   F, F, F, 0},
    {State::CutOff,     Operation::SetResult,    F, T, Error::None,   F, F, F, 0},

    {State::Pending,    Operation::SetException, T, F, Error::Second, T, T, F, std::nullopt},
    {State::Completed,  Operation::SetException, T, F, Error::Second, T, F, F, std::nullopt},
    {State::Faulted,    Operation::SetException, T, F, Error::Second, T, F, F, std::nullopt},
    {State::Terminated, Operation::SetException, T, T, Error::Second, T, F, F, std::nullopt},
    {State::CutOff,     Operation::SetException, T, T, Error::Second, T, T, F, std::nullopt},

    {State::Pending,    Operation::Terminate,    T, T, Error::None,   T, T, T, 0},
    {State::Completed,  Operation::Terminate,    T, T, Error::None,   T, F, T, 0},
    {State::Faulted,    Operation::Terminate,    T, T, Error::First,  T, F, T, std::nullopt},
    {State::Terminated, Operation::Terminate,    T, T, Error::None,   T, F, T, 0},
    {State::CutOff,     Operation::Terminate,    T, T, Error::None,   T, T, T, 0},

    {State::Pending,    Operation::Cascade,      F, T, Error::None,   F, F, T, 0},
    {State::Completed,  Operation::Cascade,      T, T, Error::None,   F, F, T, 1},
    {State::Faulted,    Operation::Cascade,      T, T, Error::First,  F, F, T, std::nullopt},
    {State::Terminated, Operation::Cascade,      T, T, Error::None,   F, F, T, 0},
    {State::CutOff,     Operation::Cascade,      F, T, Error::None,   F, F, T, 0},
};
// clang-format on

std::string Name(State state) {
    // Indexed by the enumerator's value, so the order here must follow the enum: State::Faulted is
    // 2 and picks the third name. A new enumerator needs its name at the same position, or the
    // lookup is shifted or runs past the array.
    const char* names[] = {"Pending", "Completed", "Faulted", "Terminated", "CutOff"};
    return names[static_cast<int>(state)];
}
std::string Name(Operation operation) {
    const char* names[] = {"SetResult", "SetException", "Terminate", "Cascade"};
    return names[static_cast<int>(operation)];
}

// A promise of either form, brought into a state, with counters for everything an operation may do to it.
template <class R>
struct Subject {
    const std::exception_ptr first = std::make_exception_ptr(std::runtime_error("first"));
    const std::exception_ptr second = std::make_exception_ptr(std::runtime_error("second"));

    Promise<R> promise;
    Promise<> listener; // stands for the awaiter of a wait of the routine behind `promise`
    int dispatches = 0, resumes = 0, terminates = 0, listenerTerminates = 0;

    // The order matters. The listener, the counters and the continuation are attached while the
    // promise is still pending, and only then is the state entered. The handlers capture `this`,
    // so a subject has to stay where it was built.
    explicit Subject(State state) {
        promise.AddTerminateListener(listener.GetAwaiter());
        // Only the void form counts dispatches, which is why Expect checks that column for this
        // form alone.
        if constexpr (std::is_void_v<R>) promise.finish().Subscribe([this](Promise<>) { ++dispatches; });
        promise.terminate().Subscribe([this] { ++terminates; });
        listener.terminate().Subscribe([this] { ++listenerTerminates; });
        promise.GetAwaiter()->OnCompleted([this] { ++resumes; });
        Bring(state);
        // Setup raises events of its own, for example the resume when Complete(1) runs the
        // continuation. Zeroing here leaves only the effects of the operation under test.
        dispatches = resumes = terminates = listenerTerminates = 0;
    }

    void Bring(State state) {
        switch (state) {
        case State::Pending: break;
        case State::Completed: Complete(1); break;
        case State::Faulted: promise.SetException(first); break;
        case State::Terminated: promise.Terminate(); break;
        case State::CutOff: promise.GetAwaiter()->OnTerminatePromise(); break;
        }
    }

    void Complete(int value) {
        // The branch has to be chosen at compile time, because the void form takes no value and
        // the other call would not compile for it.
        if constexpr (std::is_void_v<R>)
            promise.SetResult();
        else
            promise.SetResult(value);
    }

    void Apply(Operation operation) {
        switch (operation) {
        case Operation::SetResult: Complete(2); break;
        case Operation::SetException: promise.SetException(second); break;
        case Operation::Terminate: promise.Terminate(); break;
        case Operation::Cascade: promise.GetAwaiter()->OnTerminatePromise(); break;
        }
    }

    // Reads the error by asking for the result and catching what is rethrown; the value of an int
    // promise is dropped. An exception that is not a runtime_error escapes and fails the test.
    Error RecordedError() {
        try {
            promise.GetAwaiter()->GetResult();
        } catch (const std::runtime_error& error) {
            return std::string(error.what()) == "first" ? Error::First : Error::Second;
        }
        return Error::None;
    }

    void Expect(const Transition& row) {
        auto awaiter = promise.GetAwaiter();
        EXPECT_EQ(awaiter->IsCompleted(), row.completed);
        EXPECT_EQ(awaiter->IsTerminated(), row.terminated);
        EXPECT_EQ(RecordedError(), row.error);
        EXPECT_EQ(resumes, row.resumed ? 1 : 0);
        EXPECT_EQ(terminates, row.terminates ? 1 : 0);
        // The listener shares the `terminates` column, since a termination of the promise must
        // reach it once, and not at all in the rows where the promise raises none.
        EXPECT_EQ(listenerTerminates, row.terminates ? 1 : 0);
        if constexpr (std::is_void_v<R>) {
            EXPECT_EQ(dispatches, row.dispatched ? 1 : 0);
        } else if (row.result) {
            // Rows with an error carry no result, so this read does not throw. It is the second
            // GetResult on the same promise after RecordedError, so reading must not use the value
            // up.
            EXPECT_EQ(awaiter->GetResult(), *row.result);
        }
    }
};

class PromiseTransition : public testing::TestWithParam<Transition> {};

TEST_P(PromiseTransition, PlainForm) {
    Subject<void> subject(GetParam().state);
    subject.Apply(GetParam().operation);
    subject.Expect(GetParam());
}

TEST_P(PromiseTransition, ResultForm) {
    Subject<int> subject(GetParam().state);
    subject.Apply(GetParam().operation);
    subject.Expect(GetParam());
}

// The suffix joins operation and state, as in Terminate_OnCutOff. Test names have to be unique, so
// a pair may appear only once in the table.
INSTANTIATE_TEST_SUITE_P(OperationByState, PromiseTransition, testing::ValuesIn(kTransitions),
                         [](const testing::TestParamInfo<Transition>& info) {
                             return Name(info.param.operation) + "_On" + Name(info.param.state);
                         });

} // namespace
