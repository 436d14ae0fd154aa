/*
 * Maps event names to lists of game callbacks and keeps track of the audio sources it started. The
 * constructor binds three clip events to methods; ProcessEvent then looks its text up in a second
 * table, which AddEvent and RemoveEvent maintain. PlaySound records the sources it gets, and
 * StopAllSounds hands them back to the manager.
 */
#include "core/adapters/AnimationEventProcessor.h"

#include <algorithm>
#include <utility>

namespace Utils {

AnimationEventProcessor::AnimationEventProcessor() {
    RegisterAnimationEvent("ProcessEvent", &AnimationEventProcessor::ProcessEvent);
    RegisterAnimationEvent("PlaySound", &AnimationEventProcessor::PlaySound);
    RegisterAnimationEvent("StopAllSounds", &AnimationEventProcessor::StopAllSounds);
}

void AnimationEventProcessor::SetSoundModels(std::vector<std::shared_ptr<const Sound::SoundModel>> soundModels) {
    _soundModels = std::move(soundModels);
}

// The pointer leads into the vector's own storage, so adding or erasing an entry can make it
// invalid; use it at once. Null means the name has no entry.
AnimationEvent* AnimationEventProcessor::Find(const std::string& id) {
    auto found = std::find_if(_animEvents.begin(), _animEvents.end(), [&](const AnimationEvent& e) { return e.ID == id; });
    return found == _animEvents.end() ? nullptr : &*found;
}

void AnimationEventProcessor::ProcessEvent(const std::string& param) {
    auto* entry = Find(param);
    if (!entry) return;
    // An action may add or remove registrations: run the list as it was.
    auto actions = entry->Action;
    for (const auto& action : actions) action();
}

void AnimationEventProcessor::AddEvent(const std::string& id, const Runtime::Delegate<void()>& action) {
    if (auto* entry = Find(id))
        entry->Action.push_back(action);
    else
        _animEvents.emplace_back(id, action);
}

void AnimationEventProcessor::RemoveEvent(const std::string& id, const Runtime::Delegate<void()>& action) {
    auto* entry = Find(id);
    if (!entry) return;
    auto& actions = entry->Action;
    // The search runs backwards to find the latest equal action. A reverse iterator's `base()`
    // lies one past its element, hence the `next`: with a, b, a in the list, removing a erases
    // index 2 and leaves a, b.
    auto last = std::find(actions.rbegin(), actions.rend(), action);
    if (last != actions.rend()) actions.erase(std::next(last).base());
    if (actions.empty())
        _animEvents.erase(_animEvents.begin() + (entry - _animEvents.data()));
}

void AnimationEventProcessor::PlaySound(int index) {
    if (index < 0 || index >= static_cast<int>(_soundModels.size())) return;
    auto* manager = Sound::SoundManager::Instance();
    if (!manager) return;
    const auto& model = _soundModels[static_cast<std::size_t>(index)];
    auto* source = manager->PlaySound(Engine::Vector3::zero(), model.get(), model && model->Loop);
    if (!source) return;
    // The manager may hand out a source that is already listed; listing it once keeps it from
    // being released twice by one stop.
    if (std::find(_audioSources.begin(), _audioSources.end(), source) == _audioSources.end())
        _audioSources.emplace_back(source);
}

void AnimationEventProcessor::StopAllSounds() {
    // Taking the list out first leaves the member empty while the releases run.
    auto sources = std::exchange(_audioSources, {});
    for (const auto& source : sources) {
        if (auto* manager = Sound::SoundManager::Instance()) manager->Release(source.Get());
    }
}

} // namespace Utils
