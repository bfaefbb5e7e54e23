/*
 * Builds a QMenuBar from the form's menu tree and keeps each QAction in step with its forms::Menu.
 * rebuild walks the tree through add, which gives an item with children a QMenu and a leaf a plain
 * action, recording each in actions_; then sync copies caption, visibility, enabled and check
 * state onto every action. Opening a submenu or triggering a leaf goes through choose, which hands
 * the click to the dispatcher as a user action and then re-syncs that item.
 */
#include "gui/MenuBar.h"

#include "gui/Look.h"

namespace gui {

MenuBar::MenuBar(forms::Form& form, QMenuBar* bar, Dispatcher& dispatcher)
    : form_(form), bar_(bar), dispatcher_(dispatcher) {}

void MenuBar::rebuild() {
    actions_.clear();
    bar_->clear();
    // deleteLater leaves the deletion to the event loop, so a submenu whose signal is still being
    // delivered is not destroyed under it.
    for (QMenu* menu : menus_) menu->deleteLater();
    menus_.clear();
    for (forms::Menu* menu : form_.menuBar()) add(*menu, nullptr);
    // Syncing runs only after the whole tree is built; items with children are synced too, through
    // their menu actions.
    for (const auto& [menu, action] : actions_) sync(*menu);
}

void MenuBar::add(forms::Menu& menu, QMenu* parent) {
    QAction* action = nullptr;
    if (!menu.items().empty()) {
        auto* submenu = new QMenu(bar_);
        menus_.push_back(submenu);
        if (parent)
            parent->addMenu(submenu);
        else
            bar_->addMenu(submenu);
        action = submenu->menuAction();
        QObject::connect(submenu, &QMenu::aboutToShow, bar_, [this, m = &menu] { choose(m); });
        for (forms::Menu* item : menu.items()) add(*item, submenu);
    } else {
        action = parent ? parent->addAction(QString()) : bar_->addAction(QString());
        QObject::connect(action, &QAction::triggered, bar_, [this, m = &menu] { choose(m); });
    }
    actions_[&menu] = action;
}

void MenuBar::choose(forms::Menu* menu) {
    dispatcher_.userAction([menu] { menu->userClick(); });
    // The action's own check mark may have flipped: show the item as the program left it.
    if (actions_.count(menu)) sync(*menu);
}

void MenuBar::sync(const forms::Menu& menu) {
    QAction* action = actionOf(menu);
    if (!action) return;
    const QSignalBlocker blocker(action);
    // A "-" caption makes a separator only for a leaf; an item with children and that caption
    // stays an opening menu.
    const bool separator = menu.Caption.get() == "-";
    action->setSeparator(separator && menu.items().empty());
    action->setText(plainCaption(menu.Caption.get()));
    action->setVisible(menu.Visible);
    action->setEnabled(menu.Enabled);
    // Only a checked item shows the room for its mark.
    action->setCheckable(menu.Checked);
    action->setChecked(menu.Checked);
}

QAction* MenuBar::actionOf(const forms::Menu& menu) const {
    auto at = actions_.find(&menu);
    return at == actions_.end() ? nullptr : at->second;
}

}  // namespace gui
