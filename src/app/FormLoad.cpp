// Start-up: the window's load handler brings the main screen into the state in which the user
// meets it. The card's tables are opened, the hand-over line of the companion program is read,
// the frames, grids and boxes are put in their start-up places, every grid is emptied down to
// its headers, the race-card model is reset and race 1 is prepared, with the Start button
// reading "Start". Nothing is rated or shown for a race until Start is pressed. Last, what an
// earlier session that was stopped while it wrote left behind is completed or cleared up.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/Form1.h"
#include "app/RowButtons.h"
#include "model/CardLimits.h"
#include "model/WindowSize.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Text.h"

namespace app {

namespace {

// The hand-over value: the first seven of the last twelve characters of the file's last line.
// The file is written outside the program; a missing or unreadable one counts as an empty
// file, so start-up goes on with the designed captions instead of stopping the program.
std::string readHandOverValue(vb::FileSlots& files, const std::filesystem::path& file) {
    std::string value;
    files.Close(1);
    const bool read = vb::skip([&] {
        files.Open(file, vb::OpenMode::Input, 1);
        while (!files.Eof(1)) value = vb::Left(vb::Right(files.LineInput(1), 12), 7);
    });
    files.Close();
    return read ? value : std::string();
}

}  // namespace

void Form1::OpenDataControls() {
    const std::filesystem::path folder = paths().cardFolder(model::CardFolder::TrackMasterFiles);
    Data1.open(folder, "RUNLINHR");
    Data2.open(folder, "DRIVERHR");
    Data3.open(folder, "HORSEHR");
    Data4.open(folder, "RACESHR");
    Data5.open(folder, "PTTRHR");
    Data6.open(folder, "RACESHR");
    Data7.open(folder, "TRAINRHR");
}

namespace {

// The running-line table as its bound grid shows it: row 0 the field names, row n record n,
// column c field c; the fixed column and every cell outside the table are empty. The grid
// reads the texts from the table (this reading of it, kept as long as the grid shows it)
// rather than holding a copy of every cell.
class BoundTableCells : public forms::CellSource {
  public:
    explicit BoundTableCells(std::shared_ptr<const data::DbfTable> table)
        : table_(std::move(table)) {}

    const std::string& text(int row, int col) const override {
        static const std::string kNone;
        if (row < 0 || col < 1 || static_cast<std::size_t>(col) > table_->fieldCount())
            return kNone;
        const auto field = static_cast<std::size_t>(col - 1);
        if (row == 0) return table_->fields()[field].name;
        if (static_cast<std::size_t>(row) > table_->recordCount()) return kNone;
        return table_->text(static_cast<std::size_t>(row - 1), field);
    }

  private:
    std::shared_ptr<const data::DbfTable> table_;
};

}  // namespace

void Form1::ShowRunLineTable() {
    forms::FlexGrid& grid = MSFlexGrid1(24);
    grid.Clear();
    const int records = static_cast<int>(Data1.RecordCount());
    const int fields = static_cast<int>(Data1.fieldCount());
    if (grid.rows() < records + 1) grid.Rows = records + 1;
    if (grid.cols() < fields + 1) grid.Cols = fields + 1;
    grid.showSource(std::make_shared<BoundTableCells>(Data1.sharedTable()));
}

void Form1::Form_Load() {
    // The data controls open their tables as the window loads, so the bound boxes and labels
    // show the first record of each table from here on.
    OpenDataControls();

    // Line buttons, the hand-over value and the entry buttons, without error handling.
    Frame8.Top = kLineButtonFrameTop;
    for (int k = 0; k <= 13; ++k) Command3(k).Visible = false;

    const std::string handOver = readHandOverValue(files(), paths().workFile("CrossOver.ini"));

    for (int k = model::kFirstEntry; k <= model::kLastEntry; ++k) Command9(k).Enabled = false;

    // From here on a failing statement is skipped and the next one runs.
    using vb::skip;

    // The Edit frame and the entry column in front; race buttons and Main Screen hidden.
    Frame5.Top = 5900;
    Frame5.Left = 6700;
    Frame6.Visible = true;
    Frame6.Left = kEntryColumnLeft;
    Frame6.Top = 1800;
    List2.Top = 1800;
    List2.Left = 14700;
    Frame5.ZOrder(0);
    Frame6.ZOrder(0);
    Command1.Caption = "Start";
    for (int k = model::kFirstRace; k <= model::kLastRace; ++k)
        skip([&] { Command2(k).Visible = false; });
    MainScreen.Visible = false;
    skip([&] { FlexGrid1(); });

    // The entries grids at the top of the screen; only race 1's stays visible.
    for (int k = 0; k <= 20; ++k) {
        skip([&] { MSFlexGrid2(k).Top = 1800; });
        skip([&] { MSFlexGrid2(k).Left = 0; });
        skip([&] { MSFlexGrid2(k).Height = 4150; });
        skip([&] { MSFlexGrid2(k).Width = model::kMainWindowWidth; });
        if (k != 1) skip([&] { MSFlexGrid2(k).Visible = false; });
    }

    // Selection and results boxes, tote board and picture.
    for (int k = 0; k <= 7; ++k) skip([&] { Text56(k).Top = 6100; });
    Frame7.Top = 7200;
    Frame7.Left = 9500;
    Image2.Top = 8200;
    Label15.Top = 6000;
    Label18.Top = 6000;

    Height = model::kWindowHeight;
    Width = model::kMainWindowWidth;

    Frame1.Visible = false;
    skip([&] { Command2(0).Visible = false; });
    for (int k = model::kFirstRace; k <= model::kLastRace; ++k)
        skip([&] { Command2(k).Caption = ""; });

    // The condensed program is printed in a fixed-pitch font.
    skip([&] { services().printer.FontName = "Courier New"; });
    skip([&] { services().printer.PrintQuality = forms::kPrintQualityHigh; });

    // Past-line grids: room for 199 lines per race; the running-line loop grows a grid whose
    // race has more. The rows go first, so that the columns are cut on the rows that stay (the
    // grid ends the same either way).
    for (int k = model::kFirstRace; k <= model::kLastRace; ++k) {
        skip([&] { MSFlexGrid1(k).Rows = 200; });
        skip([&] { MSFlexGrid1(k).Cols = 40; });
    }

    for (int k = 0; k <= model::kLastRace; ++k)
        if (k != 1) skip([&] { MSFlexGrid1(k).Visible = false; });
    for (int k = 0; k <= model::kLastRace; ++k) {
        skip([&] { MSFlexGrid1(k).Top = 6500; });
        skip([&] { MSFlexGrid1(k).Height = 4000; });
        skip([&] { MSFlexGrid1(k).Width = 17000; });
        skip([&] { MSFlexGrid1(k).Left = 0; });
    }

    // Header fonts. The entries grids' headers are written near the end of the load, after
    // the emptying that follows here: written here too, they would lose their texts and cell
    // formats to it, and the later writing sets everything else the same.
    skip([&] { Fonts(/*clearedAfter=*/true); });

    // Every grid emptied: texts and cell formats go, widths, heights and grid fonts stay.
    for (int k = 0; k <= 20; ++k) skip([&] { MSFlexGrid2(k).Clear(); });
    for (int k = 0; k <= 24; ++k) skip([&] { MSFlexGrid1(k).Clear(); });

    Command1.Enabled = true;
    Label8.Visible = true;
    Command1.Caption = "Start";

    TodayPar.clear();
    LinePar.clear();
    CurrentRace = 0;
    EntryIndex = 0;

    // No card is loaded.
    ProgramNo.erase();
    LineRating.erase();
    PowerRating.erase();
    EntryRemoved.erase();
    PickPower.erase();
    SelRes.erase();
    TodaysDriver.erase();
    MorningLine.erase();
    HorseName.erase();
    RecentLineCount.erase();
    RecentLineCount50.erase();
    Payoff.erase();
    DeadHeatHorse.erase();
    DriverName.erase();
    LineRecordNo.erase();
    BestLineRecordNo.erase();

    SelectedLine = 0;
    RunLineRecordNo = 0;
    LineCounter = 0;
    LQC.clear();
    LeaderQ3Time.clear();
    CurrentRace = 0;
    I = 0;
    EntryIndex = 0;
    CurrentLine = 0;

    for (int k = 0; k <= model::kLastRace; ++k) {
        skip([&] { MSFlexGrid1(k).Clear(); });
        skip([&] { MSFlexGrid1(k).Visible = false; });
    }

    // The selection boxes emptied; each change runs the boxes' change handler.
    for (int k = 0; k <= 3; ++k) skip([&] { Text56(k).Text = ""; });

    Label3.Caption = "1";
    for (int k = 0; k <= model::kLastRace; ++k) {
        skip([&] { Command2(k).Visible = false; });
        skip([&] { Command2(k).Enabled = true; });
    }

    Label13.Caption = "";
    Label10.Caption = "";
    I = 0;

    // Race 1 prepared.
    Command1.Enabled = true;
    CurrentRace = 1;
    skip([&] { Command2(1).Enabled = false; });
    skip([&] { MSFlexGrid1(1).TextMatrix(0, 0) = "RACE " + RaceLabel(1); });
    skip([&] { MSFlexGrid1(1).Visible = false; });

    // The hand-over track and date, when the value starts at "A" or above.
    if (handOver >= "A") {
        Label1.Visible = true;
        Label1.Caption = vb::Left(handOver, 3);
    }
    Label5.Visible = false;
    Label6.Visible = false;
    if (handOver >= "A") {
        Label8.Visible = true;
        Label8.Caption = vb::Right(handOver, 4);
    }
    Label7.Visible = false;
    Label9.Visible = false;

    // The entries grids' headers, which leaves CurrentRace and I at 24.
    skip([&] { MSFlex2(); });
    Editor.Visible = true;
    skip([&] { Command2(1).BackColor = forms::RGB(255, 0, 0); });
    Label1.Visible = false;
    Label8.Visible = false;

    // The bound grid shows its table once the load has emptied the grids (it holds what the
    // Start run reads of each running line by position).
    skip([&] { ShowRunLineTable(); });

    // What an earlier session stopped part-way left behind: a card it was saving takes both its
    // new files (before the user can recall it), its temporary files go, and a card it was
    // recording is completed in both archives.
    const bool cardFilesSettled = CompleteInterruptedSave();
    RemoveStaleTemporaryFiles(cardFilesSettled);
    CompleteInterruptedRecord();
}

void Form1::RemoveStaleTemporaryFiles(bool cardFilesSettled) {
    vb::RemoveStaleScratchFiles(paths().root());
    for (const model::CardFolder folder : model::kCardFolders) {
        const bool cardFiles =
            folder == model::CardFolder::RaceCards || folder == model::CardFolder::Archives;
        if (cardFiles && !cardFilesSettled) continue;
        vb::RemoveStaleScratchFiles(paths().cardFolder(folder));
    }
}

}  // namespace app
