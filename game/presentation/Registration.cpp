#include "game/presentation/Registration.h"

#include "core/adapters/Registration.h"
#include "game/player/Registration.h"
#include "game/presentation/AttackCountPlayerProfile.h"
#include "game/presentation/AudioSourceWrapper.h"
#include "game/presentation/BossEnemyBattleInfoView.h"
#include "game/presentation/ButtonAudio.h"
#include "game/presentation/DamageFly.h"
#include "game/presentation/DamageFlyGame.h"
#include "game/presentation/DamageFlyManager.h"
#include "game/presentation/DialogHero.h"
#include "game/presentation/DoorInfoView.h"
#include "game/presentation/EnemyBattleInfoView.h"
#include "game/presentation/EnvironmentSoundManager.h"
#include "game/presentation/EnvironmentSoundModel.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/PlayerBattleInfoView.h"
#include "game/presentation/RechargeableInfoView.h"
#include "game/presentation/SideDialogHero.h"
#include "game/presentation/SoundManagerComponent.h"
#include "game/presentation/SpecialPlayerProfileView.h"
#include "game/presentation/StoryDialog.h"
#include "game/presentation/StoryDialogHeroConfig.h"
#include "game/presentation/StoryDialogHeroPrefabConfig.h"
#include "game/presentation/StorylineValues.h"
#include "game/presentation/ToggleAudio.h"
#include "game/presentation/VampirePlayerProfile.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/tween/Registration.h"
#include "platform/ui/PersistentCall.h"
#include "services/bundles/Registration.h"
#include "ui/effects/Registration.h"
#include "ui/metagame/Registration.h"
#include "ui/utils/Registration.h"

namespace Game::Presentation {

namespace {
// The battle HUD.
void RegisterHudTypes() {
    Engine::ComponentRegistry::Register<UI::GUIController>("GUIController");
}

// Damage numbers: the manager, its labels and their world movers.
void RegisterDamageFlyTypes() {
    Engine::ComponentRegistry::Register<UI::Effects::DamageFlyManager>("DamageFlyManager");
    Engine::ComponentRegistry::Register<UI::Effects::DamageFly>("DamageFly");
    Engine::ComponentRegistry::Register<Game::Effects::DamageFly::DamageFlyGame>("DamageFlyGame");
}

// The battle info views: the hero's panel, enemy and boss widgets, door labels, trap bars, the hero's profiles.
void RegisterInfoViewTypes() {
    Engine::ComponentRegistry::Register<UI::PlayerBattleInfoView>("PlayerBattleInfoView");
    Engine::ComponentRegistry::Register<UI::EnemyBattleInfoView>("EnemyBattleInfoView");
    Engine::ComponentRegistry::Register<UI::BossEnemyBattleInfoView>("BossEnemyBattleInfoView");
    Engine::ComponentRegistry::Register<UI::DoorInfoView>("DoorInfoView");
    Engine::ComponentRegistry::Register<UI::RechargeableInfoView>("RechargeableInfoView");
    Engine::ComponentRegistry::Register<UI::PlayerProfiles::SpecialPlayerProfileView>("SpecialPlayerProfileView");
    Engine::ComponentRegistry::Register<UI::PlayerProfiles::AttackCountPlayerProfile>("AttackCountPlayerProfile");
    Engine::ComponentRegistry::Register<Assets::Sources::UI::PlayerProfiles::VampirePlayerProfile>(
        "VampirePlayerProfile");
}

// Story dialogs: the window, its heroes' figures and the tables authored for them.
void RegisterStoryDialogTypes() {
    using namespace UI::StoryDialog;
    Engine::ComponentRegistry::Register<StoryDialog>("StoryDialog");
    Engine::ComponentRegistry::Register<DialogHero>("DialogHero");
    Engine::ComponentRegistry::Register<SideDialogHero>("SideDialogHero");
    Engine::Resources::RegisterType<StoryDialogHeroConfig>("StoryDialogHeroConfig");
    Engine::Resources::RegisterType<StoryDialogHeroPrefabConfig>("StoryDialogHeroPrefabConfig");
    Engine::Resources::RegisterType<Assets::Sources::UI::StoryDialog::StorylineValues>("StorylineValues");
    Engine::UI::PersistentMethods::Register("FinishDialog", &StoryDialog::FinishDialog);
}

// Sound and music.
void RegisterSoundTypes() {
    Engine::Resources::RegisterType<Sound::EnvironmentSoundModel>("EnvironmentSoundModel");
    Engine::ComponentRegistry::Register<Sound::SoundManagerComponent>("SoundManager");
    Engine::ComponentRegistry::Register<Sound::MusicManager>("MusicManager");
    Engine::ComponentRegistry::Register<Sound::EnvironmentSoundManager>("EnvironmentSoundManager");
    Engine::ComponentRegistry::Register<Sound::AudioSourceWrapper>("AudioSourceWrapper");
    Engine::ComponentRegistry::Register<Sound::ButtonAudio>("ButtonAudio");
    Engine::ComponentRegistry::Register<Sound::ToggleAudio>("ToggleAudio");
}
} // namespace

void RegisterTypes() {
    Game::Player::RegisterTypes();
    Halvo::Core::Adapters::RegisterTypes();
    Halvo::ContentPackages::RegisterTypes();
    Engine::Tween::RegisterTypes();
    UI::Metagame::RegisterTypes();
    UI::Effects::RegisterTypes();
    UI::Utils::RegisterTypes();
    RegisterSoundTypes();
    RegisterHudTypes();
    RegisterDamageFlyTypes();
    RegisterInfoViewTypes();
    RegisterStoryDialogTypes();
}

} // namespace Game::Presentation
