#pragma once

#include <string>

namespace Engine {

class AssetBundle;

// Makes the content of loaded packages reachable the way content-folder files are. At start-up the app calls
//   PackagedContent::InstallSceneLoader();   // instead of SceneFile::InstallSceneLoader()
//   PackagedContent::InstallAssetResolver();
// (a PlayerLoop reset forgets the scene loader and Resources::ResetForTests the resolver: tests install them again).
class PackagedContent {
public:
    // Scene paths without a registered builder: the scene of a loaded package first (packages in load order), then
    // the scene file "<contentPath>/<path>.scene.json" as SceneFile's loader has it. Replaces any loader installed
    // before; SceneFile::InstallSceneLoader() afterwards would drop the packaged scenes.
    static void InstallSceneLoader();
    // Asset references ({"package": "p", "asset": "name"}) resolve against the loaded package of that name. The
    // default package (no "package", "" or "default") is the loaded package "default" when it lists the name, else
    // the content folder (Resources::TryLoad), as without packages.
    static void InstallAssetResolver();

private:
    // The loaded package holding a scene path ("Levels/Level1" or "Assets/Levels/Level1.scene.json"), else nullptr.
    static AssetBundle* FindScenePackage(const std::string& scenePath);
};

} // namespace Engine
