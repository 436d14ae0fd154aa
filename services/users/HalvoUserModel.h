#pragma once

#include "services/users/DumpModel.h"
#include "services/users/HalvoUserIOHelper.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"
#include "services/users/RecordTypeName.h"
#include "services/users/UserFileStatus.h"

#include "platform/runtime/JsonForms.h"
#include "platform/runtime/Result.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Halvo::Users {

enum class HalvoUserModelType { None = 0, Default = 1, Settings = 2, Purchase = 3, Reward = 4 };

// Declared for the stored settings; no behaviour.
enum class HalvoUserModelFormat { None = 0, EncryptedJson = 1, Binary = 2 };
class HalvoBinaryFormatter {};

// A persistent user record kept in one user file of the default storage.
class HalvoUserModelBase {
public:
    HalvoUserModelType type = HalvoUserModelType::Default;

    virtual ~HalvoUserModelBase() = default;
    virtual std::string fileName() const = 0;
    virtual void Reset() = 0;
    // Both return whether they succeeded; a failure is logged and reported on the exception event, never thrown.
    virtual bool Load() = 0;
    virtual bool Save() = 0;
};

namespace detail {

// Log the failure once and report it on HalvoUserModelExceptionsHandler::exception: an exception caught from the
// operation, or a failed status, which the event carries as an exception with the status's message.
void ReportModelFailure(std::string_view methodName, const std::string& fileName, std::exception_ptr error);
void ReportModelFailure(std::string_view methodName, const std::string& fileName,
                        const Runtime::Status<UserFileStatus>& failure);
// True once the write succeeds; a failure is reported as Save's.
Engine::Task<bool> ReportSaveFailure(std::string fileName, Engine::Task<Runtime::Status<UserFileStatus>> write);

} // namespace detail

// The user model of one plain record T (a HALVO_FIELDS record). Its file is `fileName`, by default T's simple name.
//
// A stored text that can't be read into the record (it doesn't decipher under either key, or isn't JSON for the
// record) is reported as a "Load" failure and kept under "<fileName>.<time>.corrupt" (the newest three are kept)
// before any Save or Reset replaces it; while that copy can't be written, Save and Reset leave the stored file alone
// and report why.
//
// A stored file the storage fails to read (not a bad text: the read itself fails) is read again, up to ReadAttempts
// times in all. When every attempt fails the failure is reported once and the model is unreadable(): from then on
// Save and Reset leave the stored file and its ".corrupt" copies untouched, without a further report, until a later
// Load reads the file; the record meanwhile is whatever the caller gives it.
template <Runtime::IsRecord T>
class HalvoUserModel : public HalvoUserModelBase {
public:
    static constexpr int ReadAttempts = 3;

    HalvoUserModel() = default;
    explicit HalvoUserModel(T initial, std::string fileName = {})
        : _userModel(std::move(initial)), _fileName(std::move(fileName)) {}

    T& data() { return _userModel; }
    const T& data() const { return _userModel; }

    std::string fileName() const override {
        return _fileName.empty() ? std::string(RecordTypeName<T>()) : _fileName;
    }

    // Overwrites the fields the stored file names; the others keep their values. No file: nothing changes.
    // AfterLoad runs unless the storage failed or the text wasn't JSON for the record.
    bool Load() override {
        try {
            Runtime::Result<UserFileRead, UserFileStatus> load = HalvoUserIOHelper::Load(fileName(), _userModel);
            for (int attempt = 1; attempt < ReadAttempts && load.code() == UserFileStatus::StorageFailed; ++attempt)
                load = HalvoUserIOHelper::Load(fileName(), _userModel);
            _unreadable = load.code() == UserFileStatus::StorageFailed;
            switch (load.code()) {
            case UserFileStatus::Ok:
                AfterLoad();
                return true;
            case UserFileStatus::Undecipherable:
                _pendingCorruptCopy = std::move(load.partial().storedText);
                Fail("Load", load.code(), SetAsideAndDescribe(load.message()));
                AfterLoad();
                return false;
            case UserFileStatus::BadJson:
                _pendingCorruptCopy = std::move(load.partial().storedText);
                Fail("Load", load.code(), SetAsideAndDescribe(load.message()));
                return false;
            case UserFileStatus::StorageFailed:
                Fail("Load", load.code(),
                     load.message() + " (" + std::to_string(ReadAttempts) +
                         " attempts); the file is kept as it is and not saved over until it reads");
                return false;
            case UserFileStatus::Refused:
                Fail("Load", load.code(), load.message());
                return false;
            }
            return false;
        } catch (...) {
            detail::ReportModelFailure("Load", fileName(), std::current_exception());
            return false;
        }
    }

    bool Save() override {
        if (_unreadable)
            return false;
        try {
            BeforeSave();
            if (Runtime::Result<std::string, UserFileStatus> kept = KeepPendingCorruptCopy(); !kept.Ok()) {
                Fail("Save", kept.code(),
                     "not replaced: its unreadable text could not be kept aside: " + kept.message());
                return false;
            }
            if (Runtime::Status<UserFileStatus> saved = HalvoUserIOHelper::Save(fileName(), _userModel); !saved.Ok()) {
                Fail("Save", saved.code(), saved.message());
                return false;
            }
            return true;
        } catch (...) {
            detail::ReportModelFailure("Save", fileName(), std::current_exception());
            return false;
        }
    }

    // As Save, for the frame thread, without waiting for the storage: the record is taken as it is now, and the
    // task completes there once it is stored. A failure is reported as Save's, then.
    Engine::Task<bool> SaveAsync() {
        if (_unreadable)
            return Engine::Task<bool>::FromResult(false);
        try {
            BeforeSave();
            if (Runtime::Result<std::string, UserFileStatus> kept = KeepPendingCorruptCopy(); !kept.Ok()) {
                Fail("Save", kept.code(),
                     "not replaced: its unreadable text could not be kept aside: " + kept.message());
                return Engine::Task<bool>::FromResult(false);
            }
            return detail::ReportSaveFailure(fileName(), HalvoUserIOHelper::SaveAsync(fileName(), _userModel));
        } catch (...) {
            detail::ReportModelFailure("Save", fileName(), std::current_exception());
            return Engine::Task<bool>::FromResult(false);
        }
    }

    // A fresh record and no stored file; not saved. An unreadable() file stays.
    void Reset() override {
        ResetData();
        if (_unreadable)
            return;
        if (Runtime::Result<std::string, UserFileStatus> kept = KeepPendingCorruptCopy(); !kept.Ok()) {
            Fail("Reset", kept.code(), "not removed: its unreadable text could not be kept aside: " + kept.message());
            return;
        }
        if (Runtime::Status<UserFileStatus> removed = HalvoUserIOHelper::Remove(fileName()); !removed.Ok())
            Fail("Reset", removed.code(), removed.message());
    }

    void Apply() { OnApply(); }

    // The last Load found a stored file the storage could not read; Save and Reset leave it alone meanwhile.
    bool unreadable() const { return _unreadable; }

    // The record becomes a copy of `value`; later changes of `value` don't reach the model.
    void ResetData(const T& value) {
        try {
            _userModel = HalvoUserIOHelper::Clone(value);
        } catch (...) {
            detail::ReportModelFailure("ResetData (override existing)", fileName(), std::current_exception());
        }
    }

    void ResetData() { _userModel = T{}; }

    // The record as stored in a dump: none when the dump has no entry of this file; the model is not touched. A
    // failure keeps the fresh record, as Decode does.
    Runtime::Result<std::optional<T>, UserFileStatus> DecodeFromDump(const DumpModel& dumpModel) const {
        const DumpFile* entry = dumpModel[fileName()];
        if (!entry)
            return std::optional<T>();
        Runtime::Result<T, UserFileStatus> decoded = entry->Decode<T>(dumpModel.key);
        if (!decoded.Ok())
            return {decoded.code(), decoded.message(), std::move(decoded).partial()};
        return std::optional<T>(std::move(decoded).value());
    }

protected:
    virtual void OnApply() {}
    virtual void BeforeSave() {}
    virtual void AfterLoad() {}

private:
    void Fail(std::string_view method, UserFileStatus code, std::string_view what) const {
        detail::ReportModelFailure(method, fileName(), {code, "user file " + fileName() + ": " + std::string(what)});
    }

    // The name the text was kept under; empty when nothing was pending.
    Runtime::Result<std::string, UserFileStatus> KeepPendingCorruptCopy() {
        if (!_pendingCorruptCopy)
            return std::string();
        Runtime::Result<std::string, UserFileStatus> kept =
            HalvoUserIOHelper::KeepCorruptCopy(fileName(), *_pendingCorruptCopy);
        if (kept.Ok())
            _pendingCorruptCopy.reset();
        return kept;
    }

    std::string SetAsideAndDescribe(const std::string& error) {
        Runtime::Result<std::string, UserFileStatus> kept = KeepPendingCorruptCopy();
        return kept.Ok() ? error + "; kept as " + kept.value()
                         : error + "; could not keep it aside yet: " + kept.message();
    }

    T _userModel{};
    std::string _fileName;
    // An unreadable stored text not yet kept aside.
    std::optional<std::string> _pendingCorruptCopy;
    bool _unreadable = false;
};

} // namespace Halvo::Users
