/*
 * Implements reading items, range-checked selection, and the user's click, which selects through
 * setListIndex and then runs onClick.
 */
#include "forms/TextList.h"

#include "vb/Error.h"

namespace forms {

namespace {
// Lets List return a reference for numbers outside the list, including -1 from selectedText.
const std::string kNoText;
}

TextList::TextList(Parent parent, Kind kind, std::string name, int index)
    : Control(parent, kind, std::move(name), index) {}

const std::string& TextList::List(int item) const {
    if (item < 0 || item >= listCount()) return kNoText;
    return items_[static_cast<std::size_t>(item)];
}

void TextList::setListIndex(int item) {
    if (item < -1 || item >= listCount())
        vb::raise(vb::ErrorCode::InvalidPropertyValue,
                  displayName() + ".ListIndex " + std::to_string(item));
    // No stamp when the selection stays the same.
    if (item == selected_) return;
    selected_ = item;
    touch();
}

bool TextList::userClick(int item) {
    // Checking the range here keeps setListIndex from raising on a user click.
    if (!acceptsUserInput() || item < 0 || item >= listCount()) return false;
    setListIndex(item);
    if (onClick) onClick();
    return true;
}

}  // namespace forms
