// The program: `trotwise [--root DIR]`. Chooses the root folder (the option, else
// TROTWISE_ROOT, else ~/Trotwise) and makes its folders when missing, opens the main window
// with the desktop's services, runs its load handler and shows it.

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStyleFactory>

#include "app/Form1.h"
#include "gui/FrontEnd.h"
#include "gui/Look.h"
#include "gui/QtServices.h"
#include "model/Paths.h"
#include "vb/Error.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 3;
constexpr int kExitRootFolder = 4;

void printUsage(std::ostream& out) {
    out << "Usage: trotwise [--root DIR]\n"
           "\n"
           "Trotwise, the harness-racing handicapper.\n"
           "\n"
           "  --root DIR   keep the program's files in DIR (else $TROTWISE_ROOT, else ~/Trotwise)\n"
           "  --help       show this text\n";
}

struct CommandLine {
    std::optional<std::string> root;
    bool help = false;
    std::string error;
};

CommandLine parse(int argc, char** argv) {
    CommandLine line;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--root") {
            if (k + 1 >= argc) {
                line.error = "the option --root needs a folder";
                return line;
            }
            line.root = argv[++k];
        } else if (arg.substr(0, 7) == "--root=") {
            line.root = std::string(arg.substr(7));
        } else if (arg.substr(0, 1) == "-") {
            line.error = "unknown option " + std::string(arg);
            return line;
        } else {
            line.error = "unexpected argument " + std::string(arg);
            return line;
        }
    }
    return line;
}

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Tells the user about a problem that stops the program: on the terminal and, since the
// program is often started from a desktop menu, in a message box.
int stop(int code, const std::string& message) {
    std::cerr << "trotwise: " << message << '\n';
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Trotwise"), QString::fromStdString(message));
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = parse(argc, argv);
    if (line.help) {
        printUsage(std::cout);
        return 0;
    }
    if (!line.error.empty()) {
        std::cerr << "trotwise: " << line.error << "\n\n";
        printUsage(std::cerr);
        return kExitUsage;
    }
    // Without a display the toolkit would abort with a message of its own; say it plainly.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM")) {
        std::cerr << "trotwise: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is "
                     "set).\nStart Trotwise from a desktop session, or over ssh with X "
                     "forwarding (ssh -X).\n";
        return kExitNoDisplay;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trotwise"));
    QApplication::setApplicationDisplayName(QStringLiteral("Trotwise"));
    // One look on every desktop, in which the program's own colours show (a red race button).
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    gui::installFontSubstitutions();

    std::optional<model::Paths> paths;
    try {
        paths.emplace(model::Paths::resolveRoot(line.root));
        paths->ensureFolders();
    } catch (const model::RootFolderError& error) {
        return stop(kExitRootFolder, error.what());
    }

    gui::QtServices services;
    app::Form1 window(*paths, services.services());
    gui::FrontEnd frontEnd(window, services.dialogs);
    services.setBeforeModal([&frontEnd] { frontEnd.refresh(); });
    // A viewer or browser that ends in failure is reported as a user action is handled.
    services.shell.setDispatcher(&frontEnd);
    window.onEndProgram = [&frontEnd] { frontEnd.endProgram(0); };

    // A runtime error that escapes the load handler has been reported by then; as the old
    // runtime did, the program then ends instead of showing a half-made window.
    bool loaded = false;
    frontEnd.userAction([&window, &loaded] {
        window.Form_Load();
        loaded = true;
        if (!window.programEnded()) window.Show();
    });
    if (frontEnd.ended()) return frontEnd.exitCode();
    if (window.programEnded()) return 0;
    if (!loaded) return 1;
    return QApplication::exec();
}
