// The view of a FlexGrid: a GridWidget over the grid, whose cell clicks are the user's clicks
// and whose scrolling tells the grid which row it shows first.

#include <QSignalBlocker>

#include "gui/GridWidget.h"
#include "gui/Look.h"
#include "gui/ViewKinds.h"

namespace gui {

namespace {

class GridView : public ControlView {
  public:
    GridView(forms::FlexGrid& grid, Dispatcher& d) : ControlView(grid, d), grid_(grid) {}

  protected:
    QWidget* create(QWidget* parent) override {
        auto* w = new GridWidget(
            grid_,
            [this](int row, int col) { act([this, row, col] { grid_.userClick(row, col); }); },
            parent);
        w->setScrollHandler([this](int topRow, int leftCol) {
            act([this, topRow, leftCol] { grid_.viewScrolled(topRow, leftCol); });
        });
        return w;
    }
    void syncContent() override {
        auto* w = static_cast<GridWidget*>(widget());
        // The border as wide as the program counts it, so that a grid given room for its
        // cells and border shows them without scroll bars.
        const int border = pixels(grid_.borderWidth());
        w->setFrameStyle(border == 0 ? QFrame::NoFrame : QFrame::Box | QFrame::Plain);
        w->setLineWidth(border);
        w->gridChanged();
    }

    // The grid takes the part of its place that can be seen, so its scroll bars can be used.
    void place(const QRect& rect) override { static_cast<GridWidget*>(widget())->setPlace(rect); }

  private:
    forms::FlexGrid& grid_;
};

}  // namespace

std::unique_ptr<ControlView> makeGridView(forms::FlexGrid& grid, Dispatcher& dispatcher) {
    return std::make_unique<GridView>(grid, dispatcher);
}

}  // namespace gui
