/*
 * Reads and writes one quest section as a JSON object and keeps its refresh time. The JSON hooks
 * at the end forward to WriteSection and ReadSection. Reading works key by key over the current
 * values: a missing key leaves its value alone, and the first failure stops the read with the key
 * put in front of the error. Values read before that failure stay changed, so a caller that must
 * keep its old section has to read into a copy.
 */
#include "data/models/PeriodicalQuestsModel.h"

#include "data/models/SavedDateTime.h"
#include "platform/runtime/Json.h"

#include <utility>

namespace Metagame {
namespace {

// A quest list replaces the held one whole; a null list or entry reads as none.
bool ReadQuests(const Runtime::Json& in, PeriodicalQuestsModel::QuestList& quests, std::string& error) {
    // Filled aside and moved in at the end, so that a bad entry leaves the held list untouched.
    PeriodicalQuestsModel::QuestList read;
    if (!Runtime::IsNull(in)) {
        if (!in.is_array()) {
            error = "BaseQuests: expected array";
            return false;
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (Runtime::IsNull(in[i])) {
                // Keeps null pointers out of the list, since WriteSection dereferences every
                // quest.
                continue;
            }
            auto quest = std::make_shared<PeriodicalQuestModel>();
            if (!Runtime::ReadValue(in[i], *quest, error)) {
                // The index is the place in the saved array, nulls included: in [quest, null, bad]
                // the error names BaseQuests[2].
                error = "BaseQuests[" + std::to_string(i) + "]." + error;
                return false;
            }
            read.push_back(std::move(quest));
        }
    }
    quests = std::move(read);
    return true;
}

} // namespace

bool PeriodicalQuestsModel::ReadPackedTime(const Runtime::Json& in, const char* key, std::int64_t& value,
                                           std::string& error) {
    const auto found = in.find(key);
    if (found == in.end()) {
        return true;
    }
    if (!Runtime::ReadValue(*found, value, error)) {
        error = std::string(key) + ": " + error;
        return false;
    }
    return true;
}

bool PeriodicalQuestsModel::ReadDateTimeCopy(const Runtime::Json& in, const char* key, Runtime::DateTime& value,
                                             std::string& error) {
    // Starts from the held date, so that a missing key hands the same value back below.
    std::int64_t packed = value.ToBinary();
    if (!ReadPackedTime(in, key, packed, error)) {
        return false;
    }
    // A number that is no packed date gives the default date instead of failing the load.
    value = Runtime::DateTime::TryFromBinary(packed).value_or(Runtime::DateTime());
    return true;
}

Runtime::DateTime PeriodicalQuestsModel::RefreshTime() {
    return TakeLaterDateTime(DateTime, _saveTime);
}

void PeriodicalQuestsModel::Clear() {
    // Drops only this list's share of each quest; one held elsewhere lives on.
    BaseQuests.clear();
    _saveTime = 0;
}

void PeriodicalQuestsModel::WriteSection(Runtime::Json& out) const {
    out = Runtime::Json::object();
    Runtime::Json quests = Runtime::Json::array();
    for (const auto& quest : BaseQuests) {
        Runtime::Json entry;
        Runtime::WriteValue(entry, *quest);
        quests.push_back(std::move(entry));
    }
    out["BaseQuests"] = std::move(quests);
    out["HideCompletedQuests"] = HideCompletedQuests;
    out["DateTime"] = DateTime.ToBinary();
    out["_saveTime"] = _saveTime;
}

bool PeriodicalQuestsModel::ReadSection(const Runtime::Json& in, std::string& error) {
    if (!in.is_object()) {
        error = "expected object";
        return false;
    }
    if (const auto quests = in.find("BaseQuests"); quests != in.end() && !ReadQuests(*quests, BaseQuests, error)) {
        return false;
    }
    if (const auto hide = in.find("HideCompletedQuests"); hide != in.end()) {
        if (!Runtime::ReadValue(*hide, HideCompletedQuests, error)) {
            error = "HideCompletedQuests: " + error;
            return false;
        }
    }
    // The old copy is read first; if that fails, _saveTime isn't touched.
    return ReadDateTimeCopy(in, "DateTime", DateTime, error) && ReadPackedTime(in, "_saveTime", _saveTime, error);
}

void WriteJsonValue(Runtime::Json& out, const PeriodicalQuestsModel& model) {
    model.WriteSection(out);
}

bool ReadJsonValue(const Runtime::Json& in, PeriodicalQuestsModel& model, std::string& error) {
    return model.ReadSection(in, error);
}

} // namespace Metagame
