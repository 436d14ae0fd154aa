#pragma once

#include "metagame/core/IBuildingsController.h"
#include "metagame/core/IGameEventsController.h"
#include "metagame/core/IHeroesController.h"
#include "metagame/core/ILotteryController.h"
#include "metagame/core/IQuestController.h"
#include "metagame/core/IRaidController.h"
#include "metagame/root/ControllerSlot.h"
#include "metagame/root/StorylineController.h"

#include "core/utils/IDisposable.h"

#include <array>
#include <functional>

namespace Metagame {

// The controllers of the map root, one slot each. A controller that is not built yet has no factory here; building
// it means giving its slot a factory.
struct MapControllerSlots {
    using Plain = ControllerSlot<Halvo::Core::IDisposable>;

    // Created by the start, in this order (the start steps come first, apart).
    Plain laboratory;
    ControllerSlot<IBuildingsController> buildings;
    Plain research;
    Plain playerHelpers;

    // Created by the frames, in this order.
    ControllerSlot<StorylineController> storyline;
    ControllerSlot<IRaidController> raids;
    Plain tournament;
    ControllerSlot<IHeroesController> heroes;
    Plain store;
    Plain iapStore;
    Plain chests;
    Plain subscriptions;
    ControllerSlot<IQuestController> quests;
    ControllerSlot<IGameEventsController> events;
    ControllerSlot<ILotteryController> lottery;

    std::array<IControllerSlot*, 4> StartOrder() { return {&laboratory, &buildings, &research, &playerHelpers}; }
    std::array<IControllerSlot*, 11> FrameOrder() {
        return {&storyline, &raids,         &tournament, &heroes, &store,  &iapStore,
                &chests,    &subscriptions, &quests,     &events, &lottery};
    }

    // Disposes in the scene end's order, the start steps between the events and the storyline. The tournament
    // controller is left: its counters stay hooked for the run.
    void DisposeAll(const std::function<void()>& disposeStartSteps) {
        for (IControllerSlot* slot :
             std::array<IControllerSlot*, 6>{&quests, &buildings, &lottery, &subscriptions, &iapStore, &events})
            slot->Dispose();
        if (disposeStartSteps)
            disposeStartSteps();
        for (IControllerSlot* slot : std::array<IControllerSlot*, 8>{&storyline, &raids, &chests, &laboratory,
                                                                     &research, &playerHelpers, &heroes, &store})
            slot->Dispose();
    }
};

} // namespace Metagame
