#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

namespace Data {

// How the intro was watched in this run, shared by the intro and the global data root. Nothing of it is saved.
class IntroStatisticsModel : public Engine::DataAsset {
public:
    // Seconds watched.
    float Duration = 0.0f;
    // Watched to the end.
    bool FullView = false;
    // Shown in this run.
    bool ShowView = false;
    // The run's first completed scene load has been reported.
    bool FirstLoad = false;

    void Clear() {
        Duration = 0.0f;
        FullView = false;
        ShowView = false;
        FirstLoad = false;
    }

    HALVO_FIELDS(IntroStatisticsModel, HALVO_FIELD(Duration, "Duration"), HALVO_FIELD(FullView, "FullView"),
                 HALVO_FIELD(ShowView, "ShowView"), HALVO_FIELD(FirstLoad, "FirstLoad"))
};

} // namespace Data
