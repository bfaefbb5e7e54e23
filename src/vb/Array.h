#pragma once
// Fixed-bound tables with inclusive bounds from 0, in one to three dimensions. An index
// outside the bounds raises SubscriptOutOfRange, which is how a statement in skip mode that
// meets such an index "has no effect".
//
// A table's slots are kept in rows of its last dimension (the whole table for one dimension),
// and a row is made, every slot empty, the first time one of its slots is reached for
// writing; reading through a const table gives an empty slot for a row not made. A table is
// mostly empty (the per-line tables of a card have room for 31 races of 21 entries of 31
// lines), so it costs memory only for the rows a card fills. A slot, once reached, stays where
// it is for the life of the table, and the slots of one row lie side by side: for a table of
// three dimensions &t(i, j, 0) + k is &t(i, j, k) for every k within the bounds.
//
// Rows are carved out of blocks that hold several rows each, so that a table filled row by
// row costs few allocations: each new block holds as many rows as the table has made so far
// (one at first), up to about 16 KiB, so a block never holds more unused rows than used ones.

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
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
        std::size_t rows = 1;
        for (int d = 0; d + 1 < Rank; ++d) rows *= static_cast<std::size_t>(upper_[d]) + 1;
        rowLength_ = static_cast<std::size_t>(upper_[Rank - 1]) + 1;
        rows_.resize(rows);
    }

    Array(const Array& other) : upper_(other.upper_), rowLength_(other.rowLength_) {
        rows_.resize(other.rows_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r)
            if (const T* from = other.rows_[r]) {
                T* to = makeRow(r);
                for (std::size_t c = 0; c < rowLength_; ++c) to[c] = from[c];
            }
    }
    Array& operator=(const Array& other) {
        if (this != &other) *this = Array(other);
        return *this;
    }
    Array(Array&& other) noexcept
        : upper_(other.upper_),
          rowLength_(other.rowLength_),
          rows_(std::move(other.rows_)),
          blocks_(std::move(other.blocks_)),
          nextRow_(std::exchange(other.nextRow_, nullptr)),
          spareRows_(std::exchange(other.spareRows_, 0)),
          rowsMade_(std::exchange(other.rowsMade_, 0)) {
        other.rows_.clear();
        other.blocks_.clear();
    }
    Array& operator=(Array&& other) noexcept {
        if (this != &other) {
            upper_ = other.upper_;
            rowLength_ = other.rowLength_;
            rows_ = std::exchange(other.rows_, {});
            blocks_ = std::exchange(other.blocks_, {});
            nextRow_ = std::exchange(other.nextRow_, nullptr);
            spareRows_ = std::exchange(other.spareRows_, 0);
            rowsMade_ = std::exchange(other.rowsMade_, 0);
        }
        return *this;
    }
    ~Array() = default;

    template <class... Index>
    T& operator()(Index... index) {
        const Slot at = slot(static_cast<long>(index)...);
        T* row = rows_[at.row];
        if (!row) row = makeRow(at.row);
        return row[at.col];
    }
    template <class... Index>
    const T& operator()(Index... index) const {
        static const T kEmpty{};
        const Slot at = slot(static_cast<long>(index)...);
        const T* row = rows_[at.row];
        return row ? row[at.col] : kEmpty;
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
        for (T* row : rows_)
            if (row)
                for (std::size_t c = 0; c < rowLength_; ++c) row[c] = T{};
    }

  private:
    struct Slot {
        std::size_t row;
        std::size_t col;
    };

    // Makes row `row`, every slot empty, in the last block or in a new one (kept out of line:
    // it runs once per row).
    [[gnu::noinline]] T* makeRow(std::size_t row) {
        if (spareRows_ == 0) {
            constexpr std::size_t kBlockBytes = 16 * 1024;
            const std::size_t most =
                std::max<std::size_t>(1, kBlockBytes / (rowLength_ * sizeof(T)));
            const std::size_t count = std::clamp<std::size_t>(rowsMade_, 1, most);
            blocks_.push_back(std::make_unique<T[]>(count * rowLength_));
            nextRow_ = blocks_.back().get();
            spareRows_ = count;
        }
        T* made = nextRow_;
        nextRow_ += rowLength_;
        --spareRows_;
        ++rowsMade_;
        rows_[row] = made;
        return made;
    }

    template <class... Index>
    Slot slot(Index... index) const {
        static_assert(sizeof...(Index) == Rank, "one index per dimension");
        const long idx[] = {index...};
        for (int d = 0; d < Rank; ++d)
            if (idx[d] < 0 || idx[d] > upper_[d]) raise(ErrorCode::SubscriptOutOfRange);
        std::size_t row = 0;
        for (int d = 0; d + 1 < Rank; ++d)
            row =
                row * (static_cast<std::size_t>(upper_[d]) + 1) + static_cast<std::size_t>(idx[d]);
        return {row, static_cast<std::size_t>(idx[Rank - 1])};
    }

    std::array<int, Rank> upper_;
    std::size_t rowLength_ = 0;
    std::vector<T*> rows_;                      // a row is null until one of its slots is reached
    std::vector<std::unique_ptr<T[]>> blocks_;  // the rows' storage
    T* nextRow_ = nullptr;                      // the next unused row of the last block
    std::size_t spareRows_ = 0;                 // unused rows left in the last block
    std::size_t rowsMade_ = 0;
};

}  // namespace vb
