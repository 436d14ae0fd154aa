#pragma once

#include <vector>

namespace Metagame::Offers::RollListExtension {

// The first element, after moving it to the end; a default value (none) for an empty list.
template <class T> T RollFirst(std::vector<T>& list) {
    if (list.empty())
        return T{};
    T first = list.front();
    list.erase(list.begin());
    list.push_back(first);
    return first;
}

} // namespace Metagame::Offers::RollListExtension
