#pragma once
// Colours as the old toolkit wrote them: one 32-bit number, red + 256 * green + 65536 * blue.
// A number with its top bit set is not a colour but a system colour of the desktop (the face
// of a button, the background of a window, ...); the front end resolves those.

#include <cstdint>

#include "vb/Error.h"

namespace forms {

struct Color {
    std::uint32_t value = 0;

    constexpr int red() const { return static_cast<int>(value & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFF); }
    constexpr bool isSystem() const { return (value & 0x80000000u) != 0; }
    // The desktop colour number of a system colour (15 for the face of a button).
    constexpr int systemIndex() const { return static_cast<int>(value & 0xFF); }

    friend constexpr bool operator==(Color a, Color b) { return a.value == b.value; }
};

// RGB(r, g, b): each part is taken modulo 256, as the old function did with values 0 to 255.
constexpr Color RGB(int red, int green, int blue) {
    return Color{static_cast<std::uint32_t>(red & 0xFF) |
                 (static_cast<std::uint32_t>(green & 0xFF) << 8) |
                 (static_cast<std::uint32_t>(blue & 0xFF) << 16)};
}

// System colours (the front end draws them in the desktop's own colours).
constexpr Color kScrollBars{0x80000000u};
constexpr Color kDesktop{0x80000001u};
constexpr Color kApplicationWorkspace{0x8000000Cu};
constexpr Color kWindowBackground{0x80000005u};
constexpr Color kWindowText{0x80000008u};
constexpr Color kButtonFace{0x8000000Fu};
constexpr Color kButtonShadow{0x80000010u};
constexpr Color kButtonText{0x80000012u};
constexpr Color kHighlight{0x8000000Du};
constexpr Color kHighlightText{0x8000000Eu};

// QBColor(n): the classic 16-colour palette by number. A number outside 0..15 raises
// InvalidCall, as the old function did.
inline Color QBColor(int number) {
    static constexpr Color palette[16] = {
        RGB(0, 0, 0),        // 0 black
        RGB(0, 0, 128),      // 1 blue
        RGB(0, 128, 0),      // 2 green
        RGB(0, 128, 128),    // 3 cyan
        RGB(128, 0, 0),      // 4 red
        RGB(128, 0, 128),    // 5 magenta
        RGB(128, 128, 0),    // 6 brown (dark yellow)
        RGB(192, 192, 192),  // 7 white (light grey)
        RGB(128, 128, 128),  // 8 grey
        RGB(0, 0, 255),      // 9 light blue
        RGB(0, 255, 0),      // 10 light green
        RGB(0, 255, 255),    // 11 light cyan
        RGB(255, 0, 0),      // 12 light red
        RGB(255, 0, 255),    // 13 light magenta
        RGB(255, 255, 0),    // 14 light yellow
        RGB(255, 255, 255),  // 15 bright white
    };
    if (number < 0 || number > 15) vb::raise(vb::ErrorCode::InvalidCall, "QBColor");
    return palette[number];
}

}  // namespace forms
