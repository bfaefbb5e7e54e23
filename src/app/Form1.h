#pragma once
// The main window `Form1`: the program's one window of state. It holds the race-card model
// (inherited from model::RaceCardModel, so that procedures use the members by name), every
// control of the main screen, the seven data controls over the card's tables, the menu bar,
// the program-wide table of numbered file slots and the services of the outside world.
//
// Procedures are parameterless member functions, as the program has always been organised:
// a caller hands a race, an entry or a line over through CurrentRace, EntryIndex, CurrentLine
// or I. Each procedure is defined in the folder of the subsystem it belongs to:
//   src/app       start-up, grid presentation, race display and navigation, the boxes of the
//                 shown race, shut-down, viewers and web links
//   src/handicap  the Start run, the rating factors, the track lookups, the card's sheets
//   src/racecard  the race-card file and its past-line archive, save, close, recall, editing
//   src/results   the official results: import, legs, dead heats, recording, heat tool
//   src/reports   the summary, the betting and tracks profiles, the pick 3-4-5-6 window
// Event handlers carry the control's name and event (Command1_Click); the constructor binds
// every control's event to its handler, and the front end and the tests enter only through
// those handlers.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataControl.h"
#include "forms/BasicControls.h"
#include "forms/ControlArray.h"
#include "forms/FileControls.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/Services.h"
#include "model/CardLimits.h"
#include "model/Paths.h"
#include "model/RaceCardModel.h"
#include "model/TrackTable.h"
#include "vb/Files.h"

namespace handicap {
class RunLineRecord;
struct CardRaces;  // the card's races as the Start run numbers them (handicap/CardRaces.h)
}  // namespace handicap
namespace app::results {
enum class ResultsImport;  // how an import of the results file ended (results/ResultsImport.h)
class ImportReport;        // what an import could not use (results/ImportReport.h)
}  // namespace app::results

namespace app {

class Form1 : public forms::Form, public model::RaceCardModel {
  public:
    // The window is made over the program's root folder with the services of the outside
    // world; it is laid out as designed but not loaded: call Form_Load next.
    Form1(const model::Paths& paths, const forms::Services& services);
    ~Form1() override;

    const model::Paths& paths() const { return paths_; }
    const forms::Services& services() const { return services_; }
    // The program-wide table of numbered file slots shared by every procedure.
    vb::FileSlots& files() { return files_; }

    // Ending the program stops it at once: open files are closed and onEndProgram (set by the
    // front end) runs; tests read programEnded().
    std::function<void()> onEndProgram;
    bool programEnded() const { return programEnded_; }

    // Controls are made in this order, which is also their default stacking order; the
    // designed positions, captions and fonts are set by layOutControls().

    // ---- Race bar (Frame3) ----
    forms::Frame Frame3{*this, "Frame3"};
    forms::Label Label1{Frame3, "Label1"};
    forms::Label Label13{Frame3, "Label13"};
    forms::Label Label2{Frame3, "Label2"};
    forms::Label Label3{Frame3, "Label3"};
    forms::Label Label12{Frame3, "Label12"};
    forms::Label Label10{Frame3, "Label10"};
    forms::Label Label11{Frame3, "Label11"};
    forms::Label Label7{Frame3, "Label7"};
    forms::Label Label20{Frame3, "Label20"};
    forms::Label Label19{Frame3, "Label19"};
    forms::Label Label5{Frame3, "Label5"};
    forms::Label Label6{Frame3, "Label6"};
    forms::Label Label8{Frame3, "Label8"};
    forms::Label Label9{Frame3, "Label9"};
    forms::CommandButton Command1{Frame3, "Command1"};
    forms::ControlArray<forms::CommandButton> Command2{"Command2"};  // race buttons 0..23
    forms::ControlArray<forms::CheckBox> Check1{"Check1"};           // race markers 0..23
    forms::Label Label21{Frame3, "Label21"};
    forms::Image Image1{Frame3, "Image1"};

    // ---- Grids ----
    // MSFlexGrid2(n): the entries grid of race n, 0..23 (0 belongs to no race).
    forms::ControlArray<forms::FlexGrid> MSFlexGrid2{"MSFlexGrid2"};
    // MSFlexGrid1, 0..28: (0) the summary grid, (n) the past-line grid of race n, (24) the grid
    // bound to the running-line table, (25) the detail grid of one entry, (28) the selections
    // list.
    forms::ControlArray<forms::FlexGrid> MSFlexGrid1{"MSFlexGrid1"};
    forms::FlexGrid MSFlexGrid3{*this, "MSFlexGrid3"};  // betting profile
    forms::FlexGrid MSFlexGrid4{*this, "MSFlexGrid4"};  // tracks profile

    // ---- Entry column (Frame6) ----
    forms::Frame Frame6{*this, "Frame6"};
    forms::ControlArray<forms::CommandButton> Command11{"Command11"};  // (0) "PPP"
    forms::ControlArray<forms::CommandButton> Command4{"Command4"};    // (0) "X", 1..12 "Scr"
    forms::ControlArray<forms::CommandButton> Command9{"Command9"};    // entry buttons 1..12
    forms::ControlArray<forms::OptionButton> Option1{"Option1"};       // heat tool 1..12

    // ---- Driver pick list, Edit button, selection and results boxes ----
    forms::ListBox List2{*this, "List2"};
    forms::Frame Frame5{*this, "Frame5"};
    forms::CommandButton Command7{Frame5, "Command7"};
    forms::Label Label15{*this, "Label15"};
    forms::Label Label18{*this, "Label18"};
    forms::ControlArray<forms::TextBox> Text56{"Text56"};  // 0..3 selections, 4..7 results

    // ---- Line buttons (Frame8) ----
    forms::Frame Frame8{*this, "Frame8"};
    forms::ControlArray<forms::CommandButton> Command3{"Command3"};  // 0..13

    // ---- Tote board (Frame7) ----
    forms::Frame Frame7{*this, "Frame7"};
    forms::ControlArray<forms::Label> Label4{"Label4"};    // finishers 0..3
    forms::ControlArray<forms::TextBox> Text57{"Text57"};  // 0..12
    forms::TextBox Text73{Frame7, "Text73"};
    forms::CommandButton Command6{Frame7, "Command6"};
    forms::CommandButton Command5{Frame7, "Command5"};
    forms::Image Image2{*this, "Image2"};

    // ---- Record frame, recall picker, track list ----
    forms::Frame Frame4{*this, "Frame4"};
    forms::CommandButton Command8{Frame4, "Command8"};
    forms::DriveListBox Drive1{*this, "Drive1"};
    forms::DirListBox Dir1{*this, "Dir1"};
    forms::FileListBox File1{*this, "File1"};
    forms::Frame Frame9{*this, "Frame9"};
    forms::ListBox List1{Frame9, "List1"};

    // ---- Hidden frames of the boxes bound to the card's tables ----
    forms::Frame Frame1{*this, "Frame1"};
    forms::Frame Frame2{*this, "Frame2"};
    forms::Label Label14{Frame1, "Label14"};
    forms::Label Label17{Frame2, "Label17"};
    // RACESHR (Data4)
    forms::TextBox Text67{Frame1, "Text67"};  // RACE
    forms::TextBox Text62{Frame1, "Text62"};  // RACE
    forms::TextBox Text69{Frame1, "Text69"};  // CARD_ID
    forms::TextBox Text68{Frame1, "Text68"};  // TRACK
    forms::TextBox Text38{Frame1, "Text38"};  // PURSE
    forms::TextBox Text42{Frame1, "Text42"};  // RACETEXT1
    forms::TextBox Text54{Frame1, "Text54"};  // TODAYS_CR
    forms::TextBox Text55{Frame1, "Text55"};  // RACEWAGERS
    forms::TextBox Text58{Frame1, "Text58"};  // POSTTIME
    forms::TextBox Text59{Frame1, "Text59"};  // GAIT
    forms::TextBox Text64{Frame1, "Text64"};  // DISTANCE
    // RUNLINHR (Data1)
    forms::TextBox Text63{Frame2, "Text63"};  // TODAYSRACE
    forms::TextBox Text35{Frame2, "Text35"};  // TODAYSRACE
    forms::TextBox Text31{Frame2, "Text31"};  // DN
    forms::TextBox Text2{Frame2, "Text2"};    // TRACK
    forms::TextBox Text25{Frame2, "Text25"};  // CALL_ST_PO
    forms::TextBox Text26{Frame2, "Text26"};  // CALL_FN_PO
    forms::TextBox Text27{Frame2, "Text27"};  // HRSE_TM_4Q
    forms::TextBox Text65{Frame2, "Text65"};  // DIST_MILES
    // DRIVERHR (Data2), TRAINRHR (Data7)
    forms::TextBox Text32{Frame2, "Text32"};  // DRIVERNAME
    forms::TextBox Text61{Frame2, "Text61"};  // DRS_UDR
    forms::TextBox Text71{Frame2, "Text71"};  // TRAINNAME
    // HORSEHR (Data3)
    forms::TextBox Text41{Frame2, "Text41"};  // RACE
    forms::TextBox Text40{Frame2, "Text40"};  // PP
    forms::TextBox Text39{Frame2, "Text39"};  // PROGRAM
    forms::TextBox Text34{Frame2, "Text34"};  // MORN_ODDS
    forms::TextBox Text33{Frame2, "Text33"};  // HORSE_NAME
    forms::TextBox Text60{Frame2, "Text60"};  // DN
    forms::TextBox Text72{Frame2, "Text72"};  // TN

    // ---- Data controls over the card's tables (fields not shown in a box are read from the
    // control's current record directly) ----
    data::DataControl Data1;  // RUNLINHR
    data::DataControl Data2;  // DRIVERHR
    data::DataControl Data3;  // HORSEHR
    data::DataControl Data4;  // RACESHR
    data::DataControl Data5;  // PTTRHR
    data::DataControl Data6;  // RACESHR
    data::DataControl Data7;  // TRAINRHR

    // ---- Menu bar, in the order it is drawn ----
    forms::Menu File{*this, "File"};
    forms::Menu NewRC{File, "NewRC"};
    forms::Menu RecallRaceCard{File, "RecallRaceCard"};
    forms::Menu Save{File, "Save"};
    forms::Menu CloseRC{File, "CloseRC"};
    forms::Menu ViewSummary{File, "ViewSummary"};
    forms::Menu Pick3Selections{File, "Pick3Selections"};
    forms::Menu Entries{File, "Entries"};
    forms::Menu ViewCondensedProgram{File, "ViewCondensedProgram"};
    forms::Menu PrintCondensedProgram{File, "PrintCondensedProgram"};
    forms::Menu DriverList{File, "DriverList"};
    forms::Menu Exit_TW{File, "Exit_TW"};
    forms::Menu Navigation{*this, "Navigation"};
    forms::Menu MainScreen{Navigation, "MainScreen"};
    forms::Menu SelectionResults{Navigation, "SelectionResults"};
    forms::Menu Pick3Results{Navigation, "Pick3Results"};
    forms::Menu EXCEL2{Navigation, "EXCEL2"};  // "Betting Profiles"
    forms::Menu ALL{EXCEL2, "ALL"};
    forms::Menu Select{EXCEL2, "Select"};
    forms::Menu HALF{EXCEL2, "HALF"};
    forms::Menu FIVE{EXCEL2, "FIVE"};
    forms::Menu Seven{EXCEL2, "Seven"};
    forms::Menu MILE{EXCEL2, "MILE"};
    forms::Menu QUARTER{EXCEL2, "QUARTER"};
    forms::Menu Track_Profile{Navigation, "Track_Profile"};
    forms::Menu Tools{*this, "Tools"};
    forms::Menu VUZ{Tools, "VUZ"};
    forms::Menu AutoRecord{Tools, "AutoRecord"};
    forms::Menu NotePad{Tools, "NotePad"};
    forms::Menu Reset{Tools, "Reset"};
    forms::Menu TWR{Tools, "TWR"};
    forms::Menu RTN{Tools, "RTN"};
    forms::Menu USTA{Tools, "USTA"};
    forms::Menu Weather{Tools, "Weather"};
    forms::Menu Diagnostic{Tools, "Diagnostic"};
    forms::Menu TestResults{Tools, "TestResults"};
    forms::Menu VHeat{Tools, "VHeat"};
    forms::Menu EBET{Tools, "EBET"};
    forms::Menu HeatTool{Tools, "HeatTool"};
    forms::Menu Editor{*this, "Editor"};
    forms::Menu ArchivesEditor{Editor, "ArchivesEditor"};
    forms::Menu TrackEditor{Editor, "TrackEditor"};
    forms::Menu EXE{Editor, "EXE"};
    forms::Menu PrintSummary{*this, "PrintSummary"};  // "Print": the summary view only
    forms::Menu Print2{*this, "Print2"};              // "Print ": the profile view only
    forms::Menu Help{*this, "Help"};
    forms::Menu About{Help, "About"};
    forms::Menu Version{Help, "Version"};

    // =====================================================================================
    // src/app: start-up and grid presentation
    void Form_Load();
    // The seven data controls open the card's tables, each standing on its first record.
    void OpenDataControls();
    // MSFlexGrid1(24), the grid bound to the running-line table, shows the table: row 0 the
    // field names, row n record n, column c field c (it grows to hold them all).
    void ShowRunLineTable();
    // Removes the temporary files that an earlier session, stopped while it wrote, left in the
    // root folder and the card folders (vb::RemoveStaleScratchFiles). Unless `cardFilesSettled`,
    // the Race Cards and Archives folders keep theirs: a save's note still names some of them.
    void RemoveStaleTemporaryFiles(bool cardFilesSettled);
    void MSFlex2();
    // The header fonts. `clearedAfter`: the caller empties past-line grids 0..24 and entries
    // grids 0..20 right after (the window's load), so the header cells of those grids get no
    // cell formats, which would go at once; they are still made current in turn, so that each
    // grid's current cell and any failure stay as they are.
    void Fonts(bool clearedAfter = false);
    void FlexGrid1();
    void Colors();

    // src/app: race display and navigation
    void ShowRace(int n);
    void Command2_Click(int Index);
    void Command5_Click();
    void Command6_Click();
    void MSFlexGrid1_Click(int Index);
    void MSFlexGrid2_Click(int Index);
    // A grid was scrolled: the buttons that stand beside its rows follow them (the line buttons
    // beside the detail grid, the entry column beside the shown race's entries grid).
    void MSFlexGrid1_Scroll(int Index);
    void MSFlexGrid2_Scroll(int Index);
    // The scratch, entry and heat-option buttons of row k of the entry column stand level with
    // row k of the shown race's entries grid as it is scrolled; the buttons of a row scrolled
    // out of sight are hidden.
    void PlaceEntryRowButtons();
    // Race buttons that the heat tool made for heat-final races, by button index; all false
    // until the heat tool marks one. Only such a button takes the heat-final path of
    // Command2_Click, and its caption survives the reset of the race-button row.
    std::array<bool, model::kLastRace + 1> HeatFinalButton{};
    // The steps shared by the race buttons, the summary-grid click, ">" and "<", each for
    // one race index.
    void ShowRaceSteps(int n, bool fromSummaryGrid);  // ShowRace; the grid click's variant
    void ClearHeatToolState();          // "Heat Winner " unchecked, Option1(1..12) hidden
    int RaceOnScreen() const;           // the race ">" and "<" count from
    void SetShownRace(int race);        // ShownRace = race; the pick list and the detail close
    void ShowRaceGrids(int race);       // race and past-line grids, race buttons and markers
    void MarkRaceStrip(int race);       // every race button pressable and white, `race`'s marked
    void ShowRaceHeader(int race);      // the header labels of the race bar
    void FillSelectionBoxes(int race);  // Text56(0..7) from SelRes
    void FillToteBoard(int race);       // Text57(1..11) and Text73 from Payoff
    void FillEntryButtons(int race);    // Command9(1..12) captions from ProgramNo

    // src/app: selection, results and tote-board boxes of the shown race
    void Get_Textbox_Data();
    void DeadHeat();
    void TEXT_56();
    void Text56_Change(int Index);
    void ClearLastIndex();

    // src/app: shut-down, new race card, main screen, Help
    // Returns whether the close is cancelled (the window stays open).
    bool Form_QueryUnload(int UnloadMode);
    void Form_Unload();
    void Exit_TW_Click();
    void NewRC_Click();
    void MainScreen_Click();
    void About_Click();
    void Version_Click();
    void ResetCardDisplay();
    // Brings the main screen back from the summary and profile views: the race bar and the
    // entry column shown, the profile grids and both Print items hidden, the window at its
    // main-screen size with its caption, the card's menu items visible again, Main Screen and
    // the Record frame hidden, the summary grid emptied and hidden. Main Screen and the
    // summary-grid click both end with it.
    void RestoreMainScreen();

    // src/app: viewers and web links
    void ViewSummary_Click();
    void Pick3Selections_Click();
    void DriverList_Click();
    void ViewCondensedProgram_Click();
    void NotePad_Click();
    void PrintSummary_Click();
    void ArchivesEditor_Click();
    void TrackEditor_Click();
    void EXE_Click();
    void Reset_Click();
    void VUZ_Click();
    void TWR_Click();
    void Diagnostic_Click();
    void TestResults_Click();
    void VHeat_Click();
    void RTN_Click();
    void USTA_Click();
    void Weather_Click();
    // Writes Archives.bat ("NOTEPAD " and the file's path) and shows the file in the
    // desktop's text viewer; every viewer item ends here.
    void ViewTextFile(const std::filesystem::path& file);
    // A per-card file: the card's stem (model::cardFileStem, CardFileName up to and including
    // its first ".") followed by `extension`, in its card folder (the extension alone while no
    // card is loaded).
    std::filesystem::path CardViewerFile(model::CardFolder folder,
                                         std::string_view extension) const;
    // The heat race file of heat race `race`, "RACE(<race>).txt" in the root folder: the heat
    // tool appends to it and View Heat shows it, both by this name.
    std::filesystem::path HeatRaceFile(int race) const;
    // Opens the page `path` of the site named `siteKey` in the web-link settings file.
    void OpenWebLink(std::string_view siteKey, std::string_view path);
    // Hands `address` to the browser when it and the setting's text it is made of, `setting`,
    // are web pages (IsWebPageAddress); otherwise tells the user that nothing was opened,
    // naming `setting` and where it is: `entry` ("the key ResultsSite", "its last line, line
    // 2") of `settingsFile`.
    void OpenWebPage(const std::string& address, const std::string& setting,
                     const std::filesystem::path& settingsFile, const std::string& entry);

    // =====================================================================================
    // src/handicap: the Start run, phase by phase
    void Command1_Click();
    // The checks before the run. Each that returns false has told the user why, and the run
    // is then abandoned before anything changes (the Start button stays enabled).
    // False when the race or running-line table (and, for a rating run, the entry or driver
    // table) is missing, empty, unreadable or damaged, or (for a rating run) the trainer table
    // is unreadable or damaged: one message names each such table.
    bool StartRun_CardTablesReady();
    bool StartRun_CardDateReadable();  // false when BULLETDATE is not a date
    // False when the entry table places no entry in any race of the card (no record's race
    // is one of the races the run handles, with a post a race shows): the run would write
    // sheets without a pick over the earlier ones.
    bool StartRun_EntriesPlaced();
    // Notes the entry records that belong to no race of the card as the run numbers its races
    // (handicap/CardRaces.h): the run stores none of them and leaves their running lines out,
    // so that none becomes a row, a rating or a pick. When there are any, one message names the
    // entry table, how many records are left out and the race the first of them gives.
    void StartRun_EntriesLeftOut();
    // Whether the run leaves entry record `record` (from 1) out; never outside a run.
    bool StartRun_EntryLeftOut(long record) const;
    // When the track table is missing, unreadable or holds no tracks (no line with a code
    // before its first empty line), asks whether to go on without it; false when the user
    // stops. When it holds tracks and lines that look damaged (model::trackLineDamage), names
    // those lines; the run reads them as it reads every line.
    bool StartRun_TrackTableAnswer();
    // After the race list: tells the user when the card has more races than the model holds.
    void StartRun_RaceCountNotice();
    // The card's races as the run takes them from the race and running-line tables: in a run,
    // the one reading made once the tables are known to be usable, which the checks and the
    // phases all take; outside a run (a phase called on its own), read afresh.
    handicap::CardRaces StartRun_CardRaces() const;
    // Shows one message listing every file that could not be written since the last call,
    // and why (nothing when every file was written). A command that writes files takes the
    // list empty at its start (files().TakeWriteFailures()) and ends with this.
    void ReportUnwrittenFiles();
    // After a recall ("View Races"): whether the tables in the card folder are the recalled
    // card's own (same track code and date), the only tables whose race labels it may take.
    bool StartRun_TablesHoldTheLoadedCard();
    // The phases of the run, in the order Command1_Click runs them.
    void StartRun_RaceList();  // race labels, the letter-card count and the race offset
    // Today's track from the track table; false when the run stops there ("View Races").
    bool StartRun_TodayTrack();
    void StartRun_CardFileName();     // the track caption in upper case, CardFileName
    void StartRun_RaceTracks();       // each race's track and track information, RaceCount
    void StartRun_FirstRaceHeader();  // race 1's purse, class, wagers, post time, distance
    void StartRun_Drivers();          // driver names and ratings, the driver ratings list
    void StartRun_Trainers();         // trainer names
    void StartRun_Entries();          // every entry under its race and post
    void StartRun_FirstHeading();     // the heading of race 1's past-line grid
    void StartRun_RunLines();         // the running-line loop with the line rating
    void StartRun_RateLine();         // the rating pipeline of the current line
    void StartRun_RaceLoop();         // chosen lines, entries grid rows, ranking
    void StartRun_Finish();           // race 1 on screen, fixed widths, sheets
    // The race loop's steps for entry EntryIndex of race CurrentRace: its chosen line and
    // power rating (false when the post has no entry and is skipped), then its entries-grid row.
    bool StartRun_BestLine();
    void StartRun_EntriesGridRow();
    // The per-line tables brought to the fixed widths the condensed program prints.
    void StartRun_FixedWidthLines();

    // src/handicap: ranking a race. RankRace ranks race CurrentRace and records its picks
    // (SelRes slots 1-4 and 9, the Pick* tables, the picks' fixed forms); the Start run calls
    // it per race and the race-card editors re-use its parts.
    void RankRace();
    void RankRace_FivePasses();   // PickIndex1..5 of race CurrentRace
    void RankRace_RecordPicks();  // the picks of race CurrentRace into its tables

    // src/handicap: track lookups (the table itself is model::TrackTable) and the rating factors
    // The track table: during a Start run the run's one reading of it, else a reading made
    // now. Raises the error of a file that cannot be read.
    model::TrackTable ReadTrackTable() const;
    void TrackData();
    void Tracks();
    void LastQuarterCalc();
    void LengthOfStretch();
    void PostPosition();
    void Last_PP();
    void LeadHorse();
    void ParkOuts();
    void ParkOutsWind();
    void ParkOutsDouble();
    void LengthsGained();
    void DriverRating();
    void WPS();
    void Scr_adj();
    void ChangeHorseName();
    void GetTextboxData2();
    void WriteDriverRatingsList();

    // src/handicap: the card's sheets
    void SelectionSheet();
    void KeyHorses();
    void Condensed_PPP();
    void PrintCondensedProgram_Click();
    void Entries_Click();

    // =====================================================================================
    // src/racecard: the race-card file, the past-line archive, save, close and recall
    // File > Save and File > Close Race Card. A card is loaded while CardFileName is not empty.
    void Save_Click();
    void CloseRC_Click();
    // Writes the loaded card: the race-card file and the past-line archive, together or not at
    // all. Files that cannot be written are named in one message with the reasons, and the
    // card and past lines saved before stay as they were.
    void Save_It();
    // Whether the last Save_It wrote the race-card file and its past-line archive (Close Race
    // Card keeps a card that could not be saved on the screen).
    bool SaveItWroteCard = false;
    // Finishes a Save that was stopped part-way (the program was killed while the card's two
    // files took their places): both take the new files. Nothing happens when no Save was
    // stopped. Returns whether no note of a save is left: a file that cannot take its place now
    // is named in a message, and its note stays, with its temporary files, for a later try.
    // Run at start-up, before the temporary files of stopped programs are removed.
    bool CompleteInterruptedSave();
    // File > Recall Race Card and its picker: the drive, folder and file lists.
    void RecallRaceCard_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    // Draws the recalled card: race buttons, race grids, race 1's header and boxes.
    void Recall();
    // The steps of the save and the recall.
    void SaveIt_CopyRaceGrids();  // grid columns of every entry back into the model
    void SaveIt_RenameCard();     // CardFileName from the track and date captions
    // Reads the picked race-card file and its archive into the cleared model; false, with a
    // message naming the file, when either cannot be read or is incomplete (cut short, or a
    // card none of whose lines holds a value), or when the card's name holds a control
    // character; the model is then left as it was.
    bool Recall_ReadCard(const std::filesystem::path& cardFile, const std::string& cardName);
    void Recall_ClearCard();      // the model, the grids and LineArchive emptied
    void Recall_PastLineGrids();  // the past-line grids rebuilt from LineArchive
    // What the editing and the sheets need but the race-card file does not keep, worked out
    // again after the reading: today's track size, the entries' posts, the picks' posts and
    // the fifth picks.
    void Recall_UnkeptValues();
    void RestoreFixedCaptions();  // fixed captions and grid headers after a clear

    // -------------------------------------------------------------------------------------
    // src/racecard: editing a rated card (scratch or remove, another driver, past lines)
    // Every edit works on the race on screen (ShownRace).
    // Re-ranking: RE_Calculate chooses the picks of race CurrentRace again as the Start run
    // does (RankRace); ReRankShownRace is the common end of every edit: the shown race
    // re-ranked, its four selections in their boxes, DeadHeat, Get_Textbox_Data and
    // SelectionSheet, and CurrentRace back at the shown race.
    void RE_Calculate();
    void ReRankShownRace();
    // Scratch buttons: Command4(0) switches between scratch and remove mode, Command4(1..12)
    // scratch or remove the entry of their row.
    void Command4_Click(int Index);
    // Whether entry `entry` of race `race` has been scratched: its program number is among the
    // race's refunds. Whether it is out of the race: scratched, or removed (EntryRemoved). An
    // entry the Start run could not rate is in the race. The race-card file keeps both the
    // refunds and the removals (the removed entry's rating as its "PR" cell shows it).
    bool EntryScratched(int race, int entry) const;
    bool EntryOutOfRace(int race, int entry) const;
    // The driver pick list: a driver line applies that driver to the entry whose "Todays Dr"
    // cell opened the list (PROFILE3); "EXIT" only closes it.
    void List2_Click();
    void PROFILE3();
    // Fills the driver pick list from the loaded card's own driver list (Drivers/<stem>pmd2
    // without its four heading lines) and "EXIT". False, with the list untouched, when no card
    // is loaded or that file cannot be read.
    bool FillDriverListFromCard();
    // Entry buttons: the entry's past lines in the detail grid MSFlexGrid1(25), with a line
    // button Command3(k) beside each; Command3(0) closes the detail.
    void Command9_Click(int Index);
    // Line button k stands level with detail row k as the detail grid is scrolled, and shows
    // while that row is in sight and holds a line.
    void PlaceLineButtons();
    // Choosing another past line: by its line button, or by its number through Edit; the
    // chosen line (SelectedLine, a row of the shown race's past-line grid) becomes its entry's
    // rated line (ApplySelectedLine), and CommandThree rewrites the entry's race-grid row.
    void Command3_Click(int Index);
    void Command7_Click();
    void ApplySelectedLine();
    void CommandThree();
    // Hides the detail grid and the line buttons (DetailEntry 0); with clearLines also empties
    // the detail grid, so that no line of another race can be chosen from it.
    void CloseEntryDetail(bool clearLines);

    // =====================================================================================
    // src/results: the results file (both layouts), multi-race legs, dead heats, recording a
    // card, the heat tool
    // Tools > "Auto Record Payoffs": imports the card's results file in layout A (finish
    // order, prices, exotic and multi-race payoffs, refunds) and shows race 1's results; a
    // file that gives no results of the card (missing, unreadable, empty, or without a race
    // line of the card) is named in a message, and so is, in one message, what an import
    // could not use (races without a result, race blocks of no race, unreadable prices).
    void AutoRecord_Click();
    // The import itself, silent: the recall's re-import runs it for a layout-A file. With a
    // report, what it cannot use is noted there.
    results::ResultsImport LayoutA_Import(results::ImportReport* report = nullptr);
    // Re-reads the whole results file of a recalled card (run by the recall for every race
    // that holds a dead-heat price).
    void AutoRecord2();
    // The hidden Tools item "VUZ Auto Record": imports the results file in layout B with its
    // daily-double and pick legs.
    void EBET_Click();
    // Splits the winning combination PickCombination of a PickLegs-leg wager ending in race
    // CurrentRace into the legs' winners (LegWinner); PickLegs is 0 afterwards.
    void Pick3();
    // "Record": appends the scored card to HRA.ini and Stars5.ini, then disables itself.
    void Command8_Click();
    // Finishes a Record that was stopped part-way (the program was killed while it wrote the
    // archives): each archive gets the rest of that card's lines, or, when either has changed
    // since, neither does and both are named in a message. Nothing happens when no Record was
    // stopped. Run at start-up and by the summary before it looks for the card in HRA.ini.
    void CompleteInterruptedRecord();
    // The heat tool: "Heat Winner " shows or hides the option buttons beside the race grid;
    // an option button carries its entry into a heat race.
    void HeatTool_Click();
    void Option1_Click(int Index);
    // The layout-B import run shared by AutoRecord2 and EBET_Click; the full import also
    // reads the daily-double legs and the pick lines.
    void LayoutB_Import(bool fullImport);
    void LayoutB_DailyDoubleLegs();  // the full import's daily-double step for TextLine
    void LayoutB_PickLine();         // the full import's pick step for TextLine
    // The key of the loaded card in the results archive HRA.ini: the card's base name (its
    // file name before the first ".") right-aligned in 14, so ".pmd" and ".pmd2" cards share
    // it. Empty when the card cannot be keyed: no card name, a base longer than 14, or one
    // that holds a control character.
    std::string CardArchiveKey() const;
    // Whether a line of HRA.ini begins with the card's key (every line is read; a missing or
    // unreadable archive holds no card). The summary and Record both ask it.
    bool ResultsArchiveHoldsCard();
    // Whether a line of Stars5.ini is the card's base alone, the line Record writes before the
    // card's races (a card without a key is never found). Record asks it, so that it never
    // gives Stars5.ini a card it holds already.
    bool StarsArchiveHoldsCard();

    // =====================================================================================
    // src/reports: the selections-and-results summary and its report
    // The rows of the summary grid MSFlexGrid1(0) after the race rows: the totals row (21,
    // or the row after the last race of a card of more than 20 races) and the percentage row
    // below it. Record reads the totals from there.
    int SummaryTotalsRow() const;
    int SummaryPercentRow() const { return SummaryTotalsRow() + 1; }
    // Navigation > Selections & Results Summary: turns the window into the summary view,
    // scores every race's four selections against the official order in MSFlexGrid1(0), writes
    // "Todays Results.txt" and leaves Record (Command8) enabled unless HRA.ini holds the card,
    // with S1Wins..S4Wins, the totals row and SuperRaces for it.
    void SelectionResults_Click();
    // The races the summary grid shows, scores, totals, reports and counts: 1 to this, the
    // card's races (at most the 23 the per-race tables hold).
    int SummaryRaceCount() const;
    // The phases of the summary, in the order the command runs them.
    bool SummaryView_SetUp();  // the first window changes; false ends the command
    void SummaryView_Menus();  // the Record frame's caption and the card's menu items
    std::string SummaryFrameCaption() const;  // "YR 10-18-2019" for YR_20191018.pmd
    void SummaryReport_Open();                // "Todays Results.txt" emptied, open as file 8
    void SummaryRecordedCardCheck();          // Record disabled when HRA.ini holds the card
    void SummaryGrid_LayOut();                // columns, rows, captions and race labels
    void SummaryGrid_Fill();                  // selections and finishers from SelRes
    void SummaryGrid_TrimPayoffs();           // blanks off both ends of every Payoff text
    void SummaryScore_WinPlaceShow();
    void SummaryScore_Exotics();
    void SummaryTotals();  // the totals and percentage rows, the Record frame in view
    void SummaryReport_Write();
    void SummaryReport_CountSuperRaces();
    // The Payoff slot of the win price that the pick `horse` collected in `race`, whose
    // official winner is `winner`: 1 when it is the winner, 20 when it is the second winner of
    // a dead heat for win (the horse the dead-heat price belongs to), 0 when it did not win.
    // The summary counts and pays S1 by it, and Record decides its top pick's return by it.
    int WinPriceSlot(int race, std::string_view horse, std::string_view winner) const;
    // Writes a payoff text into cell (race, column) of the summary grid and adds its amount to
    // the column's payoff total.
    void SummaryCredit(int race, int column, const std::string& payoff);
    // The payoff totals of the running summary, by summary-grid column (0 to 29); every run
    // starts them at 0.
    std::array<double, 30> SummaryPayoffTotal{};

    // -------------------------------------------------------------------------------------
    // src/reports: the betting profile, the tracks profile, the pick 3-4-5-6 window
    // Navigation > Betting Profiles: each filter item sets ProfileFilter and runs Profile2;
    // Select Track lists the archive's tracks in List1, and a click there runs Profile2 on
    // the track picked.
    void ALL_Click();
    void Select_Click();
    void HALF_Click();
    void FIVE_Click();
    void Seven_Click();
    void MILE_Click();
    void QUARTER_Click();
    void List1_Click();
    // Sizes List1 and its frame Frame9 to show every item of the list, up to the bottom of
    // the window's inside (the list scrolls beyond that).
    void TrackList_Fit();
    // Brings a result view's grid (the summary's or a profile's) in front of the main
    // screen's controls, with the track list in front of it.
    void BringViewInFront(forms::FlexGrid& grid);
    // The betting profile of the cards ProfileFilter chooses, in MSFlexGrid3.
    void Profile2();
    // Its two phases: the cards chosen from the archive into ArchiveLines and the working
    // copy HRA.txt (newest first; false when the copy cannot be written), then the money
    // model read back from that copy.
    bool Profile2_SelectCards();
    void Profile2_MoneyModel();
    // "Print ": the profile grid as "Profile Results.txt", shown in the text viewer.
    void Print2_Click();
    void Print2_WriteReport();  // the report, written whole or raising
    // Navigation > Tracks Profile: races and first-selection wins per track and track size.
    void Track_Profile_Click();
    // Navigation > Pick 3-4-5-6 Results: the second window.
    void Pick3Results_Click();

    // The betting profile's working tables, emptied at the start of every run: the filter in
    // upper case, the archive lines chosen (oldest first), the codes of the tracks of the
    // chosen size, and per grid column (6-16) the cards whose return beat their stake.
    std::string ProfileKey;
    std::vector<std::string> ArchiveLines;
    std::vector<std::string> SizeTrackCodes;
    std::array<long, 31> WinningCards{};
    // The tracks profile's tables, rebuilt by every run: per track of the track table (each
    // code once, in table order) its code, size, races and first-selection wins; per size
    // group 1..6 ("1/2", "5/8", "3/4", "7/8", "1.M", "1.Q") its races and wins.
    std::vector<std::string> TrackCode;
    std::vector<std::string> TrackSize;
    std::vector<long> TrackRaces;
    std::vector<long> TrackWins;
    std::array<long, 7> SizeRaces{};
    std::array<long, 7> SizeWins{};
    // The second window (Form2), made by the first Pick3Results_Click and made anew by the
    // first one after the user closed it; empty until then.
    std::shared_ptr<class Form2> PickWindow;

  private:
    // The layout of the window as designed (positions, captions, fonts of every control) and
    // the binding of every event to its handler.
    void layOutControls();
    void bindDataFields();
    void bindEvents();
    // Each subsystem binds the events of its own controls and menu items (called by
    // bindEvents, defined in the subsystem's folder).
    void bindRaceCardEvents();
    void bindEditingEvents();
    void bindResultsEvents();
    void bindSummaryEvents();
    void bindProfileEvents();
    // Stops the program at once (File > Exit, a confirmed close, New Race Card).
    void End();

    model::Paths paths_;
    forms::Services services_;
    vb::FileSlots files_;
    bool programEnded_ = false;
    // The running-line record the Start run's running-line loop is handling, as the loop holds
    // it for the line rating (src/handicap); made with the window, private to the Start run.
    std::unique_ptr<handicap::RunLineRecord> runLine_;
    // The track table as the Start run reads it: once for the whole run, which writes nothing
    // into it, instead of once per past line (src/handicap). Empty outside a run.
    std::optional<model::TrackTableOnce> runTrackTable_;
    // The card's races as the Start run reads them, once for the whole run (src/handicap).
    // Empty outside a run. (Held by a shared pointer, which the window can destroy without
    // knowing the type.)
    std::shared_ptr<const handicap::CardRaces> runCardRaces_;
    // Per record of the entry table (from 0), whether the Start run leaves it out because its
    // race is no race of the card (src/handicap). Empty outside a run: every record counts.
    std::vector<bool> runEntryLeftOut_;
    // The last KeyHorses opened its sheet and closed it whole (src/handicap).
    bool keyHorseSheetWritten_ = false;
};

}  // namespace app
