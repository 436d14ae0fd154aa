#pragma once

#include "core/utils/BinarySearchStatistics.h"
#include "core/utils/RangeFloat.h"

#include <memory>
#include <vector>

namespace Halvo::Core::BinarySearch {

// A range and a caller's value; immutable.
template <class T> struct BinarySearchEntry {
    RangeFloat Range;
    T UserData;
};

// One node of the interval tree: a range split at its middle between two children, and the entries that lie
// wholly inside this range but straddle the split. A node of depth d >= 1 has two children of depth d - 1.
// Entries are not owned: the tree that holds the node owns them.
template <class T> class BinarySearchNode {
public:
    using Entry = BinarySearchEntry<T>;

    explicit BinarySearchNode(int depth) {
        if (depth >= 1) {
            _left = std::make_unique<BinarySearchNode>(depth - 1);
            _right = std::make_unique<BinarySearchNode>(depth - 1);
        }
    }

    const RangeFloat& Range() const { return _range; }
    const BinarySearchNode* Left() const { return _left.get(); }
    const BinarySearchNode* Right() const { return _right.get(); }
    const std::vector<const Entry*>& Entries() const { return _entries; }

    // Sets this range and spreads its halves down the tree.
    void SetRange(const RangeFloat& range) {
        _range = range;
        if (!_left)
            return;
        const float mid = (range.min + range.max) * 0.5f;
        _left->SetRange({range.min, mid});
        _right->SetRange({mid, range.max});
    }

    // Keeps the entry at the deepest node whose range wholly holds it, trying the left child first.
    void AddEntry(const Entry& entry) {
        if (Place(_left.get(), entry))
            return;
        if (Place(_right.get(), entry))
            return;
        _entries.push_back(&entry);
    }

    // Appends, in pre-order, every entry below this node whose range overlaps the query.
    void GetEntries(BinarySearchStatistics& statistics, const RangeFloat& query,
                    std::vector<const Entry*>& result) const {
        statistics.ReportNodeIteration();
        if (!CheckRange(query, _range))
            return;
        for (const Entry* entry : _entries) {
            if (!CheckRange(query, entry->Range))
                continue;
            statistics.ReportEntryIteration();
            result.push_back(entry);
        }
        if (_left)
            _left->GetEntries(statistics, query, result);
        if (_right)
            _right->GetEntries(statistics, query, result);
    }

    // Range (0, 0) and no entries, here and below.
    void Clear() {
        _range = {};
        _entries.clear();
        if (_left)
            _left->Clear();
        if (_right)
            _right->Clear();
    }

    // Overlap with touching ends counting.
    static bool CheckRange(const RangeFloat& query, const RangeFloat& range) {
        return !(range.max < query.min) && range.min <= query.max;
    }

private:
    static bool Place(BinarySearchNode* node, const Entry& entry) {
        if (!node || !node->_range.IsInRange(entry.Range.min) || !node->_range.IsInRange(entry.Range.max))
            return false;
        node->AddEntry(entry);
        return true;
    }

    RangeFloat _range;
    std::unique_ptr<BinarySearchNode> _left;
    std::unique_ptr<BinarySearchNode> _right;
    std::vector<const Entry*> _entries;
};

} // namespace Halvo::Core::BinarySearch
