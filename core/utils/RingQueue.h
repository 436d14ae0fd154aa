#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Halvo::Core::Collections {

// Cycles through its items in their given order; nothing is ever removed. The items are copied at construction.
template <class T> class RingQueue {
public:
    explicit RingQueue(std::vector<T> items)
        : _originList(std::move(items)) {}

    int Count() const { return static_cast<int>(_originList.size()); }
    int Index() const { return _index; }
    // Any value is accepted here; Dequeue checks it.
    void SetIndex(int index) { _index = index; }

    // The item at Index, which then moves on (back to 0 after the last); the default value when there are no items.
    // Throws std::out_of_range, changing nothing, when Index is outside 0..Count-1.
    T Dequeue() {
        if (_originList.empty())
            return {};
        if (_index < 0 || _index >= Count())
            throw std::out_of_range("RingQueue::Dequeue: index " + std::to_string(_index) + " is outside 0.." +
                                    std::to_string(Count() - 1) + "; set an index within the items");
        T item = _originList[static_cast<std::size_t>(_index)];
        if (++_index == Count())
            _index = 0;
        return item;
    }

private:
    std::vector<T> _originList;
    int _index = 0;
};

} // namespace Halvo::Core::Collections
