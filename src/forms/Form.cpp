/*
 * Implements the revision stamping that forms and components share, and a form's life: finding its
 * listener, showing, unloading and keeping its list of components. Every property change calls
 * touch, which takes the next number from the form's clock. add and remove also advance the clock,
 * into membership_. Unload and userClose both go through requestUnload, which asks onQueryUnload,
 * runs onUnload, clears loaded_ and Visible, then tells the listener.
 */
#include "forms/Form.h"

#include <algorithm>

#include "forms/Component.h"
#include "forms/Menu.h"

namespace forms {

void Revisioned::propertyChanged(const void*) {
    touch();
}

void Revisioned::touch() {
    revision_ = clockOwner_->nextStamp();
}

Form::Form(std::string name, Form* owner)
    : Revisioned(*this), name_(std::move(name)), owner_(owner) {
    // clock_ starts at 0, so a new form gets revision 1, above a front end's first stamp of 0.
    touch();
}

Form::~Form() {
    if (FormListener* l = listener()) l->formDestroyed(*this);
}

FormListener* Form::listener() const {
    if (listener_) return listener_;
    // A form without its own listener walks up its owners until one has a listener.
    return owner_ ? owner_->listener() : nullptr;
}

void Form::propertyChanged(const void* property) {
    touch();
    // Only a change reaches here, so a Visible that was already true reports nothing from this
    // path.
    if (property == &Visible && Visible)
        if (FormListener* l = listener()) l->formShown(*this);
}

void Form::Show() {
    const bool wasVisible = Visible;
    Visible = true;  // tells the listener when the form was hidden
    // Writing true over true fires no propertyChanged, so a visible form is told here instead;
    // each Show gives exactly one formShown.
    if (wasVisible)
        if (FormListener* l = listener()) l->formShown(*this);
}

bool Form::Unload() {
    return requestUnload(kUnloadFromCode);
}

bool Form::userClose() {
    return requestUnload(kUnloadFromControlMenu);
}

bool Form::requestUnload(int unloadMode) {
    // A handler that unloads its own form again while the unload runs changes nothing.
    if (!loaded_ || unloading_) return true;
    unloading_ = true;
    // Clears unloading_ on every exit, including the cancel return and an exception from a
    // handler.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{unloading_};
    // A cancel leaves loaded_ and Visible as they were.
    if (onQueryUnload && onQueryUnload(unloadMode)) return false;
    if (onUnload) onUnload();
    loaded_ = false;
    Visible = false;
    if (FormListener* l = listener()) l->formUnloaded(*this);
    return true;
}

int Form::scaleWidth() const {
    return Width - 2 * WindowFrame::kBorder;
}

int Form::scaleHeight() const {
    // With Height 3600 and a menu bar: 3600 - 285 - 120 - 285 = 2910; without one, 3195.
    const int menus = menuBar().empty() ? 0 : WindowFrame::kMenuBar;
    return Height - WindowFrame::kTitleBar - 2 * WindowFrame::kBorder - menus;
}

std::vector<Menu*> Form::menuBar() const {
    std::vector<Menu*> bar;
    for (Component* c : components_)
        if (Menu* m = as<Menu>(*c); m && !m->parentMenu()) bar.push_back(m);
    return bar;
}

std::vector<Component*> Form::changedSince(std::uint64_t stamp) const {
    std::vector<Component*> changed;
    for (Component* c : components_)
        if (c->revision() > stamp) changed.push_back(c);
    return changed;
}

Component* Form::find(std::string_view name, int index) const {
    for (Component* c : components_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

void Form::add(Component* component) {
    components_.push_back(component);
    membership_ = nextStamp();
}

void Form::remove(Component* component) {
    // Searches from the back and removes the last occurrence; base() of the next reverse iterator
    // points at that same element.
    auto at = std::find(components_.rbegin(), components_.rend(), component);
    if (at != components_.rend()) components_.erase(std::next(at).base());
    // membership advances even when the component was not in the list.
    membership_ = nextStamp();
    // Sent after the erase, so components() no longer lists the component.
    if (FormListener* l = listener()) l->componentDestroyed(*this, *component);
}

}  // namespace forms
