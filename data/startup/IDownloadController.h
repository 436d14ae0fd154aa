#pragma once

#include "core/asyncs/Promise.h"
#include "platform/engine/Component.h"

#include <string>

namespace Data {

// Makes a level scene ready to run. DownloadController implements it; the map tests use a double.
class IDownloadController {
public:
    virtual ~IDownloadController() = default;
    // True at once when the scene is in the loaded content; otherwise asks the player to download and answers true
    // only when the download dialog ends with Ok.
    virtual Halvo::Core::Asyncs::Promise<bool> PrepareRunScene(const std::string& scenePath) = 0;
};

// A component that hands out the map's download controller; the map's UI::Metagame::MetaGameUIController does.
class IDownloadControllerProvider {
public:
    virtual ~IDownloadControllerProvider() = default;
    virtual IDownloadController* GetDownloadController() = 0;
};

// The controller of the nearest component among `component`'s parents that provides one; none otherwise.
IDownloadController* FindDownloadController(const Engine::Component& component);

} // namespace Data
