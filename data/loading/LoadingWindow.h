#pragma once

#include "data/global/IMusicManager.h"
#include "data/loading/LoadingWindowVisibleAnimator.h"

#include "data/global/MissionProgressModel.h"
#include "data/global/StartSceneConfig.h"
#include "data/root/GlobalData.h"
#include "data/startup/DownloadController.h"

#include "core/app/BuildInfoAsset.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace Data {

// The loading scene's window: on its first start it runs the one-time start-up and sends a new player into the
// first story mission and anyone else to the map; afterwards every switch between the map and the level scenes
// goes through it, covering the screen while the old scene goes and the new one comes.
class LoadingWindow : public Engine::Component {
public:
    // The window among the loaded scenes; null when there is none.
    static LoadingWindow* instance();

    // Starts the switch and returns at once. A switch asked for while one runs is refused (logged): callers ask
    // from scenes that exist only after the running switch ends.
    void LoadScene(const std::string& newScene, bool sendAnalytics, bool restart, bool needLoadAssetBubles);
    void LoadMap();
    // The map, after the content download when the downloaded content is incomplete and the progress needs it.
    void CheckAssetBandlesAndLoadMap();
    // Fire and forget: the map scene unloaded, then loaded anew.
    void ReloadMap();
    void StartStoryMission(const std::string& missionID);
    // Set by the root of the scene being loaded; invoked once the new scene is active.
    void SetFinishLoadingAction(std::function<void()> action) { _finishLoadingAction = std::move(action); }
    void SetCameraEnabled(bool value);
    void InitGlobalData();
    void RegisterActivator(const Runtime::Delegate<void(bool)>& listener) { _activator += listener; }

    // The switch that LoadScene starts.
    Engine::Task<> LoadSceneAdditiveAsync(std::string newScene, bool needLoadAssetBubles);
    bool isSwitching() const { return _switching; }
    Engine::Scene activeScene() const { return _activeScene; }
    // Whether the alternative look is on now.
    bool IsAdsLoading() const;

    // A component implementing the music player.
    void SetMusicManager(IMusicManager* musicManager) { _musicManager = musicManager; }

    HALVO_FIELDS(LoadingWindow, HALVO_FIELD(_visibleAnimator, "_visibleAnimator"),
                 HALVO_FIELD(_startSceneConfig, "_startSceneConfig"), HALVO_FIELD(_firstMissionID, "_firstMissionID"),
                 HALVO_FIELD(_slider, "_slider"), HALVO_FIELD(_globalData, "_globalData"),
                 HALVO_FIELD(_missionProgress, "_missionProgress"), HALVO_FIELD(_versionText, "_versionText"),
                 HALVO_FIELD(_versionFormat, "_versionFormat"), HALVO_FIELD(_buildInfo, "_buildInfo"),
                 HALVO_FIELD(_musicManager, "_musicManager"), HALVO_FIELD(_audioListener, "_audioListener"),
                 HALVO_FIELD(_loadingStatusText, "_loadingStatusText"), HALVO_FIELD(_loadingStatus, "_loadingStatus"),
                 HALVO_FIELD(_cloudStatus, "_cloudStatus"), HALVO_FIELD(_loadingCamera, "_loadingCamera"),
                 HALVO_FIELD(_downloadController, "_downloadController"), HALVO_FIELD(_baseLoading, "_baseLoading"),
                 HALVO_FIELD(_adsLoading, "_adsLoading"), HALVO_FIELD(_adsLoadingDateFrom, "_adsLoadingDateFrom"),
                 HALVO_FIELD(_adsLoadingDateTo, "_adsLoadingDateTo"))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<> RunSwitch(std::string newScene, bool needLoadAssetBubles);
    void LoadWithCloud();
    void OpeningTransition();
    void FirstLoadDecision();
    void SendMissionStart(bool restart);
    void OpenScreen();
    void CloseScreen();
    void ShowLook();
    void WriteVersion();
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void MoveListenerUnder(Engine::Transform* parent);
    Engine::Transform* musicTransform() const;
    void ReportProgress(float progress);
    void SetStatus(const std::string& term);
    std::string mapScenePath() const;
    std::string startScenePath() const;
    GlobalData* globalData() const;

    Engine::ObjectRef<LoadingWindowVisibleAnimator> _visibleAnimator;
    Engine::ObjectRef<StartSceneConfig> _startSceneConfig;
    std::string _firstMissionID;
    Engine::ObjectRef<Engine::UI::Slider> _slider;
    Engine::ObjectRef<GlobalData> _globalData;
    Engine::ObjectRef<Game::MissionProgressModel> _missionProgress;
    Engine::ObjectRef<Engine::UI::Text> _versionText;
    std::string _versionFormat = "{0}.{1}.{2}";
    Engine::ObjectRef<Halvo::Core::App::BuildInfoAsset> _buildInfo;
    Engine::ObjectRef<Engine::Audio::AudioListener> _audioListener;
    Engine::ObjectRef<Engine::UI::LocalizedText> _loadingStatusText;
    std::string _loadingStatus;
    std::string _cloudStatus;
    Engine::ObjectRef<Engine::Render::Camera> _loadingCamera;
    Engine::ObjectRef<DownloadController> _downloadController;
    std::vector<Engine::ObjectRef<Engine::Transform>> _baseLoading;
    std::vector<Engine::ObjectRef<Engine::Transform>> _adsLoading;
    std::string _adsLoadingDateFrom;
    std::string _adsLoadingDateTo;

    Engine::ObjectRef<IMusicManager> _musicManager;
    Engine::Scene _activeScene;
    std::function<void()> _finishLoadingAction;
    Runtime::Event<bool> _activator;
    bool _loadingFinished = false;
    bool _switching = false;
    Engine::Subscription _sceneLoaded;
};

} // namespace Data
