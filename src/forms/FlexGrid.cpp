/*
 * Implements the grid's storage and properties: cell texts, per-cell formats, column widths, row
 * heights, the current cell and the scroll position. Each row's texts sit in a TextRow, which
 * packs them into one byte buffer addressed by 16-bit spans and switches to a string per cell once
 * a reference is asked for or the buffer would pass 0xFFFF bytes. A shared CellSource can supply
 * all texts until the first write copies them in. Formats are interned in one process-wide
 * FormatTable, so each cell stores a 32-bit index (0 for none), and changes are found through
 * cached steps.
 */
#include "forms/FlexGrid.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <functional>
#include <unordered_map>

#include "vb/Error.h"

namespace forms {

namespace {
// Returned by reference for cells without text, so it must outlive every caller.
const std::string kNoText;

// Raises InvalidPropertyValue naming the grid, the property and the rejected number.
[[noreturn]] void invalidValue(const FlexGrid& grid, const char* property, long value) {
    vb::raise(vb::ErrorCode::InvalidPropertyValue,
              grid.displayName() + "." + property + " = " + std::to_string(value));
}
}  // namespace

// Every column starts with width -1, which colWidth reads as the default width.
FlexGrid::FlexGrid(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index),
      colWidths_(static_cast<std::size_t>(cols_), -1) {}

// --- Size and current cell ---

void FlexGrid::setRows(int rows) {
    // Rows may not drop below FixedRows.
    if (rows < 0 || rows < fixedRows_) invalidValue(*this, "Rows", rows);
    if (rows == rows_) return;
    // Formatted cells in the rows being cut are subtracted from formattedCells_ before formatRows_
    // shrinks; otherwise the count would stay too high.
    for (std::size_t r = static_cast<std::size_t>(rows); r < formatRows_.size(); ++r)
        formattedCells_ -=
            static_cast<std::size_t>(std::count_if(formatRows_[r].begin(), formatRows_[r].end(),
                                                   [](std::uint32_t at) { return at != 0; }));
    rows_ = rows;
    sourceRows_ = std::min(sourceRows_, rows);
    // cells_, formatRows_ and rowHeights_ grow lazily and can be shorter than rows_; here they are
    // only cut, never extended.
    if (cells_.size() > static_cast<std::size_t>(rows))
        cells_.resize(static_cast<std::size_t>(rows));
    if (formatRows_.size() > static_cast<std::size_t>(rows))
        formatRows_.resize(static_cast<std::size_t>(rows));
    if (rowHeights_.size() > static_cast<std::size_t>(rows))
        rowHeights_.resize(static_cast<std::size_t>(rows));
    // The current row moves to the new last row, or to 0 for a grid with no rows.
    row_ = std::min(row_, std::max(rows - 1, 0));
    keepTopRowInRange();
    touch();
}

void FlexGrid::setCols(int cols) {
    if (cols < 0 || cols < fixedCols_) invalidValue(*this, "Cols", cols);
    if (cols == cols_) return;
    cols_ = cols;
    sourceCols_ = std::min(sourceCols_, cols);
    // Empty rows stay empty; rows with texts keep exactly one cell per column.
    for (TextRow& line : cells_)
        if (!line.empty()) line.resize(static_cast<std::size_t>(cols));
    for (auto& line : formatRows_) {
        if (line.empty()) continue;
        // The same count keeping as in setRows, for the columns cut from each row.
        for (std::size_t c = static_cast<std::size_t>(cols); c < line.size(); ++c)
            if (line[c] != 0) --formattedCells_;
        line.resize(static_cast<std::size_t>(cols), 0);
    }
    // New columns take the default width (-1).
    colWidths_.resize(static_cast<std::size_t>(cols), -1);
    col_ = std::min(col_, std::max(cols - 1, 0));
    keepLeftColInRange();
    touch();
}

void FlexGrid::setFixedRows(int fixedRows) {
    // FixedRows may equal Rows, making every row fixed.
    if (fixedRows < 0 || fixedRows > rows_) invalidValue(*this, "FixedRows", fixedRows);
    if (fixedRows == fixedRows_) return;
    fixedRows_ = fixedRows;
    keepTopRowInRange();
    touch();
}

void FlexGrid::setFixedCols(int fixedCols) {
    if (fixedCols < 0 || fixedCols > cols_) invalidValue(*this, "FixedCols", fixedCols);
    if (fixedCols == fixedCols_) return;
    fixedCols_ = fixedCols;
    keepLeftColInRange();
    touch();
}

void FlexGrid::setRow(int row) {
    checkRow(row);
    if (row == row_) return;
    row_ = row;
    touch();
}

void FlexGrid::setCol(int col) {
    checkCol(col);
    if (col == col_) return;
    col_ = col;
    touch();
}

void FlexGrid::setTopRow(int row) {
    // TopRow must be a scrollable row no later than lastTopRow().
    if (row < fixedRows_ || row > lastTopRow()) invalidValue(*this, "TopRow", row);
    if (row == topRow_) return;
    topRow_ = row;
    touch();
}

void FlexGrid::setLeftCol(int col) {
    if (col < fixedCols_ || col > lastLeftCol()) invalidValue(*this, "LeftCol", col);
    if (col == leftCol_) return;
    leftCol_ = col;
    touch();
}

// Bad cell coordinates raise SubscriptOutOfRange, while bad property values raise
// InvalidPropertyValue.
void FlexGrid::invalidRow(int row) const {
    vb::raise(vb::ErrorCode::SubscriptOutOfRange,
              displayName() + ": invalid row value " + std::to_string(row));
}

void FlexGrid::invalidCol(int col) const {
    vb::raise(vb::ErrorCode::SubscriptOutOfRange,
              displayName() + ": invalid column value " + std::to_string(col));
}

// --- Texts ---

const std::string& FlexGrid::text() const {
    checkCell(row_, col_);
    return cellText(row_, col_);
}

void FlexGrid::setText(const std::string& text) {
    setCellText(row_, col_, text);
}

const std::string& FlexGrid::TextMatrix(int row, int col) const {
    checkCell(row, col);
    return cellText(row, col);
}

std::string_view FlexGrid::TextMatrixView(int row, int col) const {
    checkCell(row, col);
    return cellView(row, col);
}

void FlexGrid::setCellText(int row, int col, const std::string& text) {
    checkCell(row, col);
    // While a source is shown, writing the text a cell already has keeps the source; any other
    // write first copies the source's texts into cells_ and drops the source.
    if (source_) {
        if (cellText(row, col) == text) return;
        takeSourceTexts();
    }
    // Writing "" to a row that was never stored leaves it as it is, so nothing is allocated.
    if (text.empty() && static_cast<std::size_t>(row) >= cells_.size()) return;
    TextRow& line = writableRow(row);
    if (line.empty() && text.empty()) return;
    // touch() only when the row reports a real change.
    if (line.set(static_cast<std::size_t>(col), static_cast<std::size_t>(cols_), text)) touch();
}

const std::string& FlexGrid::cellText(int row, int col) const noexcept {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return kNoText;
    // Cells outside the source's extent, as after the grid grew, read as empty.
    if (source_) return row < sourceRows_ && col < sourceCols_ ? source_->text(row, col) : kNoText;
    if (static_cast<std::size_t>(row) >= cells_.size()) return kNoText;
    TextRow& line = cells_[static_cast<std::size_t>(row)];
    if (line.empty()) return kNoText;
    // A reference is asked for: the row keeps a string per cell from now on.
    line.holdStrings(static_cast<std::size_t>(cols_));
    return line.stringAt(static_cast<std::size_t>(col));
}

std::string_view FlexGrid::sourceView(int row, int col) const noexcept {
    // Only the source's extent is checked here, not rows_ and cols_.
    if (row < sourceRows_ && col < sourceCols_) return source_->text(row, col);
    return {};
}

// --- The texts of a row ---

void FlexGrid::TextRow::holdStrings(std::size_t cols) {
    if (holdsStrings()) return;
    // A row without spans gets cols empty strings; otherwise each span's text is copied.
    std::vector<std::string> strings(spans_.empty() ? cols : spans_.size());
    for (std::size_t c = 0; c < spans_.size(); ++c) strings[c] = view(c);
    strings_ = std::move(strings);
    // swap with empty objects releases the packed buffer's memory, which clear() would keep.
    std::string().swap(bytes_);
    std::vector<Span>().swap(spans_);
    live_ = 0;
}

bool FlexGrid::TextRow::set(std::size_t col, std::size_t cols, std::string_view text) {
    if (holdsStrings()) {
        std::string& cell = strings_[col];
        if (cell == text) return false;
        cell.assign(text.data(), text.size());
        return true;
    }
    // The first text in an empty row: cols spans of length 0 and at least 128 bytes reserved.
    if (spans_.empty()) {
        spans_.resize(cols);
        bytes_.reserve(std::max<std::size_t>(128, text.size()));
    }
    Span& span = spans_[col];
    // An equal text is no change; empty texts are equal without reading any bytes.
    if (span.length == text.size() &&
        (text.empty() || std::memcmp(bytes_.data() + span.offset, text.data(), text.size()) == 0))
        return false;
    // The new text goes after the others; the bytes it replaces stay behind until the dropped
    // bytes outweigh the live ones. A row whose texts outgrow the offsets holds strings.
    live_ -= span.length;
    // live_ here no longer counts the text being replaced. Example: with 100 live bytes in a
    // 450-byte buffer and a 10-byte text, 460 > 2 * 100 + 256 = 456, so the row compacts first.
    if (bytes_.size() + text.size() > 2 * live_ + 256) compact();
    // The spans hold 16-bit offsets and lengths, so a buffer that would pass 0xFFFF bytes switches
    // the row to a string per cell.
    if (bytes_.size() + text.size() > 0xFFFF) {
        live_ += span.length;
        holdStrings(cols);
        strings_[col].assign(text.data(), text.size());
        return true;
    }
    span.offset = static_cast<std::uint16_t>(bytes_.size());
    span.length = static_cast<std::uint16_t>(text.size());
    bytes_.append(text.data(), text.size());
    live_ += text.size();
    return true;
}

bool FlexGrid::TextRow::setMany(std::size_t cols, const RowTexts& texts, bool& changed) {
    changed = false;
    // Handles only packed rows whose buffer can take every byte of `texts`; false leaves the work
    // to the per-cell writes in setRowTexts.
    if (holdsStrings() || bytes_.size() + texts.size_ > 0xFFFF) return false;
    const std::size_t count = std::min(cols, texts.puts_.size());
    if (spans_.empty()) {
        // An empty row: its cells empty, so only the texts that are not change it. The row
        // takes the texts as they lie in `texts`, in one copy (with the bytes of a column put
        // twice or lying beyond the row, which no cell points at).
        spans_.resize(cols);
        std::size_t live = 0;
        for (std::size_t c = 0; c < count; ++c) {
            const RowTexts::Put& put = texts.puts_[c];
            spans_[c] = {static_cast<std::uint16_t>(put.offset),
                         static_cast<std::uint16_t>(put.length)};
            live += put.length;
        }
        // Every text was empty: the row stays without spans, and nothing changed.
        if (live == 0) {
            spans_.clear();
            return true;
        }
        bytes_.assign(texts.bytes_.get(), texts.size_);
        live_ = live;
        changed = true;
        return true;
    }
    // A row that already holds text: each written column is compared and, when different, appended
    // as in set() but without compaction.
    for (std::size_t c = 0; c < count; ++c) {
        const RowTexts::Put& put = texts.puts_[c];
        if (!put.written) continue;
        Span& span = spans_[c];
        const std::string_view text = texts.view(put);
        if (span.length == text.size() &&
            (text.empty() ||
             std::memcmp(bytes_.data() + span.offset, text.data(), text.size()) == 0))
            continue;
        live_ -= span.length;
        span.offset = static_cast<std::uint16_t>(bytes_.size());
        span.length = static_cast<std::uint16_t>(text.size());
        bytes_.append(text.data(), text.size());
        live_ += text.size();
        changed = true;
    }
    return true;
}

void FlexGrid::RowTexts::makeRoom(std::size_t at, std::size_t more) {
    // Room for the columns of a usual grid at once (columns not put stay unwritten).
    if (at >= puts_.size()) puts_.resize(std::max<std::size_t>({at + 1, 2 * puts_.size(), 48}));
    if (more <= capacity_ - size_) return;
    // Growth at least doubles, starting at 256 bytes: with capacity 256 and 250 used, 20 more
    // gives max(256, 512, 270) = 512.
    const std::size_t capacity = std::max<std::size_t>({256, 2 * capacity_, size_ + more});
    auto bytes = std::make_unique<char[]>(capacity);
    // The old bytes are copied into the new block before it replaces the old one.
    if (size_ != 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
}

void FlexGrid::setRowTexts(int row, const RowTexts& texts) {
    checkRow(row);
    TextRow& line = writableRow(row);
    // The fast path serves only grids without a source. Otherwise, or when setMany declines, each
    // written column goes through setCellText, which copies out the source and touches per cell.
    if (bool changed = false;
        !source_ && line.setMany(static_cast<std::size_t>(cols_), texts, changed)) {
        if (changed) touch();
        return;
    }
    const std::size_t count = std::min(static_cast<std::size_t>(cols_), texts.puts_.size());
    // One buffer is reused across cells, since setCellText takes a std::string.
    std::string text;
    for (std::size_t c = 0; c < count; ++c) {
        const RowTexts::Put& put = texts.puts_[c];
        if (!put.written) continue;
        text.assign(texts.view(put));
        setCellText(row, static_cast<int>(c), text);
    }
}

void FlexGrid::TextRow::compact() {
    // Rebuilds the buffer with each span's bytes in column order, dropping the bytes no span
    // points at; 64 spare bytes leave room for the next write.
    std::string kept;
    kept.reserve(live_ + 64);
    for (Span& span : spans_) {
        const std::size_t offset = kept.size();
        kept.append(bytes_, span.offset, span.length);
        span.offset = static_cast<std::uint16_t>(offset);
    }
    bytes_ = std::move(kept);
}

void FlexGrid::TextRow::resize(std::size_t cols) {
    if (holdsStrings()) {
        strings_.resize(cols);
        return;
    }
    // live_ drops by the lengths of the cells being cut.
    for (std::size_t c = cols; c < spans_.size(); ++c) live_ -= spans_[c].length;
    spans_.resize(cols);
}

void FlexGrid::TextRow::clear() {
    // swap releases the memory as well as the contents.
    std::vector<std::string>().swap(strings_);
    std::string().swap(bytes_);
    std::vector<Span>().swap(spans_);
    live_ = 0;
}

bool FlexGrid::TextRow::anyText() const {
    if (holdsStrings())
        return std::any_of(strings_.begin(), strings_.end(),
                           [](const std::string& s) { return !s.empty(); });
    // live_ counts only bytes that spans point at, so a nonzero value means some cell has text.
    return live_ > 0;
}

void FlexGrid::showSource(std::shared_ptr<const CellSource> source) {
    // The source replaces every stored text but keeps the formats, and it covers the grid's
    // current size; cells added later read as empty.
    for (TextRow& line : cells_) line.clear();
    source_ = std::move(source);
    sourceRows_ = rows_;
    sourceCols_ = cols_;
    touch();
}

void FlexGrid::takeSourceTexts() {
    const std::shared_ptr<const CellSource> source = std::move(source_);
    source_.reset();
    // Copies only the non-empty texts within the source's extent; touch() is left to the caller.
    for (int r = 0; r < sourceRows_; ++r) {
        for (int c = 0; c < sourceCols_; ++c) {
            const std::string& text = source->text(r, c);
            if (!text.empty())
                writableRow(r).set(static_cast<std::size_t>(c), static_cast<std::size_t>(cols_),
                                   text);
        }
    }
    sourceRows_ = sourceCols_ = 0;
}

// --- Cell formats of the current cell ---

const CellFormat* FlexGrid::cellFormat(int row, int col) const noexcept {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return nullptr;
    // Index 0 means the cell has no formats of its own.
    const std::uint32_t at = formatIndexOf(row, col);
    return at == 0 ? nullptr : &formatAt(at);
}

namespace {

// The distinct formats of grid cells, each kept once for the program's life (a deque, so that
// they never move), with the steps from one to another (see FlexGrid::changeCurrentFormat).
// A program formats its cells in a handful of fixed colours and fonts, so the table stays
// small; sharing it between the grids means that formats and steps are worked out once, not
// once for every grid.
class FormatTable {
  public:
    // A function-local static: it is built on first use and shared by every grid.
    static FormatTable& shared() {
        static FormatTable table;
        return table;
    }

    // Indexes count from 1, so 0 can mean no format.
    const CellFormat& at(std::uint32_t index) const { return pool_[index - 1]; }

    // The index of the formats that `change` (of `kind` to `value`) makes of the formats with
    // index `before`, 0 for none.
    template <class Change>
    std::uint32_t step(std::uint32_t before, int kind, std::uint64_t value, Change&& change) {
        // Steps are memoised by (before, kind, value). The first time, the change is applied to a
        // copy of the earlier format: an empty result gives 0, an unchanged one keeps `before`,
        // and anything else is interned. Because value alone must decide the change, each kind
        // turns its argument into a number (font names through fontNameValue, sizes by their bit
        // pattern).
        const StepKey key{before, kind, value};
        if (const auto known = steps_.find(key); known != steps_.end()) return known->second;
        CellFormat format = before == 0 ? CellFormat{} : at(before);
        change(format);
        std::uint32_t after = 0;
        if (!format.empty()) after = before != 0 && format == at(before) ? before : indexOf(format);
        steps_.emplace(key, after);
        return after;
    }

    // The number that stands for a font name in the steps of kind 5.
    std::uint64_t fontNameValue(const std::string& name) {
        // Numbers font names in order of first use (the first name 0, the next 1); a name already
        // seen keeps its number.
        return fontNames_.try_emplace(name, fontNames_.size()).first->second;
    }

  private:
    struct FormatHash {
        std::size_t operator()(const CellFormat& format) const noexcept {
            std::size_t hash = 0;
            const auto mix = [&hash](std::size_t value) {
                // A hash_combine-style mix of each field in turn.
                hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
            };
            const auto mixOptional = [&](const auto& value) {
                using Value = typename std::decay_t<decltype(value)>::value_type;
                // An absent field mixes 0 and a present one its hash plus 1, so an absent value
                // and a present zero differ.
                mix(value ? std::hash<Value>{}(*value) + 1 : 0);
            };
            // The colours are hashed by their numeric value, on the same absent-is-0 rule.
            mix(format.backColor ? static_cast<std::size_t>(format.backColor->value) + 1 : 0);
            mix(format.foreColor ? static_cast<std::size_t>(format.foreColor->value) + 1 : 0);
            mixOptional(format.fontName);
            mixOptional(format.fontSize);
            mixOptional(format.fontBold);
            mixOptional(format.alignment);
            return hash;
        }
    };
    struct StepKey {
        std::uint32_t before;
        int kind;
        std::uint64_t value;
        friend bool operator==(const StepKey&, const StepKey&) = default;
    };
    struct StepHash {
        std::size_t operator()(const StepKey& key) const noexcept {
            // `before` shifted left by 3 leaves the low bits for kinds 0 to 5; the odd multipliers
            // and the final shift spread value and place over all the bits.
            const std::uint64_t place =
                static_cast<std::uint64_t>(key.before) << 3 | static_cast<std::uint64_t>(key.kind);
            const std::uint64_t mixed =
                key.value * 0x9E3779B97F4A7C15ULL ^ place * 0xC2B2AE3D27D4EB4FULL;
            return static_cast<std::size_t>(mixed ^ (mixed >> 29));
        }
    };

    // The index (from 1) of `format`, added when new.
    std::uint32_t indexOf(const CellFormat& format) {
        // try_emplace offers the next index, and only a new format is appended, so pool_[i - 1]
        // always holds index i.
        const auto [at, added] =
            index_.try_emplace(format, static_cast<std::uint32_t>(pool_.size() + 1));
        if (added) pool_.push_back(format);
        return at->second;
    }

    // A deque never moves its elements when it grows, so references returned by at() stay valid.
    std::deque<CellFormat> pool_;
    std::unordered_map<CellFormat, std::uint32_t, FormatHash> index_;
    std::unordered_map<StepKey, std::uint32_t, StepHash> steps_;
    std::unordered_map<std::string, std::uint64_t> fontNames_;
};

}  // namespace

const CellFormat& FlexGrid::formatAt(std::uint32_t at) noexcept {
    return FormatTable::shared().at(at);
}

const CellFormat* FlexGrid::currentFormat() const {
    checkCell(row_, col_);
    return cellFormat(row_, col_);
}

template <class Change>
void FlexGrid::changeCurrentFormat(int kind, std::uint64_t value, Change&& change) {
    checkCell(row_, col_);
    if (changeFormat(row_, col_, kind, value, change)) touch();
}

template <class Change>
std::uint32_t FlexGrid::formatStep(std::uint32_t before, int kind, std::uint64_t value,
                                   Change&& change) {
    // A one-entry cache per kind in front of the shared table: repeating the same change on cells
    // that share a format, as setRowBackColor does along a row, skips the hash lookups.
    FormatStep& last = lastFormatSteps_[static_cast<std::size_t>(kind)];
    if (last.known && last.value == value && last.before == before) return last.after;
    const std::uint32_t after = FormatTable::shared().step(before, kind, value, change);
    last = {true, value, before, after};
    return after;
}

template <class Change>
bool FlexGrid::changeFormat(int row, int col, int kind, std::uint64_t value, Change&& change) {
    // formattedCells_ counts cells with a nonzero index: +1 when a plain cell gains formats, -1
    // when a formatted cell loses them all, and no change when one format becomes another.
    const std::uint32_t before = formatIndexOf(row, col);
    const std::uint32_t after = formatStep(before, kind, value, change);
    if (after == before) return false;
    auto& line = writableFormatRow(row);
    // A format row is allocated at full width when its first cell is formatted.
    if (line.empty()) line.resize(static_cast<std::size_t>(cols_), 0);
    line[static_cast<std::size_t>(col)] = after;
    if (before == 0)
        ++formattedCells_;
    else if (after == 0)
        --formattedCells_;
    return true;
}

Color FlexGrid::cellBackColor() const {
    const CellFormat* f = currentFormat();
    return f && f->backColor ? *f->backColor : Color{};
}

namespace {

// The change of a cell's back colour: 0 removes the cell's own colour.
auto backColorChange(const Color& color) {
    return [color](CellFormat& f) {
        // The default Color{} clears the cell's own colour, so it cannot be stored as a cell
        // colour.
        if (color == Color{})
            f.backColor.reset();
        else
            f.backColor = color;
    };
}

}  // namespace

void FlexGrid::setCellBackColor(const Color& color) {
    changeCurrentFormat(0, color.value, backColorChange(color));
}

void FlexGrid::setRowBackColor(int row, int firstCol, int lastCol, const Color& color) {
    // An empty range is no change and is not checked.
    if (firstCol > lastCol) return;
    checkCell(row, firstCol);
    checkCol(lastCol);
    // The current cell ends at (row, lastCol), and col_ is set directly, so moving the column
    // alone counts as a change.
    setRow(row);
    bool changed = col_ != lastCol;
    col_ = lastCol;
    const auto change = backColorChange(color);
    // The usual case, a row without formats: every cell takes the same formats.
    auto& line = writableFormatRow(row);
    if (line.empty()) {
        // One step lookup serves the whole range; a colour that makes no format, as when clearing
        // a plain row, leaves the row unallocated.
        if (const std::uint32_t after = formatStep(0, 0, color.value, change); after != 0) {
            line.resize(static_cast<std::size_t>(cols_), 0);
            std::fill(line.begin() + firstCol, line.begin() + lastCol + 1, after);
            formattedCells_ += static_cast<std::size_t>(lastCol - firstCol + 1);
            changed = true;
        }
        if (changed) touch();
        return;
    }
    // A row that already has formats: each cell steps from its own format, and the per-kind cache
    // makes runs of equal formats cheap.
    for (int c = firstCol; c <= lastCol; ++c)
        changed = changeFormat(row, c, 0, color.value, change) || changed;
    if (changed) touch();
}

Color FlexGrid::cellForeColor() const {
    const CellFormat* f = currentFormat();
    return f && f->foreColor ? *f->foreColor : Color{};
}

void FlexGrid::setCellForeColor(const Color& color) {
    changeCurrentFormat(1, color.value, [&](CellFormat& f) {
        if (color == Color{})
            f.foreColor.reset();
        else
            f.foreColor = color;
    });
}

const std::string& FlexGrid::cellFontName() const {
    const CellFormat* f = currentFormat();
    // A cell without its own font name reads the grid's FontName.
    return f && f->fontName ? *f->fontName : FontName.get();
}

void FlexGrid::setCellFontName(const std::string& name) {
    // The name's number, not the name, is the step value.
    changeCurrentFormat(5, FormatTable::shared().fontNameValue(name),
                        [&](CellFormat& f) { f.fontName = name; });
}

double FlexGrid::cellFontSize() const {
    const CellFormat* f = currentFormat();
    return f && f->fontSize ? *f->fontSize : FontSize.get();
}

void FlexGrid::setCellFontSize(const double& points) {
    // !(points > 0) also rejects NaN.
    if (!(points > 0)) invalidValue(*this, "CellFontSize", static_cast<long>(points));
    // The double's bit pattern is the step value, so 10.0 and 10.5 are different steps.
    changeCurrentFormat(2, std::bit_cast<std::uint64_t>(points),
                        [&](CellFormat& f) { f.fontSize = points; });
}

bool FlexGrid::cellFontBold() const {
    const CellFormat* f = currentFormat();
    return f && f->fontBold ? *f->fontBold : FontBold.get();
}

void FlexGrid::setCellFontBold(const bool& bold) {
    changeCurrentFormat(3, bold ? 1 : 0, [&](CellFormat& f) { f.fontBold = bold; });
}

int FlexGrid::cellAlignment() const {
    const CellFormat* f = currentFormat();
    return f && f->alignment ? *f->alignment : kFlexAlignGeneral;
}

void FlexGrid::setCellAlignment(const int& alignment) {
    // The alignment must lie between kFlexAlignLeftTop and kFlexAlignGeneral.
    if (alignment < kFlexAlignLeftTop || alignment > kFlexAlignGeneral)
        invalidValue(*this, "CellAlignment", alignment);
    changeCurrentFormat(4, static_cast<std::uint64_t>(alignment),
                        [&](CellFormat& f) { f.alignment = alignment; });
}

// --- Column widths and row heights ---

FlexGrid::Extent FlexGrid::ColWidth(int col) {
    // The non-const overload returns an Extent for the column; the const overload below returns
    // the width itself.
    checkCol(col);
    return Extent(*this, true, col);
}

int FlexGrid::ColWidth(int col) const {
    checkCol(col);
    return colWidth(col);
}

FlexGrid::Extent FlexGrid::RowHeight(int row) {
    checkRow(row);
    return Extent(*this, false, row);
}

int FlexGrid::RowHeight(int row) const {
    checkRow(row);
    return rowHeight(row);
}

void FlexGrid::setExtent(bool column, int at, int twips) {
    if (column)
        checkCol(at);
    else
        checkRow(at);
    // -1 restores the default; anything lower is invalid.
    if (twips < -1) invalidValue(*this, column ? "ColWidth" : "RowHeight", twips);
    // rowHeights_ grows only when a row past its end gets a height other than the default.
    if (!column && static_cast<std::size_t>(at) >= rowHeights_.size()) {
        if (twips == -1) return;  // the default already
        rowHeights_.resize(static_cast<std::size_t>(at) + 1, -1);
    }
    int& slot = column ? colWidths_[static_cast<std::size_t>(at)]
                       : rowHeights_[static_cast<std::size_t>(at)];
    if (slot == twips) return;
    slot = twips;
    touch();
}

int FlexGrid::colWidth(int col) const noexcept {
    if (col < 0 || col >= cols_) return 0;
    const int width = colWidths_[static_cast<std::size_t>(col)];
    // A negative width stands for the default width.
    return width < 0 ? kDefaultColWidth : width;
}

int FlexGrid::rowHeight(int row) const noexcept {
    if (row < 0 || row >= rows_) return 0;
    const int height = static_cast<std::size_t>(row) < rowHeights_.size()
                           ? rowHeights_[static_cast<std::size_t>(row)]
                           : -1;
    // RowHeightMin raises every row, including rows with a set height, to at least its value: with
    // a minimum of 300, a row set to 200 reads as 300.
    return std::max(height < 0 ? kDefaultRowHeight : height, RowHeightMin.get());
}

int FlexGrid::usedCols() const noexcept {
    // The columns that show anything: at least the fixed ones, extended by the last column with
    // its own width, the source's columns, the last column with text and the last with a back
    // colour.
    int used = fixedCols_;
    // Only the rightmost column with its own width matters, so the scan stops at the first one
    // found from the right.
    for (int c = cols_; c > used; --c) {
        if (colWidths_[static_cast<std::size_t>(c) - 1] >= 0) {
            used = c;
            break;
        }
    }
    if (source_) used = std::max(used, sourceCols_);
    // Only the columns after those found so far need looking at.
    for (const TextRow& line : cells_) {
        for (int c = static_cast<int>(line.size()) - 1; c >= used; --c) {
            if (!line.view(static_cast<std::size_t>(c)).empty()) {
                used = c + 1;
                break;
            }
        }
    }
    // An empty cell shows of its formats only its background: a font, a text colour or an
    // alignment of its own draws nothing there.
    for (const auto& line : formatRows_) {
        for (int c = static_cast<int>(line.size()) - 1; c >= used; --c) {
            const std::uint32_t at = line[static_cast<std::size_t>(c)];
            if (at != 0 && formatAt(at).backColor) {
                used = c + 1;
                break;
            }
        }
    }
    // Clamped in case a row is wider than cols_.
    return std::min(used, cols_);
}

// --- Whole grid ---

void FlexGrid::Clear() {
    // Clear drops texts, formats and the source but keeps the sizes, widths, heights and current
    // cell; the first two lines below record whether formats or a source were there to drop.
    bool changed = formattedCells_ > 0 || source_ != nullptr;
    // swap frees each format row's memory.
    for (auto& line : formatRows_) std::vector<std::uint32_t>().swap(line);
    formattedCells_ = 0;
    source_.reset();
    sourceRows_ = sourceCols_ = 0;
    for (TextRow& line : cells_) {
        if (line.empty()) continue;
        // Only rows that had text make the clear count as a change.
        changed = changed || line.anyText();
        line.clear();
    }
    if (changed) touch();
}

bool FlexGrid::userClick(int row, int col) {
    // An ignored click, on a disabled grid or outside it, runs no handler.
    if (!acceptsUserInput() || row < 0 || row >= rows_ || col < 0 || col >= cols_) return false;
    // setRow and setCol touch only when the cell moves, but onClick runs even for the current
    // cell.
    setRow(row);
    setCol(col);
    if (onClick) onClick();
    return true;
}

bool FlexGrid::viewScrolled(int row, int col) {
    // An out-of-range position from the view returns false; it does not raise as setTopRow would.
    if (row < fixedRows_ || row > lastTopRow() || col < fixedCols_ || col > lastLeftCol())
        return false;
    // The same position is no scroll and runs no onScroll.
    if (row == topRow_ && col == leftCol_) return false;
    setTopRow(row);
    setLeftCol(col);
    if (onScroll) onScroll();
    return true;
}

}  // namespace forms
