#pragma once

#include "core/utils/BinarySearchNode.h"

#include <memory>
#include <vector>

namespace Halvo::Core::BinarySearch {

// An interval tree over float ranges: add entries, Build once, then query for every entry overlapping a range.
// A query visits only subtrees whose range overlaps it. The tree of depth d has d + 1 levels, all made at
// construction. Entries added after Build are found only after the next Build.
// The entries are owned here: pointers handed out stay valid until Clear or destruction.
template <class T> class BinarySearchFloat {
public:
    using Entry = BinarySearchEntry<T>;

    explicit BinarySearchFloat(int depth)
        : _root(depth) {}

    const Entry& AddEntry(const RangeFloat& range, T userData) {
        if (!_hasRange) {
            _range = range;
            _hasRange = true;
        } else {
            if (range.min < _range.min)
                _range.min = range.min;
            if (range.max > _range.max)
                _range.max = range.max;
        }
        _entries.push_back(std::make_unique<Entry>(Entry{range, std::move(userData)}));
        return *_entries.back();
    }

    // Spreads the union of the entries' ranges over the tree and places every entry, in the order added.
    void Build() {
        _root.Clear();
        _root.SetRange(_range);
        for (const auto& entry : _entries)
            _root.AddEntry(*entry);
    }

    void Clear() {
        _range = {};
        _hasRange = false;
        _root.Clear();
        _entries.clear();
    }

    // Replaces the contents of `result` with the entries overlapping the query (touching ends count): the root's
    // own entries first, then the left subtree, then the right, each node's in the order added.
    void GetEntries(const RangeFloat& query, std::vector<const Entry*>& result) {
        result.clear();
        _statistics.Clear();
        _root.GetEntries(_statistics, query, result);
    }

    const BinarySearchStatistics& Statistics() const { return _statistics; }
    const BinarySearchNode<T>& Root() const { return _root; }

private:
    BinarySearchStatistics _statistics;
    std::vector<std::unique_ptr<Entry>> _entries;
    BinarySearchNode<T> _root;
    RangeFloat _range;
    bool _hasRange = false;
};

} // namespace Halvo::Core::BinarySearch
