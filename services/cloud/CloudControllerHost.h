#pragma once

#include "services/cloud/ICloudSavesComparer.h"

#include "core/utils/IDisposable.h"
#include "services/support/IMessageDialog.h"
#include "services/users/DumpModel.h"
#include "services/users/UserFileStatus.h"

#include "platform/engine/Task.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Result.h"

#include <memory>
#include <optional>
#include <string>

// What the cloud controller calls of the game around it: the global data root, the loading window, the saved
// state, the fader and the message dialog. Each is a narrow interface so the game's own classes meet it through
// a small adapter.
namespace Halvo::Cloud {

// A message dialog's localised title and text terms, as every message dialog of the game takes them.
using DialogMessage = Support::DialogMessage;

using IMessageDialog = Support::IMessageDialog;

// The dialogs' modal Fader implements it.
class IFader {
public:
    virtual ~IFader() = default;
    // The screen stays faded while any returned lock is alive.
    virtual std::unique_ptr<Core::IDisposable> Fade() = 0;
};

// The global data root and the loading window implement it at start-up; until they exist, tests stand in for it.
class ICloudGameHost {
public:
    virtual ~ICloudGameHost() = default;
    virtual Engine::Task<bool> CheckInternet() = 0;
    // Makes the reloaded save-state model's record the game's save state and saves it, then rebuilds the game's
    // services from it.
    virtual void ResetSave() = 0;
    virtual void InitSave() = 0;
    // Switches to the map scene anew, checking the content packages first.
    virtual void ReloadMap() = 0;
};

// The save-state model: the record ordered by its save time. The game's saved-state root implements it; until it
// exists, tests stand in for it.
class ICloudSaveState {
public:
    virtual ~ICloudSaveState() = default;
    virtual std::string fileName() const = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
    virtual Runtime::DateTime saveTime() const = 0;
    virtual void SetSaveTimeNow() = 0;
    // The save time of the save state in a dump: none without an entry; a failure when it doesn't decode.
    virtual Runtime::Result<std::optional<Runtime::DateTime>, Users::UserFileStatus>
    SaveTimeIn(const Users::DumpModel& dump) const = 0;
    // The comparer over the save-state record and file.
    virtual std::unique_ptr<ICloudSavesComparer> CreateComparer() const = 0;
};

} // namespace Halvo::Cloud
