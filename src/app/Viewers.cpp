// Viewers and web links: the menu items that show the program's text files in the desktop's
// text viewer and open web pages in the browser. The program has no viewer of its own.
//
// A viewer item shows its file through the desktop shell, with the file as the only argument
// and no command interpreter in between. It still writes the one-line Archives.bat that
// once started Notepad ("NOTEPAD " and the path), for users who look for it there; when that
// file cannot be written, the item ends with a message that names it and why. A viewer item
// whose file name cannot be made (a card name that would leave its folder) opens nothing.
// When no text viewer can show the file, a message names it and its folder, so that the user
// can open it there; the same message comes later when the viewer that was started ends in
// failure (the desktop's opener finds no application for the file). Tools > Results needs a
// loaded card: without one it says so and neither shows nor makes a file.
//
// A web item hands the browser only a web page: an http or https address with a host. Any
// other text of the settings files, and an empty one, is refused with a message naming the
// file and the entry it came from. When no browser can be started, or the one started ends in
// failure, a message names the address, so that the user can open it by hand.

#include <filesystem>
#include <string>
#include <utility>

#include "app/Form1.h"
#include "app/TextFileLines.h"
#include "app/WebLinks.h"
#include "forms/Dialogs.h"
#include "forms/Shell.h"
#include "model/CardName.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app {

namespace {

// The first line of the diagnostic trace file: the titles of the rating steps.
constexpr const char* kTraceHeader =
    " RACE  PP    LQC    POST   LH     PO     POW    POD    QU     CL     FAV    WPS";

// The file slot of Archives.bat while it is written.
constexpr int kViewerBatchSlot = 24;

// Runs the steps of a viewer item, every failing one skipped, and names at its end the files
// it could not write.
template <typename Steps>
void viewerItem(Form1& w, Steps&& steps) {
    w.files().TakeWriteFailures();
    vb::skip(std::forward<Steps>(steps));
    w.ReportUnwrittenFiles();
}

// A viewer item that closes every open file first, so that what the program has written to
// them is whole on the disk, then shows the file that `file` names.
template <typename File>
void viewClosedFile(Form1& w, File&& file) {
    viewerItem(w, [&] {
        w.files().Close();
        w.ViewTextFile(file());
    });
}

// The shell's failure reports, which may come after the item has ended: they hold what they
// name and the dialogs, which outlive the window, and nothing of the window itself.
forms::Shell::Failure fileNotShown(forms::Dialogs& dialogs, const std::filesystem::path& file) {
    return [&dialogs, file] {
        dialogs.MsgBox("No text viewer could show the file\n" + file.filename().string() +
                           "\n\nIt is in the folder\n" + file.parent_path().string() +
                           "\nand can be opened there with any text editor.",
                       forms::kOKOnly | forms::kExclamation);
    };
}

forms::Shell::Failure pageNotOpened(forms::Dialogs& dialogs, const std::string& address) {
    return [&dialogs, address] {
        dialogs.MsgBox("No web browser could open the page\n" + address +
                           "\n\nIt can be opened by giving this address to any web browser.",
                       forms::kOKOnly | forms::kExclamation);
    };
}

}  // namespace

void Form1::ViewTextFile(const std::filesystem::path& file) {
    // Each use replaces the whole file with its one line. One that cannot be written is noted
    // for the command's list of unwritten files, and the file is shown all the same.
    vb::skip([&] { files().Close(kViewerBatchSlot); });
    const bool written = vb::skip([&] {
        files().Open(paths().workFile("Archives.bat"), vb::OpenMode::Output, kViewerBatchSlot);
        files().Print(kViewerBatchSlot, "NOTEPAD " + file.string());
        files().Close(kViewerBatchSlot);
    });
    if (!written) vb::skip([&] { files().Abandon(kViewerBatchSlot); });
    services().shell.showTextFile(file, fileNotShown(services().dialogs, file));
}

std::filesystem::path Form1::CardViewerFile(model::CardFolder folder,
                                            std::string_view extension) const {
    // A ".pmd2" card has the same files as its ".pmd" twin, and no card at all gives the
    // extension alone as the name.
    return paths().cardFile(folder, model::cardFileStem(CardFileName) + std::string(extension));
}

std::filesystem::path Form1::HeatRaceFile(int race) const {
    return paths().installFile("RACE(" + std::to_string(race) + ").txt");
}

// ---- File menu ----

void Form1::ViewSummary_Click() {
    viewClosedFile(*this, [&] { return CardViewerFile(model::CardFolder::Selections, "pms"); });
}

void Form1::Pick3Selections_Click() {
    viewerItem(*this, [&] {
        // The card's track part: without a "_" in the card's name (no card loaded) this
        // fails, and the item opens nothing.
        const std::string track = vb::Left(CardFileName, vb::InStr(CardFileName, "_") - 1);
        static_cast<void>(track);
        // Closing the open files completes the key-horse sheet that the Start run leaves open.
        files().Close();
        ViewTextFile(CardViewerFile(model::CardFolder::Selections2, "pmr2"));
    });
}

void Form1::DriverList_Click() {
    viewClosedFile(*this, [&] { return CardViewerFile(model::CardFolder::Drivers, "pmd2"); });
}

void Form1::ViewCondensedProgram_Click() {
    viewerItem(*this, [&] { ViewTextFile(CardViewerFile(model::CardFolder::Programs, "ppp")); });
}

// ---- Tools, Print and Editor menus ----

void Form1::NotePad_Click() {
    // The results file is the loaded card's: with no card there is none to show or make.
    if (!CardLoaded()) {
        services().dialogs.MsgBox(
            "No race card is loaded, so there is no results file to open.\n\nStart a card or "
            "recall one first.",
            forms::kOKOnly | forms::kExclamation);
        return;
    }
    viewClosedFile(*this, [&] { return CardViewerFile(model::CardFolder::Results, "pmr"); });
}

void Form1::PrintSummary_Click() {
    viewClosedFile(*this, [&] { return paths().workFile("Todays Results.txt"); });
}

void Form1::ArchivesEditor_Click() {
    viewClosedFile(*this, [&] { return paths().workFile("HRA.ini"); });
}

void Form1::TrackEditor_Click() {
    viewClosedFile(*this, [&] { return paths().workFile("TrackEditor.ini"); });
}

void Form1::EXE_Click() {
    viewClosedFile(*this, [&] { return paths().workFile("Webpage.ini"); });
}

// ---- Web items ----

void Form1::OpenWebPage(const std::string& address, const std::string& setting,
                        const std::filesystem::path& settingsFile, const std::string& entry) {
    // The setting itself must be a web page: a page added to a bare "http://" would pass for
    // a host.
    if (IsWebPageAddress(setting) && IsWebPageAddress(address)) {
        services().shell.openWebAddress(address, pageNotOpened(services().dialogs, address));
        return;
    }
    const std::string where = settingsFile.string() + "\n(" + entry + ")";
    services().dialogs.MsgBox(
        setting.empty() ? "Nothing was opened: no web address is set in\n" + where + "."
                        : "Nothing was opened: the web address in\n" + where +
                              "\nis not an http or https address:\n\n" + setting +
                              "\n\nOnly web pages (http:// or https:// and a host) are opened.",
        forms::kOKOnly | forms::kExclamation);
}

void Form1::Reset_Click() {
    // The data vendor's site: the last line of webpage.ini, without blanks around it. A
    // missing or unreadable file holds no address.
    const std::filesystem::path file = paths().workFile("webpage.ini");
    const auto lines = ReadTextFileLines(file);
    const bool anyLine = lines && !lines->empty();
    const std::string address = anyLine ? vb::Trim(lines->back()) : std::string();
    OpenWebPage(address, address, file,
                anyLine ? "its last line, line " + std::to_string(lines->size()) : "its last line");
}

void Form1::OpenWebLink(std::string_view siteKey, std::string_view path) {
    const std::string site = WebLinkSite(paths(), siteKey);
    OpenWebPage(WebLinkAddress(site, path), site, paths().workFile(kWebLinksFile),
                "the key " + std::string(siteKey));
}

void Form1::VUZ_Click() {
    OpenWebLink(kResultsSite, "/tracks-breed-state-results.jsp?breed=h&sortby=tracks.trackname");
}

void Form1::TWR_Click() {
    OpenWebLink(kMakerSite, "/Revisions.html");
}

void Form1::RTN_Click() {
    OpenWebLink(kRacingTvSite, "");
}

void Form1::USTA_Click() {
    OpenWebLink(kHarnessSite, "/default.aspx");
}

void Form1::Weather_Click() {
    OpenWebLink(kWeatherSite, "/race-track-weather");
}

// ---- Hidden Tools items ----

void Form1::Diagnostic_Click() {
    Diagnostic.Checked = !Diagnostic.Checked;
    if (!Diagnostic.Checked) return;
    // TEST.txt starts afresh with its header and stays open as file 1, where the Start run
    // appends the rating steps of every past line while the mark is set. A trace that cannot
    // be started is named at once.
    viewerItem(*this, [&] {
        files().Close(1);
        files().Open(paths().workFile("TEST.txt"), vb::OpenMode::Output, 1);
        files().Print(1, kTraceHeader);
    });
}

void Form1::TestResults_Click() {
    // Closing the open files puts the trace on disk before it is shown.
    viewClosedFile(*this, [&] { return paths().workFile("TEST.txt"); });
}

void Form1::VHeat_Click() {
    // A failing step is skipped.
    vb::skip([&] {
        ProfileFilter = services().dialogs.InputBox("Enter Heat Race Number", "Heat Races");
    });
    vb::skip([&] { CurrentRace = vb::CInt(vb::Val(ProfileFilter)); });
    viewerItem(*this, [&] { ViewTextFile(HeatRaceFile(CurrentRace)); });
}

}  // namespace app
