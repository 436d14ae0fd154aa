#pragma once

#include <filesystem>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Halvo::Testing {

// Writes `text` as the content file at `path`, relative to Application::contentPath() (folders made as needed), and
// returns the file's path. Use it under an Engine::TestDataRoot.
std::filesystem::path WriteContent(const std::string& path, const std::string& text);

// Writes a template of one object, named after the path's last part and holding `components` (the scene file's
// component objects, separated by commas), as "<path>.prefab.json", and instantiates it; null (logged) when the
// template doesn't load.
Engine::SceneObject* PlaceTemplate(const std::string& path, const std::string& components);

} // namespace Halvo::Testing
