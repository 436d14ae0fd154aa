#pragma once

#include "core/asyncs/BasicAsyncChain.h"
#include "core/asyncs/PlannerSynchronizationContext.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/ResetHooks.h"
#include "platform/runtime/TypeName.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Halvo::Core::Asyncs::Internal {

template <class Edition> class BasicPlanner;

// Drives one edition's planner registry once per frame, in the per-frame pass. Lives on a persistent object.
template <class Edition> class BasicPlannerComponent final : public Engine::Component {
public:
    static constexpr const char* PlannerName = "AsyncPlanner";

    // Creates the object and the component when no live one exists (a destroyed one counts as absent);
    // otherwise the existing one stays attached to its registry. Returns the live component.
    static BasicPlannerComponent& Initialize(PlannerSynchronizationContext& context) {
        auto& instance = Instance();
        if (!instance) {
            auto* object = Engine::SceneObject::Create(PlannerName);
            Engine::Object::DontDestroyOnLoad(object);
            // Linked before it wakes, so that it does not take the edition's registry as a placed one does.
            object->SetActive(false);
            auto* component = object->AddComponent<BasicPlannerComponent>();
            if (!component)
                throw std::logic_error("Planner: the planner component was destroyed while being created");
            component->_context = &context;
            instance = component;
            object->SetActive(true);
        }
        return *instance;
    }

protected:
    // One placed in a scene becomes the planner's component, kept across scene loads, unless a live one exists:
    // then it stays idle, so the chains never advance twice in a frame.
    void Awake() override {
        auto& instance = Instance();
        if (_context || instance)
            return;
        _context = &BasicPlanner<Edition>::Context();
        instance = this;
        Engine::Object::DontDestroyOnLoad(this);
    }
    void Update() override {
        if (_context)
            _context->Update();
    }

private:
    static Engine::ObjectRef<BasicPlannerComponent>& Instance() {
        static Engine::ObjectRef<BasicPlannerComponent> instance;
        return instance;
    }

    PlannerSynchronizationContext* _context = nullptr;
};

// The static planner of one edition: hands out chains, pauses and terminates them by layer. Main thread only.
template <class Edition> class BasicPlanner {
public:
    using Chain_t = BasicAsyncChain<Edition>;

    // A new chain in layer Game, run from the planner's next pass over it.
    static std::shared_ptr<Chain_t> Chain() {
        auto& context = Context();
        BasicPlannerComponent<Edition>::Initialize(context);
        auto chain = std::make_shared<BasicAsyncChainInternal<Edition>>(context);
        context.Register(chain);
        return chain;
    }
    static std::shared_ptr<Chain_t> Timeout(float time) {
        auto chain = Chain();
        chain->AddTimeout(time);
        return chain;
    }
    static std::shared_ptr<Chain_t> Empty() {
        auto chain = Chain();
        chain->AddEmpty();
        return chain;
    }

    // Raised when the first cut-scene chain starts and when the last one finishes.
    static Runtime::Event<>& OnStartCutScene() { return CutScene().OnStart; }
    static Runtime::Event<>& OnFinishCutScene() { return CutScene().OnFinish; }

    static bool IsCutScenePause() { return CutScene().paused; }
    // Cut-scene chains stand still (their timers included) until resumed; tweens and sounds they started go on.
    static void PauseCutScene() { CutScene().paused = true; }
    static void ResumeCutScene() { CutScene().paused = false; }

    static void TerminateCutScene() { Context().TerminateChains(AsyncLayer::CutScene); }
    // Cut-scene and game chains; loading chains go on.
    static void TerminateAll() {
        constexpr auto mask =
            static_cast<std::int32_t>(AsyncLayer::CutScene) | static_cast<std::int32_t>(AsyncLayer::Game);
        Context().TerminateChains(static_cast<AsyncLayer>(mask));
    }

    // The planner's component, created when absent: where chain routines run.
    static Engine::Component& Host() { return BasicPlannerComponent<Edition>::Initialize(Context()); }

    // Forgets every chain without callbacks, and the layers' counts, pause and listeners. For tests.
    static void ResetForTests() { Context().ResetForTests(); }

private:
    friend class BasicPlannerComponent<Edition>;

    static PlannerSynchronizationContext& Context() {
        static PlannerSynchronizationContext context;
        static const Runtime::ResetHooks::Registration reset(
            "Halvo::Core::Asyncs::Planner<" + Runtime::TypeName<Edition>() + ">", [] { Context().ResetForTests(); });
        return context;
    }
    static ChainLayer& CutScene() { return Context().GetLayer(AsyncLayer::CutScene); }
};

} // namespace Halvo::Core::Asyncs::Internal
