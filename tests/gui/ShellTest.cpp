// The desktop shell: the text editor's command line from its desktop entry, the companion
// program found by name on the PATH (without the Windows ".exe" it was known by), and the
// editor and the desktop's opener started without waiting, their failures reported later.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>

#include "QtEnvironment.h"
#include "fixtures/TempFolder.h"
#include "gui/Dispatcher.h"
#include "gui/QtShell.h"
#include "support/ScriptedDialogs.h"

namespace {

struct ExecCase {
    const char* exec;
    QStringList expected;
};

TEST(QtShell, TheEditorsExecLineTakesTheFileInItsFileField) {
    const QString file = QStringLiteral("/cards/Selections/NFLD_20240615.pms");
    const ExecCase cases[] = {
        {"gedit %U", {"gedit", file}},
        {"gnome-text-editor %F", {"gnome-text-editor", file}},
        {"kate -b %u", {"kate", "-b", file}},
        {"mousepad", {"mousepad", file}},  // no field: the file goes last
        {"/usr/bin/xed %f --new-window", {"/usr/bin/xed", file, "--new-window"}},
        {"env \"EDITOR NAME=x y\" pluma %U", {"env", "EDITOR NAME=x y", "pluma", file}},
        {"sh-free \"a\\\"b\" %i %c %k %F", {"sh-free", "a\"b", file}},  // other fields dropped
        {"tool 100%% %f", {"tool", "100%", file}},
        {"", {}},
        {"   ", {}},
    };
    for (const ExecCase& c : cases)
        EXPECT_EQ(gui::desktopExecArguments(QString::fromUtf8(c.exec), file), c.expected) << c.exec;
}

TEST(QtShell, TheExecLineIsTakenFromTheDesktopEntryGroup) {
    const QString entry = QStringLiteral(
        "[Desktop Entry]\nName=Text Editor\nExec=gedit %U\nType=Application\n"
        "[Desktop Action new-window]\nExec=gedit --new-window\n");
    EXPECT_EQ(gui::desktopEntryExec(entry), QStringLiteral("gedit %U"));
    const QString actionFirst =
        QStringLiteral("[Desktop Action x]\nExec=wrong\n\n[Desktop Entry]\n  Exec= kate -b %u  \n");
    EXPECT_EQ(gui::desktopEntryExec(actionFirst), QStringLiteral("kate -b %u"));
    EXPECT_EQ(gui::desktopEntryExec(QStringLiteral("[Desktop Entry]\nName=x\n")), QString());
}

namespace fs = std::filesystem;

QByteArray encoded(const fs::path& path) {
    return QFile::encodeName(QString::fromStdString(path.string()));
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (wasSet_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    QByteArray old_;
    bool wasSet_;
};

// A system program, found before a test changes the PATH.
std::string systemProgram(const char* name) {
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    EXPECT_FALSE(found.isEmpty()) << name;
    return found.toStdString();
}

// A program under the given name that runs the system program `target` (systemProgram): a
// link, which runs without reading its file again once started (the folder may be gone by
// then).
void linkProgram(const fs::path& file, const std::string& target) {
    ASSERT_FALSE(target.empty());
    fs::create_symlink(target, file);
}

// A program under the given name that runs `body` in the system's shell. The shell reads the
// whole of such a short script before it runs it.
void writeScript(const fs::path& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body << '\n';
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts the failure reports the shell runs.
struct Failures {
    int count = 0;
    forms::Shell::Failure report() {
        return [this] { ++count; };
    }
};

// Runs each failure report that comes later as the front end runs a user action, counting them.
struct CountingDispatcher : gui::Dispatcher {
    int actions = 0;
    void userAction(const std::function<void()>& action) override {
        ++actions;
        action();
    }
};

TEST(QtShell, TheCompanionProgramIsFoundOnThePathWithOrWithoutExe) {
    fixtures::TempFolder folder;
    linkProgram(folder.path() / "CardPrep", systemProgram("true"));
    std::ofstream(folder.path() / "NotRunnable") << "text\n";
    const ScopedVariable path("PATH", encoded(folder.path()) + ":" + qgetenv("PATH"));

    const QString expected = QString::fromStdString((folder.path() / "CardPrep").string());
    EXPECT_EQ(gui::QtShell::findProgram("CardPrep"), expected);
    EXPECT_EQ(gui::QtShell::findProgram("CardPrep.exe"), expected);
    EXPECT_EQ(gui::QtShell::findProgram("CARDPREP.EXE"), QString());  // names keep their case
    EXPECT_EQ(gui::QtShell::findProgram("NotRunnable"), QString());
    EXPECT_EQ(gui::QtShell::findProgram((folder.path() / "CardPrep").string()), expected);
    EXPECT_EQ(gui::QtShell::findProgram("NoSuchCompanion.exe"), QString());
}

TEST(QtShell, StartingAProgramSaysWhetherItStarted) {
    fixtures::TempFolder folder;
    linkProgram(folder.path() / "CardPrep", systemProgram("true"));
    const ScopedVariable path("PATH", encoded(folder.path()) + ":" + qgetenv("PATH"));
    testsupport::ScriptedDialogs dialogs;
    gui::QtShell shell(dialogs);
    EXPECT_TRUE(shell.startProgram("CardPrep.exe", {}));
    EXPECT_FALSE(shell.startProgram("NoSuchCompanion.exe", {"x"}));
}

// The desktop's opener would open files and start programs too: the shell hands it nothing
// but an http or https address with a host (never guessing a path into a file's address), and
// reports any other text as not opened before the call returns.
TEST(QtShell, OpensNothingButAWebPage) {
    fixtures::TempFolder folder;
    writeScript(folder.path() / "xdg-open", ": > \"$0.ran\"");
    const ScopedVariable path("PATH", encoded(folder.path()));
    testsupport::ScriptedDialogs dialogs;
    gui::QtShell shell(dialogs);
    for (const char* address : {"", "   ", "file:///etc/shadow", "/etc/shadow", "/usr/bin/xterm",
                                "xterm", "javascript:alert(1)", "ftp://example.com", "http://",
                                "https:///etc/shadow", "mailto:someone@example.com"}) {
        SCOPED_TRACE(address);
        Failures failures;
        shell.openWebAddress(address, failures.report());
        EXPECT_EQ(failures.count, 1);
        EXPECT_EQ(shell.runningViewers(), 0);
    }
    guitest::settle();
    EXPECT_FALSE(fs::exists(folder.path() / "xdg-open.ran"));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(QtShell, AMissingTextFileIsMadeOnlyWhenTheUserSaysSo) {
    fixtures::TempFolder folder;
    const auto file = folder.path() / "NFLD_20240615.pmr";
    testsupport::ScriptedDialogs dialogs;
    dialogs.answerMessage(forms::kNo);
    gui::QtShell shell(dialogs);
    // The user's No is no failure of the desktop: the program has nothing more to say.
    Failures failures;
    shell.showTextFile(file, failures.report());
    EXPECT_EQ(failures.count, 0);
    EXPECT_EQ(shell.runningViewers(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].prompt,
              "Cannot find the NFLD_20240615.pmr file.\r\n\r\nDo you want to create a new file?");
}

// A desktop without an opener: neither a file nor a page can be shown, which is reported
// before the call returns.
TEST(QtShell, WithoutAnOpenerNothingShowsAndThatIsReportedAtOnce) {
    fixtures::TempFolder folder;
    const fs::path file = folder.path() / "Todays Results.txt";
    std::ofstream(file) << "results\r\n";
    const ScopedVariable path("PATH", encoded(folder.path()));
    testsupport::ScriptedDialogs dialogs;
    gui::QtShell shell(dialogs);
    CountingDispatcher dispatcher;
    shell.setDispatcher(&dispatcher);

    Failures failures;
    shell.showTextFile(file, failures.report());
    EXPECT_EQ(failures.count, 1);
    shell.openWebAddress("https://example.org/", failures.report());
    EXPECT_EQ(failures.count, 2);
    // Inside the action that asked: not a new one.
    EXPECT_EQ(dispatcher.actions, 0);
    EXPECT_EQ(shell.runningViewers(), 0);
}

// The desktop's opener (xdg-open) starts, is not waited for, and ends: with the exit status 0
// when an application took the file or page, otherwise with another status (3 when it found
// no application for the file) or killed. Its failure is reported once, later, from the event
// loop, as the front end runs a user action; its success is not reported at all.
TEST(QtShell, AnOpenerThatEndsInFailureIsReportedLaterOnce) {
    struct OpenerCase {
        const char* what;
        const char* script;
        int failures;
    };
    const OpenerCase cases[] = {
        {"ends well", "exit 0", 0},
        {"finds no application", "exit 3", 1},
        {"fails", "exit 1", 1},
        {"is killed", "kill -KILL $$", 1},
    };
    fixtures::TempFolder folder;
    const fs::path file = folder.path() / "NFLD_20240615.pms";
    std::ofstream(file) << "selections\r\n";
    const fs::path bin = folder.path() / "bin";
    fs::create_directory(bin);
    linkProgram(bin / "xdg-mime", systemProgram("false"));  // the desktop names no text editor
    const ScopedVariable path("PATH", encoded(bin));
    testsupport::ScriptedDialogs dialogs;
    gui::QtShell shell(dialogs);
    CountingDispatcher dispatcher;
    shell.setDispatcher(&dispatcher);

    struct Opening {
        const char* what;
        std::function<void(forms::Shell::Failure)> open;
        std::string argument;  // what the opener is given
    };
    const Opening openings[] = {
        {"a text file", [&](auto failed) { shell.showTextFile(file, std::move(failed)); },
         file.string()},
        {"a web page",
         [&](auto failed) {
             shell.openWebAddress("https://example.org/page?q=1", std::move(failed));
         },
         "https://example.org/page?q=1"},
    };
    for (const OpenerCase& c : cases) {
        fs::remove(bin / "xdg-open");
        writeScript(bin / "xdg-open",
                    "printf '%s\\n' \"$@\" > \"$0.args\"\n" + std::string(c.script));
        for (const Opening& o : openings) {
            SCOPED_TRACE(std::string(c.what) + ", " + o.what);
            fs::remove(bin / "xdg-open.args");
            const int actionsBefore = dispatcher.actions;
            Failures failures;
            o.open(failures.report());
            EXPECT_EQ(failures.count, 0);  // not before the call returns
            ASSERT_TRUE(guitest::waitUntil([&] { return shell.runningViewers() == 0; }));
            EXPECT_EQ(failures.count, c.failures);
            EXPECT_EQ(dispatcher.actions - actionsBefore, c.failures);
            EXPECT_EQ(readFile(bin / "xdg-open.args"), o.argument + "\n");
        }
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

// The text editor the desktop names for plain text: started with the file, watched while the
// user reads, and never stopped; it stays open when the program ends. One that the desktop
// names but that is not installed leaves the file to the opener.
class TextEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(bin);
        fs::create_directories(applications);
        std::ofstream(file) << "selections\r\n";
        writeScript(bin / "xdg-mime", "echo trotwise-test-editor.desktop");
    }
    void TearDown() override {
        // The editor left running is the test's own child: end it.
        if (editor > 0) {
            ::kill(editor, SIGKILL);
            ::waitpid(editor, nullptr, 0);
        }
    }
    void nameEditor(const std::string& exec) {
        std::ofstream(applications / "trotwise-test-editor.desktop")
            << "[Desktop Entry]\nType=Application\nName=Editor\nExec=" << exec << "\n";
    }

    fixtures::TempFolder folder;
    const fs::path bin = folder.path() / "bin";
    const fs::path applications = folder.path() / "share" / "applications";
    const fs::path file = folder.path() / "NFLD_20240615.pms";
    const std::string sleepProgram = systemProgram("sleep");
    const std::string falseProgram = systemProgram("false");
    const ScopedVariable path{"PATH", encoded(bin)};
    const ScopedVariable dataHome{"XDG_DATA_HOME", encoded(folder.path() / "share")};
    const ScopedVariable dataDirs{"XDG_DATA_DIRS", encoded(folder.path() / "none")};
    pid_t editor = 0;
};

TEST_F(TextEditor, KeepsRunningWithoutAReportAndIsLeftOpenWhenTheProgramEnds) {
    writeScript(bin / "editor", "printf '%s\\n' \"$@\" > \"$0.args\"\necho $$ > \"$0.pid\"\nexec " +
                                    sleepProgram + " 300");
    linkProgram(bin / "xdg-open", falseProgram);
    nameEditor("\"" + (bin / "editor").string() + "\" --view %f");

    testsupport::ScriptedDialogs dialogs;
    auto shell = std::make_unique<gui::QtShell>(dialogs);
    Failures failures;
    shell->showTextFile(file, failures.report());
    ASSERT_TRUE(guitest::waitUntil([&] { return !readFile(bin / "editor.pid").empty(); }));
    editor = std::stoi(readFile(bin / "editor.pid"));
    EXPECT_EQ(readFile(bin / "editor.args"), "--view\n" + file.string() + "\n");
    guitest::settle();
    EXPECT_EQ(shell->runningViewers(), 1);
    EXPECT_EQ(failures.count, 0);

    shell.reset();
    EXPECT_EQ(::kill(editor, 0), 0) << "the editor was stopped with the program";
    EXPECT_EQ(failures.count, 0);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(TextEditor, OneThatIsNotInstalledLeavesTheFileToTheOpener) {
    writeScript(bin / "xdg-open", "printf '%s\\n' \"$@\" > \"$0.args\"");
    nameEditor("no-such-trotwise-editor %f");
    testsupport::ScriptedDialogs dialogs;
    gui::QtShell shell(dialogs);
    Failures failures;
    shell.showTextFile(file, failures.report());
    ASSERT_TRUE(guitest::waitUntil([&] { return shell.runningViewers() == 0; }));
    EXPECT_EQ(readFile(bin / "xdg-open.args"), file.string() + "\n");
    EXPECT_EQ(failures.count, 0);
}

}  // namespace
