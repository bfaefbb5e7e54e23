#pragma once
// The menu bar of a form window: one QMenu per menu that holds items, one QAction per item
// (a caption of "-" is a separator), built from the form's menu tree and mirrored item by item
// (caption, visible, enabled, checked). Choosing an item is the user's click on it; opening a
// top-level menu is the user's click on that menu, as the old menus reported it.

#include <unordered_map>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "forms/Form.h"
#include "forms/Menu.h"
#include "gui/Dispatcher.h"

namespace gui {

class MenuBar {
  public:
    MenuBar(forms::Form& form, QMenuBar* bar, Dispatcher& dispatcher);
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // Builds the whole bar anew from the form's menus and mirrors every item.
    void rebuild();
    // Mirrors one item.
    void sync(const forms::Menu& menu);
    // Forgets an item that is being destroyed.
    void forget(const forms::Menu& menu) { actions_.erase(&menu); }

    // The action that stands for a menu item, nullptr when it has none (for tests).
    QAction* actionOf(const forms::Menu& menu) const;

  private:
    void add(forms::Menu& menu, QMenu* parent);
    void choose(forms::Menu* menu);

    forms::Form& form_;
    QMenuBar* bar_;
    Dispatcher& dispatcher_;
    std::unordered_map<const forms::Menu*, QAction*> actions_;
    std::vector<QMenu*> menus_;
};

}  // namespace gui
