#include "game/presentation/Registration.h"

#include "core/adapters/Registration.h"
#include "game/player/Registration.h"
#include "game/presentation/AdsFader.h"
#include "game/presentation/AlertView.h"
#include "game/presentation/AttackCountPlayerProfile.h"
#include "game/presentation/AudioSourceWrapper.h"
#include "game/presentation/BaseCooldownButton.h"
#include "game/presentation/BlockButtonHelper.h"
#include "game/presentation/BombButton.h"
#include "game/presentation/BossEnemyBattleInfoView.h"
#include "game/presentation/ButtonAudio.h"
#include "game/presentation/CooldownButton.h"
#include "game/presentation/DamageFly.h"
#include "game/presentation/DamageFlyGame.h"
#include "game/presentation/DamageFlyManager.h"
#include "game/presentation/DialogHero.h"
#include "game/presentation/DoorInfoView.h"
#include "game/presentation/EnemyBattleInfoView.h"
#include "game/presentation/EnvironmentSoundManager.h"
#include "game/presentation/EnvironmentSoundModel.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/GUITournamentController.h"
#include "game/presentation/GameSettingsUIController.h"
#include "game/presentation/GameSettingsWindow.h"
#include "game/presentation/GameTournamentCounterController.h"
#include "game/presentation/GameTournamentTimerController.h"
#include "game/presentation/HealButton.h"
#include "game/presentation/HeavyAttackCountView.h"
#include "game/presentation/HelperButton.h"
#include "game/presentation/HudFirst.h"
#include "game/presentation/HudSecond.h"
#include "game/presentation/HudTransformer.h"
#include "game/presentation/JoystickController.h"
#include "game/presentation/Map.h"
#include "game/presentation/Minimap.h"
#include "game/presentation/MissionFailWindow.h"
#include "game/presentation/MissionWinWindow.h"
#include "game/presentation/MoveController.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/PlayerBattleInfoView.h"
#include "game/presentation/RechargeableInfoView.h"
#include "game/presentation/RectTransformScaler.h"
#include "game/presentation/ResurrectWindow.h"
#include "game/presentation/RewardRaidMissionSlot.h"
#include "game/presentation/RewardView.h"
#include "game/presentation/SideDialogHero.h"
#include "game/presentation/SoundManagerComponent.h"
#include "game/presentation/SpecialPlayerProfileView.h"
#include "game/presentation/StoryDialog.h"
#include "game/presentation/StoryDialogHeroConfig.h"
#include "game/presentation/StoryDialogHeroPrefabConfig.h"
#include "game/presentation/StorylineValues.h"
#include "game/presentation/SuperAttackInfoView.h"
#include "game/presentation/ToTreasuresButtonController.h"
#include "game/presentation/ToggleAudio.h"
#include "game/presentation/TournamentMissionFailWindow.h"
#include "game/presentation/TournamentModeRuleWindow.h"
#include "game/presentation/VampirePlayerProfile.h"
#include "game/presentation/WarningManager.h"
#include "game/presentation/WarningView.h"
#include "game/presentation/effects/Registration.h"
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
// The battle HUD.
void RegisterHudTypes() {
    using Engine::ComponentRegistry;
    using Engine::UI::PersistentMethods;
    ComponentRegistry::Register<UI::GUIController>("GUIController");
    ComponentRegistry::Register<UI::GameElements::HudFirst>("HudFirst");
    ComponentRegistry::Register<UI::GameElements::HudSecond>("HudSecond");
    ComponentRegistry::Register<UI::JoystickController>("JoystickController");
    ComponentRegistry::Register<UI::GameElements::MoveController>("MoveController");
    ComponentRegistry::Register<UI::Elements::BlockButtonHelper>("BlockButtonHelper");
    ComponentRegistry::Register<UI::GameElements::WarningManager>("WarningManager");
    ComponentRegistry::Register<UI::GameElements::WarningView>("WarningView");
    ComponentRegistry::Register<UI::SuperAttackInfoView>("SuperAttackInfoView");
    ComponentRegistry::Register<UI::GameElements::HeavyAttackCountView>("HeavyAttackCountView");
    ComponentRegistry::Register<UI::HudTransformer>("HudTransformer");
    ComponentRegistry::Register<UI::RectTransformScaler>("RectTransformScaler");
    ComponentRegistry::Register<UI::Elements::BaseCooldownButton>("BaseCooldownButton");
    ComponentRegistry::Register<UI::Elements::CooldownButton>("CooldownButton");
    ComponentRegistry::Register<UI::Elements::HealButton>("HealButton");
    ComponentRegistry::Register<UI::Elements::BombButton>("BombButton");
    ComponentRegistry::Register<UI::Elements::HelperButton>("HelperButton");
    ComponentRegistry::Register<UI::Elements::AlertView>("AlertView");
    ComponentRegistry::Register<UI::Elements::RewardView>("RewardView");
    ComponentRegistry::Register<UI::GameElements::GameSettingsUIController>("GameSettingsUIController");
    ComponentRegistry::Register<UI::GameElements::GameSettingsWindow>("GameSettingsWindow");
    ComponentRegistry::Register<UI::GameElements::AdsFader>("AdsFader");
    // The presses and scene events the code does not call.
    PersistentMethods::Register("Heal", &UI::Elements::HealButton::Heal);
    PersistentMethods::Register("Fire", &UI::Elements::BombButton::Fire);
    PersistentMethods::Register("Activate", &UI::Elements::BaseCooldownButton::Activate);
    PersistentMethods::Register("ShowNoSuperAttackWarning",
                                &UI::GameElements::WarningManager::ShowNoSuperAttackWarning);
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

// The tournament goal's counter or timer and its rules.
void RegisterTournamentTypes() {
    using namespace UI::GameElements::GameTournament;
    Engine::ComponentRegistry::Register<GUITournamentController>("GUITournamentController");
    Engine::ComponentRegistry::Register<GameTournamentCounterController>("GameTournamentCounterController");
    Engine::ComponentRegistry::Register<GameTournamentTimerController>("GameTournamentTimerController");
    Engine::ComponentRegistry::Register<TournamentModeRuleWindow>("TournamentModeRuleWindow");
    Engine::UI::PersistentMethods::Register("OpenRulesButton", &GameTournamentCounterController::OpenRulesButton);
    Engine::UI::PersistentMethods::Register("OpenRulesButton", &GameTournamentTimerController::OpenRulesButton);
    Engine::UI::PersistentMethods::Register("ButtonOnClick", &TournamentModeRuleWindow::ButtonOnClick);
}

// The windows that end a lost mission.
void RegisterFailWindowTypes() {
    Engine::ComponentRegistry::Register<UI::Elements::ResurrectWindow>("ResurrectWindow");
    Engine::ComponentRegistry::Register<UI::Elements::MissionFailWindow>("MissionFailWindow");
    Engine::ComponentRegistry::Register<UI::GameElements::GameTournament::TournamentMissionFailWindow>(
        "TournamentMissionFailWindow");
    Engine::UI::PersistentMethods::Register("CloseShortMoney", &UI::Elements::ResurrectWindow::CloseShortMoney);
    Engine::UI::PersistentMethods::Register(
        "ButtonOnClick", &UI::GameElements::GameTournament::TournamentMissionFailWindow::ButtonOnClick);
}

// The corner minimap and the full level map.
void RegisterMapTypes() {
    Engine::ComponentRegistry::Register<UI::Elements::Minimap>("Minimap");
    Engine::ComponentRegistry::Register<UI::Elements::Map>("Map");
    Engine::UI::PersistentMethods::Register("SwitchMap", &UI::Elements::Map::SwitchMap);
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

// The win window and its rows and buttons.
void RegisterWinWindowTypes() {
    Engine::ComponentRegistry::Register<UI::Elements::MissionWinWindow>("MissionWinWindow");
    Engine::ComponentRegistry::Register<UI::Elements::RewardRaidMissionSlot>("RewardRaidMissionSlot");
    Engine::ComponentRegistry::Register<UI::Elements::ToTreasuresButtonController>("ToTreasuresButtonController");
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
    UI::Elements::RegisterTypes();
    UI::Utils::RegisterTypes();
    Engine::UI::RegisterTypes();
    Game::Presentation::Effects::RegisterTypes();
    RegisterSoundTypes();
    RegisterHudTypes();
    RegisterDamageFlyTypes();
    RegisterInfoViewTypes();
    RegisterMapTypes();
    RegisterFailWindowTypes();
    RegisterTournamentTypes();
    RegisterStoryDialogTypes();
    RegisterWinWindowTypes();
}

} // namespace Game::Presentation
