/*
 * Changes the player's saved progress and tracks two things beside it: a mark that the progress
 * changed, and which of two start times counts. The mark is set by the methods that add or remove
 * entries and consumed by CheckDirty. Code that edits the public lists directly does not set it
 * and has to call Init for that.
 */
#include "data/models/GameProgressModel.h"

#include "core/time/GameDateTime.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Metagame {

GameProgressModel::GameProgressModel()
    : _startGameTime(Halvo::Core::TimeUtils::GameDateTime::Now().ToBinary()) {}

void GameProgressModel::Clear() {
    // Only the saved start is renewed; StartGameTime stays, and startedGameTime() would still
    // prefer it if it were later.
    _startGameTime = Halvo::Core::TimeUtils::GameDateTime::Now().ToBinary();
    HaveSeenContent.clear();
    StorylineFinishedMissions.clear();
    StorylineDialogCompleted.clear();
    TutorialStepsCompleted.clear();
    _adaptiveModifiersModel.Clear();
    SessionCount = 0;
    _isAutoAttack = false;
    TutorialCompleted = false;
    AdditionContentLoaded = false;
}

void GameProgressModel::AddFinishedMission(std::string id) {
    StorylineFinishedMissions.push_back(std::move(id));
    _dirty = true;
}

void GameProgressModel::AddHaveSeenContent(Metagame::EntityType type) {
    if (std::find(HaveSeenContent.begin(), HaveSeenContent.end(), type) != HaveSeenContent.end()) {
        return;
    }
    HaveSeenContent.push_back(type);
    _dirty = true;
}

void GameProgressModel::RemoveHaveSeenContent(Metagame::EntityType type) {
    // Every copy, so that a list saved with duplicates still shows the type as new.
    std::erase(HaveSeenContent, type);
    _dirty = true;
}

bool GameProgressModel::CheckDirty() {
    // Reading and clearing are one step, so one change is reported to a single caller; a second
    // poller would get false.
    return std::exchange(_dirty, false);
}

Runtime::DateTime GameProgressModel::startedGameTime() {
    Runtime::DateTime saved;
    if (const auto decoded = Runtime::DateTime::TryFromBinary(_startGameTime)) {
        saved = *decoded;
    } else {
        Runtime::Log::Warning("GameProgressModel: the saved start time " + std::to_string(_startGameTime) +
                              " holds no date; the in-memory start time replaces it");
        // Storing the replacement makes the saved value decodable, so the next call neither fails
        // nor logs again.
        _startGameTime = StartGameTime.ToBinary();
        return StartGameTime;
    }
    // StartGameTime begins as the zero date, so the saved start stands until a later time is
    // assigned; equal times keep the saved one.
    if (StartGameTime > saved) {
        _startGameTime = StartGameTime.ToBinary();
        return StartGameTime;
    }
    // Kept as stored: encoding the same time again could move a local time inside a clock change by an hour.
    return saved;
}

} // namespace Metagame
