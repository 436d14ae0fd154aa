#pragma once

#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/BaseWindow.h"

#include "data/models/EntityType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"

#include <string>

namespace UI::Metagame::Windows::MainWindow {

// A window of a feature that can be locked. It starts locked (lock view open, unlock view closed) and follows the
// unlock records of its entity type, which it receives from the refresh registry of the nearest UI controller among
// its ancestors from creation to destruction. Without a controller it stays locked.
class UnlockContentWindow : public BaseWindow {
public:
    // Any other record of the type, or none, changes nothing (and is logged once).
    virtual void RefreshContentState(const ::Metagame::UnlockContentInfo& info);

    bool isContentUnlock() const { return _isContentUnlock; }

    // Editor values, read when the window is created.
    void SetLockView(BaseWindow* lockView) { _lockView = lockView; }
    void SetUnlockView(BaseWindow* unlockView) { _unlockView = unlockView; }
    void SetLockImage(std::string protoName, Engine::Transform* parent);
    void SetDescriptions(Engine::UI::LocalizedText* description, Engine::UI::LocalizedText* descriptionUnlock);
    void SetEntityUnlockType(::Metagame::EntityType entityUnlockType) { _entityUnlockType = entityUnlockType; }
    ::Metagame::EntityType entityUnlockType() const { return _entityUnlockType; }
    void SetForceUnlockContent(bool forceUnlockContent) { _forceUnlockContent = forceUnlockContent; }

    HALVO_FIELDS_DERIVED(UnlockContentWindow, BaseWindow, HALVO_FIELD(_lockView, "_lockView"),
                         HALVO_FIELD(_lockImageProtoName, "_lockImageProtoName"),
                         HALVO_FIELD(_lockImageParent, "_lockImageParent"), HALVO_FIELD(_unlockView, "_unlockView"),
                         HALVO_FIELD(_description, "_description"),
                         HALVO_FIELD(_descriptionUnlock, "_descriptionUnlock"),
                         HALVO_FIELD(_entityUnlockType, "_entityUnlockType"),
                         HALVO_FIELD(_forceUnlockContent, "_forceUnlockContent"))

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void ShowUnlocked();
    void LoadLockImage();

    Engine::ObjectRef<BaseWindow> _lockView;
    std::string _lockImageProtoName;
    Engine::ObjectRef<Engine::Transform> _lockImageParent;
    Engine::ObjectRef<BaseWindow> _unlockView;
    Engine::ObjectRef<Engine::UI::LocalizedText> _description;
    Engine::ObjectRef<Engine::UI::LocalizedText> _descriptionUnlock;
    ::Metagame::EntityType _entityUnlockType = ::Metagame::EntityType::Unknown;
    bool _forceUnlockContent = false;
    bool _isContentUnlock = false;
    Runtime::ScopedSubscription _contentStateSubscription;
    // Made on the first locked refresh and kept; made again only when something destroyed it.
    Engine::ObjectRef<Engine::UI::Image> _lockImage;
};

} // namespace UI::Metagame::Windows::MainWindow
