#pragma once

#include "platform/runtime/Random.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <utility>
#include <vector>

namespace Halvo::Core::Collections::ListExtension {

// The generator of Shuffle and ShuffleElements, seeded from the system's entropy on first use. It is separate
// from the engine's generator (Runtime::Random::Shared) that GetRandom and RemoveRandom draw from, so seeding one
// does not affect the other.
Runtime::Random& Random();

// An element at an index drawn uniformly below the count by the engine's generator; the default value when empty.
template <std::ranges::forward_range Range> std::ranges::range_value_t<Range> GetRandom(const Range& sequence) {
    const auto count = static_cast<int>(std::ranges::distance(sequence));
    if (count == 0)
        return {};
    return *std::ranges::next(std::ranges::begin(sequence), Runtime::Random::Shared().Range(0, count));
}

// Removes such an element and returns it; the default value when empty.
template <class T> T RemoveRandom(std::vector<T>& list) {
    if (list.empty())
        return {};
    auto at = list.begin() + Runtime::Random::Shared().Range(0, static_cast<int>(list.size()));
    T item = std::move(*at);
    list.erase(at);
    return item;
}

// The element with the smallest distance; ties keep the earlier one. An element whose distance is not below the
// largest finite float (or is NaN) is never chosen; the default value when none is.
template <std::ranges::input_range Range, class DistanceGetter>
std::ranges::range_value_t<Range> Nearest(const Range& sequence, DistanceGetter&& distanceGetter) {
    float best = std::numeric_limits<float>::max();
    std::ranges::range_value_t<Range> result{};
    for (const auto& element : sequence) {
        const float distance = std::invoke(distanceGetter, element);
        if (distance < best) {
            best = distance;
            result = element;
        }
    }
    return result;
}

// Fisher-Yates in place with this class's generator.
template <class T> void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 0) {
        const int k = Random().Range(0, n);
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

// A new list of the elements in shuffled order; the sequence is untouched.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> ShuffleElements(const Range& sequence) {
    std::vector<std::ranges::range_value_t<Range>> result(std::ranges::begin(sequence), std::ranges::end(sequence));
    Shuffle(result);
    return result;
}

} // namespace Halvo::Core::Collections::ListExtension
