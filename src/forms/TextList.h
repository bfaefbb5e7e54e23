#pragma once
// What a list box and a file list box share: a list of texts numbered from 0, at most one of
// them selected (ListIndex, -1 when none is selected), and the user's click on one. onClick
// runs only through userClick(); code that sets ListIndex does not click.

#include <functional>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace forms {

class TextList : public Control {
  public:
    // List(i): the text of item i; a number outside the list reads as "".
    const std::string& List(int item) const;
    int listCount() const { return static_cast<int>(items_.size()); }
    int listIndex() const { return selected_; }
    // -1 to ListCount - 1; anything else raises InvalidPropertyValue.
    void setListIndex(int item);
    // The selected item's text, "" when none is selected.
    const std::string& selectedText() const { return List(selected_); }

    std::function<void()> onClick;
    // The user clicked item `item`: it becomes selected, then onClick runs. Ignored (false)
    // when the list takes no input or has no such item.
    bool userClick(int item);

  protected:
    TextList(Parent parent, Kind kind, std::string name, int index);

    std::vector<std::string> items_;
    int selected_ = -1;
};

}  // namespace forms
