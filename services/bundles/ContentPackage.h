#pragma once

#include "services/bundles/BundleType.h"

#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Halvo::ContentPackages {

// A scene by its asset path, "Assets/Levels/Level1.scene.json".
struct SceneReference {
    std::string path;

    bool operator==(const SceneReference&) const = default;
    HALVO_FIELDS(SceneReference, HALVO_FIELD(path, "path"))
};

// Selects the content's scenes whose asset path starts with `startWith`. Every content scene counts as included
// in the build (the content folder is the build's scene list).
class ScenesFiler {
public:
    bool enabled() const { return _enabled; }
    const std::string& startWith() const { return _startWith; }
    bool includedInBuild() const { return _includedInBuild; }
    // Skip scenes an earlier package already holds.
    bool ignorePreviousPackages() const { return _ignorePreviousPackages; }

    HALVO_FIELDS(ScenesFiler, HALVO_FIELD(_enabled, "_enabled"), HALVO_FIELD(_startWith, "_startWith"),
                 HALVO_FIELD(_includedInBuild, "_includedInBuild"),
                 HALVO_FIELD(_ignorePreviousPackages, "_ignorePreviousPackages"))

private:
    bool _enabled = false;
    std::string _startWith;
    bool _includedInBuild = true;
    bool _ignorePreviousPackages = true;
};

// A named bundle of assets not tied to scenes ("default", "story_dialogs"). It takes the content files under the
// folder of its name; "default" also takes every other file that no content package's scene uses, or that a
// scene left in the app uses.
class CustomAssetBundle {
public:
    const std::string& name() const { return _name; }
    BundleType bundleType() const { return _bundleType; }

    HALVO_FIELDS(CustomAssetBundle, HALVO_FIELD(_name, "_name"), HALVO_FIELD(_bundleType, "_bundleType"))

private:
    std::string _name;
    BundleType _bundleType = BundleType::None;
};

// A named set of scenes, listed and/or selected by a filter, with the assets they use.
class ContentPackage {
public:
    bool enabled() const { return _enabled; }
    const std::string& name() const { return _name; }
    BundleType bundleType() const { return _bundleType; }
    const ScenesFiler& filter() const { return _filter; }
    const std::vector<SceneReference>& scenes() const { return _scenes; }
    std::vector<std::string> GetScenesPathArray() const;

    HALVO_FIELDS(ContentPackage, HALVO_FIELD(_enabled, "_enabled"), HALVO_FIELD(_name, "_name"),
                 HALVO_FIELD(_bundleType, "_bundleType"), HALVO_FIELD(_filter, "_filter"),
                 HALVO_FIELD(_scenes, "_scenes"))

private:
    bool _enabled = true;
    std::string _name;
    BundleType _bundleType = BundleType::None;
    ScenesFiler _filter;
    std::vector<SceneReference> _scenes;
};

} // namespace Halvo::ContentPackages
