// List boxes: adding, inserting, removing and clearing items, the selection and its text,
// and the user-only click.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Form.h"
#include "forms/ListBox.h"
#include "vb/Error.h"

namespace {

struct ListForm : forms::Form {
    ListForm() : forms::Form("Form1") {}
    forms::ListBox List2{*this, "List2"};
};

// Reads items 0..ListCount-1 through List(k), giving the list's contents in order.
std::vector<std::string> itemsOf(const forms::ListBox& list) {
    std::vector<std::string> items;
    for (int k = 0; k < list.ListCount; ++k) items.push_back(list.List(k));
    return items;
}

// Clear empties the items and also resets the selection, so ListIndex becomes -1 and Text becomes
// "".
TEST(ListBox, ItemsAreAddedInOrderAndClearedAtOnce) {
    ListForm f;
    f.List2.AddItem("Smith, J");
    f.List2.AddItem("Brown, A");
    f.List2.AddItem("EXIT");
    EXPECT_EQ(f.List2.ListCount, 3);
    EXPECT_EQ(itemsOf(f.List2), (std::vector<std::string>{"Smith, J", "Brown, A", "EXIT"}));
    EXPECT_EQ(f.List2.List(3), "");  // past the end reads as empty
    EXPECT_EQ(f.List2.List(-1), "");
    f.List2.ListIndex = 1;
    f.List2.Clear();
    EXPECT_EQ(f.List2.ListCount, 0);
    EXPECT_EQ(f.List2.ListIndex, -1);
    EXPECT_EQ(f.List2.Text.get(), "");
}

// Inserting at 0 moves the selected item from 2 to 3, and removing item 0 moves it back, so Text
// stays "c". Removing the selected item itself leaves nothing selected.
TEST(ListBox, TheSelectionFollowsInsertionsAndRemovals) {
    ListForm f;
    for (const char* item : {"a", "b", "c", "d"}) f.List2.AddItem(item);
    f.List2.ListIndex = 2;
    EXPECT_EQ(f.List2.Text.get(), "c");
    f.List2.AddItem("first", 0);
    EXPECT_EQ(f.List2.ListIndex, 3);
    EXPECT_EQ(f.List2.Text.get(), "c");
    f.List2.RemoveItem(0);
    EXPECT_EQ(f.List2.Text.get(), "c");
    f.List2.RemoveItem(2);  // the selected item goes: nothing is selected
    EXPECT_EQ(f.List2.ListIndex, -1);
    EXPECT_EQ(itemsOf(f.List2), (std::vector<std::string>{"a", "b", "d"}));
}

// With one item, only ListIndex -1..0, AddItem at 0..1 and RemoveItem 0 are valid. Each case
// outside those ranges raises its code and leaves the list unchanged.
TEST(ListBox, InvalidItemNumbersRaise) {
    ListForm f;
    f.List2.AddItem("only");
    struct Case {
        const char* what;
        std::function<void()> statement;
        vb::ErrorCode code;
    };
    const Case cases[] = {
        {"ListIndex 1", [&] { f.List2.ListIndex = 1; }, vb::ErrorCode::InvalidPropertyValue},
        {"ListIndex -2", [&] { f.List2.ListIndex = -2; }, vb::ErrorCode::InvalidPropertyValue},
        {"AddItem at 2", [&] { f.List2.AddItem("x", 2); }, vb::ErrorCode::InvalidCall},
        {"RemoveItem 1", [&] { f.List2.RemoveItem(1); }, vb::ErrorCode::InvalidCall},
    };
    // A statement that returns without throwing is itself a failure, which is tagged with the
    // case's description.
    for (const Case& c : cases) {
        try {
            c.statement();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.code(), c.code) << c.what;
        }
    }
    EXPECT_EQ(itemsOf(f.List2), (std::vector<std::string>{"only"}));
}

// Setting ListIndex from code does not run onClick. userClick(1) selects item 1 before the handler
// runs, so Text already reads "EXIT".
TEST(ListBox, ClickComesFromTheUserWithTheItemSelected) {
    ListForm f;
    f.List2.AddItem("Smith, J");
    f.List2.AddItem("EXIT");
    std::vector<std::string> picked;
    f.List2.onClick = [&] { picked.push_back(f.List2.Text); };
    f.List2.ListIndex = 0;  // code: no click
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(f.List2.userClick(1));
    // Index 2 lies past the two items, and a hidden box refuses clicks. Both calls return false
    // and run nothing.
    EXPECT_FALSE(f.List2.userClick(2));
    f.List2.Visible = false;
    EXPECT_FALSE(f.List2.userClick(0));
    EXPECT_EQ(picked, (std::vector<std::string>{"EXIT"}));
}

}  // namespace
