#pragma once
// Variant text: a value that is either unset or a text. Unset reads as the empty text in
// every comparison and concatenation and as 0 in arithmetic; the difference shows only where
// a value is written to a file as a quoted value (an unset value writes nothing).

#include <string>
#include <string_view>

namespace vb {

class Variant {
  public:
    Variant() = default;
    Variant(std::string text) : text_(std::move(text)), set_(true) {}  // NOLINT: like the old type
    Variant(const char* text) : text_(text), set_(true) {}             // NOLINT

    Variant& operator=(std::string text) {
        text_ = std::move(text);
        set_ = true;
        return *this;
    }
    Variant& operator=(const char* text) {
        text_ = text;
        set_ = true;
        return *this;
    }

    bool isUnset() const { return !set_; }
    void reset() {
        text_.clear();
        set_ = false;
    }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return str(); }  // NOLINT: reads as its text
    // So that every text helper taking a std::string_view takes a variant as it is.
    operator std::string_view() const { return str(); }  // NOLINT

    // One overload per kind of text, so that comparing with a literal or a std::string is
    // never ambiguous between converting the text and converting the variant.
    friend bool operator==(const Variant& a, const Variant& b) { return a.str() == b.str(); }
    friend bool operator==(const Variant& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const Variant& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const Variant& a, const char* b) { return a.str() == b; }
    friend auto operator<=>(const Variant& a, const Variant& b) { return a.str() <=> b.str(); }
    friend auto operator<=>(const Variant& a, std::string_view b) {
        return std::string_view(a.str()) <=> b;
    }
    friend auto operator<=>(const Variant& a, const std::string& b) { return a.str() <=> b; }
    friend auto operator<=>(const Variant& a, const char* b) {
        return std::string_view(a.str()) <=> std::string_view(b);
    }

  private:
    // An unset variant keeps an empty text, so reading it needs no test. (A plain string and
    // a flag rather than std::optional: GCC 12 reports false "maybe uninitialized" warnings
    // for temporaries of optional strings.)
    std::string text_;
    bool set_ = false;
};

inline std::string operator+(const Variant& a, const Variant& b) {
    return a.str() + b.str();
}
inline std::string operator+(const Variant& a, const std::string& b) {
    return a.str() + b;
}
inline std::string operator+(const std::string& a, const Variant& b) {
    return a + b.str();
}
inline std::string operator+(const Variant& a, const char* b) {
    return a.str() + b;
}
inline std::string operator+(const char* a, const Variant& b) {
    return a + b.str();
}

}  // namespace vb
