/*
 * Ties the battle presentation's C++ types to the names that stored scenes and assets use for
 * them. RegisterTypes is the single entry point: it first runs the registrations of the libraries
 * this one builds on, then its own groups. The sound and story dialog groups are defined here, and
 * the remaining ones are declared in RegistrationGroups.h and defined in their own units.
 */
#include "game/presentation/Registration.h"

#include "core/adapters/Registration.h"
#include "game/player/Registration.h"
#include "game/presentation/AudioSourceWrapper.h"
#include "game/presentation/ButtonAudio.h"
#include "game/presentation/DialogHero.h"
#include "game/presentation/EnvironmentSoundManager.h"
#include "game/presentation/EnvironmentSoundModel.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/RegistrationGroups.h"
#include "game/presentation/SideDialogHero.h"
#include "game/presentation/SoundManagerComponent.h"
#include "game/presentation/StoryDialog.h"
#include "game/presentation/StoryDialogHeroConfig.h"
#include "game/presentation/StoryDialogHeroPrefabConfig.h"
#include "game/presentation/StorylineValues.h"
#include "game/presentation/ToggleAudio.h"
#include "game/presentation/effects/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Registration.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Registration.h"
#include "services/bundles/Registration.h"
#include "ui/effects/Registration.h"
#include "ui/elements/Registration.h"
#include "ui/metagame/Registration.h"
#include "ui/utils/Registration.h"

namespace Game::Presentation {

namespace {
// Sound and music.
void RegisterSoundTypes() {
    // Registered with Resources because it is an asset type; the components below go to
    // ComponentRegistry.
    Engine::Resources::RegisterType<Sound::EnvironmentSoundModel>("EnvironmentSoundModel");
    // The name differs from the class, SoundManagerComponent. Stored data refers to the string, so
    // renaming the class must not change it.
    Engine::ComponentRegistry::Register<Sound::SoundManagerComponent>("SoundManager");
    Engine::ComponentRegistry::Register<Sound::MusicManager>("MusicManager");
    Engine::ComponentRegistry::Register<Sound::EnvironmentSoundManager>("EnvironmentSoundManager");
    Engine::ComponentRegistry::Register<Sound::AudioSourceWrapper>("AudioSourceWrapper");
    Engine::ComponentRegistry::Register<Sound::ButtonAudio>("ButtonAudio");
    Engine::ComponentRegistry::Register<Sound::ToggleAudio>("ToggleAudio");
}

// Story dialogs: the window, its heroes' figures and the tables authored for them.
void RegisterStoryDialogTypes() {
    using namespace UI::StoryDialog;
    Engine::ComponentRegistry::Register<StoryDialog>("StoryDialog");
    Engine::ComponentRegistry::Register<DialogHero>("DialogHero");
    Engine::ComponentRegistry::Register<SideDialogHero>("SideDialogHero");
    // The tables are assets, so they go to Resources and not to the component registry.
    Engine::Resources::RegisterType<StoryDialogHeroConfig>("StoryDialogHeroConfig");
    Engine::Resources::RegisterType<StoryDialogHeroPrefabConfig>("StoryDialogHeroPrefabConfig");
    // Spelled out in full because it lives outside the namespace opened above.
    Engine::Resources::RegisterType<Assets::Sources::UI::StoryDialog::StorylineValues>("StorylineValues");
    // Makes the method reachable by name from an event set up in a scene, with no C++ caller
    // needed.
    Engine::UI::PersistentMethods::Register("FinishDialog", &StoryDialog::FinishDialog);
}
} // namespace

// There is no guard against a second call here, so each registration below has to tolerate being
// repeated. A new group needs a call in this list, otherwise its types stay unknown by name.
void RegisterTypes() {
    Game::Player::RegisterTypes();
    Halvo::Core::Adapters::RegisterTypes();
    Halvo::ContentPackages::RegisterTypes();
    Engine::Tween::RegisterTypes();
    UI::Metagame::RegisterTypes();
    UI::Effects::RegisterTypes();
    UI::Elements::RegisterTypes();
    UI::Utils::RegisterTypes();
    Engine::UI::RegisterTypes();
    Game::Presentation::Effects::RegisterTypes();
    // From here on come this library's own groups, after the ones it depends on.
    RegisterSoundTypes();
    RegisterHudTypes();
    RegisterHudButtonTypes();
    RegisterDamageFlyTypes();
    RegisterInfoViewTypes();
    RegisterMapTypes();
    RegisterFailWindowTypes();
    RegisterTournamentTypes();
    // Defined in this unit, like the sound group, and so not declared in RegistrationGroups.h.
    RegisterStoryDialogTypes();
    RegisterWinWindowTypes();
}

} // namespace Game::Presentation
