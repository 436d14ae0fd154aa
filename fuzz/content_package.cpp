// A content package as downloaded: the zip file, its index and every asset and scene it lists.
#include "fuzz/FuzzSupport.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/MainThreadContext.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/ResetHooks.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace PackageFuzz {

// One text and one number field give the data assets of a package a concrete type to be read into.
struct Config : Engine::DataAsset {
    std::string key;
    int timeout = 5;
    HALVO_FIELDS(Config, HALVO_FIELD(key, "key"), HALVO_FIELD(timeout, "timeout"))
};

} // namespace PackageFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SilenceLog();
    static Engine::TestDataRoot root;
    // The function runs once per input, but the static initialiser registers the type only on the
    // first call.
    static const bool registered = [] {
        Engine::Resources::RegisterType<PackageFuzz::Config>("Config");
        return true;
    }();
    (void)registered;
    Engine::MainThreadContext::Main().BindToCurrentThread();
    Engine::PackagedContent::InstallSceneLoader();

    const std::string_view index = FuzzSupport::Text(data, size);
    Engine::PackageIndex parsed;
    std::string error;
    // The same bytes are tried first as index text and then as a bundle file. An index that is
    // refused is a normal outcome; one that is accepted must still read after being written.
    if (Engine::PackageIndex::Read(index, parsed, error)) {
        Engine::PackageIndex again;
        if (!Engine::PackageIndex::Read(parsed.Write(), again, error))
            FuzzSupport::Fail("a written index does not read back");
    }

    const auto file = root.path() / "fuzz.bundle";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the bundle is opened. Truncating matters because the file name is reused: a shorter input
    // would otherwise keep the tail of a longer one.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    auto loaded = Engine::AssetBundle::TryLoadFromFile(file);
    if (loaded.Ok()) {
        Engine::AssetBundle* bundle = loaded.value();
        const Engine::AssetType* types[] = {&Engine::AssetTypeOf<Engine::TextAsset>(),
                                            &Engine::AssetTypeOf<Engine::Template>(),
                                            &Engine::AssetTypeOf<PackageFuzz::Config>()};
        // Each name is requested as all three types, so requests for the wrong type are exercised
        // too. Results are dropped because a refusal is acceptable.
        for (const std::string& name : bundle->GetAllAssetNames())
            for (const Engine::AssetType* type : types)
                (void)bundle->TryLoadAsset(name, *type, error);
        for (const std::string& scene : bundle->GetAllScenePaths())
            Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Additive);
        // One frame runs between the scene loads and the unload, while the bundle is still loaded.
        Engine::PlayerLoop::Tick(0.02);
        bundle->Unload(true);
    }
    // Reached whether or not the bundle loaded, so the hooks run before the next input.
    Runtime::ResetHooks::RunAll();
    return 0;
}
