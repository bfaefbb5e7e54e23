// The recall picker on the screen: after the demo card is rated, saved and closed, File >
// Recall Race Card shows the drive, folder and file lists over the empty race grid, each one
// reachable by the mouse, the folder list on the Race Cards folder and the file list with the
// saved card; a click on the card brings it back. Screenshots go to the build folder's
// screenshots/ (to be looked at).

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>

#include "QtEnvironment.h"
#include "WindowTestSupport.h"

#ifndef TROTWISE_SCREENSHOT_DIR
#error "the build passes the folder of the screenshots in TROTWISE_SCREENSHOT_DIR"
#endif

namespace {

using guitest::chooseMenuItem;
using guitest::ShownWindow;

void saveScreenshot(ShownWindow& shown, const std::string& name) {
    guitest::settle();
    const QImage image = shown.desktop().grab().toImage();
    const std::filesystem::path folder(TROTWISE_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(image.save(QString::fromStdString((folder / (name + ".png")).string()), "PNG"));
}

// Whether the middle of `widget` is where a click there lands (no other control covers it).
bool reachable(ShownWindow& shown, QWidget* widget) {
    QWidget* canvas = shown.desktop().canvas();
    const QPoint middle = widget->mapTo(canvas, QPoint(widget->width() / 2, widget->height() / 2));
    QWidget* seen = canvas->childAt(middle);
    return seen == widget || widget->isAncestorOf(seen);
}

TEST(RecallPickerOnScreen, ShowsTheSavedCardAndRecallsItOnAClick) {
    ShownWindow shown(true);
    app::Form1& window = shown.window();
    auto* start = qobject_cast<QPushButton*>(shown.widgetOf(window.Command1));
    ASSERT_NE(start, nullptr);
    guitest::click(start, start->rect().center());
    const std::string card = window.CardFileName;
    ASSERT_EQ(card, "NFLD_20240615.pmd");
    const std::string firstEntry = window.MSFlexGrid2(1).TextMatrix(1, 0);
    chooseMenuItem(shown, window.Save);
    chooseMenuItem(shown, window.CloseRC);
    ASSERT_EQ(window.CardFileName, "");

    chooseMenuItem(shown, window.RecallRaceCard);
    guitest::settle();

    auto* drives = qobject_cast<QComboBox*>(shown.widgetOf(window.Drive1));
    auto* folders = qobject_cast<QListWidget*>(shown.widgetOf(window.Dir1));
    auto* files = qobject_cast<QListWidget*>(shown.widgetOf(window.File1));
    ASSERT_NE(drives, nullptr);
    ASSERT_NE(folders, nullptr);
    ASSERT_NE(files, nullptr);
    for (QWidget* list : {static_cast<QWidget*>(drives), static_cast<QWidget*>(folders),
                          static_cast<QWidget*>(files)}) {
        EXPECT_TRUE(list->isVisibleTo(&shown.desktop()));
        EXPECT_TRUE(list->isEnabled());
        EXPECT_GT(list->width(), 150);
        EXPECT_TRUE(reachable(shown, list)) << "a list of the picker lies under another control";
    }
    EXPECT_GE(drives->count(), 1);
    EXPECT_EQ(drives->itemText(0), QStringLiteral("/"));
    // The folder list shows the way down to Race Cards, which is open.
    ASSERT_GT(folders->count(), 0);
    ASSERT_GE(folders->currentRow(), 0);
    EXPECT_TRUE(
        folders->item(folders->currentRow())->text().endsWith(QStringLiteral("Race Cards")));
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), QString::fromStdString(card));
    saveScreenshot(shown, "recall-picker");

    guitest::click(files->viewport(), files->visualItemRect(files->item(0)).center());

    EXPECT_EQ(window.CardFileName, card);
    EXPECT_EQ(window.Command1.Caption.get(), "View Races");
    EXPECT_EQ(start->text(), QStringLiteral("View Races"));
    EXPECT_FALSE(files->isVisibleTo(&shown.desktop()));
    EXPECT_FALSE(drives->isVisibleTo(&shown.desktop()));
    EXPECT_EQ(window.MSFlexGrid2(1).TextMatrix(1, 0).get().substr(0, firstEntry.size()),
              firstEntry);
    saveScreenshot(shown, "after-recall");
}

}  // namespace
