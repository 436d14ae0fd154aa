#pragma once

#include "core/asyncs/AsyncCommand.h"
#include "core/asyncs/AsyncStateAudioSource.h"
#include "core/asyncs/AsyncStateTask.h"
#include "core/asyncs/AsyncStateTimer.h"
#include "core/asyncs/AsyncStateTween.h"
#include "platform/engine/Task.h"
#include "platform/tween/Handle.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

// The command kinds. Each family is one class generic over the arguments it stores (none to three), which it
// passes, in order, to its callback or function when the step starts.
namespace Halvo::Core::Asyncs::Internal {

// What an action command does with an unset callback.
enum class UnsetCallback {
    Skip,   // the step completes
    Invoke, // the call throws, so the step fails
};

// Runs a callback; done at its first update.
template <class... TArgs> class AsyncCommandAction final : public AsyncCommand {
public:
    AsyncCommandAction(std::function<void(TArgs...)> command, TArgs... args, CommandAttributes attributes,
                       UnsetCallback unset)
        : AsyncCommand(attributes)
        , _command(std::move(command))
        , _args(std::move(args)...)
        , _unset(unset) {}

protected:
    std::shared_ptr<AsyncState> CallStart() override {
        if (_command || _unset == UnsetCallback::Invoke)
            std::apply(_command, _args);
        return std::make_shared<AsyncStateEmpty>();
    }

private:
    std::function<void(TArgs...)> _command;
    std::tuple<TArgs...> _args;
    UnsetCallback _unset;
};

// A function that makes the state to wait on; none makes an empty chain.
template <class... TArgs> class AsyncCommandFunc final : public AsyncCommand {
public:
    using Function = std::function<std::shared_ptr<AsyncState>(TArgs...)>;
    explicit AsyncCommandFunc(Function command, TArgs... args)
        : _command(std::move(command))
        , _args(std::move(args)...) {}

protected:
    std::shared_ptr<AsyncState> CallStart() override { return std::apply(_command, _args); }

private:
    Function _command;
    std::tuple<TArgs...> _args;
};

// A function that starts a platform task; done once the task has finished in any way.
template <class TResult, class... TArgs> class AsyncCommandTask final : public AsyncCommand {
public:
    using Function = std::function<Engine::Task<TResult>(TArgs...)>;
    explicit AsyncCommandTask(Function command, TArgs... args)
        : _args(std::move(args)...)
        , _command(std::move(command)) {}

protected:
    std::shared_ptr<AsyncState> CallStart() override {
        return std::make_shared<AsyncStateTask>(std::apply(_command, _args));
    }

private:
    std::tuple<TArgs...> _args;
    Function _command;
};

// A function that makes a tween, paused until the step starts and plays it.
template <class... TArgs> class AsyncCommandTween final : public AsyncCommand {
public:
    using Function = std::function<Engine::Tween::Handle(TArgs...)>;
    explicit AsyncCommandTween(Function command, TArgs... args)
        : _command(std::move(command))
        , _args(std::move(args)...) {}

protected:
    std::shared_ptr<AsyncState> CallStart() override {
        return std::make_shared<AsyncStateTween>(std::apply(_command, _args));
    }

private:
    Function _command;
    std::tuple<TArgs...> _args;
};

// Plays a sound once on a source; done once the source stops playing or is destroyed. The one-shot play is
// given as a function, since the clip and volume belong to the audio layer.
class AsyncCommandAudio final : public AsyncCommand {
public:
    using PlayOneShot = std::function<void(IAudioSource& source)>;
    AsyncCommandAudio(Engine::ObjectRef<IAudioSource> source, PlayOneShot playOneShot)
        : _source(std::move(source))
        , _playOneShot(std::move(playOneShot)) {}

protected:
    std::shared_ptr<AsyncState> CallStart() override {
        if (!_source)
            throw std::logic_error("PlayOneShotAsync: the audio source was destroyed; pass a live source");
        _playOneShot(*_source);
        return std::make_shared<AsyncStateAudioSource>(_source);
    }

private:
    Engine::ObjectRef<IAudioSource> _source;
    PlayOneShot _playOneShot;
};

} // namespace Halvo::Core::Asyncs::Internal
