#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvusk::CsTools {

// The lazy sequence of index lists i0..ik with 0 <= ij <= maxIndices[j], in lexicographic order with the last
// index changing fastest. Each pass (each begin()) starts afresh. Empty when there are no positions, and also when
// some maximum is negative (an empty value list has nothing to pick).
class IndexCrossProduct : public std::ranges::view_base {
public:
    IndexCrossProduct() = default;
    explicit IndexCrossProduct(std::vector<int> maxIndices)
        : _maxIndices(std::make_shared<const std::vector<int>>(std::move(maxIndices))) {}

    class iterator {
    public:
        using value_type = std::vector<int>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(std::shared_ptr<const std::vector<int>> maxIndices)
            : _maxIndices(std::move(maxIndices)) {
            const auto& max = *_maxIndices;
            bool empty = max.empty();
            for (int m : max)
                empty = empty || m < 0;
            if (empty)
                return;
            _current.assign(max.size(), 0);
            _done = false;
        }

        const std::vector<int>& operator*() const { return _current; }
        iterator& operator++() {
            ++_current.back();
            Normalise();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return it._done; }

    private:
        // The odometer's carry: an index past its maximum goes back to 0 and bumps the one to its left.
        void Normalise() {
            const auto& max = *_maxIndices;
            for (std::size_t p = _current.size() - 1; _current[p] > max[p]; --p) {
                if (p == 0) {
                    _done = true;
                    return;
                }
                _current[p] = 0;
                ++_current[p - 1];
            }
        }

        std::shared_ptr<const std::vector<int>> _maxIndices;
        std::vector<int> _current;
        bool _done = true;
    };

    iterator begin() const { return _maxIndices ? iterator(_maxIndices) : iterator(); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<const std::vector<int>> _maxIndices;
};

// The lazy sequence of map(x) for every x of `base`, in order; each dereference calls map again. It stands in for
// std::views::transform, whose views clang 14 cannot compile over libstdc++ 12.
template <class Base, class Map> class Transformed {
public:
    Transformed(Base base, Map map)
        : _base(std::move(base))
        , _map(std::move(map)) {}

    class iterator {
    public:
        using BaseIterator = std::ranges::iterator_t<const Base>;
        using value_type = std::remove_cvref_t<std::invoke_result_t<const Map&, std::iter_reference_t<BaseIterator>>>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(BaseIterator current, const Map* map)
            : _current(std::move(current))
            , _map(map) {}

        value_type operator*() const { return (*_map)(*_current); }
        iterator& operator++() {
            ++_current;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, const std::ranges::sentinel_t<const Base>& end) {
            return it._current == end;
        }

    private:
        BaseIterator _current{};
        const Map* _map = nullptr;
    };

    iterator begin() const { return iterator(std::ranges::begin(_base), &_map); }
    auto end() const { return std::ranges::end(_base); }

private:
    Base _base;
    Map _map;
};

// The lazy sequence of value lists picking one value from each list, for every index list of IndexCrossProduct
// over the lists' last indices. Empty when any list is empty.
template <class T> auto CrossProduct(std::vector<std::vector<T>> possibleValueArrays) {
    std::vector<int> maxIndices;
    for (const auto& values : possibleValueArrays)
        maxIndices.push_back(static_cast<int>(values.size()) - 1);
    auto lists = std::make_shared<const std::vector<std::vector<T>>>(std::move(possibleValueArrays));
    return Transformed(IndexCrossProduct(std::move(maxIndices)), [lists](const std::vector<int>& indices) {
        std::vector<T> picked;
        picked.reserve(indices.size());
        for (std::size_t j = 0; j < indices.size(); ++j)
            picked.push_back((*lists)[j][static_cast<std::size_t>(indices[j])]);
        return picked;
    });
}

} // namespace Corvusk::CsTools
