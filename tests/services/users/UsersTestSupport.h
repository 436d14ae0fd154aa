/*
 * Gives the user-save tests a controlled environment: storage in memory that fails on request,
 * recorders for exception reports and migration analytics, and a fixture that puts the storage and
 * a fixed device identifier in place. SetUp swaps these into process-wide settings and keeps the
 * previous values for TearDown, so a derived fixture that overrides either method has to call the
 * base version. Tests choose failures by entry name and afterwards inspect the recorded state.
 */
#pragma once

#include "services/users/CryptHelper.h"
#include "services/users/HalvoStorage.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"
#include "services/users/MigrationAnalytics.h"

#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "platform/runtime/Record.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Halvo::Users::Testing {

// A store in memory whose operations can be made to fail by entry name.
class MemoryStorage final : public Storage::IStorage {
public:
    // The transparent comparator lets a string_view be looked up without building a string first.
    std::map<std::string, std::string, std::less<>> entries;
    // Each set blocks one operation for the names in it. The check comes before the map is
    // touched, so a failed write or delete leaves the old entry as it was.
    std::set<std::string, std::less<>> failWrite, failRead, failDelete, failExists;
    // Reads of the entry that fail before the next one succeeds.
    std::map<std::string, int, std::less<>> failReadsLeft;
    // Counts failed reads too, so a test can tell a retry from a single attempt.
    int reads = 0;

    Runtime::Result<bool, UserFileStatus> Exists(std::string_view file) override {
        if (failExists.contains(file))
            return {UserFileStatus::StorageFailed, "exists failed: " + std::string(file)};
        return entries.contains(file);
    }
    Runtime::Status<UserFileStatus> Delete(std::string_view file) override {
        if (failDelete.contains(file))
            return {UserFileStatus::StorageFailed, "delete failed: " + std::string(file)};
        // Deleting an absent entry also succeeds, so the status does not tell whether there was
        // anything to delete.
        if (auto found = entries.find(file); found != entries.end()) entries.erase(found);
        return {};
    }
    Runtime::Status<UserFileStatus> Write(std::string_view file, std::string_view value) override {
        if (failWrite.contains(file))
            return {UserFileStatus::StorageFailed, "write failed: " + std::string(file)};
        entries[std::string(file)] = std::string(value);
        return {};
    }
    Runtime::Result<std::string, UserFileStatus> Read(std::string_view file) override {
        ++reads;
        // The countdown is checked before failRead. With 2 left, the first two reads fail and
        // bring it to 0, and the third goes on to the checks below.
        if (auto left = failReadsLeft.find(file); left != failReadsLeft.end() && left->second > 0) {
            --left->second;
            return {UserFileStatus::StorageFailed, "read failed: " + std::string(file)};
        }
        if (failRead.contains(file))
            return {UserFileStatus::StorageFailed, "read failed: " + std::string(file)};
        auto found = entries.find(file);
        // An absent entry reads as an empty string with success; Exists is what tells it from an
        // entry that is really empty.
        return found == entries.end() ? std::string() : found->second;
    }
};

// Every report of the user-model exception event while alive.
class ExceptionRecorder {
public:
    struct Report {
        std::string methodName, fileName, message;
    };

    // The handler captures this, so a recorder has to stay at its address while subscribed. The
    // subscription is declared after the reports and is therefore destroyed first, before the
    // vector it writes to.
    ExceptionRecorder()
        : _subscription(HalvoUserModelExceptionsHandler::exception.SubscribeScoped(
              [this](const HalvoUserModelExceptionArgs& e) {
                  reports.push_back({e.methodName(), e.fileName(), e.message()});
              })) {}

    std::vector<Report> reports;

private:
    Runtime::ScopedSubscription _subscription;
};

class RecordingAnalytics final : public Storage::IMigrationAnalytics {
public:
    std::vector<Storage::MigrationAnalyticsEvent> events;
    void Report(const Storage::MigrationAnalyticsEvent& event) override { events.push_back(event); }
    // Keeps the order of the reports and any repeats, so a test can compare the whole sequence at
    // once.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.name);
        return names;
    }
};

// A fresh data root, a memory store as the default storage, the shipped keys and a fixed device identifier;
// all restored afterwards.
class UsersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SystemInfo::Overrides overrides;
        overrides.deviceUniqueIdentifier = "ab12cd34";
        _previousOverrides = Engine::SystemInfo::SetOverrides(overrides);
        ASSERT_TRUE(CryptHelper::Configure(CryptKeysConfig{}));
        // The exchange returns the storage that was in place, which TearDown needs to put back.
        _previousStorage = Storage::HalvoStorage::ExchangeDefaultStorage(storage);
    }
    void TearDown() override {
        Storage::HalvoStorage::ExchangeDefaultStorage(_previousStorage);
        Engine::SystemInfo::SetOverrides(_previousOverrides);
        EXPECT_TRUE(CryptHelper::Configure(CryptKeysConfig{}));
    }

    Engine::TestDataRoot root;
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();

private:
    std::shared_ptr<Storage::IStorage> _previousStorage;
    Engine::SystemInfo::Overrides _previousOverrides;
};

// A record of the kind the game keeps in user files.
struct HeroSave {
    std::string name;
    int level = 1;
    std::vector<int> scores;
    bool tutorialDone = false;

    HALVO_FIELDS(HeroSave,
                 HALVO_FIELD(name, "name"),
                 HALVO_FIELD(level, "level"),
                 HALVO_FIELD(scores, "scores"),
                 HALVO_FIELD(tutorialDone, "tutorialDone"))

    bool operator==(const HeroSave&) const = default;
};

} // namespace Halvo::Users::Testing
