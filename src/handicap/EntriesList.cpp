// Entries_Click (File > "View Entries List"): writes the card's entries list
// (Entries/<stem>txt), one block per race with one line per entry slot (post, program number,
// morning line, name, driver, power rating), and shows it in the text viewer.

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/Form1.h"
#include "handicap/Sheets.h"
#include "model/CardLimits.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kSlots = model::kLastRace * model::kLastEntry;

constexpr const char* kColumnHeader =
    "PP  PN   ML  ENTRY                                        DRIVER              PR";

// Blanks that bring a text of `length` characters to `width`; none for a longer text.
std::string blanksAfter(std::string_view text, long width) {
    const long length = vb::Len(text);
    return length < width ? vb::Space(width - length) : std::string();
}

// One entry slot of the card as the list reads it.
struct EntrySlot {
    int race = 0;
    int entry = 0;
    std::string name;
    std::string programNo;
    std::string morningLine;
    std::string driver;
};

}  // namespace

void Form1::Entries_Click() {
    using handicap::kEntriesListFile;
    namespace fs = std::filesystem;

    // The list's folder is made when it is missing; a list that cannot be started is reported,
    // and so is one that cannot be written whole (the earlier list is then kept).
    files().TakeWriteFailures();
    const fs::path folder = paths().cardFolder(model::CardFolder::Entries);
    fs::path file = folder;
    try {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) vb::raise(vb::ErrorCode::PathNotFound, folder.string());
        file = CardViewerFile(model::CardFolder::Entries, "txt");
        files().Open(file, vb::OpenMode::Output, kEntriesListFile, vb::Replace::Quick);
    } catch (const vb::Error&) {
        files().TakeWriteFailures();  // reported here
        services().dialogs.MsgBox("The entries list cannot be written to " + file.string() + ".",
                                  forms::kOKOnly | forms::kExclamation);
        return;
    }

    // The card's entry slots, race by race: slot s is entry (s - 1) mod 12 + 1 of race
    // (s - 1) / 12 + 1.
    std::vector<EntrySlot> slots(kSlots + 1);
    for (int s = 1; s <= kSlots; ++s) {
        EntrySlot& slot = slots[static_cast<std::size_t>(s)];
        slot.race = (s - 1) / model::kLastEntry + 1;
        slot.entry = (s - 1) % model::kLastEntry + 1;
        slot.name = HorseName(slot.race, slot.entry).str();
        slot.programNo = ProgramNo(slot.race, slot.entry).str();
        slot.morningLine = MorningLine(slot.race, slot.entry).str();
        slot.driver = HorseDriver(slot.race, slot.entry);
    }

    const auto print = [this](auto&& line) {
        vb::skip([&] { files().Print(kEntriesListFile, line()); });
    };
    print([&] { return Label1.Caption + " " + Label13.Caption; });
    print([&] { return handicap::monthDayYear(Label8.Caption); });
    print([&] { return Text25.Text.get(); });
    print([] { return ""; });
    print([] { return ""; });
    print([] { return kColumnHeader; });
    print([] { return "Race 1"; });

    EntryIndex = 1;
    TempCount = 1;
    for (I = 1; I <= kSlots; ++I) {
        const EntrySlot& slot = slots[static_cast<std::size_t>(I)];
        if (!slot.name.empty()) {
            // The power rating of the entry's own slot, trimmed in the model too.
            vb::skip([&] {
                PowerRating(slot.race, slot.entry) = vb::Trim(PowerRating(slot.race, slot.entry));
            });
            print([&] {
                const std::string driver = vb::Trim(slot.driver);
                return std::to_string(slot.entry) + "  " + slot.programNo + " " + slot.morningLine +
                       " " + slot.name + blanksAfter(slot.morningLine, 20) + driver +
                       blanksAfter(driver, 20) + PowerRating(slot.race, slot.entry);
            });
            ++EntryIndex;
        } else if (I % model::kLastEntry != 0) {
            print([] { return ""; });
        }
        if (I % model::kLastEntry == 0) {
            EntryIndex = 1;
            ++TempCount;
            if (TempCount > RaceCount) break;
            // The race counter written as a number: a blank on each side.
            print([&] { return "Race " + vb::PrintNumber(TempCount); });
        }
    }

    vb::skip([&] { files().Close(kEntriesListFile); });
    vb::skip([&] { files().Close(); });
    ViewTextFile(file);
    ReportUnwrittenFiles();
}

}  // namespace app
