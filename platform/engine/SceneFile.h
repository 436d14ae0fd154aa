#pragma once

#include "platform/engine/ContentStatus.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

// The file format of scenes and templates, one JSON document:
//   {"objects": [
//     {"name": "Hero", "id": 1, "tag": "Player", "layer": 8, "active": true,
//      "transform": {"localPosition": [1, 2], "localRotation": 90, "localScale": [1, 1, 1]},
//      "components": [
//        {"type": "Mover", "id": 2, "enabled": true,
//         "fields": {"speed": 3.5, "target": {"ref": 3}, "config": {"asset": "Halvo.Ads/HalvoAdsConfig"}}}],
//      "children": [{"name": "Weapon", "id": 3}]}]}
// Only "name" is required. Positions and scales take two or three numbers (z 0 for a position, 1 for a scale);
// the rotation is about z, in degrees. Ids are positive integers, unique in the file, for {"ref": id}
// references (see ObjectRefJson.h). "type" is a name given to ComponentRegistry::Register; "fields" is read
// over the new component's HALVO_FIELDS as Runtime::ReadValue reads records. Unknown keys are ignored.
// Roots and children keep their order. A template holds exactly one root object.
//
// Building happens in steps: the whole tree is created asleep; then the fields are read and references
// resolved; then the roots get their active flags, so that live objects wake (Awake, OnEnable) with the file
// complete. A failure at any step leaves no object behind.
class SceneFile {
public:
    static constexpr std::string_view Suffix = ".scene.json";

    // The layout of a document, without building it: structure, unique ids, registered component types.
    // `file` names the file in the message; singleRoot asks for a template's one root object.
    static Runtime::Status<ContentStatus> Check(const Runtime::Json& document, std::string_view file,
                                                bool singleRoot = false);
    // Reads and builds a file, as roots of the scene being loaded (else the active scene) or under `parent`.
    // A missing file is NotFound. Nothing is logged: the caller logs the message once.
    static Runtime::Status<ContentStatus> Load(const std::filesystem::path& file, SceneObject* parent = nullptr);

    // "<contentPath>/<scenePath>.scene.json".
    static std::filesystem::path PathOf(std::string_view scenePath);
    // Makes SceneManager load scene paths without a registered builder from PathOf(path). A missing file is "no
    // such scene"; a bad file fails the load with its message logged, leaving nothing of the scene.
    static void InstallSceneLoader();
    // The loader InstallSceneLoader installs: builds "<contentPath>/<path>.scene.json"; false when there is no such
    // file; the file's failure when it is bad (the scene manager logs it). Other loaders chain to it.
    static Runtime::Result<bool, ContentStatus> LoadFromContent(const std::string& scenePath);
};

} // namespace Engine
