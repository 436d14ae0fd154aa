#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Buffs {

// An ability's numbers from its row's Params cell ("key:value" lines), read by position: keys are ignored. A cell
// with fewer pairs than the ability reads is incomplete and every number reads as 0, so the ability exists but does
// nothing useful (no duration, no cooldown). A value that does not parse reads as the fallback the ability names,
// 0 unless it names one.
class BuffParameters {
public:
    // `count`: how many values the ability reads.
    BuffParameters(std::string_view params, std::size_t count);

    bool complete() const { return _complete; }
    // Throws std::out_of_range for an index at or past the count the ability gave.
    float GetFloat(std::size_t index, float fallback = 0.0f) const;
    std::int32_t GetInt(std::size_t index, std::int32_t fallback = 0) const;

private:
    // None when the cell was incomplete.
    const std::string* Value(std::size_t index) const;

    std::size_t _count;
    bool _complete = false;
    std::vector<std::string> _values;
};

} // namespace Game::Buffs
