// SelectionSheet: the card's selection sheet (Selections/<stem>pms) and its star races
// (Stars.txt), rewritten from the whole card after every Start run and every edit. On the way
// it classifies each race by the gap between its two best power ratings, chooses the picks of
// the race's "SELECTIONS: " line and records them in KeyHorse for the key-horse sheet, which it
// writes last. Every failing statement is skipped and the next one runs; nothing is reported.

#include <optional>
#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/Sheets.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr std::string_view kSheetTitle = "TROTWISE Selections - Professional Version";
constexpr std::string_view kPickHeader =
    " PN   PP       ML  ENTRY                          DRIVER   UDR     PR      Scr Adj*";
constexpr std::string_view kStarPickHeader =
    " PN   PP       ML  ENTRY                          DRIVER   UDR     PR ";
constexpr std::string_view kFootnote =
    "*Scr_Adj:  If an entry with a Post Position that is INSIDE the Selection, DEDUCT the "
    "Scr_Adj from the PR.";

// The star class line of a race whose two best power ratings lie `gap` apart, padded to 9.
std::string starClassLine(double gap) {
    if (gap <= 0.1) return "DEAD HEAT";
    if (gap < 1) return "VDH      ";
    if (gap < 2) return "$        ";
    if (gap < 3) return "$$       ";
    if (gap < 4) return "$$$      ";
    if (gap < 5) return "$$$$     ";
    return "$$$$$    ";
}

}  // namespace

void Form1::SelectionSheet() {
    using handicap::kSelectionSheetFile;
    using handicap::kStarRacesFile;

    // The card's own count of races, so that a race whose button stays hidden (no running
    // lines) does not drop the card's last race from the sheets.
    RaceCount = static_cast<std::int16_t>(handicap::cardRaceCount(*this));

    vb::skip([&] {
        files().Open(paths().workFile("Stars.txt"), vb::OpenMode::Output, kStarRacesFile,
                     vb::Replace::Quick);
    });
    vb::skip([&] {
        files().Open(CardViewerFile(model::CardFolder::Selections, "pms"), vb::OpenMode::Output,
                     kSelectionSheetFile, vb::Replace::Quick);
    });

    const std::string trackLine = Label1.Caption + " " + Label13.Caption;
    const std::string cardDate = handicap::monthDayYear(Label8.Caption);
    handicap::printSheetHeader(files(), kStarRacesFile, kSheetTitle, trackLine, cardDate);
    handicap::printSheetHeader(files(), kSelectionSheetFile, kSheetTitle, trackLine, cardDate);
    RatingGap = "0";

    auto print = [this](int slot, auto&& line) { vb::skip([&] { files().Print(slot, line()); }); };

    for (int r = 1; r <= RaceCount; ++r) {
        CurrentRace = static_cast<std::int16_t>(r);

        // Star gap and the rounded gaps between picks 1-2, 2-3 and 3-4.
        vb::skip(
            [&] { RatingGap = vb::CStr(vb::CDbl(PickPower(r, 2)) - vb::CDbl(PickPower(r, 1))); });
        for (int k = 1; k <= 3; ++k)
            vb::skip([&] {
                SelectionGaps(k) =
                    vb::CInt(vb::CDbl(PickPower(r, k + 1)) - vb::CDbl(PickPower(r, k)));
            });

        const auto raceLine = [&] {
            return "RACE: " + RaceLabel(r) + "  POST TIME: " + RacePostTime(r) + " " + RaceGait(r) +
                   " " + RaceTodaysCR(r) + "   " + RaceDistance(r) + " Mi";
        };
        print(kSelectionSheetFile, raceLine);
        print(kSelectionSheetFile, [&] { return "$" + RacePurse(r) + "  " + RaceClassText(r); });
        print(kSelectionSheetFile, [&] { return RaceWagering(r); });
        print(kSelectionSheetFile, [] { return kPickHeader; });

        // The top pick's odds from its morning line (numerator "/" denominator). Odds that
        // cannot be worked out (no "/", a denominator of 0) are 0, which keeps the race out
        // of the star races rather than letting it borrow an earlier race's odds.
        if (!vb::skip([&] {
                const std::string& line = PickMorningLine(r, 1);
                const long slash = vb::InStr(line, "/");
                const double numerator = vb::Val(vb::Mid(line, 1, slash - 1));
                const double denominator = vb::Val(vb::Right(line, 1));
                if (slash == 0 || denominator == 0) vb::raise(vb::ErrorCode::DivisionByZero);
                TopOdds = vb::CInt(numerator / denominator);
            }))
            TopOdds = 0;

        RatingGap = vb::Left(RatingGap, 4);
        if (vb::Left(RatingGap, 3) == "9.9") RatingGap = vb::CStr(0.01);
        // (The gap text is "0" or a number cut to four characters, so it reads as a number;
        // should it not, the race counts as a dead heat.)
        double gap = 0;
        vb::skip([&] { gap = vb::CDbl(RatingGap); });
        print(kSelectionSheetFile, [&] { return starClassLine(gap); });

        // Pick lines 1 to 4, then the fifth pick's line after the fourth.
        std::string postText;
        const auto pickLine = [&](int k) {
            postText = vb::Format(PickPP(r, k), "@@@");
            return TopPicks(k) + "  " + postText + "  " +
                   vb::Format(PickMorningLine(r, k), "@@@@@@@") + "  " + PickName(r, k) + "  " +
                   vb::Format(PickDriver(r, k), "@@@@@@@@@@@@@@@") + "  " + PickPower(r, k);
        };
        for (int k = 1; k <= 4; ++k) {
            vb::skip([&] { TopPicks(k) = vb::Format(SelRes(r, k), "@@@@"); });
            vb::skip([&] { PickPower(r, k) = vb::Format(PickPower(r, k), "@@@@@"); });
            std::optional<std::string> line;
            vb::skip([&] { line = pickLine(k); });
            if (line) print(kSelectionSheetFile, [&] { return *line; });
            // A star race: the "$$$$$" class and a top pick at odds of 3 to 5.
            if (k == 1 && gap >= 5 && TopOdds >= 3 && TopOdds <= 5) {
                print(kStarRacesFile, raceLine);
                print(kStarRacesFile, [] { return kStarPickHeader; });
                print(kStarRacesFile, [&] {
                    return StarWinPctText.isUnset() ? std::string()
                                                    : vb::PrintNumber(vb::Val(StarWinPctText));
                });
                if (line) print(kStarRacesFile, [&] { return *line; });
                print(kStarRacesFile, [] { return ""; });
            }
            if (k == 4) {
                vb::skip([&] { TopPicks(5) = vb::Format(SelRes(r, 9), "@@@@"); });
                vb::skip([&] { PickPower(r, 5) = vb::Format(PickPower(r, 5), "@@@@@"); });
                print(kSelectionSheetFile, [&] { return pickLine(5); });
            }
            // The scratch adjustment of the line's post (the sheet prints no value for it;
            // the footnote tells the reader how to apply it).
            vb::skip([&] { ScrAdjEntry = vb::CInt(vb::Val(postText)); });
            vb::skip([&] { Scr_adj(); });
            if (ScrAdjValue.empty()) ScrAdjValue = "0.0";
        }
        print(kSelectionSheetFile, [] { return ""; });
        print(kSelectionSheetFile, [] { return ""; });

        // The "SELECTIONS: " line and the race's key horses. The slots are cleared first, so
        // that none keeps a program number from an earlier call or card.
        for (int k = 1; k <= 4; ++k) vb::skip([&] { KeyHorse(r, k) = ""; });
        std::string selections = "SELECTIONS: " + TopPicks(1);
        vb::skip([&] { KeyHorse(r, 1) = TopPicks(1); });
        if (SelectionGaps(1) >= 5) {
            print(kSelectionSheetFile, [&] { return selections; });
            print(kSelectionSheetFile, [] { return ""; });
        } else {
            selections += "  -" + TopPicks(2);
            vb::skip([&] { KeyHorse(r, 2) = TopPicks(2); });
            if (!(SelectionGaps(2) > 0.75)) {
                selections += "  -" + TopPicks(3);
                vb::skip([&] { KeyHorse(r, 3) = TopPicks(3); });
                if (!(SelectionGaps(3) > 0.5)) {
                    selections += "  -" + TopPicks(4);
                    vb::skip([&] { KeyHorse(r, 4) = TopPicks(4); });
                }
            }
            print(kSelectionSheetFile, [&] { return selections; });
        }
        print(kSelectionSheetFile, [] { return ""; });

        StarWinPctText = "0";
        RatingGap = "0";
        for (int k = 0; k <= SelectionGaps.upper(); ++k) SelectionGaps(k) = 0;
    }

    ViewSummary.Enabled = true;
    vb::skip([&] { files().Close(kStarRacesFile); });
    print(kSelectionSheetFile, [] { return kFootnote; });
    vb::skip([&] { files().Close(kSelectionSheetFile); });
    vb::skip([&] { KeyHorses(); });
}

}  // namespace app
