// trotwise-demo-card [--seed N] ROOT: writes the demo card into the root folder ROOT, leaving
// every file that is there already as it is.

#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/DemoCard.h"

namespace {

int usage() {
    std::cerr << "Usage: trotwise-demo-card [--seed N] ROOT\n"
                 "Writes a demo race card into the Trotwise root folder ROOT (never replacing "
                 "a file that is there).\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    std::string root;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        // A trailing "--seed" with no value fails this test and falls through to the final branch,
        // which prints the usage text.
        if (arg == "--seed" && k + 1 < argc) {
            try {
                // std::stoul throws when the value does not start with a number or overflows, so a
                // bad seed ends in usage() with status 2.
                seed = static_cast<unsigned>(std::stoul(argv[++k]));
            } catch (const std::exception&) {
                return usage();
            }
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && root.empty()) {
            root = arg;
        } else {
            return usage();
        }
    }
    if (root.empty()) return usage();
    try {
        // Failures while making folders or files exit with status 1, which tells them apart from
        // argument errors (status 2).
        const demo::WriteReport report = demo::writeDemoCard(root, seed);
        // Written files are listed first, then the ones left alone.
        for (const auto& file : report.written) std::cout << "wrote " << file.string() << '\n';
        for (const auto& file : report.kept)
            std::cout << "kept   " << file.string() << " (already there)\n";
    } catch (const std::exception& error) {
        std::cerr << "trotwise-demo-card: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
