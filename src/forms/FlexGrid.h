#pragma once
// The grid of text cells (the old MSFlexGrid): Rows x Cols cells, of which the first
// FixedRows rows and FixedCols columns are fixed (headers, drawn in BackColorFixed). One cell
// is current, chosen by Row and Col; Text and the Cell* formats (back and fore colour, font
// name, size and bold, alignment) read and write the current cell only. TextMatrix(r, c)
// reads and writes any cell. A row or column outside the grid raises SubscriptOutOfRange
// (the old grid's invalid row or column value); an invalid property value raises
// InvalidPropertyValue.
//
// As in the old grid, a cell colour of 0 means "no colour of its own" (the cell is drawn in
// the grid's colour), so writing RGB(0, 0, 0) to CellBackColor removes the cell's colour and
// a black cell is written as RGB(1, 1, 1). Reading CellBackColor or CellForeColor gives the
// cell's own colour or 0; reading a cell font gives the cell's own or else the grid's font;
// reading CellAlignment gives the cell's own or kFlexAlignGeneral.
//
// Clear() removes every text and every cell format; it keeps the row and column counts, the
// current cell, column widths, row heights and the whole-grid font. onClick runs only
// through userClick(row, col), the user's click, which first makes that cell current; code
// that sets Row and Col never clicks.
//
// TopRow is the first scrollable row on screen and LeftCol the first scrollable column; the
// rows and columns between the fixed ones and them are scrolled out of sight. Setting them
// scrolls the grid; viewScrolled(row, col), the front end's word that the grid is shown from
// `row` and `col` on (the user scrolled it, or its view's size moved it), sets them and then
// runs onScroll, so that controls that stand beside the rows can follow.
//
// What a view needs to show the grid whole: the columns up to usedCols() (those after it hold
// nothing to see, so a view offers no scrolling to them), every row, and the border, which a
// single BorderStyle draws kSingleBorderWidth wide on each side. A view that has that room
// shows no scroll bar.
//
// Storage is dense per row and sized to the grid, so that many large grids stay cheap: a row
// holds its texts only once one of them is written, and its cells' formats only once one of
// them has one. A row keeps its texts one after another in one text, with each cell's place
// in it, until a reference to one of them is asked for (cellText, TextMatrix); from then on it
// keeps one string per cell, so that every reference handed out stays valid as long as it
// always did (until the cell is written or the grid's size changes). cellView reads a text
// without asking for a reference. A cell's formats are an index into the program's table of
// the distinct formats grid cells have (a whole row coloured yellow is one format, not forty,
// and the same in every grid).
//
// A grid may show the texts of a CellSource instead of holding them (the grid bound to a
// table shows the table's records through one): see showSource.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "forms/BasicControls.h"
#include "forms/Color.h"
#include "forms/Control.h"

namespace forms {

// Alignment codes of grid cells (horizontal-vertical).
constexpr int kFlexAlignLeftTop = 0;
constexpr int kFlexAlignLeftCenter = 1;
constexpr int kFlexAlignLeftBottom = 2;
constexpr int kFlexAlignCenterTop = 3;
constexpr int kFlexAlignCenterCenter = 4;
constexpr int kFlexAlignCenterBottom = 5;
constexpr int kFlexAlignRightTop = 6;
constexpr int kFlexAlignRightCenter = 7;
constexpr int kFlexAlignRightBottom = 8;
// Texts that read as numbers right, other texts left, vertically centred.
constexpr int kFlexAlignGeneral = 9;

// The formats a cell has of its own; anything unset is drawn as the grid draws its cells.
struct CellFormat {
    std::optional<Color> backColor;
    std::optional<Color> foreColor;
    std::optional<std::string> fontName;
    std::optional<double> fontSize;
    std::optional<bool> fontBold;
    std::optional<int> alignment;

    bool empty() const {
        return !backColor && !foreColor && !fontName && !fontSize && !fontBold && !alignment;
    }
    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

// Texts that a grid shows without holding them: the grid bound to a table shows the table's
// records through one, so that its cells are not a copy of the table.
class CellSource {
  public:
    virtual ~CellSource() = default;
    // The text of cell (row, col) from 0; "" for a cell the source has no text for. The text
    // stays valid as long as the source.
    virtual const std::string& text(int row, int col) const = 0;
};

class FlexGrid : public Control {
  public:
    static constexpr Kind kKind = Kind::FlexGrid;
    // What a column or row measures until the program sets it (twips).
    static constexpr int kDefaultColWidth = 960;
    static constexpr int kDefaultRowHeight = 240;
    // A single border is one pixel of the program's screen on each side of the cells.
    static constexpr int kSingleBorderWidth = 15;

    // A new grid has 2 rows and 2 columns, one fixed row and one fixed column, and cell (1, 1)
    // current.
    FlexGrid(Parent parent, std::string name, int index = -1);

    // --- Size and current cell ---
    int rows() const { return rows_; }
    void setRows(int rows);  // growing keeps every text and format; 0 .. , not below FixedRows
    int cols() const { return cols_; }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);  // 0 .. Rows
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int fixedCols);
    int row() const { return row_; }
    void setRow(int row);  // 0 .. Rows - 1
    int col() const { return col_; }
    void setCol(int col);

    Computed<FlexGrid, int, &FlexGrid::rows, &FlexGrid::setRows> Rows{*this};
    Computed<FlexGrid, int, &FlexGrid::cols, &FlexGrid::setCols> Cols{*this};
    Computed<FlexGrid, int, &FlexGrid::fixedRows, &FlexGrid::setFixedRows> FixedRows{*this};
    Computed<FlexGrid, int, &FlexGrid::fixedCols, &FlexGrid::setFixedCols> FixedCols{*this};
    Computed<FlexGrid, int, &FlexGrid::row, &FlexGrid::setRow> Row{*this};
    Computed<FlexGrid, int, &FlexGrid::col, &FlexGrid::setCol> Col{*this};

    // --- Scrolling ---
    // FixedRows .. Rows - 1 (FixedRows when no row scrolls); a row outside that range raises
    // InvalidPropertyValue. A change of Rows or FixedRows brings it back into the range.
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    Computed<FlexGrid, int, &FlexGrid::topRow, &FlexGrid::setTopRow> TopRow{*this};
    // FixedCols .. Cols - 1 (FixedCols when no column scrolls), as TopRow for the rows.
    int leftCol() const { return leftCol_; }
    void setLeftCol(int col);
    Computed<FlexGrid, int, &FlexGrid::leftCol, &FlexGrid::setLeftCol> LeftCol{*this};

    // --- The current cell ---
    const std::string& text() const;
    void setText(const std::string& text);
    Color cellBackColor() const;
    void setCellBackColor(const Color& color);
    Color cellForeColor() const;
    void setCellForeColor(const Color& color);
    const std::string& cellFontName() const;
    void setCellFontName(const std::string& name);
    double cellFontSize() const;
    void setCellFontSize(const double& points);  // above 0
    bool cellFontBold() const;
    void setCellFontBold(const bool& bold);
    int cellAlignment() const;
    void setCellAlignment(const int& alignment);  // 0 .. 9

    Computed<FlexGrid, std::string, &FlexGrid::text, &FlexGrid::setText> Text{*this};
    Computed<FlexGrid, Color, &FlexGrid::cellBackColor, &FlexGrid::setCellBackColor> CellBackColor{
        *this};
    Computed<FlexGrid, Color, &FlexGrid::cellForeColor, &FlexGrid::setCellForeColor> CellForeColor{
        *this};
    Computed<FlexGrid, std::string, &FlexGrid::cellFontName, &FlexGrid::setCellFontName>
        CellFontName{*this};
    Computed<FlexGrid, double, &FlexGrid::cellFontSize, &FlexGrid::setCellFontSize> CellFontSize{
        *this};
    Computed<FlexGrid, bool, &FlexGrid::cellFontBold, &FlexGrid::setCellFontBold> CellFontBold{
        *this};
    Computed<FlexGrid, int, &FlexGrid::cellAlignment, &FlexGrid::setCellAlignment> CellAlignment{
        *this};

    // Cells firstCol..lastCol of `row` coloured as making each of them current in turn (Row,
    // then Col) and setting CellBackColor colours them: a whole row of a grid at once. Row and
    // Col are left on `row` and lastCol, as that loop leaves them. A row or column outside the
    // grid raises SubscriptOutOfRange before any cell changes.
    void setRowBackColor(int row, int firstCol, int lastCol, const Color& color);

    // --- A row's texts at once ---
    // The texts of some cells of one row, gathered before they are written into a grid with
    // setRowTexts: a row of many cells written in one step, each text copied as it is put.
    class RowTexts {
      public:
        // Forgets every text put (keeping the storage for the next row).
        void clear() {
            // Put{} is all zero bits: one fill forgets every column.
            static_assert(std::is_trivially_copyable_v<Put>);
            if (!puts_.empty())
                std::memset(static_cast<void*>(puts_.data()), 0, puts_.size() * sizeof(Put));
            size_ = 0;
        }
        // The text of column `col` (0 or more); a column put again keeps its last text.
        void put(int col, std::string_view text) {
            if (col < 0) return;
            const auto at = static_cast<std::size_t>(col);
            if (at >= puts_.size() || text.size() > capacity_ - size_) [[unlikely]]
                makeRoom(at, text.size());
            copyText(bytes_.get() + size_, text.data(), text.size());
            puts_[at] = {static_cast<std::uint32_t>(size_), static_cast<std::uint32_t>(text.size()),
                         true};
            size_ += text.size();
        }

      private:
        friend class FlexGrid;
        struct Put {
            std::uint32_t offset = 0;
            std::uint32_t length = 0;
            bool written = false;
        };
        // Copies `n` bytes. A cell's text is mostly a few bytes, which fixed-size copies of
        // the first and the last bytes (overlapping when n is not a power of two) take in a few
        // moves, where a call to memcpy costs more than the copy.
        static void copyText(char* to, const char* from, std::size_t n) {
            if (n >= 8 && n <= 16) {
                std::memcpy(to, from, 8);
                std::memcpy(to + n - 8, from + n - 8, 8);
            } else if (n >= 4 && n < 8) {
                std::memcpy(to, from, 4);
                std::memcpy(to + n - 4, from + n - 4, 4);
            } else if (n >= 2 && n < 4) {
                std::memcpy(to, from, 2);
                std::memcpy(to + n - 2, from + n - 2, 2);
            } else if (n == 1) {
                *to = *from;
            } else if (n > 16) {
                std::memcpy(to, from, n);
            }
        }
        std::string_view view(const Put& put) const {
            return std::string_view(bytes_.get() + put.offset, put.length);
        }
        // Room for column `at` and `more` bytes of text.
        void makeRoom(std::size_t at, std::size_t more);

        std::unique_ptr<char[]> bytes_;  // the texts put, one after another
        std::size_t size_ = 0;
        std::size_t capacity_ = 0;
        std::vector<Put> puts_;  // by column
    };
    // Writes the texts put in `texts` into `row` as TextMatrix(row, c) = text would, column by
    // column, for the columns the grid has; a column the grid lacks is left out, as its
    // writing fails. A row outside the grid raises SubscriptOutOfRange before any cell
    // changes.
    void setRowTexts(int row, const RowTexts& texts);

    // --- Any cell ---
    // The text of cell (row, col), readable and writable: `g.TextMatrix(0, 1) = "ML";`.
    class CellText {
      public:
        static constexpr bool kIsText = true;
        CellText(FlexGrid& grid, int row, int col) : grid_(&grid), row_(row), col_(col) {}

        const std::string& get() const { return grid_->cellText(row_, col_); }
        operator const std::string&() const { return get(); }  // NOLINT
        operator std::string_view() const { return get(); }    // NOLINT
        CellText& operator=(const CellText& other) { return set(std::string(other.get())); }
        CellText& operator=(const std::string& text) { return set(text); }
        template <TextLike S>
        CellText& operator=(const S& text) {
            return set(std::string(std::string_view(text)));
        }

      private:
        CellText& set(const std::string& text) {
            grid_->setCellText(row_, col_, text);
            return *this;
        }
        FlexGrid* grid_;
        int row_;
        int col_;
    };
    CellText TextMatrix(int row, int col) {
        checkCell(row, col);
        return CellText(*this, row, col);
    }
    const std::string& TextMatrix(int row, int col) const;
    // TextMatrix's text as a view (valid until the grid changes), which raises as TextMatrix
    // does but keeps the row's compact storage (see above).
    std::string_view TextMatrixView(int row, int col) const;

    // A column's width or a row's height, readable and writable: `g.ColWidth(0) = 1900;`.
    // Width 0 hides a column; -1 gives it back the default measure.
    class Extent {
      public:
        Extent(FlexGrid& grid, bool column, int at) : grid_(&grid), column_(column), at_(at) {}
        operator int() const {  // NOLINT
            return column_ ? grid_->colWidth(at_) : grid_->rowHeight(at_);
        }
        Extent& operator=(const Extent& other) { return *this = static_cast<int>(other); }
        Extent& operator=(int twips) {
            grid_->setExtent(column_, at_, twips);
            return *this;
        }

      private:
        FlexGrid* grid_;
        bool column_;
        int at_;
    };
    Extent ColWidth(int col);
    int ColWidth(int col) const;
    Extent RowHeight(int row);
    int RowHeight(int row) const;

    // --- The whole grid ---
    // No row is drawn lower than this (twips).
    Prop<int> RowHeightMin{*this, 0};
    Prop<Color> BackColor{*this, kWindowBackground};
    Prop<Color> ForeColor{*this, kWindowText};
    Prop<Color> BackColorFixed{*this, kButtonFace};
    Prop<Color> ForeColorFixed{*this, kButtonText};
    Prop<Color> BackColorBkg{*this, kApplicationWorkspace};
    Prop<int> BorderStyle{*this, kBorderSingle};

    // --- How the screen draws the grid (the program's values stay as they are) ---
    // A grid drawn like another: a view draws the cells that have no font of their own in the
    // whole-grid font (FontName, FontSize, FontBold) of the grid named here, in place of this
    // grid's own. None (nullptr): in this grid's own.
    Prop<const FlexGrid*> DrawnInFontOf{*this, nullptr};
    // Whether a view draws a column wider than its width where its longest text needs it (only
    // the front end can measure a text in its font), never narrower; the view then scrolls
    // across the columns as it draws them.
    Prop<bool> WidensToTexts{*this, false};

    void Clear();

    // The grid shows the texts of `source` in place of its own: every text it held goes (its
    // formats, size and current cell stay), and from now on a cell within the grid's present
    // size shows the source's text. Nothing is copied until a text is written into the grid:
    // the first write (through TextMatrix or Text) copies the source's texts into the grid,
    // which then holds its texts as any grid does, so reading and writing give exactly what
    // they would give had the texts been written one by one. Clear() drops the source, and
    // shrinking the grid drops the source's texts beyond the new size for good.
    void showSource(std::shared_ptr<const CellSource> source);
    // Whether the grid shows a source's texts now.
    bool showsSource() const { return source_ != nullptr; }

    std::function<void()> onClick;
    // The user clicked cell (row, col): it becomes current, then onClick runs. Ignored
    // (false) when the grid takes no input or the cell lies outside it.
    bool userClick(int row, int col);
    std::function<void()> onScroll;
    // The grid is shown from row `row` and column `col` on: TopRow and LeftCol become them,
    // then onScroll runs. Ignored (false) when either lies outside its range or neither moves.
    // Without a column, LeftCol stays.
    bool viewScrolled(int row, int col);
    bool viewScrolled(int row) { return viewScrolled(row, leftCol_); }

    // --- For the front end: no checks, no exceptions ---
    // The text of a cell ("" outside the grid).
    const std::string& cellText(int row, int col) const noexcept;
    // The same text as a view, valid until the grid changes: reading it keeps the row's
    // compact storage (see above).
    std::string_view cellView(int row, int col) const noexcept {
        if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return {};
        if (source_) return sourceView(row, col);
        if (static_cast<std::size_t>(row) >= cells_.size()) return {};
        return cells_[static_cast<std::size_t>(row)].view(static_cast<std::size_t>(col));
    }
    // Calls f(col, cellView(row, col)) for col = firstCol..lastCol, which all lie in the grid
    // (as `row` does): a run of cells of one row read without finding the row for each.
    template <class F>
    void forEachCellView(int row, int firstCol, int lastCol, F&& f) const {
        if (source_) {
            for (int c = firstCol; c <= lastCol; ++c) f(c, sourceView(row, c));
            return;
        }
        if (static_cast<std::size_t>(row) >= cells_.size()) {
            for (int c = firstCol; c <= lastCol; ++c) f(c, std::string_view());
            return;
        }
        const TextRow& line = cells_[static_cast<std::size_t>(row)];
        for (int c = firstCol; c <= lastCol; ++c) f(c, line.view(static_cast<std::size_t>(c)));
    }
    // The cell's own formats, nullptr when it has none (or lies outside the grid).
    const CellFormat* cellFormat(int row, int col) const noexcept;
    // The measure the cell is drawn with (0 outside the grid).
    int colWidth(int col) const noexcept;
    int rowHeight(int row) const noexcept;
    // The columns from 0 that hold something to see: up to the last one that has a width of
    // its own, a text or a cell colour (or the columns of a source shown), at least the fixed
    // ones. A cell's font, alignment or text colour alone is nothing to see: on an empty cell
    // they draw nothing.
    int usedCols() const noexcept;
    // The width of the border on each side of the cells (twips).
    int borderWidth() const { return BorderStyle == kBorderNone ? 0 : kSingleBorderWidth; }
    // Calls f(row, col, text) for every cell whose text is not empty, row by row.
    template <class F>
    void forEachText(F&& f) const {
        if (source_) {
            for (int r = 0; r < sourceRows_; ++r)
                for (int c = 0; c < sourceCols_; ++c)
                    if (const std::string& text = source_->text(r, c); !text.empty()) f(r, c, text);
            return;
        }
        for (int r = 0; r < static_cast<int>(cells_.size()); ++r) {
            const TextRow& line = cells_[static_cast<std::size_t>(r)];
            for (int c = 0; c < static_cast<int>(line.size()); ++c) {
                if (line.holdsStrings()) {
                    const std::string& text = line.stringAt(static_cast<std::size_t>(c));
                    if (!text.empty()) f(r, c, text);
                } else if (const std::string_view text = line.view(static_cast<std::size_t>(c));
                           !text.empty()) {
                    f(r, c, std::string(text));
                }
            }
        }
    }
    // Calls f(row, col, format) for every cell with formats of its own, row by row.
    template <class F>
    void forEachFormat(F&& f) const {
        for (int r = 0; r < static_cast<int>(formatRows_.size()); ++r) {
            const auto& line = formatRows_[static_cast<std::size_t>(r)];
            for (int c = 0; c < static_cast<int>(line.size()); ++c)
                if (const std::uint32_t at = line[static_cast<std::size_t>(c)]; at != 0)
                    f(r, c, formatAt(at));
        }
    }
    std::size_t formattedCellCount() const { return formattedCells_; }

  private:
    friend class CellText;
    friend class Extent;

    // The formats with index `at` (from 1) in the table of distinct formats.
    static const CellFormat& formatAt(std::uint32_t at) noexcept;

    // The texts of one row: none (every cell empty), compact (the texts one after another in
    // one text, each cell's offset and length beside it), or one string per cell.
    class TextRow {
      public:
        bool empty() const { return strings_.empty() && spans_.empty(); }
        bool holdsStrings() const { return !strings_.empty(); }
        std::size_t size() const { return holdsStrings() ? strings_.size() : spans_.size(); }
        std::string_view view(std::size_t col) const {
            if (holdsStrings()) return strings_[col];
            if (spans_.empty()) return {};
            const Span span = spans_[col];
            return std::string_view(bytes_.data() + span.offset, span.length);
        }
        const std::string& stringAt(std::size_t col) const { return strings_[col]; }
        // The row's cells as strings from now on (`cols` of them when it had none).
        void holdStrings(std::size_t cols);
        // Writes a cell of a row of `cols` cells; false when it held that text already.
        bool set(std::size_t col, std::size_t cols, std::string_view text);
        void resize(std::size_t cols);
        void clear();
        bool anyText() const;
        // The texts put in `texts` written into the columns below `cols` of a row of `cols`
        // cells that holds no strings, in one step: `changed` tells whether any text changed.
        // False (nothing changed) when the texts would not fit the row's compact storage, so
        // that the caller writes them cell by cell.
        bool setMany(std::size_t cols, const RowTexts& texts, bool& changed);

      private:
        struct Span {
            std::uint16_t offset = 0;
            std::uint16_t length = 0;
        };
        // The live texts copied to the front of bytes_, dropping what earlier writes left.
        void compact();

        std::vector<std::string> strings_;
        std::string bytes_;
        std::vector<Span> spans_;
        std::size_t live_ = 0;  // bytes of bytes_ that cells point at
    };

    void checkRow(int row) const {
        if (row < 0 || row >= rows_) invalidRow(row);
    }
    void checkCol(int col) const {
        if (col < 0 || col >= cols_) invalidCol(col);
    }
    void checkCell(int row, int col) const {
        checkRow(row);
        checkCol(col);
    }
    [[noreturn]] void invalidRow(int row) const;
    [[noreturn]] void invalidCol(int col) const;
    void setCellText(int row, int col, const std::string& text);
    void setExtent(bool column, int at, int twips);
    const CellFormat* currentFormat() const;
    // Applies `change` to the current cell's formats; drops a format left empty. `change`
    // sets one format of kind `kind` (0 back colour, 1 fore colour, 2 font size, 3 bold,
    // 4 alignment, 5 font name) to the value given by the bits `value`, so that the formats it
    // leads to follow from the formats before, `kind` and `value`: the table of formats
    // remembers each such step, and the grid its last step of each kind, so that the same
    // change of the next cell with the same formats (a whole row coloured, a header row's
    // fonts set) costs no lookup.
    template <class Change>
    void changeCurrentFormat(int kind, std::uint64_t value, Change&& change);
    // The same change of cell (row, col), which must lie in the grid; true when its formats
    // changed. The caller stamps the grid.
    template <class Change>
    bool changeFormat(int row, int col, int kind, std::uint64_t value, Change&& change);
    // The index of the formats `change` makes of the formats with index `before` (0 for none).
    template <class Change>
    std::uint32_t formatStep(std::uint32_t before, int kind, std::uint64_t value, Change&& change);
    // The source's texts copied into the grid's own cells, and the source dropped.
    void takeSourceTexts();
    // A cell's text from the source (the cell lies in the grid).
    std::string_view sourceView(int row, int col) const noexcept;

    int rows_ = 2;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int topRow_ = 1;
    int leftCol_ = 1;
    // The last row TopRow may be, and the last column LeftCol may be.
    int lastTopRow() const { return std::max(fixedRows_, rows_ - 1); }
    int lastLeftCol() const { return std::max(fixedCols_, cols_ - 1); }
    // TopRow (LeftCol) brought back into its range after a change of Rows or FixedRows (Cols
    // or FixedCols).
    void keepTopRowInRange() { topRow_ = std::clamp(topRow_, fixedRows_, lastTopRow()); }
    void keepLeftColInRange() { leftCol_ = std::clamp(leftCol_, fixedCols_, lastLeftCol()); }
    // The text rows up to the last one written: a row past its end, or one of its rows that
    // holds nothing, has every cell empty. A grid sized for many rows costs nothing for the
    // rows it does not fill.
    mutable std::vector<TextRow> cells_;
    // Row `row` (within the grid) for writing, the rows before it made as needed.
    TextRow& writableRow(int row) {
        if (static_cast<std::size_t>(row) >= cells_.size())
            cells_.resize(static_cast<std::size_t>(row) + 1);
        return cells_[static_cast<std::size_t>(row)];
    }
    // Per row, per cell the index (from 1) of its formats in the table of distinct formats, 0
    // for none; a row is empty until one of its cells has formats, and the rows after the last
    // such row are not kept.
    std::vector<std::vector<std::uint32_t>> formatRows_;
    // The index of the formats of cell (row, col), which lies in the grid; 0 for none.
    std::uint32_t formatIndexOf(int row, int col) const noexcept {
        if (static_cast<std::size_t>(row) >= formatRows_.size()) return 0;
        const auto& line = formatRows_[static_cast<std::size_t>(row)];
        return line.empty() ? 0 : line[static_cast<std::size_t>(col)];
    }
    // The formats of row `row` (within the grid) for writing, the rows before it made as needed.
    std::vector<std::uint32_t>& writableFormatRow(int row) {
        if (static_cast<std::size_t>(row) >= formatRows_.size())
            formatRows_.resize(static_cast<std::size_t>(row) + 1);
        return formatRows_[static_cast<std::size_t>(row)];
    }
    std::size_t formattedCells_ = 0;
    // The last change of each kind (see changeCurrentFormat).
    struct FormatStep {
        bool known = false;
        std::uint64_t value = 0;
        std::uint32_t before = 0;
        std::uint32_t after = 0;
    };
    std::array<FormatStep, 6> lastFormatSteps_{};
    // The texts shown in place of the grid's own, within sourceRows_ x sourceCols_.
    std::shared_ptr<const CellSource> source_;
    int sourceRows_ = 0;
    int sourceCols_ = 0;
    std::vector<int> colWidths_;   // -1: the default width
    std::vector<int> rowHeights_;  // -1: the default height; up to the last row given one
};

}  // namespace forms
