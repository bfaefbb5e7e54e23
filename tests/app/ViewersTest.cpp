// Viewers and web links: each viewer item shows its file through the desktop shell and leaves
// the one line "NOTEPAD " + path in Archives.bat, and says where the file is when no viewer can
// show it, at once or when the viewer ends in failure; each web item opens its address, taken
// from webpage.ini or from the web-link settings file, when it is a web page, otherwise says
// which setting it refused, and names the address when no browser can open it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "app/WebLinks.h"
#include "fixtures/CardBuilder.h"
#include "model/Paths.h"
#include "support/UnwritableFiles.h"
#include "support/WindowHarness.h"
#include "vb/Files.h"

namespace {

namespace fs = std::filesystem;
using model::CardFolder;

class Viewers : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtures::CardBuilder::typical().writeTo(h.tablesFolder());
        h.load();
    }
    app::Form1& w() { return h.window(); }
    std::string batch() const { return h.readFile(h.paths.workFile("Archives.bat")); }
    const std::vector<fs::path>& shown() const { return h.services.shell.textFiles(); }
    const std::vector<std::string>& opened() const { return h.services.shell.webAddresses(); }

    testsupport::WindowHarness h;
};

struct ViewerCase {
    const char* item;
    std::function<void(app::Form1&)> click;
    CardFolder folder;  // for a per-card file
    const char* name;   // the file's name in its folder, or in the root folder when bare
    bool perCard;
    bool closesOpenFiles;
};

std::vector<ViewerCase> viewerCases() {
    using F = app::Form1;
    return {
        {"View Selections", [](F& w) { w.ViewSummary_Click(); }, CardFolder::Selections,
         "NFLD_20191018.pms", true, true},
        {"View Pick 3-4-5-6  Selections", [](F& w) { w.Pick3Selections_Click(); },
         CardFolder::Selections2, "NFLD_20191018.pmr2", true, true},
        {"Driver Ratings", [](F& w) { w.DriverList_Click(); }, CardFolder::Drivers,
         "NFLD_20191018.pmd2", true, true},
        {"View Condensed  Program", [](F& w) { w.ViewCondensedProgram_Click(); },
         CardFolder::Programs, "NFLD_20191018.ppp", true, false},
        {"Results", [](F& w) { w.NotePad_Click(); }, CardFolder::Results, "NFLD_20191018.pmr", true,
         true},
        {"Print", [](F& w) { w.PrintSummary_Click(); }, CardFolder::Results, "Todays Results.txt",
         false, true},
        {"Archives Editor", [](F& w) { w.ArchivesEditor_Click(); }, CardFolder::Results, "HRA.ini",
         false, true},
        {"Track Editor", [](F& w) { w.TrackEditor_Click(); }, CardFolder::Results,
         "TrackEditor.ini", false, true},
        {"TrackMaster EXE URL Edit", [](F& w) { w.EXE_Click(); }, CardFolder::Results,
         "Webpage.ini", false, true},
        {"Display Test Results", [](F& w) { w.TestResults_Click(); }, CardFolder::Results,
         "TEST.txt", false, true},
    };
}

TEST_F(Viewers, EachItemShowsItsFileAndWritesArchivesBat) {
    // A ".pmd2" card has the same per-card files as its ".pmd" twin.
    w().CardFileName = "NFLD_20191018.pmd2";
    for (const ViewerCase& c : viewerCases()) {
        SCOPED_TRACE(c.item);
        const fs::path expected =
            c.perCard ? h.root.path() / fs::path(model::Paths::folderName(c.folder)) / c.name
                      : h.root.path() / c.name;
        w().files().Open(h.root.path() / "open.txt", vb::OpenMode::Append, 9);
        const std::size_t before = shown().size();

        c.click(w());

        ASSERT_EQ(shown().size(), before + 1);
        EXPECT_EQ(shown().back(), expected);
        EXPECT_EQ(batch(), "NOTEPAD " + expected.string() + "\r\n");
        EXPECT_EQ(w().files().IsOpen(9), !c.closesOpenFiles);
        w().files().Close();
    }
    EXPECT_TRUE(h.services.dialogs.messages().empty());
}

// Archives.bat that cannot be written: each item names it and why in one message, and shows
// its file all the same.
TEST_F(Viewers, AnArchivesBatThatCannotBeWrittenIsNamedAndTheFileShownAllTheSame) {
    w().CardFileName = "NFLD_20191018.pmd";
    const fs::path batchFile = h.paths.workFile("Archives.bat");
    testsupport::unwritable::folderInPlaceOf(batchFile);
    const std::string message =
        testsupport::unwritable::message({{batchFile, testsupport::unwritable::kFolderInTheWay}});
    std::vector<ViewerCase> cases = viewerCases();
    cases.push_back({"View Heat",
                     [this](app::Form1& window) {
                         h.services.dialogs.answerInput("9");
                         window.VHeat_Click();
                     },
                     CardFolder::Results, "RACE(9).txt", false, false});
    for (const ViewerCase& c : cases) {
        SCOPED_TRACE(c.item);
        const std::size_t shownBefore = shown().size();
        const std::size_t messagesBefore = h.services.dialogs.messages().size();
        c.click(w());
        EXPECT_EQ(shown().size(), shownBefore + 1);
        ASSERT_EQ(h.services.dialogs.messages().size(), messagesBefore + 1);
        EXPECT_EQ(h.services.dialogs.messages().back().prompt, message);
    }
    EXPECT_TRUE(fs::is_directory(batchFile));
}

TEST_F(Viewers, ATraceThatCannotBeStartedIsNamed) {
    const fs::path trace = h.paths.workFile("TEST.txt");
    testsupport::unwritable::folderInPlaceOf(trace);
    w().Diagnostic_Click();
    EXPECT_TRUE(w().Diagnostic.Checked);
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              std::vector<std::string>{testsupport::unwritable::message(
                  {{trace, testsupport::unwritable::kFolderInTheWay}})});
}

TEST_F(Viewers, WithoutACardTheExtensionAloneIsTheNameAndThePickSheetOpensNothing) {
    ASSERT_EQ(w().CardFileName, "");
    w().ViewSummary_Click();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().back(), h.root.path() / "Selections" / "pms");
    EXPECT_EQ(batch(), "NOTEPAD " + (h.root.path() / "Selections" / "pms").string() + "\r\n");

    // The pick sheet needs a card: nothing is closed, written or shown.
    w().files().Open(h.root.path() / "open.txt", vb::OpenMode::Append, 9);
    w().Pick3Selections_Click();
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_TRUE(w().files().IsOpen(9));
    EXPECT_EQ(batch(), "NOTEPAD " + (h.root.path() / "Selections" / "pms").string() + "\r\n");
}

// Tools > Results belongs to a card: without one it says so, and neither shows nor makes a
// results file (it used to offer to make Results/pmr) nor writes Archives.bat.
TEST_F(Viewers, ResultsWithoutACardSaysSoAndMakesNothing) {
    ASSERT_EQ(w().CardFileName, "");
    w().NotePad_Click();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(h.services.dialogs.messagePrompts(),
              std::vector<std::string>{
                  "No race card is loaded, so there is no results file to open.\n\nStart a card "
                  "or recall one first."});
    EXPECT_FALSE(fs::exists(h.root.path() / "Results" / "pmr"));
    EXPECT_FALSE(fs::exists(h.paths.workFile("Archives.bat")));

    // With a card, the same item shows the card's results file without a word.
    w().CardFileName = "NFLD_20191018.pmd";
    w().NotePad_Click();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().back(), h.root.path() / "Results" / "NFLD_20191018.pmr");
    EXPECT_EQ(h.services.dialogs.messages().size(), 1u);
}

// Every item that hands a file to the text viewer: the viewer items and the report views that
// show their report file the same way.
std::vector<ViewerCase> everyViewerCase() {
    std::vector<ViewerCase> cases = viewerCases();
    cases.push_back({"View Entries List", [](app::Form1& window) { window.Entries_Click(); },
                     CardFolder::Entries, "NFLD_20191018.txt", true, true});
    cases.push_back({"Print ", [](app::Form1& window) { window.Print2_Click(); },
                     CardFolder::Results, "Profile Results.txt", false, true});
    return cases;
}

std::string notShownMessage(const std::string& name, const fs::path& folder) {
    return "No text viewer could show the file\n" + name + "\n\nIt is in the folder\n" +
           folder.string() + "\nand can be opened there with any text editor.";
}

// A desktop without a text viewer: every item that hands a file to the viewer says which file
// could not be shown and in which folder it lies, so that the user can open it there.
TEST_F(Viewers, WhenNoViewerCanShowItsFileEachItemSaysWhichFileAndWhereItIs) {
    w().CardFileName = "NFLD_20191018.pmd";
    h.services.shell.textFilesShow(false);
    for (const ViewerCase& c : everyViewerCase()) {
        SCOPED_TRACE(c.item);
        const fs::path folder = c.perCard
                                    ? h.root.path() / fs::path(model::Paths::folderName(c.folder))
                                    : h.root.path();
        const std::size_t shownBefore = shown().size();
        const std::size_t messagesBefore = h.services.dialogs.messages().size();
        c.click(w());
        ASSERT_EQ(shown().size(), shownBefore + 1);
        EXPECT_EQ(shown().back(), folder / c.name);
        ASSERT_EQ(h.services.dialogs.messages().size(), messagesBefore + 1);
        EXPECT_EQ(h.services.dialogs.messages().back().prompt, notShownMessage(c.name, folder));
    }
}

// A viewer that starts and then ends in failure (the desktop's opener finds no application for
// the file): nothing is said while it runs, and its end brings the message of a desktop
// without a viewer, once, even after the item has ended and the window has moved on.
TEST_F(Viewers, AViewerThatEndsInFailureLaterBringsTheSameMessage) {
    w().CardFileName = "NFLD_20191018.pmd";
    for (const ViewerCase& c : everyViewerCase()) {
        SCOPED_TRACE(c.item);
        const fs::path folder = c.perCard
                                    ? h.root.path() / fs::path(model::Paths::folderName(c.folder))
                                    : h.root.path();
        const std::size_t messagesBefore = h.services.dialogs.messages().size();
        c.click(w());
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().back(), folder / c.name);
        EXPECT_EQ(h.services.dialogs.messages().size(), messagesBefore);

        // The message names the item's file, not one of a card loaded since.
        w().CardFileName = "PCD_20191019.pmd";
        ASSERT_TRUE(h.services.shell.failLastOpening());
        w().CardFileName = "NFLD_20191018.pmd";
        ASSERT_EQ(h.services.dialogs.messages().size(), messagesBefore + 1);
        EXPECT_EQ(h.services.dialogs.messages().back().prompt, notShownMessage(c.name, folder));
        EXPECT_EQ(h.services.dialogs.messages().back().buttons,
                  forms::kOKOnly | forms::kExclamation);
        EXPECT_FALSE(h.services.shell.failLastOpening());
    }
}

TEST_F(Viewers, ACardNameThatWouldLeaveItsFolderOpensNothing) {
    // A card date with slashes would put a folder into the card's name.
    w().CardFileName = "NFLD_10/18/19.pmd";
    w().ViewSummary_Click();
    w().ViewCondensedProgram_Click();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(batch(), "");
}

TEST_F(Viewers, TheHeatRaceFileIsNamedByTheRaceNumberEntered) {
    struct Case {
        const char* reply;
        const char* file;
        int race;
    };
    for (const Case& c : {Case{"9", "RACE(9).txt", 9}, Case{"9.5", "RACE(10).txt", 10},
                          Case{"", "RACE(0).txt", 0}}) {
        SCOPED_TRACE(c.reply);
        h.services.dialogs.answerInput(c.reply);
        w().VHeat_Click();
        const auto& asked = h.services.dialogs.inputs().back();
        EXPECT_EQ(asked.prompt, "Enter Heat Race Number");
        EXPECT_EQ(asked.title, "Heat Races");
        EXPECT_EQ(w().ProfileFilter, c.reply);
        EXPECT_EQ(w().CurrentRace, c.race);
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().back(), h.root.path() / c.file);
        EXPECT_EQ(w().HeatRaceFile(c.race), h.root.path() / c.file);
    }
}

TEST_F(Viewers, DiagnosticStartsTheTraceFileWithItsHeaderAndTestResultsShowsIt) {
    const std::string header =
        " RACE  PP    LQC    POST   LH     PO     POW    POD    QU     CL     FAV    WPS";
    ASSERT_EQ(header.size(), 79u);
    h.writeWorkFile("TEST.txt", "an old trace\r\n");

    w().Diagnostic_Click();
    EXPECT_TRUE(w().Diagnostic.Checked.get());
    EXPECT_TRUE(w().files().IsOpen(1));
    w().TestResults_Click();  // closes the open files first, so the header is on disk
    EXPECT_EQ(h.readFile(h.paths.workFile("TEST.txt")), header + "\r\n");
    EXPECT_EQ(shown().back(), h.root.path() / "TEST.txt");

    w().Diagnostic_Click();
    EXPECT_FALSE(w().Diagnostic.Checked.get());
    EXPECT_FALSE(w().files().IsOpen(1));
}

TEST_F(Viewers, ArchivesBatHoldsOnlyTheLastLine) {
    w().CardFileName = "NFLD_20191018.pmd";
    w().TrackEditor_Click();
    w().ViewCondensedProgram_Click();
    w().ArchivesEditor_Click();
    EXPECT_EQ(batch(), "NOTEPAD " + (h.root.path() / "HRA.ini").string() + "\r\n");
}

// ---- Web items ----

TEST_F(Viewers, TheVendorSiteIsTheLastLineOfWebpageIni) {
    struct Case {
        const char* what;
        const char* file;  // nullptr: no file
        const char* bytes;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"two lines",
         "webpage.ini",
         "http://first.example/\r\nhttp://vendor.example/data\r\n",
         {"http://vendor.example/data"}},
        {"one line without its end",
         "webpage.ini",
         "http://vendor.example",
         {"http://vendor.example"}},
        {"the name in other letters",
         "Webpage.ini",
         "http://vendor.example/x\r\n",
         {"http://vendor.example/x"}},
        {"an empty file", "webpage.ini", "", {}},
        {"an empty last line", "webpage.ini", "http://vendor.example\r\n\r\n", {}},
        {"no file", nullptr, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::WindowHarness fresh;
        fixtures::CardBuilder::typical().writeTo(fresh.tablesFolder());
        app::Form1& window = fresh.load();
        if (c.file) fresh.writeWorkFile(c.file, c.bytes);
        window.Reset_Click();
        EXPECT_EQ(fresh.services.shell.webAddresses(), c.opened);
    }
}

TEST_F(Viewers, AMissingWebLinkFileIsCreatedEmptyAndOpensNothing) {
    const std::vector<std::pair<void (app::Form1::*)(), const char*>> items = {
        {&app::Form1::VUZ_Click, "ResultsSite"},     {&app::Form1::TWR_Click, "MakerSite"},
        {&app::Form1::RTN_Click, "RacingTvSite"},    {&app::Form1::USTA_Click, "HarnessRacingSite"},
        {&app::Form1::Weather_Click, "WeatherSite"},
    };
    std::vector<std::string> messages;
    for (const auto& [click, key] : items) {
        (w().*click)();
        // Each empty address is named, so that the user knows where to give it.
        messages.push_back("Nothing was opened: no web address is set in\n" +
                           h.paths.workFile("WebLinks.ini").string() + "\n(the key " + key + ").");
    }
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(h.services.dialogs.messagePrompts(), messages);
    EXPECT_EQ(h.readFile(h.paths.workFile("WebLinks.ini")),
              "; Web sites of the Tools menu: give each a scheme and host, such as "
              "https://www.example.com (the program adds the page); an empty one opens "
              "nothing.\r\n"
              "ResultsSite=\r\n"
              "MakerSite=\r\n"
              "RacingTvSite=\r\n"
              "HarnessRacingSite=\r\n"
              "WeatherSite=\r\n");
}

TEST_F(Viewers, EachWebItemOpensItsPageOnTheSiteOfTheSettingsFile) {
    h.writeWorkFile("WebLinks.ini",
                    "; the user's sites\r\n"
                    "ResultsSite = https://results.example\r\n"
                    "makersite=https://maker.example/\n"
                    "RacingTvSite=https://tv.example\r\n"
                    "# HarnessRacingSite=https://ignored.example\r\n"
                    "HarnessRacingSite=https://harness.example\r\n"
                    "HarnessRacingSite=https://second.example\r\n"
                    "WeatherSite=\r\n");
    const std::vector<std::pair<void (app::Form1::*)(), const char*>> cases = {
        {&app::Form1::VUZ_Click,
         "https://results.example/tracks-breed-state-results.jsp?breed=h&sortby=tracks.trackname"},
        {&app::Form1::TWR_Click, "https://maker.example/Revisions.html"},
        {&app::Form1::RTN_Click, "https://tv.example"},
        {&app::Form1::USTA_Click, "https://harness.example/default.aspx"},
    };
    for (const auto& [click, address] : cases) {
        SCOPED_TRACE(address);
        (w().*click)();
        ASSERT_FALSE(opened().empty());
        EXPECT_EQ(opened().back(), address);
    }
    // Each use opens one more page.
    w().VUZ_Click();
    EXPECT_EQ(opened().size(), 5u);
    // The weather site is left empty: nothing opens.
    w().Weather_Click();
    EXPECT_EQ(opened().size(), 5u);
}

// A browser that cannot be started, or that starts and then ends in failure: the item names
// the address it could not open, so that the user can give it to a browser by hand. Nothing is
// said while the browser runs.
TEST_F(Viewers, WhenNoBrowserCanOpenThePageTheItemNamesTheAddress) {
    h.writeWorkFile("WebLinks.ini",
                    "ResultsSite=https://results.example\r\n"
                    "MakerSite=https://maker.example\r\n"
                    "RacingTvSite=https://tv.example\r\n"
                    "HarnessRacingSite=https://harness.example\r\n"
                    "WeatherSite=https://weather.example\r\n");
    h.writeWorkFile("webpage.ini", "https://vendor.example/data\r\n");
    const std::vector<std::pair<void (app::Form1::*)(), const char*>> items = {
        {&app::Form1::Reset_Click, "https://vendor.example/data"},
        {&app::Form1::VUZ_Click,
         "https://results.example/tracks-breed-state-results.jsp?breed=h&sortby=tracks.trackname"},
        {&app::Form1::TWR_Click, "https://maker.example/Revisions.html"},
        {&app::Form1::RTN_Click, "https://tv.example"},
        {&app::Form1::USTA_Click, "https://harness.example/default.aspx"},
        {&app::Form1::Weather_Click, "https://weather.example/race-track-weather"},
    };
    for (const bool later : {false, true}) {
        h.services.shell.webPagesOpen(later);
        for (const auto& [click, address] : items) {
            SCOPED_TRACE(std::string(address) + (later ? ", later" : ", at once"));
            const std::size_t messagesBefore = h.services.dialogs.messages().size();
            (w().*click)();
            ASSERT_FALSE(opened().empty());
            EXPECT_EQ(opened().back(), address);
            if (later) {
                EXPECT_EQ(h.services.dialogs.messages().size(), messagesBefore);
                ASSERT_TRUE(h.services.shell.failLastOpening());
            }
            ASSERT_EQ(h.services.dialogs.messages().size(), messagesBefore + 1);
            EXPECT_EQ(h.services.dialogs.messages().back().prompt,
                      std::string("No web browser could open the page\n") + address +
                          "\n\nIt can be opened by giving this address to any web browser.");
            EXPECT_EQ(h.services.dialogs.messages().back().buttons,
                      forms::kOKOnly | forms::kExclamation);
        }
    }
}

// What may be handed to the browser: only an http or https address with a host. The
// desktop's opener would also open files and start programs.
struct AddressCase {
    const char* address;
    bool webPage;
};
const std::vector<AddressCase>& addressCases() {
    static const std::vector<AddressCase> cases = {
        {"https://www.example.com", true},
        {"http://x", true},
        {"HTTP://x", true},
        {"hTtPs://results.example:8080/page?q=1#top", true},
        {"https://user@host.example", true},
        {"file:///etc/shadow", false},
        {"FILE:///etc/shadow", false},
        {"/usr/bin/xterm", false},
        {"xterm", false},
        {"C:\\Windows\\notepad.exe", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"http://", false},
        {"https:///etc/shadow", false},
        {"http://:8080/x", false},
        {"http://user@/x", false},
        {"www.example.com", false},
        {"ftp://example.com", false},
        {"mailto:someone@example.com", false},
        {"http:/x", false},
        {"http://exa mple.com", false},
        {"http://x\ty", false},
        {"https://x\r\n/usr/bin/xterm", false},
    };
    return cases;
}

TEST(WebPageAddress, OnlyHttpAndHttpsAddressesWithAHostAreWebPages) {
    for (const AddressCase& c : addressCases()) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(app::IsWebPageAddress(c.address), c.webPage);
    }
}

// Both settings files go through the same rule: a web page opens, anything else is refused
// with a message that names the file, the entry and the text refused.
TEST(WebPageAddress, EachWebItemOpensOnlyAWebPageAndNamesTheSettingItRefuses) {
    for (const AddressCase& c : addressCases()) {
        SCOPED_TRACE(c.address);
        // webpage.ini's lines end where a line feed is, so only one line goes into it.
        const std::string address = c.address;
        if (address.find_first_of("\r\n") != std::string::npos) continue;
        testsupport::WindowHarness h;
        fixtures::CardBuilder::typical().writeTo(h.tablesFolder());
        app::Form1& window = h.load();
        h.writeWorkFile("WebLinks.ini", "RacingTvSite=" + address + "\r\n");
        h.writeWorkFile("webpage.ini", "http://first.example\r\n" + address + "\r\n");

        window.RTN_Click();  // the site alone, with no page of its own
        window.Reset_Click();

        const std::vector<std::string>& opened = h.services.shell.webAddresses();
        if (c.webPage) {
            EXPECT_EQ(opened, (std::vector<std::string>{address, address}));
            EXPECT_TRUE(h.services.dialogs.messages().empty());
            continue;
        }
        EXPECT_TRUE(opened.empty());
        const auto refused = [&](const std::string& file, const std::string& entry) {
            const std::string where = h.paths.workFile(file).string() + "\n(" + entry + ")";
            return address.empty()
                       ? "Nothing was opened: no web address is set in\n" + where + "."
                       : "Nothing was opened: the web address in\n" + where +
                             "\nis not an http or https address:\n\n" + address +
                             "\n\nOnly web pages (http:// or https:// and a host) are opened.";
        };
        EXPECT_EQ(h.services.dialogs.messagePrompts(),
                  (std::vector<std::string>{refused("WebLinks.ini", "the key RacingTvSite"),
                                            refused("webpage.ini", "its last line, line 2")}));
    }
}

}  // namespace
