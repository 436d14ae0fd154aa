#pragma once

#include "data/startup/DownloadController.h"
#include "data/startup/DownloadUIStatus.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"

namespace Data {

// A thin entry that runs one download through the controller.
class DownloadUI : public Engine::Component {
public:
    // Ok once the download completed; Cancel when it ended without the content (the app must be updated).
    Engine::Task<DownloadUIStatus> Download();

    void SetDownloadController(DownloadController* controller) { _downloadController = controller; }

    HALVO_FIELDS(DownloadUI, HALVO_FIELD(_downloadController, "_downloadController"))

private:
    Engine::ObjectRef<DownloadController> _downloadController;
};

} // namespace Data
