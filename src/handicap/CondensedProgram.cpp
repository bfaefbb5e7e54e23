// Condensed_PPP: the card's condensed program (Programs/<stem>ppp): for every race with a post
// time its header, each entry's program number, morning line, name and driver with up to four
// of its recent past lines in fixed columns, and the race's four selections. It brings the
// fields it prints to their printed forms in place (names, program numbers, morning lines,
// past-line drivers, purses, classes, ratings, selections), and sets TodaysDriver of the
// entries it lists; at its end every other named entry of the card gets its TodaysDriver the
// same way, so that the saved card keeps the driver of every entry. It has no error handling
// of its own: a failing step ends it and its caller goes on; the file then holds what was
// written so far, complete on disk.

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/FixedWidthLines.h"
#include "handicap/LineFigure.h"
#include "handicap/Sheets.h"
#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr std::string_view kTitle = "TROTWISE Condensed Program";
constexpr std::string_view kColumnHeader =
    "Date    Track  CD   Purse        Class  CR    1/4    1/2    3/4  Final PP   1C      2C      "
    "3C    SC Fn  Horses Times   Driver       ";

// The class text up to where the conditions end: through the first run of four blanks, else
// through the first ".", never more than 105 characters.
std::string classTextShown(std::string_view classText) {
    long end = vb::InStr(classText, "    ");
    if (end > 105) end = 105;
    if (end == 0) {
        end = vb::InStr(classText, ".");
        if (end > 105 || end == 0) end = 105;
    }
    return vb::Left(classText, end);
}

// The past-line tables a row prints, in the order of kPrintedTables.
enum PrintedTable {
    kDate,
    kTrack,
    kCondition,
    kPurse,
    kClass,
    kClassRating,
    kLead1Q,
    kLead2Q,
    kLead3Q,
    kLeadFin,
    kPost,
    kCall1QBF,
    kCall1QPO,
    kCall1QPK,
    kCall1QAF,
    kCall2QBF,
    kCall2QPO,
    kCall2QPK,
    kCall2QAF,
    kCall3QBF,
    kCall3QPO,
    kCall3QPK,
    kCall3QAF,
    kCallStretch,
    kFinish,
    kLastQuarter,
    kFinalTime,
    kRating,
    kDriver,
    kPrintedTableCount
};
using LineTable = vb::Array<std::string, 3>;
using handicap::alignRight;
constexpr LineTable model::PastLines::*kPrintedTables[kPrintedTableCount] = {
    &model::PastLines::LineDate,       &model::PastLines::LineTrack,
    &model::PastLines::LineCondition,  &model::PastLines::LinePurse,
    &model::PastLines::LineClass,      &model::PastLines::LineClassRating,
    &model::PastLines::LineLeadTime1Q, &model::PastLines::LineLeadTime2Q,
    &model::PastLines::LineLeadTime3Q, &model::PastLines::LineLeadTimeFin,
    &model::PastLines::LinePost,       &model::PastLines::LineCall1Q_BF,
    &model::PastLines::LineCall1Q_PO,  &model::PastLines::LineCall1Q_PK,
    &model::PastLines::LineCall1Q_AF,  &model::PastLines::LineCall2Q_BF,
    &model::PastLines::LineCall2Q_PO,  &model::PastLines::LineCall2Q_PK,
    &model::PastLines::LineCall2Q_AF,  &model::PastLines::LineCall3Q_BF,
    &model::PastLines::LineCall3Q_PO,  &model::PastLines::LineCall3Q_PK,
    &model::PastLines::LineCall3Q_AF,  &model::PastLines::LineCallStretchPO,
    &model::PastLines::LineFinishPos,  &model::PastLines::LineLastQuarter,
    &model::PastLines::LineFinalTime,  &model::PastLines::LineRating,
    &model::PastLines::LineDriver,
};

}  // namespace

void Form1::Condensed_PPP() {
    using handicap::kCondensedProgramFile;
    const auto print = [this](std::string_view line) {
        files().Print(kCondensedProgramFile, line);
    };

    // Sets TodaysDriver of entry e of race r to the driver table's name of its driver number,
    // and gives that driver's name and rating. A driver number outside the driver table names
    // no driver.
    struct Driver {
        std::string name, rating;
    };
    const auto setTodaysDriver = [this](int r, int e) {
        const int d = HorseDriverNo(r, e);
        const bool known = DriverName.contains(d);
        Driver driver{known ? DriverName(d) : std::string(), known ? DriverUDR(d) : std::string()};
        TodaysDriver(r, e) = driver.name;
        return driver;
    };

    // The entries given an entry line.
    std::array<std::array<bool, model::kLastEntry + 1>, model::kLastRace + 1> printed{};

    // The entry line of entry e of race r, between two empty lines, after bringing its name,
    // program number and morning line to their printed forms and setting its TodaysDriver.
    const auto printEntryLine = [&](int r, int e) {
        HorseName(r, e) = vb::PadRight(HorseName(r, e), 30);
        ProgramNo(r, e) = vb::Format(ProgramNo(r, e), "@@@");
        MorningLine(r, e) = vb::Format(MorningLine(r, e), "@@@@");
        const Driver driver = setTodaysDriver(r, e);
        printed[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)] = true;

        print("");
        print(ProgramNo(r, e) + " " + vb::PrintNumber(e) + "   " + MorningLine(r, e) + "  " +
              HorseName(r, e) + " Driver: " + driver.name + " " + driver.rating);
        print("");
    };

    // The row of past line l of the entry whose lines `lines` reaches, after bringing its
    // purse, class and rating to their printed forms. An entry's lines of a table lie side by
    // side in it: lines[t] is the entry's line 0 of table t, its line l at lines[t][l].
    using EntryLines = std::array<std::string*, kPrintedTableCount>;
    const auto printPastLine = [&](const EntryLines& lines, int l) {
        const auto line = [&](PrintedTable t) -> std::string& { return lines[t][l]; };
        std::string& purse = line(kPurse);
        if (purse.size() > 7) purse = vb::Left(purse, 7);
        alignRight(purse, 7);
        alignRight(line(kClass), 12);

        // The row is put together piece by piece in one text, a group of pieces at a time.
        std::string row;
        row.reserve(160);
        const auto add = [&row](std::initializer_list<std::string_view> pieces) {
            std::size_t at = row.size();
            std::size_t size = at;
            for (const std::string_view piece : pieces) size += piece.size();
            row.resize(size);
            for (const std::string_view piece : pieces) {
                if (!piece.empty()) std::memcpy(row.data() + at, piece.data(), piece.size());
                at += piece.size();
            }
        };
        const std::string& date = line(kDate);
        add({vb::Mid(date, 5, 2), "-", vb::Right(date, 2), "-", vb::Mid(date, 3, 2)});
        add({" ", line(kTrack), " ", line(kCondition), " ", purse, " ", line(kClass), " ",
             line(kClassRating)});
        add({" ", line(kLead1Q), " ", line(kLead2Q), " ", line(kLead3Q), " ", line(kLeadFin), " "});
        add({line(kPost), " "});
        add({line(kCall1QBF), line(kCall1QPO), line(kCall1QPK), line(kCall1QAF), line(kCall2QBF),
             line(kCall2QPO), line(kCall2QPK), line(kCall2QAF), line(kCall3QBF), line(kCall3QPO),
             line(kCall3QPK), line(kCall3QAF)});
        add({" ", line(kCallStretch), " ", line(kFinish), "  ", line(kLastQuarter), " ",
             line(kFinalTime), " "});

        // The rating as Format(Format(rating, "##.0"), "@@@@") writes it: figureForm's form
        // (how many "#" stand before the point does not change what a pattern writes).
        std::string& rating = line(kRating);
        if (vb::Val(rating) >= 100) rating = "99.9";
        handicap::formFigure(rating, 4);
        add({line(kDriver), vb::Left(rating, 4)});
        print(row);
    };

    files().Open(CardViewerFile(model::CardFolder::Programs, "ppp"), vb::OpenMode::Output,
                 kCondensedProgramFile, vb::Replace::Quick);
    try {
        print(kTitle);
        print(handicap::kNoticeLine);
        print("");
        print(Label1.Caption);
        print(Label13.Caption);
        print(Label8.Caption);
        print("");

        for (CurrentRace = model::kFirstRace; CurrentRace <= model::kLastRace; ++CurrentRace) {
            const int r = CurrentRace;
            if (RacePostTime(r).empty()) continue;
            print("RACE " + RaceLabel(r) + "  Post Time: " + RacePostTime(r) + "   " + RaceGait(r) +
                  "    CR: " + RaceTodaysCR(r) + "   " + RaceDistance(r) + " Mi");
            print("PURSE: " + RacePurse(r) + " " + classTextShown(RaceClassText(r)));
            print("WAGERING:  " + RaceWagering(r));
            print("");
            print(kColumnHeader);

            for (EntryIndex = model::kFirstEntry; EntryIndex <= model::kLastEntry; ++EntryIndex) {
                const int e = EntryIndex;
                EntryLines lines{};
                for (std::size_t t = 0; t < lines.size(); ++t)
                    lines[t] = &(this->*kPrintedTables[t])(r, e, 0);
                for (I = 1; I <= 4; ++I) {
                    const int l = I;
                    if (l > RecentLineCount50(r, e)) continue;
                    std::string& driver = lines[kDriver][l];
                    driver = vb::PadRight(driver, 14);
                    if (l == 1 && HorseName(r, e) > "A") printEntryLine(r, e);
                    if (!lines[kDate][l].empty()) printPastLine(lines, l);
                }
            }

            print("");
            for (int k = 1; k <= 4; ++k) SelRes(r, k) = vb::Format(SelRes(r, k), "@@");
            print("Selections: " + SelRes(r, 1) + "-" + SelRes(r, 2) + "-" + SelRes(r, 3) + "-" +
                  SelRes(r, 4));
            print(std::string(129, '-'));
        }

        // The entries without an entry line (no line within 50 days, a name that sorts at or
        // before "A", a race without a post time) keep their driver as the printed ones do.
        for (int r = model::kFirstRace; r <= model::kLastRace; ++r)
            for (int e = model::kFirstEntry; e <= model::kLastEntry; ++e)
                if (!printed[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)] &&
                    !HorseName(r, e).str().empty())
                    setTodaysDriver(r, e);
        CurrentRace = vb::CInt(vb::Val(Label3.Caption) + LetterCardCount);
    } catch (const vb::Error&) {
        // What was written stays on disk; the failure is the caller's to handle.
        vb::skip([&] { files().Close(kCondensedProgramFile); });
        throw;
    }
    files().Close(kCondensedProgramFile);
}

}  // namespace app
