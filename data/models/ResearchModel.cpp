/*
 * Reconciles the two completion times and reads, applies and raises the four multipliers.
 * GetModifier and AddModifier both go through the private Modifier lookup, so they agree on which
 * research types own a multiplier, and ModifyValue builds on GetModifier. Asking for the time or
 * for the seen list can itself change saved fields.
 */
#include "data/models/ResearchModel.h"

#include "platform/runtime/Log.h"

#include <cmath>
#include <limits>
#include <string>

namespace Metagame::Laboratory {

Runtime::DateTime ResearchModel::ResearchTime() {
    Runtime::DateTime saved;
    if (const auto decoded = Runtime::DateTime::TryFromBinary(_researchTime)) {
        saved = *decoded;
    } else {
        Runtime::Log::Warning("ResearchModel: the saved research time " + std::to_string(_researchTime) +
                              " holds no date; it counts as none");
        // Overwriting the bad value with the form for no time keeps later calls from warning about
        // it again.
        _researchTime = 0;
    }
    if (ResearchedTime > saved) {
        _researchTime = ResearchedTime.ToBinary();
        return ResearchedTime;
    }
    return saved;
}

// Self deduces to a const or a mutable model, so one switch serves both the reader and the writer
// of a multiplier; null means the type has none.
template <typename Self> auto* ResearchModel::Modifier(Self& self, ResearchType type) {
    using Pointer = decltype(&self.GoldModifier);
    switch (type) {
    case ResearchType::GoldResearch:
        return &self.GoldModifier;
    case ResearchType::HerbageResearch:
        return &self.HerbageModifier;
    case ResearchType::MetalResearch:
        return &self.MetalModifier;
    case ResearchType::DamageBombResearch:
        return &self.BombModifier;
    default:
        return Pointer{};
    }
}

float ResearchModel::GetModifier(ResearchType type) const {
    const float* modifier = Modifier(*this, type);
    return modifier ? *modifier : 1.0f;
}

std::int32_t ResearchModel::ModifyValue(ResearchType type, float value) const {
    // Floor rounds towards minus infinity: 1.25 × 10 gives 12, and 1.25 × -10 gives -13.
    const float product = std::floor(GetModifier(type) * value);
    // A product past the 32-bit range holds at its limit instead of wrapping.
    if (std::isnan(product))
        return 0;
    // As a float this limit is 2147483648, so >= is needed to keep that value from the cast, where
    // it would not fit.
    if (product >= 2147483647.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (product <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(product);
}

void ResearchModel::AddModifier(ResearchType type, float value) {
    if (float* modifier = Modifier(*this, type))
        *modifier += value;
}

std::vector<HaveSeenResearch>& ResearchModel::HaveSeenResearches() {
    // The first access turns an absent list into an empty one, which the defaulted comparison
    // treats as different.
    if (!_haveSeenResearches)
        _haveSeenResearches.emplace();
    return *_haveSeenResearches;
}

void ResearchModel::Clear() {
    ResearchID.clear();
    _researchTime = 0;
    GoldModifier = HerbageModifier = MetalModifier = BombModifier = 1.0f;
    HaveSeenResearches().clear();
}

void ResearchModel::OnAfterDeserialize() {
    if (ResearchID.empty())
        _researchTime = 0;
}

} // namespace Metagame::Laboratory
