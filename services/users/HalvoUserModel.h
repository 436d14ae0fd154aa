#pragma once

#include "services/users/DumpModel.h"
#include "services/users/HalvoUserIOHelper.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"
#include "services/users/RecordTypeName.h"
#include "services/users/Status.h"

#include "platform/runtime/Json.h"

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

// Logs the error once and reports it on HalvoUserModelExceptionsHandler::exception.
void ReportModelFailure(std::string_view methodName, const std::string& fileName, std::exception_ptr error);
std::exception_ptr ModelError(const std::string& fileName, std::string_view what);

} // namespace detail

// The user model of one plain record T (a HALVO_FIELDS record). Its file is `fileName`, by default T's simple name.
//
// A stored text that can't be read into the record (it doesn't decipher under either key, or isn't JSON for the
// record) is reported as a "Load" failure and kept under "<fileName>.corrupt" before any Save or Reset replaces
// it; while that copy can't be written, Save and Reset leave the stored file alone and report why.
template <Runtime::IsRecord T>
class HalvoUserModel : public HalvoUserModelBase {
public:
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
            UserFileLoad load = HalvoUserIOHelper::Load(fileName(), _userModel);
            switch (load.status) {
            case UserFileStatus::Loaded:
            case UserFileStatus::Missing:
                AfterLoad();
                return true;
            case UserFileStatus::Undecipherable:
                _pendingCorruptCopy = std::move(load.storedText);
                Fail("Load", SetAsideAndDescribe(load.error));
                AfterLoad();
                return false;
            case UserFileStatus::BadJson:
                _pendingCorruptCopy = std::move(load.storedText);
                Fail("Load", SetAsideAndDescribe(load.error));
                return false;
            case UserFileStatus::ReadFailed:
                Fail("Load", load.error);
                return false;
            }
            return false;
        } catch (...) {
            detail::ReportModelFailure("Load", fileName(), std::current_exception());
            return false;
        }
    }

    bool Save() override {
        try {
            BeforeSave();
            if (Status kept = KeepPendingCorruptCopy(); !kept) {
                Fail("Save", "not replaced: its unreadable text could not be kept aside: " + kept.error);
                return false;
            }
            if (Status saved = HalvoUserIOHelper::Save(fileName(), _userModel); !saved) {
                Fail("Save", saved.error);
                return false;
            }
            return true;
        } catch (...) {
            detail::ReportModelFailure("Save", fileName(), std::current_exception());
            return false;
        }
    }

    // A fresh record and no stored file; not saved.
    void Reset() override {
        ResetData();
        if (Status kept = KeepPendingCorruptCopy(); !kept) {
            Fail("Reset", "not removed: its unreadable text could not be kept aside: " + kept.error);
            return;
        }
        if (Status removed = HalvoUserIOHelper::Remove(fileName()); !removed) Fail("Reset", removed.error);
    }

    void Apply() { OnApply(); }

    // The record becomes a copy of `value`; later changes of `value` don't reach the model.
    void ResetData(const T& value) {
        try {
            _userModel = HalvoUserIOHelper::Clone(value);
        } catch (...) {
            detail::ReportModelFailure("ResetData (override existing)", fileName(), std::current_exception());
        }
    }

    void ResetData() { _userModel = T{}; }

    // The record as stored in a dump: none when the dump has no entry of this file; the model is not touched.
    Result<std::optional<T>> DecodeFromDump(const DumpModel& dumpModel) const {
        const DumpFile* entry = dumpModel[fileName()];
        if (!entry) return {};
        Result<T> decoded = entry->Decode<T>(dumpModel.key);
        return {std::move(decoded.value), std::move(decoded.status)};
    }

protected:
    virtual void OnApply() {}
    virtual void BeforeSave() {}
    virtual void AfterLoad() {}

private:
    void Fail(std::string_view method, std::string_view what) const {
        detail::ReportModelFailure(method, fileName(), detail::ModelError(fileName(), what));
    }

    Status KeepPendingCorruptCopy() {
        if (!_pendingCorruptCopy) return Status::Success();
        Status kept = HalvoUserIOHelper::KeepCorruptCopy(fileName(), *_pendingCorruptCopy);
        if (kept) _pendingCorruptCopy.reset();
        return kept;
    }

    std::string SetAsideAndDescribe(const std::string& error) {
        Status kept = KeepPendingCorruptCopy();
        return kept ? error + "; kept as " + HalvoUserIOHelper::CorruptCopyName(fileName())
                    : error + "; could not keep it aside yet: " + kept.error;
    }

    T _userModel{};
    std::string _fileName;
    // An unreadable stored text not yet kept aside.
    std::optional<std::string> _pendingCorruptCopy;
};

} // namespace Halvo::Users
