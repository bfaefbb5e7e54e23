// The driver ratings list, written by every Start run right after the driver table is read:
// the card copy in the Drivers folder (four heading lines, then drivers 1 to 230), which
// File > Driver Ratings opens, and DriverList.txt in the working folder (the driver lines
// only), whose lines fill the driver pick list of a "Todays Dr" cell.
//
// Part of the Start run's skip mode: a file that cannot be opened or written leaves the
// statements that use it without effect.

#include <string>

#include "app/Form1.h"
#include "model/Paths.h"
#include "vb/Error.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kCardCopy = 4;
constexpr int kWorkingCopy = 5;
constexpr int kListedDrivers = 230;

}  // namespace

void Form1::WriteDriverRatingsList() {
    vb::skip([&] { files().Close(kCardCopy); });
    // The file that File > Driver Ratings opens: the card's base name with the extension
    // "pmd2", also on a ".pmd2" card.
    vb::skip([&] {
        files().Open(CardViewerFile(model::CardFolder::Drivers, "pmd2"), vb::OpenMode::Output,
                     kCardCopy, vb::Replace::Quick);
    });
    // Opened for output, which creates a missing file as well as it empties an old one (an
    // opening for append first, to create it, would fail exactly where this one fails).
    vb::skip([&] {
        files().Open(paths().workFile("DriverList.txt"), vb::OpenMode::Output, kWorkingCopy,
                     vb::Replace::Quick);
    });

    vb::skip([&] { files().Print(kCardCopy, "DRIVERS RATINGS"); });
    vb::skip([&] { files().Print(kCardCopy, ""); });
    vb::skip([&] { files().Print(kCardCopy, "DRIVER                  UDR"); });
    vb::skip([&] { files().Print(kCardCopy, std::string(27, '-')); });

    for (int n = 1; n <= kListedDrivers; ++n) {
        // The name filled out to 20 characters, three blanks, the rating. A name longer than
        // 20 characters is written whole rather than dropped from both lists.
        const std::string& driver = DriverName(n);
        const std::string line = vb::PadRight(driver, 20) + "   " + DriverUDR(n);
        vb::skip([&] { files().Print(kCardCopy, line); });
        vb::skip([&] { files().Print(kWorkingCopy, line); });
    }

    vb::skip([&] { files().Close(kCardCopy); });
    vb::skip([&] { files().Close(kWorkingCopy); });
}

}  // namespace app
