#include "forms/ListBox.h"

#include "vb/Error.h"

namespace forms {

namespace {
const std::string kNoText;
}

ListBox::ListBox(Parent parent, std::string name, int index)
    : Control(parent, kKind, std::move(name), index) {}

void ListBox::AddItem(const std::string& text) {
    AddItem(text, listCount());
}

void ListBox::AddItem(const std::string& text, int at) {
    if (at < 0 || at > listCount())
        vb::raise(vb::ErrorCode::InvalidCall, displayName() + ".AddItem at " + std::to_string(at));
    items_.insert(items_.begin() + at, text);
    if (selected_ >= at) ++selected_;
    touch();
}

void ListBox::RemoveItem(int at) {
    if (at < 0 || at >= listCount())
        vb::raise(vb::ErrorCode::InvalidCall, displayName() + ".RemoveItem " + std::to_string(at));
    items_.erase(items_.begin() + at);
    if (selected_ == at)
        selected_ = -1;
    else if (selected_ > at)
        --selected_;
    touch();
}

void ListBox::Clear() {
    if (items_.empty() && selected_ == -1) return;
    items_.clear();
    selected_ = -1;
    touch();
}

const std::string& ListBox::List(int item) const {
    if (item < 0 || item >= listCount()) return kNoText;
    return items_[static_cast<std::size_t>(item)];
}

void ListBox::setListIndex(int item) {
    if (item < -1 || item >= listCount())
        vb::raise(vb::ErrorCode::InvalidPropertyValue,
                  displayName() + ".ListIndex " + std::to_string(item));
    if (item == selected_) return;
    selected_ = item;
    touch();
}

const std::string& ListBox::text() const {
    return List(selected_);
}

bool ListBox::userClick(int item) {
    if (!acceptsUserInput() || item < 0 || item >= listCount()) return false;
    setListIndex(item);
    if (onClick) onClick();
    return true;
}

}  // namespace forms
