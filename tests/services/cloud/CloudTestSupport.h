/*
 * Builds the world the cloud-save tests run in: a save state with a time and a gold amount,
 * doubles that count what the controller asks of the game, and a fixture that owns them. A test
 * writes a device copy and a cloud copy, then hands a controller task to Run, which steps frames,
 * answers the resolve dialog and advances the manual clock until the task completes. Afterwards
 * the test compares the gold on both sides with the counters in the doubles. The wall clock and
 * time zone are fixed, so save times given as hours from now are repeatable.
 */
#pragma once

#include "services/cloud/CloudSavesComparer.h"
#include "services/cloud/CloudSavesConfig.h"
#include "services/cloud/UserCloudController.h"

#include "core/utils/DisposableCallback.h"

#include "tests/services/users/UsersTestSupport.h"

#include "platform/engine/RealClock.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/SystemClock.h"
#include "platform/runtime/TimeZone.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Halvo::Cloud::Testing {

// A save state as the game keeps one: ordered by its save time.
struct TestSave {
    int64_t saveTime = 0; // binary date-time form
    int gold = 0;

    HALVO_FIELDS(TestSave, HALVO_FIELD(saveTime, "saveTime"), HALVO_FIELD(gold, "gold"))

    Runtime::DateTime time() const {
        // Zero means no save time was set, so it yields a default DateTime and never goes through
        // FromBinary.
        return saveTime == 0 ? Runtime::DateTime() : Runtime::DateTime::FromBinary(saveTime);
    }
    // Only the time counts. Two saves with the same time and different gold compare as 0, which is
    // what the "equal: nothing" flow depends on.
    int CompareTo(const TestSave& other) const {
        auto order = time() <=> other.time();
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
};

class TestSaveState final : public ICloudSaveState {
public:
    std::shared_ptr<Users::HalvoUserModel<TestSave>> model =
        std::make_shared<Users::HalvoUserModel<TestSave>>(TestSave{}, "SaveLoadData");

    std::string fileName() const override { return model->fileName(); }
    bool Load() override { return model->Load(); }
    bool Save() override { return model->Save(); }
    Runtime::DateTime saveTime() const override { return model->data().time(); }
    // Changes the time in memory only; Save has to follow for the user file to carry it.
    void SetSaveTimeNow() override { model->data().saveTime = Runtime::DateTime::Now().ToBinary(); }
    // Has three outcomes: a record that fails to decode passes its code and message on, a dump
    // without the record succeeds with an empty optional, and otherwise the record's time is
    // returned. Ok() is checked before value() is read.
    Runtime::Result<std::optional<Runtime::DateTime>, Users::UserFileStatus>
    SaveTimeIn(const Users::DumpModel& dump) const override {
        auto record = model->DecodeFromDump(dump);
        if (!record.Ok())
            return {record.code(), record.message()};
        if (!record.value())
            return std::optional<Runtime::DateTime>();
        return std::optional<Runtime::DateTime>(record.value()->time());
    }
    std::unique_ptr<ICloudSavesComparer> CreateComparer() const override {
        return std::make_unique<CloudSavesComparer<TestSave>>(fileName());
    }
};

class IssuedTokens final : public Engine::Sdk::CloudStore::IIdentityVerifier {
public:
    // The transparent comparator lets Verify look up a string_view without first building a
    // string.
    std::map<std::string, std::string, std::less<>> tokens;
    // An unknown identity is refused in the same way as a wrong token.
    bool Verify(std::string_view identity, std::string_view token) const override {
        auto found = tokens.find(identity);
        return found != tokens.end() && found->second == token;
    }
};

class TestHost final : public ICloudGameHost {
public:
    bool online = true;
    int internetChecks = 0, resets = 0, inits = 0, mapReloads = 0;
    Engine::Task<bool> CheckInternet() override {
        ++internetChecks;
        return Engine::Task<bool>::FromResult(online);
    }
    void ResetSave() override { ++resets; }
    void InitSave() override { ++inits; }
    void ReloadMap() override { ++mapReloads; }
};

class TestMessages final : public IMessageDialog {
public:
    std::vector<std::string> shown; // titles, in order
    Engine::Task<> ShowDialog(const DialogMessage& message) override {
        shown.push_back(message.title);
        return Engine::Task<>::CompletedTask();
    }
};

class TestFader final : public IFader {
public:
    // locks counts the fades still open and fades counts those ever started, so one finished fade
    // leaves 0 and 1.
    int locks = 0, fades = 0;
    std::unique_ptr<Core::IDisposable> Fade() override {
        ++locks;
        ++fades;
        // The released flag makes a repeated call harmless: exchange returns true the second time
        // and locks drops only once per fade. The callback holds this, so the fader has to outlive
        // the handle.
        return std::make_unique<Core::DisposableCallback>([this, released = false]() mutable {
            if (!std::exchange(released, true))
                --locks;
        });
    }
};

inline const Runtime::DateTime kNowUtc(2026, 6, 1, 12, 0, 0, Runtime::DateTimeKind::Utc);
inline const std::string kUser = "G:alice";
inline const std::string kToken = "token-alice";

// The controller over real user files in memory, a real document store and doubles of the game around it.
class CloudTest : public Users::Testing::UsersTest {
protected:
    void SetUp() override;

    // Local save state written to the user files.
    void WriteLocal(Runtime::DateTime saveTime, int gold);
    // The cloud document holding a dump of a save state with that time and gold.
    void WriteRemote(Runtime::DateTime saveTime, int gold);
    void WriteRemoteContent(const std::string& content);
    // The gold of the cloud copy's save state; -1 without a document.
    int RemoteGold();
    std::optional<std::string> RemoteContent();
    // Runs the task, answering the resolve dialog when it opens, until it completes.
    template <class T> void Run(const Engine::Task<T>& task, ResolveDialogResult answer = ResolveDialogResult::None) {
        // A task that doesn't complete within the limit fails the assertion, but that returns only
        // from Run; the calling test goes on to its own checks. An open window is counted on every
        // frame that finds it open, so Press has to close it for one dialog to count as one.
        Halvo::Testing::Frames frames;
        frames.limit = 20;
        frames.beforeFrame = [&](double) {
            if (window->isShown()) {
                ++dialogs;
                Press(answer);
            }
            clock.Advance(1.0);
        };
        ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return task.IsCompleted(); }, frames));
        task.GetResult();
    }
    void Press(ResolveDialogResult answer);
    // Hours may be negative or fractional. With the clock fixed at 12:00 UTC and a zone three
    // hours ahead, LocalNow(-1) is 14:00 local time.
    Runtime::DateTime LocalNow(double hours = 0) const { return Runtime::DateTime::Now().AddHours(hours); }

    // Members are destroyed in reverse order, so the world outlives the clocks and the shared
    // objects declared after it.
    Halvo::Testing::TestWorld world;
    Engine::RealClock::Manual clock;
    Runtime::SystemClock::Fixed systemClock{kNowUtc};
    Runtime::TimeZone::FixedScope zone{Runtime::TimeSpan::FromHours(3)};

    std::shared_ptr<TestSaveState> save = std::make_shared<TestSaveState>();
    std::shared_ptr<UserCloudStatusConfig> status = std::make_shared<UserCloudStatusConfig>();
    std::shared_ptr<Users::UserFilesConfig> files = std::make_shared<Users::UserFilesConfig>();
    std::shared_ptr<IssuedTokens> verifier = std::make_shared<IssuedTokens>();
    std::shared_ptr<Engine::Sdk::CloudStore::DocumentStore> store;
    std::shared_ptr<CloudSavesConfig> cloudSaves = std::make_shared<CloudSavesConfig>();
    std::shared_ptr<UserCloudConfig> userCloud = std::make_shared<UserCloudConfig>();
    std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
    std::shared_ptr<TestMessages> messages = std::make_shared<TestMessages>();
    std::shared_ptr<TestFader> fader = std::make_shared<TestFader>();

    UserCloudController* controller = nullptr;
    // Run reads this pointer before each frame, so it has to be set before the first frame is
    // stepped.
    ResolveSaveWindow* window = nullptr;
    Engine::UI::Button* localButton = nullptr;
    Engine::UI::Button* remoteButton = nullptr;
    Engine::UI::LocalizedText* faderTitle = nullptr;
    // Adds up over all Run calls of one test and is not reset between them.
    int dialogs = 0;
};

} // namespace Halvo::Cloud::Testing
