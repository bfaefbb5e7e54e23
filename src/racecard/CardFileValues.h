#pragma once
// One value of the race-card file and of the past-line archive, and the race label and
// distance that the race-card file keeps joined in one value.
//
// Each value stands alone on its own line. A text is written between double quotes; a 16-bit
// integer as its bare digits; a text-or-number value that holds nothing as an empty line.
// Reading a line back: a line that begins with a double quote gives the characters up to the
// next double quote (commas and blanks included, the rest of the line ignored); any other
// line its characters up to the first comma; an empty line an empty value.
//
// Written texts are made safe for that reading: a double quote inside a text is written as
// two single quotes (so it cannot end the value early), and a carriage return or line feed
// as a blank (so it cannot shift every later value onto the wrong line). Files written before
// that rule still read as they always did.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vb/Variant.h"

namespace racecard {

// The line of a text value: the text between double quotes.
std::string textLine(std::string_view text);
// The line of a text-or-number value: empty when it holds nothing, else its text quoted.
std::string variantLine(const vb::Variant& value);
// The line of a 16-bit integer: its digits, "-" before a negative one.
std::string integerLine(std::int16_t value);

// What one line gives: the value's characters, and whether the line held a value at all (an
// empty or blank line holds none) and whether it was quoted.
struct LineValue {
    std::string text;
    bool empty = true;
    bool quoted = false;
};
LineValue readLine(std::string_view line);

// A line read into a field of each kind. A text field takes the value ("" for an empty line);
// a text-or-number field holds nothing after an empty line and the text otherwise; an integer
// field takes 0 for an empty line and the number of a line that holds one, and keeps its value
// when the line holds something else (a text, a number beyond 16 bits).
void readInto(std::string_view line, std::string& field);
void readInto(std::string_view line, vb::Variant& field);
void readInto(std::string_view line, std::int16_t& field);

// A race's label and distance, as read back from their joined value.
struct LabelDistance {
    std::string label;
    std::string distance;
};
// Splits the joined value. First by the strict rule: a label of one or two digits (not
// beginning with 0) with an optional letter, followed by a distance of the form d, d.ddd,
// n/d or d n/d (d one digit, n/d a fraction below 1) that makes up the rest of the value; of
// two such splits the one with the longer label. When no split fits, by the old table of
// lengths and "/" positions. Nothing when neither gives a split (label and distance then stay
// as they are).
std::optional<LabelDistance> splitLabelDistance(std::string_view joined);

}  // namespace racecard
