#pragma once
// A list box: a list of text items, at most one of them selected. Items are numbered from 0;
// ListIndex is the selected item's number, -1 when none is selected, and Text is the selected
// item's text ("" when none). onClick runs only through userClick(); code that sets ListIndex
// does not click.
//
// A list shows its items across Width, cutting a longer item at its right edge, unless it
// WidensToItems: then the front end, which alone can measure the items' texts in the list's
// font, makes it as wide as its longest item needs (never narrower than Width), keeping its
// right edge, so that it grows to the left, and keeping it inside its container.

#include <functional>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace forms {

class ListBox : public Control {
  public:
    static constexpr Kind kKind = Kind::ListBox;
    ListBox(Parent parent, std::string name, int index = -1);

    // AddItem(text): adds at the end; AddItem(text, at): inserts before item `at` (0 to
    // ListCount; anything else raises InvalidCall).
    void AddItem(const std::string& text);
    void AddItem(const std::string& text, int at);
    // RemoveItem(at): an item number outside the list raises InvalidCall.
    void RemoveItem(int at);
    // Removes every item; nothing is selected afterwards.
    void Clear();
    // List(i): the text of item i; a number outside the list reads as "".
    const std::string& List(int item) const;

    int listCount() const { return static_cast<int>(items_.size()); }
    int listIndex() const { return selected_; }
    // -1 to ListCount - 1; anything else raises InvalidPropertyValue.
    void setListIndex(int item);
    const std::string& text() const;

    Computed<ListBox, int, &ListBox::listCount> ListCount{*this};
    Computed<ListBox, int, &ListBox::listIndex, &ListBox::setListIndex> ListIndex{*this};
    Computed<ListBox, std::string, &ListBox::text> Text{*this};
    Prop<bool> WidensToItems{*this, false};

    std::function<void()> onClick;
    // The user clicked item `item`: it becomes selected, then onClick runs. Ignored (false)
    // when the list takes no input or has no such item.
    bool userClick(int item);

    const std::vector<std::string>& items() const { return items_; }

  private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

}  // namespace forms
