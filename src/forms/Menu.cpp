#include "forms/Menu.h"

#include <algorithm>

#include "forms/Form.h"

namespace forms {

Menu::Menu(Form& form, std::string name, int index)
    : Component(form, kKind, std::move(name), index), parent_(nullptr) {}

Menu::Menu(Menu& parent, std::string name, int index)
    : Component(parent.form(), kKind, std::move(name), index), parent_(&parent) {
    parent.items_.push_back(this);
}

Menu::~Menu() {
    // Items made after their menu are normally destroyed first; one that outlives it must
    // not reach back into it.
    for (Menu* item : items_) item->parent_ = nullptr;
    if (parent_) {
        auto& siblings = parent_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

bool Menu::acceptsUserInput() const {
    if (!form().isLoaded()) return false;
    for (const Menu* m = this; m; m = m->parentMenu())
        if (!m->Visible || !m->Enabled) return false;
    return true;
}

bool Menu::userClick() {
    if (!acceptsUserInput()) return false;
    if (onClick) onClick();
    return true;
}

}  // namespace forms
