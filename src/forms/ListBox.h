#pragma once
// A list box: a list of text items, at most one of them selected (forms/TextList.h); Text is
// the selected item's text ("" when none).
//
// A list shows its items across Width, cutting a longer item at its right edge, unless it
// WidensToItems: then the front end, which alone can measure the items' texts in the list's
// font, makes it as wide as its longest item needs (never narrower than Width), keeping its
// right edge, so that it grows to the left, and keeping it inside its container.

#include <string>
#include <vector>

#include "forms/TextList.h"

namespace forms {

class ListBox : public TextList {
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

    Computed<ListBox, int, &ListBox::listCount> ListCount{*this};
    Computed<ListBox, int, &ListBox::listIndex, &ListBox::setListIndex> ListIndex{*this};
    Computed<ListBox, std::string, &ListBox::selectedText> Text{*this};
    Prop<bool> WidensToItems{*this, false};

    const std::vector<std::string>& items() const { return items_; }
};

}  // namespace forms
