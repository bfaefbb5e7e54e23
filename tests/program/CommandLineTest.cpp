// The `trotwise` program itself, started as a user starts it: its help, a command line it
// does not understand, and the stops before the window opens (no display, a root folder it
// cannot use), each with its exit code and its message.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "fixtures/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Ended {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// Runs the program with `arguments` and the test's environment, less what chooses a display
// or the root folder; `display` gives it the offscreen display the tests draw on.
Ended runProgram(const std::vector<std::string>& arguments, bool display = true) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view setting = *entry;
        if (startsWith(setting, "DISPLAY=") || startsWith(setting, "WAYLAND_DISPLAY=") ||
            startsWith(setting, "QT_QPA_PLATFORM=") || startsWith(setting, "TROTWISE_ROOT="))
            continue;
        environment.emplace_back(setting);
    }
    if (display) environment.emplace_back("QT_QPA_PLATFORM=offscreen");

    std::vector<std::string> words = {TROTWISE_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& setting : environment) envp.push_back(setting.data());
    envp.push_back(nullptr);

    const fixtures::TempFolder output;
    const fs::path out = output / "out.txt";
    const fs::path err = output / "err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Ended run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << TROTWISE_PROGRAM << ": error " << spawned;
        return run;
    }
    // Every case ends before the window would open; one that does not is stopped, not waited
    // for.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    pid_t ended = 0;
    for (;;) {
        ended = waitpid(child, &status, WNOHANG);
        if (ended < 0 && errno == EINTR) continue;
        if (ended != 0 || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended <= 0) {
        kill(child, SIGKILL);
        status = -1;  // not an exit, should the wait fail too
        waitpid(child, &status, 0);
    }
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else
        ADD_FAILURE() << "the program did not exit by itself (status " << status << ")";
    run.out = readText(out);
    run.err = readText(err);
    return run;
}

constexpr std::string_view kUsage = "Usage: trotwise [--root DIR]\n";

TEST(CommandLine, HelpShowsTheUsageAndExitsWithZero) {
    for (const char* option : {"--help", "-h"}) {
        const Ended run = runProgram({option});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_TRUE(startsWith(run.out, kUsage)) << option << ": " << run.out;
        EXPECT_NE(run.out.find("--root DIR"), std::string::npos) << run.out;
        EXPECT_EQ(run.err, "") << option;
    }
}

TEST(CommandLine, WhatItDoesNotUnderstandIsNamedWithTheUsageAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, "trotwise: unknown option --bogus\n"},
        {{"-x", "--help"}, "trotwise: unknown option -x\n"},
        {{"cards"}, "trotwise: unexpected argument cards\n"},
        {{"--root"}, "trotwise: the option --root needs a folder\n"},
    };
    for (const Case& c : cases) {
        const Ended run = runProgram(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_TRUE(startsWith(run.err, c.message)) << run.err;
        EXPECT_NE(run.err.find(kUsage), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
}

TEST(CommandLine, WithoutADisplayItSaysSoAndExitsWithThree) {
    const fixtures::TempFolder root;
    const Ended run = runProgram({"--root", root.path().string()}, /*display=*/false);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(startsWith(run.err, "trotwise: no display is available")) << run.err;
    // Nothing was made in the root folder: the program stopped before choosing it.
    EXPECT_TRUE(fs::is_empty(root.path()));
}

TEST(CommandLine, ARootFolderItCannotUseIsNamedAndItExitsWithFour) {
    const fixtures::TempFolder folder;
    const fs::path file = folder / "cards.txt";
    std::ofstream(file) << "a file, not a folder\n";
    struct Case {
        std::string option;
        std::string message;
    };
    const Case cases[] = {
        // The root is a file.
        {"--root=" + file.string(), "trotwise: Cannot create the folder \"" + file.string() +
                                        "\": a file of that name is in the way\n"},
        // The root lies under a file.
        {"--root=" + (file / "Trotwise").string(),
         "trotwise: Cannot create the folder \"" + (file / "Trotwise").string() + "\": "},
        // The root is given empty.
        {"--root=", "trotwise: The option --root needs a folder.\n"},
    };
    for (const Case& c : cases) {
        const Ended run = runProgram({c.option});
        EXPECT_EQ(run.exitCode, 4) << c.option;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.option << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.option;
    }
    EXPECT_EQ(readText(file), "a file, not a folder\n");
}

}  // namespace
