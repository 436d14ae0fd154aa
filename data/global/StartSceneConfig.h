#pragma once

#include "core/utils/SceneField.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Data {

// Names the start scene (the loading scene that holds the global data root, loaded by any scene root that finds no
// root) and the map scene the loading window opens.
class StartSceneConfig : public Engine::DataAsset {
public:
    Halvo::Core::SceneField startScene() const { return Halvo::Core::SceneField(_startScene); }
    Halvo::Core::SceneField mapScene() const { return Halvo::Core::SceneField(_mapScreen); }

    HALVO_FIELDS(StartSceneConfig, HALVO_FIELD(_startScene, "_startScene"), HALVO_FIELD(_mapScreen, "_mapScreen"))

private:
    // Scene paths.
    std::string _startScene;
    std::string _mapScreen;
};

} // namespace Data
