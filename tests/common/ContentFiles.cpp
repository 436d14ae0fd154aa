/*
 * Puts content files on disk while a test runs and turns a snippet of component JSON into a live
 * scene object through the engine's own loading.
 */
#include "tests/common/ContentFiles.h"

#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

#include <fstream>

namespace Halvo::Testing {

std::filesystem::path WriteContent(const std::string& path, const std::string& text) {
    const auto file = Engine::Application::contentPath() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // caller loads it.
    std::ofstream(file) << text;
    return file;
}

Engine::SceneObject* PlaceTemplate(const std::string& path, const std::string& components) {
    const std::string name = std::filesystem::path(path).filename().string();
    // Name and components are pasted in unescaped, so both must already be valid inside JSON.
    WriteContent(path + ".prefab.json",
                 R"({"objects": [{"name": ")" + name + R"(", "components": [)" + components + "]}]}");
    auto* found = Engine::Resources::Load<Engine::Template>(path);
    return found ? Engine::Object::Instantiate(found) : nullptr;
}

} // namespace Halvo::Testing
