// Scene, template and data-asset files from their text: the layout check, then building what passes it.
#include "fuzz/FuzzSupport.h"

#include "platform/engine/Application.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/ResetHooks.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace SceneFuzz {

// A data asset with a reference to a template, as configuration assets have.
struct Config : Engine::DataAsset {
    std::string key;
    int timeout = 5;
    std::vector<float> weights;
    Engine::ObjectRef<Engine::Template> activation;
    HALVO_FIELDS(Config, HALVO_FIELD(key, "key"), HALVO_FIELD(timeout, "timeout"), HALVO_FIELD(weights, "weights"),
                 HALVO_FIELD(activation, "activation"))
};

// A component with plain fields and references of each kind.
class Mover : public Engine::Component {
public:
    float speed = 1.0f;
    std::string label;
    Engine::ObjectRef<Engine::SceneObject> target;
    // A reference to the component's own type, so the text can make two movers point at each other
    // or one at itself.
    Engine::ObjectRef<Mover> buddy;
    std::vector<Engine::ObjectRef<Engine::Transform>> waypoints;
    Engine::ObjectRef<Config> config;
    HALVO_FIELDS(Mover, HALVO_FIELD(speed, "speed"), HALVO_FIELD(label, "label"), HALVO_FIELD(target, "target"),
                 HALVO_FIELD(buddy, "buddy"), HALVO_FIELD(waypoints, "waypoints"), HALVO_FIELD(config, "config"))
};

class Marker : public Engine::Component {};

} // namespace SceneFuzz

// Takes the same bytes as a scene document, a data asset, a template and a scene file in turn. A
// refusal by one reader does not stop the others, so a single input can reach each of them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    static Engine::TestDataRoot root;
    // Registration runs with the first input and is not repeated; the returned true is there to
    // give the static an initialiser.
    static const bool registered = [] {
        Engine::ComponentRegistry::Register<SceneFuzz::Mover>("Mover");
        Engine::ComponentRegistry::Register<SceneFuzz::Marker>("Marker");
        Engine::Resources::RegisterType<SceneFuzz::Config>("Config");
        return true;
    }();
    (void)registered;
    Engine::MainThreadContext::Main().BindToCurrentThread();
    const std::string_view input = FuzzSupport::Text(data, size);

    Runtime::Json document;
    // Text that is not JSON skips just the two layout checks. The readers below still get the raw
    // text and have to refuse it themselves.
    if (Runtime::ParseJson(input, document).Ok()) {
        (void)Engine::SceneFile::Check(document, "fuzz.scene.json");
        (void)Engine::SceneFile::Check(document, "fuzz.prefab.json", true);
    }

    // Receives the reader's message and is not looked at, since a refused asset is a normal
    // outcome here.
    std::string error;
    (void)Engine::Detail::ReadDataAsset<SceneFuzz::Config>(Runtime::Bytes(input.begin(), input.end()), "fuzz", error);

    auto read = Engine::Template::Read(input, "fuzz.prefab.json");
    if (read.Ok()) {
        // Owns the template to the end of the block, so the clone is destroyed before the template
        // it was made from.
        const std::unique_ptr<Engine::Template> prefab = std::move(read).value();
        if (Engine::SceneObject* clone = Engine::Object::Instantiate(prefab.get()))
            Engine::Object::DestroyImmediate(clone);
    }

    // The test root names the content folder without making it.
    std::filesystem::create_directories(Engine::Application::contentPath());
    // One file name serves each input. Truncation matters: 10 bytes written over an earlier 500
    // must leave a file of 10, not the old tail.
    const auto file = Engine::Application::contentPath() / "Fuzz.scene.json";
    // The stream is a temporary that closes at the end of this statement, so the text is flushed
    // to the file before Load opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(input.data(), static_cast<std::streamsize>(size));
    (void)Engine::SceneFile::Load(file);

    // A fresh world for the next input: scenes, objects and cached assets go.
    Runtime::ResetHooks::RunAll();
    return 0;
}
