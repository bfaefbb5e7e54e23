#pragma once
// The widget that draws a FlexGrid: its fixed rows and columns stay in place while the rest
// scrolls beneath them, a whole row or column at a time as the old grid scrolled. Column
// widths and row heights come from the grid in twips (a width of 0 hides the column); each
// cell is drawn in its own font, colours and alignment, or else the grid's.
//
// It paints straight from the grid's cells, so a grid of thousands of rows costs no more to
// show than the few rows on screen, and a change of the grid costs one pass over its row
// heights and column widths, made when the grid is next drawn. The grid is only read here;
// a click on a cell is handed to `onClick(row, col)`.
//
// The grid's TopRow and LeftCol say which row and column are shown first beside the fixed
// ones: the widget scrolls there whenever it is shown or the grid changes. When the shown row
// or column moves otherwise (the user scrolls, or the view grows so that less needs
// scrolling), the widget hands the row and column it now shows first to
// `onScroll(topRow, leftCol)`, once the event in hand is done.
//
// A scroll bar is offered only for what does not fit: every row, and the columns that hold
// something to see (FlexGrid::usedCols); empty columns after them are drawn where there is
// room but are not scrolled to.
//
// A cell's text shows whole where it can. A text that fits its cell is drawn as it is, a
// little in from the cell's edges. One that does not fit loses first the blanks at its ends
// (they pad the program's fixed-width texts), then most of the margins, and last is drawn
// narrower across, as far as kLeastTextScale of its width; beyond that it is cut.
//
// Before that, a column too narrow for its longest text is drawn wider (ColumnWidths.h): a
// grid takes the pixels from its columns with room to spare, so that its columns end where the
// program laid them out; a grid that WidensToTexts grows instead, to the text's whole width as
// far as the view has room beside the columns, and where it has not, as wide as the text needs
// drawn as narrow as a text is drawn, the grid then scrolling.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include "forms/FlexGrid.h"
#include "gui/ColumnWidths.h"

namespace gui {

struct GridCell {
    int row = -1;
    int col = -1;
    bool valid() const { return row >= 0 && col >= 0; }
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// How a cell's text is drawn: `text` in `font`, within `room`, made `scale` times as wide
// as the font draws it (1, or less for a text drawn narrower to fit).
struct ShownText {
    QString text;
    QFont font;
    Qt::Alignment alignment;
    QRect room;
    qreal scale = 1;
};

class GridWidget : public QAbstractScrollArea {
  public:
    using ClickHandler = std::function<void(int row, int col)>;
    using ScrollHandler = std::function<void(int topRow, int leftCol)>;

    // The narrowest a text is drawn, as a share of its width in its font.
    static constexpr qreal kLeastTextScale = 0.75;

    GridWidget(const forms::FlexGrid& grid, ClickHandler onClick, QWidget* parent = nullptr);

    // Who hears of the shown row's moves (none until set).
    void setScrollHandler(ScrollHandler onScroll) { onScroll_ = std::move(onScroll); }

    // The grid changed (texts, formats, measures, size, TopRow, LeftCol): draw it anew, from
    // its TopRow and LeftCol.
    void gridChanged();

    // The place the program gives the grid (pixels, in the parent widget). The widget takes
    // the part of it that can be seen: inside its parent, and left of a control that stands in
    // front of the grid over its right part from top to bottom (the entry column beside an
    // entries grid). Its scroll bars then lie where the user sees and reaches them.
    void setPlace(const QRect& place);

    // The cell a click at `point` (viewport coordinates) makes current: a scrollable cell is
    // itself; a cell of the fixed column picks the first scrollable cell of its row and a cell
    // of the fixed row the first scrollable cell of its column, as the old grid selected whole
    // rows and columns from their headers. No cell (not valid()) outside every cell.
    GridCell clickedCell(QPoint point) const;
    // Where cell (row, col) is drawn now (viewport coordinates); empty when it is not shown.
    QRect cellRect(int row, int col) const;
    // How the text of cell (row, col) is drawn where the cell lies now (viewport coordinates,
    // the room as if the view were large enough for the whole cell); an empty text when the
    // cell holds none or is not shown.
    ShownText shownText(int row, int col) const;

    // The first scrollable row and column on screen.
    int topRow() const;
    int leftCol() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void fitIntoView();
    void layOut() const;
    void updateScrollBars();
    // Scrolls to the grid's TopRow and LeftCol (while the widget is shown, so that its ranges
    // are right).
    void showTopLeft();
    // The shown row or column moved: tells onScroll_ later, unless the grid's TopRow and
    // LeftCol are those by then.
    void shownCellsMoved();
    // The row or column under a viewport coordinate, -1 when none.
    int rowAt(int y) const;
    int colAt(int x) const;
    // Viewport coordinate of the top edge of `row` (left edge of `col`) as drawn now.
    int rowTop(int row) const;
    int colLeft(int col) const;
    void paintCell(QPainter& painter, int row, int col, const QRect& rect) const;
    // The font cell (row, col) is drawn in: its own, or else the grid's whole-grid font (that
    // of the grid it is drawn like, when it names one).
    const QFont& cellFont(int row, int col) const;
    // The font of a cell with `format` (none: nullptr).
    const QFont& fontOf(const forms::CellFormat* format) const;
    // How the cell's text is drawn in the cell drawn at `rect`.
    ShownText placeText(int row, int col, const QRect& rect) const;
    // The width (pixels, fractions kept) a text takes in `font`, one of fontFor's.
    qreal textWidth(const QFont& font, std::string_view bytes) const;
    // The width (pixels) of each column's longest text, without the blanks at its ends (0
    // for a column with none, or hidden).
    std::vector<qreal> longestTexts() const;
    // What each column's longest text needs (see ColumnWidths.h), measured when the grid last
    // changed.
    std::vector<ColumnText> columnTexts() const;

    const forms::FlexGrid& grid_;
    ClickHandler onClick_;
    ScrollHandler onScroll_;
    // Pixel edges: colEdge_[c] is the left edge of column c, colEdge_[cols] the right end.
    mutable std::vector<int> colEdge_;
    mutable std::vector<int> rowEdge_;
    // The columns scrolled across (FlexGrid::usedCols when last laid out).
    mutable int usedCols_ = 0;
    mutable bool dirty_ = true;
    // The width of each column's longest text, measured when the grid last changed.
    mutable std::vector<qreal> longestTexts_;
    mutable bool textsMeasured_ = false;
    // The widths of the texts measured so far, by font; forgotten beyond kMeasuredTextsKept.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    using TextWidths = std::unordered_map<std::string, qreal, TextHash, std::equal_to<>>;
    mutable std::map<const QFont*, TextWidths> measuredTexts_;
    mutable std::size_t measuredCount_ = 0;
    static constexpr std::size_t kMeasuredTextsKept = 100000;
    GridCell pressedCell_;
    // The place given by setPlace; empty until then (the widget keeps its own geometry).
    QRect place_;
    QWidget* watchedParent_ = nullptr;
};

}  // namespace gui
