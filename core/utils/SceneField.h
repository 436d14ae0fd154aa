#pragma once

#include <string>

namespace Halvo::Core {

// A designer-set reference to a scene by its path.
class SceneField {
public:
    SceneField() = default;
    explicit SceneField(std::string scenePath)
        : _scenePath(std::move(scenePath)) {}

    const std::string& ScenePath() const { return _scenePath; }
    void SetScenePath(std::string scenePath) { _scenePath = std::move(scenePath); }
    // No scene set.
    bool isNull() const { return _scenePath.empty(); }

    operator const std::string&() const { return _scenePath; }

private:
    std::string _scenePath;
};

} // namespace Halvo::Core
