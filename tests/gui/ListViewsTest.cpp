// The list controls on the screen: a click or an arrow key on a list is the user's pick, the
// folder list opens a folder on a double click, and the program's own changes of a list never
// count as picks.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "QtEnvironment.h"
#include "fixtures/TempFolder.h"
#include "forms/FileControls.h"
#include "forms/Form.h"
#include "forms/ListBox.h"
#include "gui/ControlView.h"

namespace {

// Runs each action at once and counts them (the front end would also redraw).
class DirectDispatcher : public gui::Dispatcher {
  public:
    void userAction(const std::function<void()>& action) override {
        ++actions;
        action();
    }
    int actions = 0;
};

class ListViewsTest : public ::testing::Test {
  protected:
    // The widget of a control's view, made inside the test's canvas.
    QListWidget* listOf(forms::Control& control) {
        control.Left = 0;
        control.Top = 0;
        control.Width = 3000;
        control.Height = 3000;
        views.push_back(gui::makeControlView(control, dispatcher));
        auto* widget = qobject_cast<QListWidget*>(views.back()->ensureWidget(&canvas));
        canvas.show();
        guitest::settle();
        return widget;
    }
    void clickItem(QListWidget* list, int row) {
        guitest::click(list->viewport(), list->visualItemRect(list->item(row)).center());
    }
    void doubleClickItem(QListWidget* list, int row) {
        QWidget* viewport = list->viewport();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        guitest::click(viewport, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at),
                          QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &twice);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at),
                            QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &release);
    }
    void pressKey(QWidget* widget, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    }

    forms::Form form{"Form"};
    DirectDispatcher dispatcher;
    QWidget canvas;
    std::vector<std::unique_ptr<gui::ControlView>> views;
};

TEST_F(ListViewsTest, AClickOnAnItemIsAPickEvenOnThePickedItem) {
    forms::ListBox list(form, "List2");
    for (const char* item : {"ADAMS,B              .312", "BAKER,C              .250", "EXIT"})
        list.AddItem(item);
    int picks = 0;
    list.onClick = [&picks] { ++picks; };
    QListWidget* widget = listOf(list);
    ASSERT_EQ(widget->count(), 3);
    EXPECT_EQ(widget->item(2)->text(), QStringLiteral("EXIT"));

    clickItem(widget, 1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(list.listIndex(), 1);
    clickItem(widget, 1);
    EXPECT_EQ(picks, 2);

    pressKey(widget, Qt::Key_Down);
    EXPECT_EQ(picks, 3);
    EXPECT_EQ(list.listIndex(), 2);
}

TEST_F(ListViewsTest, TheProgramsOwnChangesAreNotPicks) {
    forms::ListBox list(form, "List1");
    list.AddItem("NFLD");
    int picks = 0;
    list.onClick = [&picks] { ++picks; };
    QListWidget* widget = listOf(list);
    list.AddItem("YR");
    list.ListIndex = 1;
    views.back()->sync(&canvas);
    EXPECT_EQ(widget->count(), 2);
    EXPECT_EQ(widget->currentRow(), 1);
    widget->setFocus();  // taking the focus picks nothing either
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(dispatcher.actions, 0);
}

TEST_F(ListViewsTest, TheFileListShowsTheMatchingFilesAndAClickPicksOne) {
    fixtures::TempFolder folder;
    for (const char* name : {"NFLD_20240615.pmd", "YR_20240614.PMD", "notes.txt"})
        std::ofstream(folder / name) << "x";
    forms::FileListBox files(form, "File1");
    files.Pattern = "*.PMD";
    files.Path = folder.path().string();
    int picks = 0;
    files.onClick = [&picks] { ++picks; };
    QListWidget* widget = listOf(files);
    ASSERT_EQ(widget->count(), 2);
    EXPECT_EQ(widget->item(0)->text(), QStringLiteral("NFLD_20240615.pmd"));
    clickItem(widget, 1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(files.fileName(), "YR_20240614.PMD");
}

TEST_F(ListViewsTest, TheFolderListOpensAFolderOnADoubleClick) {
    fixtures::TempFolder folder;
    std::filesystem::create_directory(folder / "Race Cards");
    forms::DirListBox folders(form, "Dir1");
    folders.Path = folder.path().string();
    int changes = 0;
    folders.onChange = [&changes] { ++changes; };
    QListWidget* widget = listOf(folders);
    // The folders down to the open one, then its sub-folder.
    const int chain = static_cast<int>(folders.pathChain().size());
    ASSERT_EQ(widget->count(), chain + 1);
    EXPECT_EQ(widget->currentRow(), chain - 1);
    EXPECT_TRUE(widget->item(chain)->text().endsWith(QStringLiteral("Race Cards")));

    clickItem(widget, chain);  // a single click only points at it
    EXPECT_EQ(changes, 0);
    doubleClickItem(widget, chain);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(folders.path(), (folder / "Race Cards").string());
    views.back()->sync(&canvas);
    EXPECT_EQ(widget->count(), chain + 1);  // the chain grew by one, no sub-folders
}

}  // namespace
