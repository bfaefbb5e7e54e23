// The desktop shell: the text editor's command line from its desktop entry, and the companion
// program found by name on the PATH (without the Windows ".exe" it was known by).

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>

#include "fixtures/TempFolder.h"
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

// Puts a folder first on the PATH for the life of the object.
class PathFirst {
  public:
    explicit PathFirst(const std::filesystem::path& folder) : old_(qgetenv("PATH")) {
        qputenv("PATH", QFile::encodeName(QString::fromStdString(folder.string())) + ":" + old_);
    }
    ~PathFirst() { qputenv("PATH", old_); }

  private:
    QByteArray old_;
};

// A program that does nothing, under the given name: a link to the system's "true", which
// runs without reading its file again once started (the folder may be gone by then).
void writeProgram(const std::filesystem::path& file) {
    const QString doNothing = QStandardPaths::findExecutable(QStringLiteral("true"));
    ASSERT_FALSE(doNothing.isEmpty());
    std::filesystem::create_symlink(doNothing.toStdString(), file);
}

TEST(QtShell, TheCompanionProgramIsFoundOnThePathWithOrWithoutExe) {
    fixtures::TempFolder folder;
    writeProgram(folder.path() / "CardPrep");
    std::ofstream(folder.path() / "NotRunnable") << "text\n";
    const PathFirst path(folder.path());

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
    writeProgram(folder.path() / "CardPrep");
    const PathFirst path(folder.path());
    testsupport::ScriptedDialogs dialogs;
    gui::QtShell shell(dialogs);
    EXPECT_TRUE(shell.startProgram("CardPrep.exe", {}));
    EXPECT_FALSE(shell.startProgram("NoSuchCompanion.exe", {"x"}));
    EXPECT_FALSE(shell.openWebAddress(""));
    EXPECT_FALSE(shell.openWebAddress("   "));
}

// The desktop's opener would open files and start programs too: the shell hands it nothing
// but an http or https address with a host (never guessing a path into a file's address).
TEST(QtShell, OpensNothingButAWebPage) {
    testsupport::ScriptedDialogs dialogs;
    gui::QtShell shell(dialogs);
    for (const char* address :
         {"file:///etc/shadow", "/etc/shadow", "/usr/bin/xterm", "xterm", "javascript:alert(1)",
          "ftp://example.com", "http://", "https:///etc/shadow", "mailto:someone@example.com"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(shell.openWebAddress(address));
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST(QtShell, AMissingTextFileIsMadeOnlyWhenTheUserSaysSo) {
    fixtures::TempFolder folder;
    const auto file = folder.path() / "NFLD_20240615.pmr";
    testsupport::ScriptedDialogs dialogs;
    dialogs.answerMessage(forms::kNo);
    gui::QtShell shell(dialogs);
    // The user's No is no failure of the desktop: the program has nothing more to say.
    EXPECT_TRUE(shell.showTextFile(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].prompt,
              "Cannot find the NFLD_20240615.pmr file.\r\n\r\nDo you want to create a new file?");
}

}  // namespace
