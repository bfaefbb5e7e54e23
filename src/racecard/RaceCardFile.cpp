// Writing and reading the race-card file.

#include "racecard/RaceCardFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "model/CardLimits.h"
#include "racecard/CardFileValues.h"
#include "racecard/RaceCardLayout.h"
#include "vb/Text.h"
#include "vb/Variant.h"

namespace racecard {

namespace {

// Overloads one lambda per kind of field.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// This deduction guide lets Overloaded{...} be built straight from lambdas without naming their
// types.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// An entry's class rating as the file keeps it: "--" for a qualifier or a rating of "-99",
// trimmed of blanks.
void keptClassRating(model::RaceCardModel& m, int r, int j) {
    // This is a reference, so the rating is changed in the model itself, not in a copy.
    std::string& rating = m.BestClassRating(r, j);
    // The "-99" test runs before trimming, so " -99" with blanks is only trimmed and not turned
    // into "--".
    if (vb::Left(m.BestClass(r, j), 1) == "Q" || rating == "-99") rating = "--";
    rating = vb::Trim(rating);
}

}  // namespace

// The model is brought into its kept form before any byte is written, so the caller's model
// changes as well.
std::string raceCardBytes(model::RaceCardModel& m) {
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r) {
        // The label and distance are joined with no separator; the reader relies on
        // splitLabelDistance to part them again.
        m.RaceLabelDistance(r) = m.RaceLabel(r) + m.RaceDistance(r);
        for (int j = model::kFirstEntry; j <= model::kLastEntry; ++j) keptClassRating(m, r, j);
    }

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(kRaceCardLines) * 8);
    const auto line = [&bytes](const std::string& value) {
        bytes += value;
        bytes += "\r\n";
    };
    // Each field type goes to its own formatter; writing needs nothing after an entry, hence the
    // empty afterEntry.
    forEachCardValue(m,
                     Overloaded{
                         [&](const std::string& text) { line(textLine(text)); },
                         [&](const vb::Variant& value) { line(variantLine(value)); },
                         [&](const std::int16_t& number) { line(integerLine(number)); },
                     },
                     [](int, int) {});
    return bytes;
}

void readRaceCard(model::RaceCardModel& m, const std::vector<std::string>& lines) {
    // These are cleared before reading, so the two counts are 0 for any entry whose lines the file
    // lacks.
    m.RaceCount = 0;
    m.RecentLineCount.erase();
    m.RecentLineCount50.erase();

    std::size_t next = 0;
    // next advances even past the end of lines, so every field stays matched to its layout
    // position.
    const auto read = [&](auto& field) {
        if (next < lines.size()) readInto(lines[next], field);
        ++next;
    };
    forEachCardValue(m, read, [&m](int r, int) {
        // This runs after each of a race's twelve entries, so the last entry's joined value
        // decides; when the split fails, label and distance keep their values.
        if (auto split = splitLabelDistance(m.RaceLabelDistance(r))) {
            m.RaceLabel(r) = std::move(split->label);
            m.RaceDistance(r) = std::move(split->distance);
        }
    });
}

bool raceCardHoldsValues(const std::vector<std::string>& lines) {
    // Only the layout's lines are checked, and the first one holding text returns true.
    const std::size_t read = std::min(lines.size(), static_cast<std::size_t>(kRaceCardLines));
    for (std::size_t k = 0; k < read; ++k)
        if (!readLine(lines[k]).text.empty()) return true;
    return false;
}

}  // namespace racecard
