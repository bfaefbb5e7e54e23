// Condensed_PPP: the card's condensed program (Programs/<stem>ppp): for every race with a post
// time its header, each entry's program number, morning line, name and driver with up to four
// of its recent past lines in fixed columns, and the race's four selections. It brings the
// fields it prints to their printed forms in place (names, program numbers, morning lines,
// past-line drivers, purses, classes, ratings, selections), and sets TodaysDriver of the
// entries it lists. It has no error handling of its own: a failing step ends it and its
// caller goes on; the file then holds what was written so far, complete on disk.

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/LineFigure.h"
#include "handicap/Sheets.h"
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

}  // namespace

void Form1::Condensed_PPP() {
    using handicap::kCondensedProgramFile;
    const auto print = [this](std::string_view line) {
        files().Print(kCondensedProgramFile, line);
    };

    // The entry line of entry e of race r, between two empty lines, after bringing its name,
    // program number and morning line to their printed forms and setting its TodaysDriver.
    const auto printEntryLine = [&](int r, int e) {
        HorseName(r, e) = vb::PadRight(HorseName(r, e), 30);
        ProgramNo(r, e) = vb::Format(ProgramNo(r, e), "@@@");
        MorningLine(r, e) = vb::Format(MorningLine(r, e), "@@@@");
        // A driver number outside the driver table names no driver.
        const int d = HorseDriverNo(r, e);
        const bool known = DriverName.contains(d);
        const std::string driver = known ? DriverName(d) : std::string();
        const std::string rating = known ? DriverUDR(d) : std::string();
        TodaysDriver(r, e) = driver;

        print("");
        print(ProgramNo(r, e) + " " + vb::PrintNumber(e) + "   " + MorningLine(r, e) + "  " +
              HorseName(r, e) + " Driver: " + driver + " " + rating);
        print("");
    };

    // The row of past line l of entry e of race r, after bringing its purse, class and rating
    // to their printed forms.
    const auto printPastLine = [&](int r, int e, int l) {
        if (LinePurse(r, e, l).size() > 7) LinePurse(r, e, l) = vb::Left(LinePurse(r, e, l), 7);
        LinePurse(r, e, l) = vb::Format(LinePurse(r, e, l), "@@@@@@@");
        LineClass(r, e, l) = vb::Format(LineClass(r, e, l), "@@@@@@@@@@@@");

        // The row is put together piece by piece in one text.
        std::string row;
        row.reserve(160);
        const auto add = [&row](std::initializer_list<std::string_view> pieces) {
            for (const std::string_view piece : pieces) row += piece;
        };
        const std::string& date = LineDate(r, e, l);
        add({vb::Mid(date, 5, 2), "-", vb::Right(date, 2), "-", vb::Mid(date, 3, 2)});
        add({" ", LineTrack(r, e, l), " ", LineCondition(r, e, l), " ", LinePurse(r, e, l), " ",
             LineClass(r, e, l), " ", LineClassRating(r, e, l)});
        add({" ", LineLeadTime1Q(r, e, l), " ", LineLeadTime2Q(r, e, l), " ",
             LineLeadTime3Q(r, e, l), " ", LineLeadTimeFin(r, e, l), " "});
        add({LinePost(r, e, l), " "});
        add({LineCall1Q_BF(r, e, l), LineCall1Q_PO(r, e, l), LineCall1Q_PK(r, e, l),
             LineCall1Q_AF(r, e, l), LineCall2Q_BF(r, e, l), LineCall2Q_PO(r, e, l),
             LineCall2Q_PK(r, e, l), LineCall2Q_AF(r, e, l), LineCall3Q_BF(r, e, l),
             LineCall3Q_PO(r, e, l), LineCall3Q_PK(r, e, l), LineCall3Q_AF(r, e, l)});
        add({" ", LineCallStretchPO(r, e, l), " ", LineFinishPos(r, e, l), "  ",
             LineLastQuarter(r, e, l), " ", LineFinalTime(r, e, l), " "});

        // The rating as Format(Format(rating, "##.0"), "@@@@") writes it: figureForm's form
        // (how many "#" stand before the point does not change what a pattern writes).
        if (vb::Val(LineRating(r, e, l)) >= 100) LineRating(r, e, l) = "99.9";
        handicap::formFigure(LineRating(r, e, l), 4);
        add({LineDriver(r, e, l), vb::Left(LineRating(r, e, l), 4)});
        print(row);
    };

    files().Open(CardViewerFile(model::CardFolder::Programs, "ppp"), vb::OpenMode::Output,
                 kCondensedProgramFile);
    try {
        print(kTitle);
        print(handicap::kNoticeLine);
        print("");
        print(Label1.Caption);
        print(Label13.Caption);
        print(Label8.Caption);
        print("");

        for (CurrentRace = 1; CurrentRace <= 23; ++CurrentRace) {
            const int r = CurrentRace;
            if (RacePostTime(r).empty()) continue;
            print("RACE " + RaceLabel(r) + "  Post Time: " + RacePostTime(r) + "   " + RaceGait(r) +
                  "    CR: " + RaceTodaysCR(r) + "   " + RaceDistance(r) + " Mi");
            print("PURSE: " + RacePurse(r) + " " + classTextShown(RaceClassText(r)));
            print("WAGERING:  " + RaceWagering(r));
            print("");
            print(kColumnHeader);

            for (EntryIndex = 1; EntryIndex <= 12; ++EntryIndex) {
                const int e = EntryIndex;
                for (I = 1; I <= 4; ++I) {
                    const int l = I;
                    if (l > RecentLineCount50(r, e)) continue;
                    LineDriver(r, e, l) = vb::PadRight(LineDriver(r, e, l), 14);
                    if (l == 1 && HorseName(r, e) > "A") printEntryLine(r, e);
                    if (!LineDate(r, e, l).empty()) printPastLine(r, e, l);
                }
            }

            print("");
            for (int k = 1; k <= 4; ++k) SelRes(r, k) = vb::Format(SelRes(r, k), "@@");
            print("Selections: " + SelRes(r, 1) + "-" + SelRes(r, 2) + "-" + SelRes(r, 3) + "-" +
                  SelRes(r, 4));
            print(std::string(129, '-'));
        }
        CurrentRace = vb::CInt(vb::Val(Label3.Caption) + LetterCardCount);
    } catch (const vb::Error&) {
        // What was written stays on disk; the failure is the caller's to handle.
        vb::skip([&] { files().Close(kCondensedProgramFile); });
        throw;
    }
    files().Close(kCondensedProgramFile);
}

}  // namespace app
