#pragma once
// Whether a grid on the screen shows a cell's text whole: all of it (the blanks at its ends
// aside) drawn inside the cell, in a room as wide as the text is drawn there.

#include <string>

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRect>
#include <QString>

#include "forms/FlexGrid.h"
#include "gui/Cp1252.h"
#include "gui/GridWidget.h"

namespace guitest {

// Cell (row, col) is in sight and shows its text whole; returns the text without the blanks
// at its ends ("" for a cell without text, which is not looked at).
inline QString expectTextWhole(const gui::GridWidget* grid, const forms::FlexGrid& model, int row,
                               int col) {
    SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(col));
    const QString text = gui::fromCp1252(model.cellView(row, col)).trimmed();
    if (text.isEmpty()) return text;
    const QRect cell = grid->cellRect(row, col);
    EXPECT_FALSE(cell.isEmpty()) << "not in sight";
    const gui::ShownText shown = grid->shownText(row, col);
    EXPECT_EQ(shown.text.trimmed(), text);
    EXPECT_TRUE(cell.contains(shown.room)) << "the text's room lies outside its cell";
    EXPECT_LE(QFontMetricsF(shown.font).horizontalAdvance(shown.text) * shown.scale,
              shown.room.width())
        << text.toStdString() << " is cut";
    return text;
}

}  // namespace guitest
