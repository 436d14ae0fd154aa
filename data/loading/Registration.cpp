/*
 * Gathers the type registration of the start-up scenes behind one call. It first runs the
 * registration function of each library those scenes draw on, then enters its own five components
 * in the component registry and one configuration type in the resource registry. No state is kept
 * here, so a repeated call goes through every registration again and leaves it to the callees to
 * accept that.
 */
#include "data/loading/Registration.h"

#include "data/loading/AtlasLoader.h"
#include "data/loading/IntroView.h"
#include "data/loading/LoadingWindow.h"
#include "data/loading/LoadingWindowVisibleAnimator.h"
#include "data/loading/PreLoadingWindow.h"

#include "core/app/Registration.h"
#include "data/global/StartSceneConfig.h"
#include "data/root/Registration.h"
#include "data/startup/Registration.h"
#include "data/tables/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"
#include "platform/ui/Registration.h"
#include "platform/video/Registration.h"
#include "services/bundles/Registration.h"

namespace Data::Loading {

void RegisterTypes() {
    Halvo::Core::App::RegisterTypes();
    Root::RegisterTypes();
    Startup::RegisterTypes();
    Metagame::MetagameTablesData::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::UI::RegisterTypes();
    Engine::Video::RegisterTypes();
    Halvo::ContentPackages::RegisterTypes();
    using Engine::ComponentRegistry;
    // The registered name is a literal separate from the class, so renaming a class in code leaves
    // the name that scene and template files use unchanged.
    ComponentRegistry::Register<IntroView>("IntroView");
    ComponentRegistry::Register<PreLoadingWindow>("PreLoadingWindow");
    ComponentRegistry::Register<LoadingWindow>("LoadingWindow");
    ComponentRegistry::Register<AtlasLoader>("AtlasLoader");
    ComponentRegistry::Register<LoadingWindowVisibleAnimator>("LoadingWindowVisibleAnimator");
    Engine::Resources::RegisterType<StartSceneConfig>("StartSceneConfig");
}

} // namespace Data::Loading
