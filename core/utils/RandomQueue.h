#pragma once

#include "core/utils/ListExtension.h"

#include <deque>
#include <vector>

namespace Halvo::Core::Collections {

// Hands out its items in shuffled passes: each item once per pass, then a new shuffled pass begins. The last item
// of one pass may also be the first of the next. The items are copied at construction.
template <class T> class RandomQueue {
public:
    explicit RandomQueue(std::vector<T> items)
        : _originList(std::move(items)) {
        Shuffle();
    }

    // Starts a new pass now.
    void Shuffle() {
        ListExtension::Shuffle(_originList);
        _queue.assign(_originList.begin(), _originList.end());
    }

    // The next item of the pass; the default value when there are no items.
    T Dequeue() {
        if (_originList.empty())
            return {};
        if (_queue.empty())
            Shuffle();
        T item = std::move(_queue.front());
        _queue.pop_front();
        return item;
    }

private:
    std::vector<T> _originList;
    std::deque<T> _queue;
};

} // namespace Halvo::Core::Collections
