// PrintCondensedProgram_Click (File > "Print Condensed Program"): sends the card's condensed
// program to the printer line by line in the printer's fixed-pitch font, the track code, the
// first race line, the column headers, the selections and the entry lines in larger or bold
// type, each race on a page of its own.

#include <string>
#include <string_view>

#include "app/Form1.h"
#include "handicap/Sheets.h"
#include "vb/Error.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr double kPlainSize = 7;

}  // namespace

void Form1::PrintCondensedProgram_Click() {
    using handicap::kPrintedProgramFile;
    services().dialogs.MsgBox("Check Printer ON", forms::kOKOnly);
    if (!CardLoaded()) return;

    forms::Printer& printer = services().printer;
    const auto printLine = [&](std::string_view text, double size, bool bold) {
        printer.FontSize = size;
        printer.FontBold = bold;
        printer.Print(text);
        printer.FontSize = kPlainSize;
        printer.FontBold = false;
    };

    const bool printed = vb::skip([&] {
        printer.FontSize = kPlainSize;
        printer.FontBold = false;
        printer.Print();
        files().Open(CardViewerFile(model::CardFolder::Programs, "ppp"), vb::OpenMode::Input,
                     kPrintedProgramFile);
        for (int n = 1; !files().Eof(kPrintedProgramFile); ++n) {
            const std::string line = files().LineInput(kPrintedProgramFile);
            if (vb::Left(line, 1) == "-" || vb::Left(line, 1) == "=")
                printer.NewPage();
            else if (n == 4)
                printLine(line, 10, true);
            else if (n == 8)
                printLine(line, 9, true);
            else if (vb::Left(line, 4) == "Date")
                printLine(" - " + line, kPlainSize, true);
            else if (vb::Left(line, 3) == "Sel")
                printLine(line, 10, true);
            else if (vb::InStr(line, "Driver") > 0)
                printLine(line, 9, true);
            else
                printLine(line, kPlainSize, false);
        }
        printer.EndDoc();
    });
    vb::skip([&] { files().Close(kPrintedProgramFile); });

    // Only a print that did not go through asks the user to check the printer.
    if (!printed) services().dialogs.MsgBox("Turn printer 'ON' then click 'OK' ", forms::kOKOnly);
}

}  // namespace app
