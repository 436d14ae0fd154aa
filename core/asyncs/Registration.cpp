/*
 * Fills the engine's component registry with the asynchronous component types, each under a fixed
 * text name. Scene and template files refer to a type by that name, so changing a string here
 * breaks files that already use it, while renaming the C++ class alone does not.
 */
#include "core/asyncs/Registration.h"

#include "core/asyncs/PirrelPlanner.h"
#include "core/asyncs/PirrelSynchronizationContext.h"
#include "core/asyncs/Planner.h"
#include "core/asyncs/PromiseCompleteTrigger.h"
#include "core/asyncs/PromiseRunnerComponent.h"
#include "core/asyncs/PromiseRunnerComponentProxy.h"
#include "core/asyncs/PromiseSynchronizationContextComponent.h"
#include "core/asyncs/TimelineService.h"
#include "platform/engine/ComponentRegistration.h"

namespace Halvo::Core::Asyncs {

void RegisterTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<PlannerComponent>("PlannerComponent");
    // Both editions call their class PlannerComponent, so this one takes a prefix to keep the two
    // names distinct.
    ComponentRegistry::Register<Pirrel::Asyncs::PlannerComponent>("Pirrel.PlannerComponent");
    ComponentRegistry::Register<SynchronizationContextComponent>("SynchronizationContextComponent");
    ComponentRegistry::Register<PromiseSynchronizationContextComponent>("PromiseSynchronizationContextComponent");
    ComponentRegistry::Register<PromiseRunnerComponent>("PromiseRunnerComponent");
    ComponentRegistry::Register<PromiseRunnerComponentProxy>("PromiseRunnerComponentProxy");
    ComponentRegistry::Register<PromiseCompleteTrigger>("PromiseCompleteTrigger");
    ComponentRegistry::Register<TimelineService>("TimelineService");
}

} // namespace Halvo::Core::Asyncs
