/*
 * Implements a list box's item edits on TextList's items and selection, keeping the selection on
 * the same item as numbers shift, and stamping the control after each change.
 */
#include "forms/ListBox.h"

#include "vb/Error.h"

namespace forms {

ListBox::ListBox(Parent parent, std::string name, int index)
    : TextList(parent, kKind, std::move(name), index) {}

void ListBox::AddItem(const std::string& text) {
    AddItem(text, listCount());
}

void ListBox::AddItem(const std::string& text, int at) {
    if (at < 0 || at > listCount())
        vb::raise(vb::ErrorCode::InvalidCall, displayName() + ".AddItem at " + std::to_string(at));
    items_.insert(items_.begin() + at, text);
    // Selected 2, insert at 1: selection becomes 3; inserting at the selected number also moves it
    // down.
    if (selected_ >= at) ++selected_;
    touch();
}

void ListBox::RemoveItem(int at) {
    if (at < 0 || at >= listCount())
        vb::raise(vb::ErrorCode::InvalidCall, displayName() + ".RemoveItem " + std::to_string(at));
    items_.erase(items_.begin() + at);
    // Removing the selected item leaves nothing selected.
    if (selected_ == at)
        selected_ = -1;
    else if (selected_ > at)
        --selected_;
    touch();
}

void ListBox::Clear() {
    // No stamp when there is nothing to clear.
    if (items_.empty() && selected_ == -1) return;
    items_.clear();
    selected_ = -1;
    touch();
}

}  // namespace forms
