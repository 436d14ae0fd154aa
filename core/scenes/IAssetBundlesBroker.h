#pragma once

#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"

#include <functional>
#include <string>

namespace Utils {

// What the content-package scene manager needs of the bundle broker of the download service, which lies above
// the core library and implements this. Paths are the callers' scene paths, passed on unchanged.
class IAssetBundlesBroker {
public:
    virtual ~IAssetBundlesBroker() = default;

    // Whether the package that holds the scene is present.
    virtual bool IsSceneAvailable(const std::string& scenePath) = 0;
    // Marks the scene as in use and loads its package and every package it depends on.
    virtual Engine::Task<> LoadBundles(std::string scenePath) = 0;
    // Loads the scene additively, reporting progress once per frame; the result is the loaded scene.
    virtual Engine::Task<Engine::Scene> LoadAsync(std::string scenePath, std::function<void(float)> progress) = 0;
    // Unmarks the scene and unloads it.
    virtual Engine::Task<> UnLoad(std::string scenePath) = 0;
    // Unloads every loaded package that no scene in use needs.
    virtual void Collect() = 0;
};

} // namespace Utils
