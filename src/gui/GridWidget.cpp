/*
 * Draws a FlexGrid straight from its cells inside a scroll area whose scroll bars count whole rows
 * and columns past the fixed ones, not pixels. layOut turns the grid's twip measures into
 * cumulative pixel edges (colEdge_, rowEdge_), widening columns to their texts. It runs lazily,
 * only after gridChanged or a resize has set dirty_. updateScrollBars derives the ranges from
 * those edges, and topRow, rowTop and rowAt map between indices, layout edges and viewport
 * coordinates. paintEvent paints each visible cell through paintCell and placeText, which fits a
 * text by trimming, narrowing margins, then scaling, with text widths cached per font.
 */
#include "gui/GridWidget.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "forms/Form.h"
#include "gui/ColumnWidths.h"
#include "gui/Cp1252.h"
#include "gui/Look.h"
#include "vb/Number.h"

namespace gui {

namespace {

// The border colours. Scrollable cells are ringed in kGridLine. Fixed cells get a light top and
// left edge and a shadow right and bottom edge (paintCell), so they look raised.
const QColor kGridLine(192, 192, 192);
const QColor kFixedShadow(128, 128, 128);
const QColor kFixedLight(255, 255, 255);

// The margins of a cell's text (pixels): as a text that fits is drawn, and as far as they
// narrow for one that does not. The grid line takes the last pixel on the right and at the
// bottom.
constexpr int kTextLeft = 2;
constexpr int kTextRight = 3;
// Example: in a cell 60 pixels wide a text first gets 60 - 2 - 3 = 55 pixels, and 60 - 1 - 2 = 57
// once the margins narrow.
constexpr int kTightLeft = 1;
constexpr int kTightRight = 2;
constexpr int kTextBottom = 1;

// The text without the blanks at its ends.
std::string_view withoutEndBlanks(std::string_view text) {
    // Only spaces count as blanks. An empty or all-blank text gives an empty view. Example: "  12
    // " has first = 2 and last = 3, so substr(2, 2) gives "12".
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The code comes from the cell's format. Any value not listed, the general one included, aligns by
// content and is always centred vertically. The numeric test sees the raw bytes, end blanks
// included.
Qt::Alignment cellAlignment(int code, std::string_view text) {
    switch (code) {
        case forms::kFlexAlignLeftTop:
            return Qt::AlignLeft | Qt::AlignTop;
        case forms::kFlexAlignLeftCenter:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case forms::kFlexAlignLeftBottom:
            return Qt::AlignLeft | Qt::AlignBottom;
        case forms::kFlexAlignCenterTop:
            return Qt::AlignHCenter | Qt::AlignTop;
        case forms::kFlexAlignCenterCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case forms::kFlexAlignCenterBottom:
            return Qt::AlignHCenter | Qt::AlignBottom;
        case forms::kFlexAlignRightTop:
            return Qt::AlignRight | Qt::AlignTop;
        case forms::kFlexAlignRightCenter:
            return Qt::AlignRight | Qt::AlignVCenter;
        case forms::kFlexAlignRightBottom:
            return Qt::AlignRight | Qt::AlignBottom;
        default:  // general: numbers to the right, other texts to the left
            return (vb::IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// The last index whose edge lies at or before `at`: the row or column that covers `at`
// (a hidden one, of no extent, is never the answer). -1 outside [edges[from], edges.back()).
int coveringIndex(const std::vector<int>& edges, int from, int at) {
    // Needs at least two edges. An `at` before edges[from] (for instance under the fixed band) or
    // at or past the last edge gives -1.
    if (edges.size() < 2 || at < edges[static_cast<std::size_t>(from)] || at >= edges.back())
        return -1;
    // upper_bound finds the first edge beyond `at`, and the index before it wins, so zero-width
    // entries are passed over. Example: edges {0,20,20,45} with at = 20 land on index 3 and return
    // 2; hidden entry 1 is skipped.
    auto it = std::upper_bound(edges.begin() + from, edges.end(), at);
    return static_cast<int>(it - edges.begin()) - 1;
}

// The smallest scroll value that still shows line end - 1, the last to scroll to: lines
// first + v .. end - 1 fit into `room` pixels. At most count - 1, so that one line always
// shows.
int lastScroll(const std::vector<int>& edges, int first, int end, int room) {
    const int count = end - first;
    if (count <= 0) return 0;
    const int last = edges[static_cast<std::size_t>(end)];
    int v = count;
    while (v > 0 && last - edges[static_cast<std::size_t>(first + v - 1)] <= room) --v;
    return std::min(v, count - 1);
}

}  // namespace

// A step of 1 moves one row or column per arrow, since scroll values count lines. Strong focus
// lets a click or Tab give the keyboard, which paintEvent needs for the current cell's frame. The
// grid is held by reference and must outlive the widget.
GridWidget::GridWidget(const forms::FlexGrid& grid, ClickHandler onClick, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(grid), onClick_(std::move(onClick)) {
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { shownCellsMoved(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { shownCellsMoved(); });
}

// Ranges and scroll values depend on the viewport's size, so they are set only while shown; a
// hidden widget catches up in showEvent. The ranges are set before the values so that a value is
// not clamped to a stale range.
void GridWidget::gridChanged() {
    dirty_ = true;
    textsMeasured_ = false;
    if (isVisible()) {
        updateScrollBars();
        showTopLeft();
    }
    viewport()->update();
}

void GridWidget::showTopLeft() {
    if (!isVisible()) return;
    const int fixedRows = std::min(grid_.fixedRows(), grid_.rows());
    const int fixedCols = std::min(grid_.fixedCols(), grid_.cols());
    // A scroll value is the row's distance past the fixed rows: one fixed row and TopRow 5 give
    // value 4. QScrollBar clamps to its range, and a clamped value that differs from TopRow is
    // then reported back through shownCellsMoved.
    verticalScrollBar()->setValue(grid_.topRow() - fixedRows);
    horizontalScrollBar()->setValue(grid_.leftCol() - fixedCols);
}

void GridWidget::shownCellsMoved() {
    // With no handler nothing is queued. The queued call has this widget as its context, so Qt
    // drops it if the widget is destroyed first.
    if (!onScroll_) return;
    // Told once the event in hand is done: the view may move while the program draws itself,
    // and the program hears of it as of a user's action, after the drawing.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reads the values when the call runs, not when it was queued. A move the program
            // itself asked for (TopRow and LeftCol already equal to what is shown) goes
            // unreported.
            if (isVisible() && (topRow() != grid_.topRow() || leftCol() != grid_.leftCol()))
                onScroll_(topRow(), leftCol());
        },
        Qt::QueuedConnection);
}

void GridWidget::setPlace(const QRect& place) {
    place_ = place;
    // A parent that grows or shrinks changes what can be seen of the place.
    if (parentWidget() != watchedParent_) {
        if (watchedParent_) watchedParent_->removeEventFilter(this);
        watchedParent_ = parentWidget();
        if (watchedParent_) watchedParent_->installEventFilter(this);
    }
    fitIntoView();
}

void GridWidget::fitIntoView() {
    // Until setPlace is called the widget keeps whatever geometry it was given elsewhere.
    if (place_.isNull()) return;
    QRect shown = place_;
    // A place lying wholly outside the parent is kept as given rather than shrunk to nothing.
    if (const QWidget* parent = parentWidget(); parent && !parent->rect().isEmpty()) {
        const QRect inside = shown.intersected(parent->rect());
        if (!inside.isEmpty()) shown = inside;
    }
    // Controls in front of the grid, in its container, that cover its right part over its
    // whole height: the grid ends where they begin.
    bool cut = true;
    // Repeats because a cut can make another control reach the new right edge. Each cut moves the
    // right edge left of the control's left edge, which stays right of shown.left(), so the loop
    // ends with at least one pixel column.
    while (cut) {
        cut = false;
        for (const forms::Component* component : grid_.form().components()) {
            const forms::Control* control = forms::asControl(*component);
            if (!control || control == &grid_ || control->container() != grid_.container() ||
                !control->Visible || control->zOrder() <= grid_.zOrder())
                continue;
            const QRect over =
                pixelRect(control->Left, control->Top, control->Width, control->Height);
            if (over.top() <= shown.top() && over.bottom() >= shown.bottom() &&
                over.left() > shown.left() && over.left() <= shown.right() &&
                over.right() >= shown.right()) {
                shown.setRight(over.left() - 1);
                cut = true;
            }
        }
    }
    // Setting an equal geometry is skipped, avoiding a needless resize and relayout.
    if (geometry() != shown) setGeometry(shown);
}

bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on, never consumed; the parent still handles its own resize.
    if (watched == watchedParent_ && event->type() == QEvent::Resize) fitIntoView();
    return QAbstractScrollArea::eventFilter(watched, event);
}

void GridWidget::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    // Measures that changed while the grid was hidden count from now.
    updateScrollBars();
    showTopLeft();
}

void GridWidget::layOut() const {
    // Const with mutable caches, so the const queries can lay out on demand. dirty_ is cleared
    // first and stays cleared until gridChanged or a resize of a widening grid sets it again.
    if (!dirty_) return;
    dirty_ = false;
    const int cols = grid_.cols();
    const int rows = grid_.rows();
    // Each edge vector has one entry more than lines: edge 0 is 0 and the last entry is the total
    // extent.
    colEdge_.assign(static_cast<std::size_t>(cols) + 1, 0);
    rowEdge_.assign(static_cast<std::size_t>(rows) + 1, 0);
    usedCols_ = grid_.usedCols();
    // Each column as wide as the rounded sums of the widths before and through it lie apart,
    // so that columns that touch in twips touch on the screen; wider where its texts need.
    std::vector<int> widths(static_cast<std::size_t>(cols));
    // Column widths are differences of rounded cumulative twips, so each edge is the rounding of
    // its exact position and rounding errors never pile up across many columns.
    long twips = 0;
    for (int c = 0; c < cols; ++c) {
        const int before = pixels(static_cast<int>(twips));
        twips += grid_.colWidth(c);
        widths[static_cast<std::size_t>(c)] = pixels(static_cast<int>(twips)) - before;
    }
    // Only the widening grid is given the viewport width, which is why resizeEvent lays such a
    // grid out again.
    if (grid_.WidensToTexts)
        widenToTexts(widths, columnTexts(), usedCols_, viewport()->width());
    else
        lendRoomToTexts(widths, columnTexts());
    for (int c = 0; c < cols; ++c)
        colEdge_[static_cast<std::size_t>(c) + 1] =
            colEdge_[static_cast<std::size_t>(c)] + widths[static_cast<std::size_t>(c)];
    // Row heights take the same cumulative rounding but are never widened.
    twips = 0;
    for (int r = 0; r < rows; ++r) {
        twips += grid_.rowHeight(r);
        rowEdge_[static_cast<std::size_t>(r) + 1] = pixels(static_cast<int>(twips));
    }
}

void GridWidget::updateScrollBars() {
    layOut();
    const int fixedRows = std::min(grid_.fixedRows(), grid_.rows());
    const int fixedCols = std::min(grid_.fixedCols(), grid_.cols());
    // The fixed counts are capped at the grid's size, so these indices stay within the edge
    // vectors.
    const int fixedHeight = rowEdge_[static_cast<std::size_t>(fixedRows)];
    const int fixedWidth = colEdge_[static_cast<std::size_t>(fixedCols)];
    // The room may be negative when the fixed part outgrows the view; lastScroll then lets the
    // last line be scrolled to, and the page step is 1.
    const int roomDown = viewport()->height() - fixedHeight;
    const int roomAcross = viewport()->width() - fixedWidth;
    QScrollBar* down = verticalScrollBar();
    QScrollBar* across = horizontalScrollBar();
    const int rows = static_cast<int>(rowEdge_.size()) - 1;
    down->setRange(0, lastScroll(rowEdge_, fixedRows, rows, roomDown));
    across->setRange(0,
                     lastScroll(colEdge_, fixedCols, std::max(fixedCols, usedCols_), roomAcross));
    // The page step is how many default-sized lines fit the room, at least 1. Example: 200 pixels
    // of room with 15-pixel rows gives 13. The inner max guards against a zero divisor.
    const int rowHeight = std::max(1, pixels(forms::FlexGrid::kDefaultRowHeight));
    down->setPageStep(std::max(1, roomDown / rowHeight));
    across->setPageStep(
        std::max(1, roomAcross / std::max(1, pixels(forms::FlexGrid::kDefaultColWidth))));
}

int GridWidget::topRow() const {
    return std::min(grid_.fixedRows(), grid_.rows()) + verticalScrollBar()->value();
}

int GridWidget::leftCol() const {
    return std::min(grid_.fixedCols(), grid_.cols()) + horizontalScrollBar()->value();
}

int GridWidget::rowTop(int row) const {
    layOut();
    const int fixedRows = std::min(grid_.fixedRows(), grid_.rows());
    const auto at = [this](int r) { return rowEdge_[static_cast<std::size_t>(r)]; };
    if (row < fixedRows) return at(row);
    // Scrollable rows start below the fixed band, shifted by the top row's edge. Example: edges
    // {0,20,40,60,80}, one fixed row, top row 3: rowTop(3) = 20 + 60 - 60 = 20, and row 2 lands at
    // 0, hidden under the fixed row.
    return at(fixedRows) + at(row) - at(topRow());
}

int GridWidget::colLeft(int col) const {
    layOut();
    const int fixedCols = std::min(grid_.fixedCols(), grid_.cols());
    const auto at = [this](int c) { return colEdge_[static_cast<std::size_t>(c)]; };
    if (col < fixedCols) return at(col);
    return at(fixedCols) + at(col) - at(leftCol());
}

int GridWidget::rowAt(int y) const {
    layOut();
    const int fixedRows = std::min(grid_.fixedRows(), grid_.rows());
    const int fixedHeight = rowEdge_[static_cast<std::size_t>(fixedRows)];
    // Inside the fixed band the layout edges are the screen coordinates. coveringIndex returns an
    // index below fixedRows here, since y lies before that row's edge.
    if (y < fixedHeight) {
        const int row = coveringIndex(rowEdge_, 0, y);
        return row < fixedRows ? row : -1;
    }
    const int top = topRow();
    // Happens when every row is fixed: nothing scrolls, so nothing lies below the band.
    if (top >= grid_.rows()) return -1;
    // Turns y back into a layout coordinate. With the example above, y = 25 gives 25 - 20 + 60 =
    // 65, which is row 3.
    return coveringIndex(rowEdge_, top, y - fixedHeight + rowEdge_[static_cast<std::size_t>(top)]);
}

int GridWidget::colAt(int x) const {
    layOut();
    const int fixedCols = std::min(grid_.fixedCols(), grid_.cols());
    const int fixedWidth = colEdge_[static_cast<std::size_t>(fixedCols)];
    if (x < fixedWidth) {
        const int col = coveringIndex(colEdge_, 0, x);
        return col < fixedCols ? col : -1;
    }
    const int left = leftCol();
    if (left >= grid_.cols()) return -1;
    return coveringIndex(colEdge_, left, x - fixedWidth + colEdge_[static_cast<std::size_t>(left)]);
}

GridCell GridWidget::clickedCell(QPoint point) const {
    int row = rowAt(point.y());
    int col = colAt(point.x());
    if (row < 0 || col < 0) return {};
    const int fixedRows = grid_.fixedRows();
    const int fixedCols = grid_.fixedCols();
    // Uses the grid's own fixed counts; the comparisons with cols() and rows() keep the result
    // inside the grid. A click on the corner cell moves both row and column to the first
    // scrollable ones.
    if (col < fixedCols && fixedCols < grid_.cols()) col = fixedCols;
    if (row < fixedRows && fixedRows < grid_.rows()) row = fixedRows;
    return {row, col};
}

QRect GridWidget::cellRect(int row, int col) const {
    layOut();
    if (row < 0 || row >= grid_.rows() || col < 0 || col >= grid_.cols()) return {};
    const bool fixedRow = row < grid_.fixedRows();
    const bool fixedCol = col < grid_.fixedCols();
    // Scrollable lines already scrolled past are not shown. Lines beyond the view's far edge fail
    // the intersection below and come back empty too.
    if ((!fixedRow && row < topRow()) || (!fixedCol && col < leftCol())) return {};
    const int height =
        rowEdge_[static_cast<std::size_t>(row) + 1] - rowEdge_[static_cast<std::size_t>(row)];
    const int width =
        colEdge_[static_cast<std::size_t>(col) + 1] - colEdge_[static_cast<std::size_t>(col)];
    const QRect rect(colLeft(col), rowTop(row), width, height);
    return rect.intersected(viewport()->rect());
}

ShownText GridWidget::shownText(int row, int col) const {
    // cellRect also runs layOut, so the edges read next are current. The room is then taken from
    // the unclipped cell.
    if (cellRect(row, col).isEmpty()) return {};
    const int height =
        rowEdge_[static_cast<std::size_t>(row) + 1] - rowEdge_[static_cast<std::size_t>(row)];
    const int width =
        colEdge_[static_cast<std::size_t>(col) + 1] - colEdge_[static_cast<std::size_t>(col)];
    return placeText(row, col, QRect(colLeft(col), rowTop(row), width, height));
}

const QFont& GridWidget::cellFont(int row, int col) const {
    return fontOf(grid_.cellFormat(row, col));
}

const QFont& GridWidget::fontOf(const forms::CellFormat* format) const {
    // Each font attribute falls back separately: a format may set only the size and keep the
    // grid's name and boldness. textWidth keys its cache by the returned reference's address.
    const forms::FlexGrid* look = grid_.DrawnInFontOf.get() ? grid_.DrawnInFontOf.get() : &grid_;
    const std::string& name = format && format->fontName ? *format->fontName : look->FontName.get();
    const double size = format && format->fontSize ? *format->fontSize : look->FontSize.get();
    const bool bold = format && format->fontBold ? *format->fontBold : look->FontBold.get();
    return fontFor(name, size, bold);
}

ShownText GridWidget::placeText(int row, int col, const QRect& rect) const {
    const std::string_view bytes = grid_.cellView(row, col);
    if (bytes.empty()) return {};
    const forms::CellFormat* format = grid_.cellFormat(row, col);
    const int alignment =
        format && format->alignment ? *format->alignment : forms::kFlexAlignGeneral;
    const QFont& font = cellFont(row, col);
    ShownText shown{fromCp1252(bytes), font, cellAlignment(alignment, bytes),
                    rect.adjusted(kTextLeft, 0, -kTextRight, -kTextBottom)};
    // The first test uses the untrimmed text, which is then drawn with its blanks. The alignment
    // is always decided on the untrimmed bytes.
    if (textWidth(font, bytes) <= shown.room.width()) return shown;
    const std::string_view inner = withoutEndBlanks(bytes);
    shown.text = fromCp1252(inner);
    const qreal width = textWidth(font, inner);
    if (width <= shown.room.width()) return shown;
    shown.room = rect.adjusted(kTightLeft, 0, -kTightRight, -kTextBottom);
    if (width > shown.room.width())
        shown.scale = std::max(kLeastTextScale, shown.room.width() / width);
    return shown;
}

qreal GridWidget::textWidth(const QFont& font, std::string_view bytes) const {
    // A grid holds many texts alike (a column of ".00", the same marks in every race) and is
    // drawn and measured again on every change: each text is measured once.
    TextWidths& widths = measuredTexts_[&font];
    auto at = widths.find(bytes);
    if (at != widths.end()) return at->second;
    // The count spans all fonts. Past the limit every font's widths are cleared but the font
    // entries stay, so `widths` remains a valid reference. The count restarts at 1 for the text
    // measured now.
    if (++measuredCount_ > kMeasuredTextsKept) {
        for (auto& [measuredFont, measured] : measuredTexts_) measured.clear();
        measuredCount_ = 1;
    }
    const qreal width = QFontMetricsF(font).horizontalAdvance(fromCp1252(bytes));
    widths.emplace(bytes, width);
    return width;
}

std::vector<qreal> GridWidget::longestTexts() const {
    std::vector<qreal> longest(static_cast<std::size_t>(grid_.cols()), 0);
    // (Most cells are drawn in the grid's font: it is looked up once.)
    const QFont& gridFont = fontOf(nullptr);
    grid_.forEachText([&](int row, int col, const auto& bytes) {
        // Hidden means zero twips, tested before any pixel rounding.
        if (grid_.colWidth(col) == 0) return;  // hidden, whatever it holds
        const std::string_view text = withoutEndBlanks(bytes);
        if (text.empty()) return;
        const forms::CellFormat* format = grid_.cellFormat(row, col);
        // A format sets its own font only through one of these three fields; all other cells share
        // the grid's font looked up above.
        const bool ownFont = format && (format->fontName || format->fontSize || format->fontBold);
        qreal& width = longest[static_cast<std::size_t>(col)];
        width = std::max(width, textWidth(ownFont ? fontOf(format) : gridFont, text));
    });
    return longest;
}

std::vector<ColumnText> GridWidget::columnTexts() const {
    if (!textsMeasured_) {
        longestTexts_ = longestTexts();
        textsMeasured_ = true;
    }
    std::vector<ColumnText> texts(longestTexts_.size());
    for (std::size_t c = 0; c < texts.size(); ++c) {
        const qreal text = longestTexts_[c];
        if (text <= 0) continue;
        // Three needs per column: drawn at the least scale with tight margins, whole with tight
        // margins, whole with full margins. Example: 70.2 pixels gives ceil(52.65) + 3 = 56, then
        // 71 + 3 = 74, then 71 + 5 = 76. A column without text keeps a default ColumnText.
        const int whole = static_cast<int>(std::ceil(text));
        texts[c] = {static_cast<int>(std::ceil(text * kLeastTextScale)) + kTightLeft + kTightRight,
                    whole + kTightLeft + kTightRight, whole + kTextLeft + kTextRight};
    }
    return texts;
}

void GridWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // How far a grid that widens to its texts may widen depends on the view's width.
    if (grid_.WidensToTexts) dirty_ = true;
    updateScrollBars();
}

void GridWidget::scrollContentsBy(int, int) {
    // Nothing is shifted pixel by pixel; paintEvent places every line anew from the scroll values.
    viewport()->update();
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // Only a left press records a cell; any other press clears the recorded one.
    pressedCell_ =
        event->button() == Qt::LeftButton ? clickedCell(event->position().toPoint()) : GridCell{};
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared first, so a release with no recorded press does nothing. The click goes out only
    // when the release lands in the cell it was pressed in (after the fixed-line mapping).
    const GridCell pressed = pressedCell_;
    pressedCell_ = {};
    if (event->button() != Qt::LeftButton || !pressed.valid()) return;
    if (!(clickedCell(event->position().toPoint()) == pressed)) return;
    onClick_(pressed.row, pressed.col);
}

void GridWidget::paintCell(QPainter& painter, int row, int col, const QRect& rect) const {
    const QPalette& palette = QApplication::palette();
    const bool fixed = row < grid_.fixedRows() || col < grid_.fixedCols();
    const forms::CellFormat* format = grid_.cellFormat(row, col);

    const forms::Color back = format && format->backColor ? *format->backColor
                              : fixed                     ? grid_.BackColorFixed.get()
                                                          : grid_.BackColor.get();
    // Own colour, else the fixed or plain background. The last right pixel column and bottom pixel
    // row are then overdrawn by the grid line.
    painter.fillRect(rect, toQColor(back, palette));

    if (fixed) {
        painter.setPen(kFixedLight);
        painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
        painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
        painter.setPen(kFixedShadow);
    } else {
        painter.setPen(kGridLine);
    }
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());

    const ShownText shown = placeText(row, col, rect);
    if (shown.text.isEmpty()) return;
    const forms::Color fore = format && format->foreColor ? *format->foreColor
                              : fixed                     ? grid_.ForeColorFixed.get()
                                                          : grid_.ForeColor.get();
    painter.setFont(shown.font);
    painter.setPen(toQColor(fore, palette));
    const int flags = static_cast<int>(shown.alignment) | Qt::TextSingleLine;
    if (shown.scale == 1) {
        painter.drawText(shown.room, flags, shown.text);
        return;
    }
    // Drawn narrower across: in a room as much wider as the text is then narrower.
    painter.save();
    painter.translate(shown.room.topLeft());
    // Only x is scaled, and the drawing rect is widened by the same factor so it shrinks back onto
    // the room. Example: a 57-pixel room at scale 0.81 gives a rect about 70 wide. save and
    // restore keep the transform off the next cells.
    painter.scale(shown.scale, 1);
    painter.drawText(QRectF(0, 0, shown.room.width() / shown.scale, shown.room.height()), flags,
                     shown.text);
    painter.restore();
}

void GridWidget::paintEvent(QPaintEvent*) {
    layOut();
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    // BackColorBkg shows wherever no cell reaches, past the last row or column.
    painter.fillRect(area, toQColor(grid_.BackColorBkg, QApplication::palette()));
    const int rows = grid_.rows();
    const int cols = grid_.cols();
    const int fixedRows = std::min(grid_.fixedRows(), rows);
    const int fixedCols = std::min(grid_.fixedCols(), cols);

    // The rows and columns on screen: the fixed ones, then the scrollable ones from the first
    // shown until the edge of the view.
    std::vector<int> shownRows;
    std::vector<int> shownCols;
    // Each list stops at the first line starting beyond the view. Scrollable lines start below or
    // right of the fixed band, so no two listed lines overlap.
    for (int r = 0; r < fixedRows && rowEdge_[static_cast<std::size_t>(r)] < area.height(); ++r)
        shownRows.push_back(r);
    for (int r = topRow(); r < rows && rowTop(r) < area.height(); ++r) shownRows.push_back(r);
    for (int c = 0; c < fixedCols && colEdge_[static_cast<std::size_t>(c)] < area.width(); ++c)
        shownCols.push_back(c);
    for (int c = leftCol(); c < cols && colLeft(c) < area.width(); ++c) shownCols.push_back(c);

    for (int r : shownRows) {
        const int top = rowTop(r);
        const int height =
            rowEdge_[static_cast<std::size_t>(r) + 1] - rowEdge_[static_cast<std::size_t>(r)];
        // Hidden rows and columns have no extent and are not drawn at all.
        if (height <= 0) continue;
        for (int c : shownCols) {
            const int width =
                colEdge_[static_cast<std::size_t>(c) + 1] - colEdge_[static_cast<std::size_t>(c)];
            if (width <= 0) continue;
            paintCell(painter, r, c, QRect(colLeft(c), top, width, height));
        }
    }

    // The current cell shows a dotted frame while the grid has the keyboard.
    const int row = grid_.row();
    const int col = grid_.col();
    // Only a scrollable current cell gets the frame, and only while the widget has keyboard focus.
    // The frame sits one pixel inside and stops short of the grid lines.
    if (hasFocus() && row >= fixedRows && col >= fixedCols) {
        const QRect current = cellRect(row, col);
        if (!current.isEmpty()) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(current.adjusted(1, 1, -2, -2));
        }
    }
}

}  // namespace gui
