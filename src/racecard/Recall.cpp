// Recalling a saved card: File > Recall Race Card shows the picker (drive, folder and file
// lists); clicking a file reads the race-card file and its past-line archive into a cleared
// model, draws the card (Recall), re-reads the results of races with a dead-heat price,
// rebuilds the past-line grids and leaves the card in its "View Races" state, race 1 shown.
//
// The picked file is read from the folder it was picked in. When it or its archive cannot be
// read, or is incomplete (cut short, or a card none of whose lines holds a value), or its name
// holds a control character, a message says so and nothing of it is loaded: the picker stays
// for another choice.
//
// On this system the drive list offers the file system's root and the user's home folder, and
// the folder list opens on the program's Race Cards folder with its cards listed.

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/Form1.h"
#include "model/CardLimits.h"
#include "model/CardName.h"
#include "racecard/LineArchiveFile.h"
#include "racecard/RaceCardFile.h"
#include "racecard/RaceCardLayout.h"
#include "racecard/RaceGridColumns.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int kReadSlot = 23;

// The lines of a file, or false when it cannot be read. Room is made for `expected` lines, the
// lines of a whole file of its kind.
bool readLines(vb::FileSlots& files, const fs::path& path, std::vector<std::string>& lines,
               std::size_t expected) {
    lines.reserve(expected);
    vb::skip([&] { files.Close(kReadSlot); });
    const bool read = vb::skip([&] {
        files.Open(path, vb::OpenMode::Input, kReadSlot);
        while (!files.Eof(kReadSlot)) lines.push_back(files.LineInput(kReadSlot));
    });
    vb::skip([&] { files.Close(kReadSlot); });
    return read;
}

// The roots the drive list offers: the file system's root and the user's home folder.
std::vector<std::string> pickerDrives() {
    std::vector<std::string> drives{"/"};
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::error_code ec;
        const fs::path folder = fs::weakly_canonical(home, ec);
        if (!ec && fs::is_directory(folder, ec) && folder != "/") drives.push_back(folder.string());
    }
    return drives;
}

}  // namespace

void Form1::RecallRaceCard_Click() {
    using vb::skip;
    skip([&] {
        Drive1.Visible = true;
        Dir1.Visible = true;
    });
    CardMode = "R";
    skip([&] {
        NewRC.Enabled = false;
        RecallRaceCard.Enabled = false;
        for (int k = model::kFirstEntry; k <= model::kLastEntry; ++k) Command9(k).Enabled = true;
    });
    skip([&] {
        SelectionResults.Enabled = true;
        Entries.Enabled = true;
        ViewSummary.Enabled = true;
        ViewCondensedProgram.Enabled = true;
        PrintCondensedProgram.Enabled = true;
    });
    skip([&] {
        Check1(1).Visible = true;
        Check1(1).Caption = "1";
    });

    // The picker opens on the Race Cards folder with its cards listed (read afresh, so that a
    // card saved since shows).
    const fs::path raceCards = paths().cardFolder(model::CardFolder::RaceCards);
    std::error_code ignored;
    fs::create_directories(raceCards, ignored);
    skip([&] { Drive1.setDrives(pickerDrives()); });
    skip([&] { Drive1.Drive = raceCards.string(); });
    skip([&] { Dir1.Path = raceCards.string(); });
    skip([&] { Dir1.Refresh(); });
    skip([&] { Dir1_Change(); });
    skip([&] { File1.Refresh(); });
}

void Form1::Drive1_Change() {
    if (!vb::skip([&] { Dir1.Path = Drive1.Drive.get(); }))
        vb::skip([&] { Drive1.Drive = Dir1.Path.get(); });
}

void Form1::Dir1_Change() {
    File1.Visible = true;
    vb::skip([&] { File1.Path = Dir1.Path.get(); });
}

void Form1::File1_Click() {
    using vb::skip;
    const std::string name = File1.FileName;
    if (name.empty()) return;
    if (!Recall_ReadCard(fs::path(File1.Path.get()) / name, name)) return;

    skip([&] {
        File1.Visible = false;
        Drive1.Visible = false;
        Dir1.Visible = false;
    });
    Command1.Enabled = true;
    ViewSummary.Enabled = true;

    skip([&] { Recall(); });

    // Races with a dead-heat price have their results read again from the results file.
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r)
        if (vb::Val(Payoff(r, 20)) > 0) skip([&] { AutoRecord2(); });

    Command1.Caption = "View Races";
    skip([&] { Recall_PastLineGrids(); });

    skip([&] {
        for (int r = model::kFirstRace; r <= model::kLastRace; ++r) MSFlexGrid2(r).Visible = false;
        MSFlexGrid2(1).Visible = true;
    });
    skip([&] {
        for (int r = model::kFirstRace; r <= model::kLastRace; ++r) Command2(r).Visible = false;
        for (int r = model::kFirstRace; r <= RaceCount && r <= model::kLastRace; ++r)
            Command2(r).Visible = true;
    });
    for (int j = model::kFirstEntry; j <= model::kLastEntry; ++j) {
        skip([&] {
            if (ProgramNo(1, j) != "") {
                ProgramNo(1, j) = vb::Format(ProgramNo(1, j).str(), "@@@");
                Command9(j).Caption = ProgramNo(1, j).str();
            } else {
                Command9(j).Caption = "";
            }
        });
    }
    for (forms::Label* label : {&Label1, &Label5, &Label6, &Label7, &Label8, &Label9, &Label13})
        label->Visible = true;
    for (int k = 0; k <= 25; ++k) skip([&] { MSFlexGrid1(k).Visible = false; });

    // The driver pick list offers this card's drivers.
    skip([&] { FillDriverListFromCard(); });

    // Race 1 is the race on screen, as after a Start run.
    SetShownRace(1);
    CurrentRace = 1;
}

bool Form1::Recall_ReadCard(const fs::path& cardFile, const std::string& cardName) {
    // The card's name goes into the lines of the archives when it is recorded.
    if (model::holdsControlCharacter(cardName)) {
        services().dialogs.MsgBox(
            "The race card\n" + model::controlCharactersShown(cardFile.string()) +
                "\ncannot be recalled: its file name holds a control character (shown as \"?\": "
                "a line end, a tab, ...). Rename the file first.",
            forms::kExclamation);
        return false;
    }
    std::vector<std::string> cardLines;
    if (!readLines(files(), cardFile, cardLines, racecard::kRaceCardLines)) {
        services().dialogs.MsgBox("The race card\n" + cardFile.string() + "\ncannot be read.",
                                  forms::kExclamation);
        return false;
    }
    // A card cut short, or one whose lines hold nothing, is not a card to recall.
    const auto incomplete = [&](const std::string& why) {
        services().dialogs.MsgBox("The race card\n" + cardFile.string() + "\nis incomplete: " + why,
                                  forms::kExclamation);
        return false;
    };
    if (cardLines.size() < static_cast<std::size_t>(racecard::kRaceCardLines))
        return incomplete("it holds " + std::to_string(cardLines.size()) + " of the " +
                          std::to_string(racecard::kRaceCardLines) + " lines of a race card.");
    if (!racecard::raceCardHoldsValues(cardLines))
        return incomplete("none of its " + std::to_string(racecard::kRaceCardLines) +
                          " lines holds a value.");

    const std::string archiveName = model::pastLinesFileName(cardName);
    std::vector<std::string> archiveLines;
    fs::path archiveFile = paths().cardFolder(model::CardFolder::Archives) / archiveName;
    const bool archiveRead =
        vb::skip(
            [&] { archiveFile = paths().cardFile(model::CardFolder::Archives, archiveName); }) &&
        readLines(files(), archiveFile, archiveLines, racecard::kArchiveLines);
    if (!archiveRead) {
        services().dialogs.MsgBox(
            "The past lines of the race card cannot be read from\n" + archiveFile.string(),
            forms::kExclamation);
        return false;
    }
    if (archiveLines.size() < static_cast<std::size_t>(racecard::kArchiveLines)) {
        services().dialogs.MsgBox(
            "The past lines of the race card in\n" + archiveFile.string() +
                "\nare incomplete: the file holds " + std::to_string(archiveLines.size()) +
                " of the " + std::to_string(racecard::kArchiveLines) + " lines of an archive.",
            forms::kExclamation);
        return false;
    }

    Recall_ClearCard();
    racecard::readRaceCard(*this, cardLines);
    racecard::readLineArchive(*this, archiveLines);
    CardFileName = cardName;
    Recall_UnkeptValues();
    return true;
}

void Form1::Recall_ClearCard() {
    static_cast<model::RaceHeaders&>(*this) = model::RaceHeaders{};
    static_cast<model::CardEntries&>(*this) = model::CardEntries{};
    static_cast<model::ChosenLines&>(*this) = model::ChosenLines{};
    model::PastLines::erase();
    static_cast<model::PicksAndResults&>(*this) = model::PicksAndResults{};
    static_cast<model::Lookups&>(*this) = model::Lookups{};
    LineArchive.erase();
    RaceCount = 0;
    RaceOffset = 0;
    LetterCardCount = 0;
    RunLineRecordNo = 0;
    LineCounter = 0;
    CardDate.clear();
    HeatFinalButton.fill(false);

    for (int k = 0; k <= model::kLastRace; ++k) vb::skip([&] { MSFlexGrid2(k).Clear(); });
    for (int k = 0; k <= 25; ++k)
        if (k != 24) vb::skip([&] { MSFlexGrid1(k).Clear(); });
    RestoreFixedCaptions();
}

void Form1::Recall() {
    using vb::skip;
    if (CardMode == "R") {
        skip([&] {
            // Race 1 is the race on screen: the strip marks it alone, also when the card closed
            // before had another race on screen.
            MarkRaceStrip(1);
            Command2(1).BackColor = forms::RGB(255, 0, 0);
            Command2(1).Caption = RaceLabel(1);
        });
        RaceCount = 0;
        skip([&] {
            CardDate = vb::Mid(CardFileName, vb::InStr(CardFileName, "_") + 1, 8);
            Label8.Caption = CardDate;
        });
    }

    // The card's races: up to the last race that has a named entry.
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r)
        for (int j = model::kFirstEntry; j <= model::kLastEntry; ++j)
            if (HorseName(r, j) != "") RaceCount = static_cast<std::int16_t>(r);

    // Every named entry slot of every race is drawn, also one after an empty slot.
    for (int r = model::kFirstRace; r <= model::kLastRace; ++r) {
        skip([&] { Command2(r).Caption = RaceLabel(r); });
        forms::FlexGrid& grid = MSFlexGrid2(r);
        for (int j = model::kFirstEntry; j <= model::kLastEntry; ++j) {
            if (HorseName(r, j) == "") continue;
            const auto put = [&](int column, const std::string& text, int alignment = -1) {
                skip([&] {
                    grid.TextMatrix(j, column) = text;
                    if (alignment < 0) return;
                    grid.Row = j;
                    grid.Col = column;
                    grid.CellAlignment = alignment;
                });
            };
            constexpr int kLeft = forms::kFlexAlignLeftCenter;
            constexpr int kCentre = forms::kFlexAlignCenterCenter;
            constexpr int kRight = forms::kFlexAlignRightCenter;
            // The morning line and the track are shown trimmed; the model keeps them as the
            // card file holds them, so a recalled card is saved again to the same bytes.
            put(0, HorseName(r, j));
            put(1, vb::Trim(MorningLine(r, j)), kRight);
            put(2, ProgramNo(r, j), kCentre);
            put(3, vb::CStr(static_cast<long>(j)));
            put(4, vb::Trim(BestTrack(r, j)), kLeft);
            put(5, vb::CStr(vb::Val(BestPurse(r, j)) * 1000), kRight);
            for (const racecard::ChosenLineColumn& cell : racecard::kChosenLineColumns) {
                const int c = cell.column;
                const bool right = c == 8 || c == 9 || c == 12 || c == 14 || c == 18 || c == 22 ||
                                   c == 25 || c == 26;
                put(c, (this->*cell.field)(r, j), c == 6 ? kLeft : right ? kRight : -1);
            }
            put(30, TodaysDriver(r, j));
            put(31, HorseDriverUDR(r, j));
            put(racecard::kPowerRatingColumn, PowerRating(r, j), kCentre);

            CurrentRace = static_cast<std::int16_t>(r);
            EntryIndex = static_cast<std::int16_t>(j);
            skip([&] { Colors(); });
            // The cell shows the program number as Colors has aligned it.
            put(2, ProgramNo(r, j));
            grid.Visible = true;
        }
    }

    // Race 1's header, as after a Start run.
    skip([&] {
        Label3.Caption = RaceLabel(1);
        Label10.Caption = RacePostTime(1);
        Label5.Caption = RacePurse(1);
        Label6.Caption = RaceConditionsShown(1);
        Label7.Caption = RaceTodaysCR(1);
        Label9.Caption = RaceWagering(1);
        Text59.Text = RaceGait(1);
        Label11.Caption = RaceGait(1);
        Label1.Caption = RaceTrack(1);
        Label13.Caption = RaceTrackInfo(1);
        Label8.Caption = CardDate;
        Label19.Caption = RaceDistance(1);
    });

    // Race 1's boxes; each selection box's change lays the tote board out for race 1.
    SetShownRace(1);
    CurrentRace = 1;
    skip([&] { DeadHeat(); });
    for (int k = 0; k <= 7; ++k) skip([&] { Text56(k).Text = SelRes(1, k + 1); });
    for (int k = 1; k <= 11; ++k)
        if (k != 10) skip([&] { Text57(k).Text = Payoff(1, k); });
    skip([&] { Text73.Text = Payoff(1, 10); });
    skip([&] {
        if (vb::Val(vb::Right(Text57(0).Text.get(), 2)) > 1)
            Text57(0).Text = "Race:  " + RaceLabel(1);
    });
}

void Form1::Recall_PastLineGrids() {
    // A card whose running lines started above race 1 keeps the raw race numbers in column 2:
    // its first row belongs to race 1, which gives the offset.
    const double first = vb::Val(LineArchive(1, 2));
    const int offset = first > 1 && first <= model::kArchiveRows ? static_cast<int>(first) - 1 : 0;
    std::array<int, model::kLastRace + 1> rows{};
    std::array<std::string, model::kLastRace + 1> lastHorse{};
    for (int a = 1; a <= model::kArchiveRows; ++a) {
        const double raw = vb::Val(LineArchive(a, 2));
        const double race = raw - offset;
        if (race < model::kFirstRace || race > model::kLastRace || race != static_cast<int>(race))
            continue;
        const int r = static_cast<int>(race);
        const int n = ++rows[static_cast<std::size_t>(r)];
        forms::FlexGrid& grid = MSFlexGrid1(r);
        if (grid.Rows <= n + 1) grid.Rows = n + 2;

        // A row whose horse (column 5) differs from the row before it in the race begins the
        // next entry: it is labelled with the entry's name and, below, its morning line.
        const std::string& horse = LineArchive(a, 5);
        if (n == 1 || horse != lastHorse[static_cast<std::size_t>(r)]) {
            const double post = vb::Val(LineArchive(a, 4));
            vb::skip([&] {
                const int k = post == 99 ? 0 : vb::CInt(post);
                grid.TextMatrix(n, 0) = HorseName(r, k).str();
                grid.TextMatrix(n + 1, 0) = vb::Trim(MorningLine(r, k));
            });
        }
        lastHorse[static_cast<std::size_t>(r)] = horse;
        for (int c = 1; c <= racecard::kArchiveColumns; ++c)
            grid.TextMatrix(n, c) = LineArchive(a, c);
    }
}

}  // namespace app
