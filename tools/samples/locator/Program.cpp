// The service locator in use: an installer binds a scene component, a client locates it when it is created, and
// the client's start step and the component's job each log "Do some job". Exits non-zero unless both lines came.

#include "core/patterns/IServiceBinder.h"
#include "core/patterns/Services.h"
#include "core/patterns/ServicesInstaller.h"
#include "platform/engine/Component.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Halvo::Game::Patterns::IServiceBinder;
using Halvo::Game::Patterns::Services;
using Halvo::Game::Patterns::ServicesInstaller;

// The service being located. Its line has the same text as the client's own, so two equal lines
// prove that both steps ran.
class SomeReference final : public Engine::Component {
public:
    void DoSomeJob() { Runtime::Log::Info("Do some job"); }
};

class ExampleInstaller final : public ServicesInstaller {
public:
    explicit ExampleInstaller(SomeReference* someReference)
        : _someReference(someReference) {}

protected:
    // Binds under the type SomeReference, which is the type SomeClient asks the locator for.
    void Install(IServiceBinder& container) override { container.Bind<SomeReference>(_someReference.Get()); }

private:
    Engine::ObjectRef<SomeReference> _someReference;
};

class SomeClient final : public Engine::Component {
protected:
    // Locates in Awake, so the binding must be in place before this component is added; Start can
    // then use the reference.
    void Awake() override { _someReference = Services::locator()->Locate<SomeReference>(); }
    void Start() override {
        Runtime::Log::Info("Do some job");
        _someReference->DoSomeJob();
    }

private:
    Engine::ObjectRef<SomeReference> _someReference;
};

} // namespace

int main() {
    Engine::MainThreadContext::Main().BindToCurrentThread();
    std::vector<std::string> lines;
    // The sink writes to the local vector by reference, so it has to be replaced before main
    // returns. It does not forward to the previous sink.
    Runtime::Log::Sink previous = Runtime::Log::SetSink([&lines](const Runtime::LogEntry& entry) {
        std::printf("%s\n", entry.message.c_str());
        lines.push_back(entry.message);
    });

    // The order of creation matters: the installer needs the component, Services needs the
    // installer, and the client needs the finished binding.
    auto* someReference = Engine::SceneObject::Create("SomeReference")->AddComponent<SomeReference>();
    auto* installer = Engine::SceneObject::Create("ExampleInstaller")->AddComponent<ExampleInstaller>(someReference);
    Engine::SceneObject::Create("Services")->AddComponent<Services>(std::vector<ServicesInstaller*>{installer});
    Engine::SceneObject::Create("SomeClient")->AddComponent<SomeClient>();
    Engine::PlayerLoop::Tick(0.02); // the client's start step

    Runtime::Log::SetSink(std::move(previous));
    // The comparison is exact, so a further message logged while the sink was set also gives exit
    // code 1.
    return lines == std::vector<std::string>{"Do some job", "Do some job"} ? 0 : 1;
}
