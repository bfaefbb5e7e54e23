#pragma once
// The printer as the program's procedures use it: set the font, print lines, start new pages,
// end the document (which sends it to the device). Each line is set in the font that the
// font properties hold when it is printed.
//
// A printer that fails (no device, a print dialog the user cancelled, a device error) raises
// vb::Error(DeviceIOError) from the call that meets the failure, so a procedure can tell a
// finished print from a failed one. Lines printed before a failure stay with the device.

#include <string>
#include <string_view>

namespace forms {

// Print qualities of the old printer object (negative values are the device's levels).
constexpr int kPrintQualityDraft = -1;
constexpr int kPrintQualityLow = -2;
constexpr int kPrintQualityMedium = -3;
constexpr int kPrintQualityHigh = -4;

struct PrintFont {
    std::string name;
    double size = 10;
    bool bold = false;
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

class Printer {
  public:
    virtual ~Printer() = default;

    std::string FontName = "Arial";
    double FontSize = 10;
    bool FontBold = false;
    int PrintQuality = kPrintQualityHigh;

    // Prints one line; the first line after EndDoc starts a new document.
    void Print(std::string_view text = {}) {
        printLine(text, PrintFont{FontName, FontSize, FontBold}, PrintQuality);
    }
    void NewPage() { newPage(); }
    // Ends the document and sends it to the device.
    void EndDoc() { endDoc(); }

  protected:
    virtual void printLine(std::string_view text, const PrintFont& font, int quality) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
};

}  // namespace forms
