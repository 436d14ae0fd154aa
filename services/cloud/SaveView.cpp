/*
 * Turns one save dump into the texts and slider of a preview. SetDump reads the dump once through
 * _data, which must be set before, and hands the same SavePreview to both Show methods. A label or
 * slider whose reference gives null is skipped.
 */
#include "services/cloud/SaveView.h"

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <stdexcept>

namespace Halvo::Cloud {

void SaveView::SetDump(const Users::DumpModel& dump) {
    if (!_data)
        throw std::logic_error("SaveView: _data is not set; give it the save-state model and the tables");
    const SavePreview preview = _data->ReadPreview(dump);
    if (auto* text = _lastRunText.Get())
        text->SetText(Runtime::Format(dateTimeFormat, preview.saveTime.ToLocalTime()));
    ShowProgress(preview);
    ShowMission(preview);
}

void SaveView::ShowProgress(const SavePreview& preview) const {
    const int needed = _data->ExperienceNeeded(preview.level);
    if (auto* text = _levelText.Get())
        text->SetText(Runtime::Format("{0}", preview.level));
    if (auto* text = _expText.Get())
        text->SetText(Runtime::Format("{0}/{1}", preview.experience, needed));
    if (auto* slider = _expSlier.Get()) {
        // The range comes before the value, so the value is set against this level's range and not
        // that of the save shown before.
        slider->SetRange(slider->minValue(), static_cast<float>(needed));
        slider->SetValue(static_cast<float>(preview.experience));
    }
}

void SaveView::ShowMission(const SavePreview& preview) const {
    auto* text = _missionText.Get();
    if (!text)
        return;
    const std::vector<StoryMission> missions = _data->StorylineMissions();
    const StoryMission* mission = NextMission(missions, preview.finishedMissions);
    // With no mission to name, the label is emptied, so a mission from an earlier SetDump does not
    // stay on it.
    text->SetText(mission ? Runtime::Format(missionTextFormat, mission->number,
                                            Engine::Localization::LocalizationManager::GetTranslation(mission->name))
                          : std::string());
}

// Both passes go by number, so neither list has to be sorted. With missions 1, 2 and 5, finishing
// 1 and 2 gives 5. The result points into missions and is valid only as long as that vector.
const StoryMission* SaveView::NextMission(const std::vector<StoryMission>& missions,
                                          const std::vector<int>& finishedMissions) {
    const StoryMission* last = nullptr;
    for (int id : finishedMissions) {
        auto row = std::find_if(missions.begin(), missions.end(), [id](const StoryMission& m) { return m.id == id; });
        if (row != missions.end() && (!last || row->number > last->number))
            last = &*row;
    }
    if (!last)
        return nullptr;
    const StoryMission* next = nullptr;
    for (const StoryMission& mission : missions) {
        if (mission.number > last->number && (!next || mission.number < next->number))
            next = &mission;
    }
    return next ? next : last;
}

} // namespace Halvo::Cloud
