#pragma once
// Fixed-bound tables with inclusive bounds from 0, in one to three dimensions. An index
// outside the bounds raises SubscriptOutOfRange, which is how a statement in skip mode that
// meets such an index "has no effect".

#include <array>
#include <cstddef>
#include <vector>

#include "vb/Error.h"

namespace vb {

template <class T, int Rank>
class Array {
    static_assert(Rank >= 1 && Rank <= 3, "tables have one to three dimensions");

  public:
    // Upper bounds of each dimension (lower bounds are 0): Array<T, 2>(30, 20) is 0..30 x 0..20.
    template <class... Bounds>
    explicit Array(Bounds... upper) : upper_{static_cast<int>(upper)...} {
        static_assert(sizeof...(Bounds) == Rank, "one upper bound per dimension");
        std::size_t size = 1;
        for (int u : upper_) size *= static_cast<std::size_t>(u) + 1;
        cells_.resize(size);
    }

    template <class... Index>
    T& operator()(Index... index) {
        return cells_[offset(static_cast<long>(index)...)];
    }
    template <class... Index>
    const T& operator()(Index... index) const {
        return cells_[offset(static_cast<long>(index)...)];
    }

    // Whether an index lies within the bounds (for code that must not fail).
    template <class... Index>
    bool contains(Index... index) const {
        const long idx[] = {static_cast<long>(index)...};
        for (int d = 0; d < Rank; ++d)
            if (idx[d] < 0 || idx[d] > upper_[d]) return false;
        return true;
    }

    int upper(int dimension = 0) const { return upper_[dimension]; }

    // Erase: every slot back to its empty value.
    void erase() {
        for (auto& cell : cells_) cell = T{};
    }

  private:
    template <class... Index>
    std::size_t offset(Index... index) const {
        static_assert(sizeof...(Index) == Rank, "one index per dimension");
        const long idx[] = {index...};
        std::size_t at = 0;
        for (int d = 0; d < Rank; ++d) {
            if (idx[d] < 0 || idx[d] > upper_[d]) raise(ErrorCode::SubscriptOutOfRange);
            at = at * (static_cast<std::size_t>(upper_[d]) + 1) + static_cast<std::size_t>(idx[d]);
        }
        return at;
    }

    std::array<int, Rank> upper_;
    std::vector<T> cells_;
};

}  // namespace vb
