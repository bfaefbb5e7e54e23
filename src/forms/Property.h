#pragma once
// Properties that read and write like fields: `Label1.Caption = "x"; std::string s =
// Label1.Caption;`. Every object the front end draws (a form, a control, a menu item) is
// Revisioned: a change of any of its properties stamps it with a fresh number from its form's
// clock, so its revision rises on every change and never on a write of the value it already
// holds. The front end compares revisions to redraw only what changed.
//
// Prop<T> stores its value. Computed<Owner, T, Get, Set> reads and writes through member
// functions of its owner, for properties that check their value or act on a change (a grid's
// current row, a folder list's path); without a Set it is read-only. Text properties compare
// with and concatenate to texts directly (`Command1.Caption == "Start"`, `"RACE " +
// Label3.Caption`) and convert to std::string_view, so they pass straight into the runtime's
// text functions.

#include <compare>
#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace forms {

class Form;

class Revisioned {
  public:
    Revisioned(const Revisioned&) = delete;
    Revisioned& operator=(const Revisioned&) = delete;

    // Stamp of the last change; a newer change always has a larger stamp.
    std::uint64_t revision() const { return revision_; }

    // Called by a property of this object after its value changed. Kinds with events
    // (a text box's Change, ...) override it to run them; every override calls touch().
    virtual void propertyChanged(const void* property);

  protected:
    // `form` is the form whose clock stamps this object (a form passes itself).
    explicit Revisioned(Form& form) : clockOwner_(&form) {}
    virtual ~Revisioned() = default;

    // Marks a change: takes a fresh stamp from the form's clock.
    void touch();

  private:
    Form* clockOwner_;
    std::uint64_t revision_ = 0;
};

// A property whose value is a text (has get() giving the text and says so).
template <class P>
concept TextProperty = P::kIsText && requires(const P& p) {
    { p.get() } -> std::convertible_to<std::string_view>;
};
// Anything that reads as a text: std::string, a literal, std::string_view, the runtime's
// variant text, a text property.
template <class S>
concept TextLike = std::is_convertible_v<const S&, std::string_view>;
// A text that is not a text property.
template <class S>
concept OtherText = TextLike<S> && !TextProperty<S>;

template <class T>
class Prop {
  public:
    static constexpr bool kIsText = std::is_same_v<T, std::string>;

    explicit Prop(Revisioned& owner, T initial = T{})
        : owner_(&owner), value_(std::move(initial)) {}
    Prop(const Prop&) = delete;

    // Assigning one property to another copies the value, never the owner.
    Prop& operator=(const Prop& other) { return assign(other.value_); }
    Prop& operator=(const T& value) { return assign(value); }
    Prop& operator=(T&& value) { return assign(std::move(value)); }
    // Any text, and a text property's value (a template, so that a type convertible both to
    // std::string and to std::string_view takes this one path). The text is copied only when
    // it differs from the value held.
    template <TextLike S>
    Prop& operator=(const S& text) requires kIsText {
        const std::string_view view(text);
        if (value_ == view) return *this;
        value_.assign(view.data(), view.size());
        owner_->propertyChanged(this);
        return *this;
    }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }  // NOLINT: reads like the field it stands for
    operator std::string_view() const             // NOLINT
        requires kIsText {
        return value_;
    }
    const T* operator->() const { return &value_; }

  private:
    template <class V>
    Prop& assign(V&& value) {
        if (value_ == value) return *this;
        value_ = std::forward<V>(value);
        owner_->propertyChanged(this);
        return *this;
    }

    Revisioned* owner_;
    T value_;
};

// A property computed by the owner's member functions Get (returning T, or const T& for a
// text) and Set (taking const T&); Set = nullptr makes it read-only.
template <class Owner, class T, auto Get, auto Set = nullptr>
class Computed {
  public:
    static constexpr bool kIsText = std::is_same_v<T, std::string>;
    static constexpr bool kWritable = !std::is_null_pointer_v<decltype(Set)>;

    explicit Computed(Owner& owner) : owner_(&owner) {}
    Computed(const Computed&) = delete;

    decltype(auto) get() const { return (owner_->*Get)(); }
    operator T() const  // NOLINT
        requires(!kIsText) {
        return get();
    }
    operator const std::string&() const  // NOLINT
        requires kIsText {
        return get();
    }
    operator std::string_view() const  // NOLINT
        requires kIsText {
        return get();
    }

    Computed& operator=(const Computed& other) requires kWritable {
        T value = other.get();
        (owner_->*Set)(value);
        return *this;
    }
    Computed& operator=(const T& value) requires kWritable {
        (owner_->*Set)(value);
        return *this;
    }
    template <TextLike S>
    Computed& operator=(const S& text) requires(kWritable&& kIsText) {
        (owner_->*Set)(std::string(std::string_view(text)));
        return *this;
    }

  private:
    Owner* owner_;
};

// Comparison and concatenation of text properties with texts, by character code.
template <TextProperty P, OtherText S>
bool operator==(const P& a, const S& b) {
    return std::string_view(a.get()) == std::string_view(b);
}
template <TextProperty A, TextProperty B>
bool operator==(const A& a, const B& b) {
    return std::string_view(a.get()) == std::string_view(b.get());
}
template <TextProperty P, OtherText S>
std::strong_ordering operator<=>(const P& a, const S& b) {
    return std::string_view(a.get()) <=> std::string_view(b);
}
template <TextProperty A, TextProperty B>
std::strong_ordering operator<=>(const A& a, const B& b) {
    return std::string_view(a.get()) <=> std::string_view(b.get());
}
template <TextProperty P, OtherText S>
std::string operator+(const P& a, const S& b) {
    std::string result(a.get());
    result.append(std::string_view(b));
    return result;
}
template <TextProperty P, OtherText S>
std::string operator+(const S& a, const P& b) {
    std::string result(std::string_view{a});
    result.append(std::string_view(b.get()));
    return result;
}
template <TextProperty A, TextProperty B>
std::string operator+(const A& a, const B& b) {
    std::string result(a.get());
    result.append(std::string_view(b.get()));
    return result;
}

template <TextProperty P>
std::ostream& operator<<(std::ostream& out, const P& text) {
    return out << std::string_view(text.get());
}

}  // namespace forms
