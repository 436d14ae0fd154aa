#pragma once

#include "data/models/PeriodicalQuestModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/JsonFwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Metagame {

// One saved quest section: its quests in slot order and the time it is refreshed. The quests are shared so that
// their counters, bound to them, stay valid while the list changes.
class PeriodicalQuestsModel {
public:
    using QuestList = std::vector<std::shared_ptr<PeriodicalQuestModel>>;

    virtual ~PeriodicalQuestsModel() = default;

    QuestList BaseQuests;
    bool HideCompletedQuests = true;
    // An older copy of the refresh time, read from old saves and never written by the game.
    Runtime::DateTime DateTime;

    // The later of DateTime and the saved time; a later DateTime becomes the saved time.
    Runtime::DateTime RefreshTime();
    void SetRefreshTime(Runtime::DateTime time) { _saveTime = time.ToBinary(); }
    std::int64_t SaveTime() const { return _saveTime; }

    // Empties the list and zeroes the refresh time.
    void Clear();

    friend void WriteJsonValue(Runtime::Json& out, const PeriodicalQuestsModel& model);
    friend bool ReadJsonValue(const Runtime::Json& in, PeriodicalQuestsModel& model, std::string& error);

protected:
    void WriteSection(Runtime::Json& out) const;
    bool ReadSection(const Runtime::Json& in, std::string& error);
    // A packed date-time under the key, when the object holds one; an old copy that holds no date reads as none.
    static bool ReadPackedTime(const Runtime::Json& in, const char* key, std::int64_t& value, std::string& error);
    static bool ReadDateTimeCopy(const Runtime::Json& in, const char* key, Runtime::DateTime& value,
                                 std::string& error);

private:
    // The refresh time in the packed form; 0 is the zero date.
    std::int64_t _saveTime = 0;
};

} // namespace Metagame
