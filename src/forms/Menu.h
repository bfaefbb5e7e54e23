#pragma once
// Menu items: a tree of menu bar -> top-level menus -> items -> sub-items. A top-level menu is
// made on the form (`Menu File{*this, "File"}`), an item inside its menu (`Menu Exit_TW{File,
// "Exit_TW"}`); the order of making is the order on screen. Each has a Caption ("-" draws a
// separator), Visible, Enabled and Checked, and onClick, which runs only through userClick().
// A top-level menu without items can have a click of its own.

#include <functional>
#include <string>
#include <vector>

#include "forms/Component.h"

namespace forms {

class Menu : public Component {
  public:
    static constexpr Kind kKind = Kind::Menu;
    Menu(Form& form, std::string name, int index = -1);
    Menu(Menu& parent, std::string name, int index = -1);
    ~Menu() override;

    // The menu that holds this item, nullptr for a top-level menu.
    Menu* parentMenu() const { return parent_; }
    // Its items, in the order they were made.
    const std::vector<Menu*>& items() const { return items_; }

    bool acceptsUserInput() const override;

    Prop<std::string> Caption{*this};
    Prop<bool> Checked{*this, false};

    std::function<void()> onClick;
    // The user chose the item: runs onClick. Ignored (false) when the item, or a menu that
    // holds it, is hidden or disabled.
    bool userClick();

  private:
    Menu* parent_;
    std::vector<Menu*> items_;
};

}  // namespace forms
