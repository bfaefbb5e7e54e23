#pragma once
// A control array: controls of one kind sharing one name, told apart by index (`Command2(5)`
// is element 5 of `Command2`). Elements are made at the indexes the form needs, which need not
// be contiguous, and live as long as the array. Reaching an element that was never made
// raises SubscriptOutOfRange (the old runtime's "control array element doesn't exist"), so a
// statement in skip mode that names one has no effect.
//
// Iterating an array visits its elements in index order:
// `for (auto& b : Command2) b.onClick = [this, k = b.index()] { Command2_Click(k); };`

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vb/Error.h"

namespace forms {

template <class T>
class ControlArray {
  public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::string& name() const { return name_; }

    // Makes element `index` in `parent` (a form or a frame; a menu or the form for menu
    // items). An index below 0 or one already made raises InvalidCall.
    template <class P>
    T& create(int index, P&& parent) {
        if (index < 0 || exists(index))
            vb::raise(vb::ErrorCode::InvalidCall, elementName(index) + " already exists");
        const auto at = static_cast<std::size_t>(index);
        if (at >= elements_.size()) elements_.resize(at + 1);
        elements_[at] = std::make_unique<T>(std::forward<P>(parent), name_, index);
        return *elements_[at];
    }
    // Makes elements first..last in `parent`.
    template <class P>
    void createRange(int first, int last, P&& parent) {
        for (int k = first; k <= last; ++k) create(k, parent);
    }

    T& operator()(int index) const {
        if (!exists(index))
            vb::raise(vb::ErrorCode::SubscriptOutOfRange,
                      "control array element " + elementName(index) + " doesn't exist");
        return *elements_[static_cast<std::size_t>(index)];
    }
    bool exists(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < elements_.size() &&
               elements_[static_cast<std::size_t>(index)] != nullptr;
    }

    int Count() const {
        int count = 0;
        for (const auto& e : elements_) count += e != nullptr;
        return count;
    }
    // The lowest and highest index made; an empty array raises SubscriptOutOfRange.
    int LBound() const {
        for (std::size_t k = 0; k < elements_.size(); ++k)
            if (elements_[k]) return static_cast<int>(k);
        vb::raise(vb::ErrorCode::SubscriptOutOfRange, name_ + " has no elements");
    }
    int UBound() const {
        for (std::size_t k = elements_.size(); k > 0; --k)
            if (elements_[k - 1]) return static_cast<int>(k - 1);
        vb::raise(vb::ErrorCode::SubscriptOutOfRange, name_ + " has no elements");
    }

    class iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        iterator() = default;
        T& operator*() const { return **at_; }
        T* operator->() const { return at_->get(); }
        iterator& operator++() {
            ++at_;
            skipHoles();
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at_ == b.at_; }

      private:
        friend class ControlArray;
        using Slot = typename std::vector<std::unique_ptr<T>>::const_iterator;
        iterator(Slot at, Slot end) : at_(at), end_(end) { skipHoles(); }
        void skipHoles() {
            while (at_ != end_ && !*at_) ++at_;
        }
        Slot at_{};
        Slot end_{};
    };
    iterator begin() const { return iterator(elements_.begin(), elements_.end()); }
    iterator end() const { return iterator(elements_.end(), elements_.end()); }

  private:
    std::string elementName(int index) const { return name_ + "(" + std::to_string(index) + ")"; }

    std::string name_;
    std::vector<std::unique_ptr<T>> elements_;
};

}  // namespace forms
