#pragma once

namespace Halvo::Core::Asyncs {

// Registers the asynchronous runners that scene and template files may place: the planner components of both
// chain editions ("PlannerComponent", "Pirrel.PlannerComponent"), the synchronization-context drivers, the promise
// runners and the complete trigger, and the timeline service. A placed planner or context component serves as the
// one code would create. Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Core::Asyncs
