#include "handicap/CardRaces.h"

#include <algorithm>
#include <string>

#include "handicap/RaceIndex.h"
#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Number.h"

namespace handicap {

namespace {

// The race number against which the race list takes the race offset: RACE of the race
// table's first record without a card letter, or of its last record when every record
// carries one (where the race list's letter scan leaves the table).
double firstUnletteredRace(const data::DataControl& races) {
    const auto letter = races.table().findField("CARD_ID");
    long record = 1;
    std::string text;
    const auto lettered = [&](long at) {
        return vb::skip([&] { races.readCell(at, static_cast<long>(*letter) + 1, text); }) &&
               !text.empty();
    };
    if (letter)
        while (record < races.RecordCount() && lettered(record)) ++record;
    return fieldNumber(races, record, races.table().findField("RACE")).value_or(0);
}

}  // namespace

std::optional<std::int16_t> CardRaces::raceOf(double raceNumber) const {
    return raceIndexUpTo(raceNumber, offset, std::max(count, std::min(listed, model::kLastRace)));
}

bool CardRaces::leavesOut(double raceNumber) const {
    if (raceOf(raceNumber)) return false;
    // A race before the first race of the running lines: race number 1 to the offset.
    if (offset > 0 && raceIndexUpTo(raceNumber, 0, offset)) return false;
    const auto index = raceIndexUpTo(raceNumber, offset, last);
    return !(index && *index > model::kLastRace);
}

CardRaces cardRacesOf(const data::DataControl& races, const data::DataControl& lines,
                      int keptOffset) {
    const auto lineRace = lines.table().findField("TODAYSRACE");
    CardRaces card;
    card.offset =
        raceOffsetOf(fieldNumber(lines, 1, lineRace).value_or(0), firstUnletteredRace(races))
            .value_or(keptOffset);
    card.count = lastLineRace(lines, card.offset, model::kLastRace);
    card.listed = static_cast<int>(races.RecordCount()) - card.offset;
    // A race of the card has its record at position index + offset.
    card.last =
        lastLineRace(lines, card.offset, static_cast<int>(races.RecordCount()) - card.offset);
    return card;
}

std::int16_t lastLineRace(const data::DataControl& lines, int offset, int lastRace) {
    const auto lineRace = lines.table().findField("TODAYSRACE");
    for (long record = lines.RecordCount(); record >= 1; --record)
        if (const auto race =
                raceIndexUpTo(fieldNumber(lines, record, lineRace).value_or(0), offset, lastRace))
            return *race;
    return 0;
}

std::optional<double> fieldNumber(const data::DataControl& table, long record,
                                  std::optional<std::size_t> field) {
    if (!field) return std::nullopt;
    // Every running line is read once: the text is not kept by the table.
    thread_local std::string text;
    if (!vb::skip([&] { table.readCell(record, static_cast<long>(*field) + 1, text); }))
        return std::nullopt;
    return vb::Val(text);
}

}  // namespace handicap
