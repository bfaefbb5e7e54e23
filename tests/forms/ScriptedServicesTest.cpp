// The scripted services that every window test relies on: they answer as scripted, record
// what they were given, and fail the test loudly instead of guessing.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/ScriptedServices.h"
#include "vb/Error.h"

namespace {

using testsupport::ScriptedDialogs;

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryBox) {
    ScriptedDialogs d;
    // Each answer method returns the scripter, so answers chain; message answers and input answers
    // are used up in the order they were given, each by its own kind of box.
    d.answerMessage(forms::kNo).answerInput("7").cancelInput();
    // The calls go through the forms::Dialogs base, as program code would make them, while d keeps
    // the record.
    forms::Dialogs& dialogs = d;
    EXPECT_EQ(dialogs.MsgBox("Check Printer ON"), forms::kOK);  // OK only: no script needed
    EXPECT_EQ(
        dialogs.MsgBox("Are you sure you want to exit Trotwise?", forms::kYesNo + forms::kQuestion),
        forms::kNo);
    EXPECT_EQ(dialogs.InputBox("Enter Heat Race Number", "Heat Races"), "7");
    EXPECT_EQ(dialogs.InputBox("Enter Line Number of the selected race: ", "Trotwise Race Editor"),
              "");
    dialogs.Beep();
    // Both message boxes are recorded, the OK-only one too; the beep is counted apart from them.
    ASSERT_EQ(d.messages().size(), 2u);
    EXPECT_EQ(d.messages()[1].buttons, forms::kYesNo + forms::kQuestion);
    // No title was passed, so the record keeps an empty title.
    EXPECT_EQ(d.messages()[1].title, "");
    EXPECT_EQ(d.inputs()[0].title, "Heat Races");
    EXPECT_EQ(d.beeps(), 1);
    // True here because each scripted answer was asked for.
    EXPECT_TRUE(d.allAnswered());
}

TEST(ScriptedDialogs, AMissingAnswerFailsTheTestNamingTheBox) {
    // EXPECT_NONFATAL_FAILURE passes only when the block raises exactly one nonfatal failure
    // containing the text. The inner EXPECT_EQ must therefore hold: the unscripted box still
    // returns kNo, and below the unscripted input box returns "".
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            EXPECT_EQ(d.MsgBox("Scratch it?", forms::kYesNo + forms::kCritical), forms::kNo);
        },
        "Scratch it?");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            EXPECT_EQ(d.InputBox("Enter Heat Race Number"), "");
        },
        "Enter Heat Race Number");
}

// kYes is scripted, but kOKCancel offers only OK and Cancel; the box reports the answer as not
// offered and returns kCancel.
TEST(ScriptedDialogs, AnAnswerTheBoxDoesNotOfferFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d.answerMessage(forms::kYes);
            EXPECT_EQ(d.MsgBox("Continue?", forms::kOKCancel), forms::kCancel);
        },
        "not offered");
}

TEST(ScriptedDialogs, AnswersNeverAskedForFailTheTest) {
    // The temporary is destroyed at the end of the block with its answer unused, and that is the
    // only step left to report it.
    EXPECT_NONFATAL_FAILURE({ ScriptedDialogs().answerMessage(forms::kYes); }, "never asked");
}

TEST(ScriptedDialogs, ButtonSetsOfferTheirAnswers) {
    using testsupport::answersOffered;
    // Icon and default-button bits are ignored; only the button set decides the answers, in the
    // order the box shows them.
    EXPECT_EQ(answersOffered(forms::kOKOnly + forms::kInformation), (std::vector<int>{forms::kOK}));
    EXPECT_EQ(answersOffered(forms::kYesNo + forms::kCritical + forms::kDefaultButton2),
              (std::vector<int>{forms::kYes, forms::kNo}));
    EXPECT_EQ(answersOffered(forms::kYesNoCancel),
              (std::vector<int>{forms::kYes, forms::kNo, forms::kCancel}));
    EXPECT_EQ(forms::defaultButtonOf(forms::kYesNo + forms::kDefaultButton2), 2);
    EXPECT_EQ(forms::iconOf(forms::kYesNo + forms::kQuestion), forms::kQuestion);
}

// Each Print records a line with the font in force at that moment. NewPage starts a page, EndDoc
// closes the job, and the next Print opens a new job. Trace: job 0 holds page 0 with "" at Courier
// New 7 and "ABC" at 10 bold, and page 1 with "Race 2"; job 1 holds "next job", so four lines in
// all.
TEST(RecordingPrinter, RecordsLinesWithTheirFontPagesAndJobs) {
    testsupport::RecordingPrinter p;
    forms::Printer& printer = p;
    printer.FontName = "Courier New";
    printer.FontSize = 7;
    printer.Print();
    printer.FontSize = 10;
    printer.FontBold = true;
    printer.Print("ABC");
    printer.NewPage();
    printer.FontSize = 7;
    printer.FontBold = false;
    printer.Print("Race 2");
    printer.EndDoc();
    printer.Print("next job");
    ASSERT_EQ(p.jobs().size(), 2u);
    const auto& job = p.jobs()[0];
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 2u);
    ASSERT_EQ(job.pages[0].size(), 2u);
    EXPECT_EQ(job.pages[0][0].text, "");
    EXPECT_EQ(job.pages[0][0].font, (forms::PrintFont{"Courier New", 7, false}));
    EXPECT_EQ(job.pages[0][1].font, (forms::PrintFont{"Courier New", 10, true}));
    EXPECT_EQ(job.pages[1][0].text, "Race 2");
    EXPECT_FALSE(p.jobs()[1].ended);
    EXPECT_EQ(p.linesPrinted(), 4);
}

TEST(RecordingPrinter, AScriptedFailureRaisesAndKeepsWhatWasPrinted) {
    testsupport::RecordingPrinter p;
    p.failAtLine(2);
    forms::Printer& printer = p;
    printer.Print("one");
    // failAtLine(2) makes the second Print raise; vb::skip returns false for that call.
    EXPECT_FALSE(vb::skip([&] { printer.Print("two"); }));
    printer.Print("three");
    // Only "one" and "three" are kept: the line that raised is not recorded.
    EXPECT_EQ(p.allLines().size(), 2u);
    p.failAtEndDoc();
    try {
        printer.EndDoc();
        ADD_FAILURE() << "EndDoc did not fail";
    } catch (const vb::Error& e) {
        // A scripted EndDoc failure raises a vb::Error with the device I/O code, and the job is
        // left open.
        EXPECT_EQ(e.code(), vb::ErrorCode::DeviceIOError);
    }
    EXPECT_FALSE(p.jobs()[0].ended);
}

TEST(RecordingShell, RecordsWhatItOpensAndStarts) {
    testsupport::RecordingShell s;
    forms::Shell& shell = s;
    int failures = 0;
    const auto count = [&failures] { ++failures; };
    shell.showTextFile("Todays Results.txt", count);
    shell.openWebAddress("https://example.org/Revisions.html", count);
    EXPECT_EQ(failures, 0);
    // With programsStart(false), startProgram returns false but still records the program it was
    // asked to start.
    s.programsStart(false);
    EXPECT_FALSE(shell.startProgram("CardPrep.exe", {}));
    ASSERT_EQ(s.programs().size(), 1u);
    EXPECT_EQ(s.programs()[0].program, "CardPrep.exe");
    EXPECT_EQ(s.textFiles()[0], "Todays Results.txt");
    EXPECT_EQ(s.webAddresses()[0], "https://example.org/Revisions.html");
    // A desktop without a text viewer or a browser: the file or page is asked for, and its
    // failure is reported before the call returns.
    s.textFilesShow(false);
    // The request is still recorded and the failure callback runs during the call.
    shell.showTextFile("HRA.ini", count);
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(s.textFiles().size(), 2u);
    EXPECT_EQ(s.textFiles()[1], "HRA.ini");
    s.webPagesOpen(false);
    shell.openWebAddress("https://example.org/", count);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(s.webAddresses().size(), 2u);
    // Nothing is left open to fail later.
    EXPECT_FALSE(s.failLastOpening());
    EXPECT_EQ(failures, 2);
}

// A viewer or browser that started and then ends in failure: only the last opening's report
// runs, once.
TEST(RecordingShell, EndsTheLastOpeningInFailureOnce) {
    testsupport::RecordingShell s;
    forms::Shell& shell = s;
    std::vector<std::string> reported;
    shell.showTextFile("HRA.ini", [&reported] { reported.push_back("HRA.ini"); });
    shell.openWebAddress("https://example.org/", [&reported] { reported.push_back("page"); });
    EXPECT_TRUE(reported.empty());
    // Only the most recent opening, the web page, gets its callback; the call returns true once
    // and then false.
    EXPECT_TRUE(s.failLastOpening());
    EXPECT_EQ(reported, std::vector<std::string>{"page"});
    EXPECT_FALSE(s.failLastOpening());
    EXPECT_EQ(reported, std::vector<std::string>{"page"});
}

TEST(FixedClock, ShowsTheTimeTheTestSets) {
    testsupport::ScriptedServices s;
    // services() hands out a Services whose clock reads the set time.
    s.clock.set({2020, 1, 2, 13, 4, 5});
    forms::Services services = s.services();
    EXPECT_EQ(services.clock.now(), (forms::DateTime{2020, 1, 2, 13, 4, 5}));
}

}  // namespace
