#pragma once
// The printer as a desktop print job. The first line of a document asks for the printer in
// the desktop's print dialog (which also offers printing to a PDF file, so no printer is
// needed); lines are then set one below the other in the font each was printed in, a page
// ends when the next line would not fit or the program starts a new one, and EndDoc sends the
// document. A cancelled dialog or a device that cannot print raises vb::Error(DeviceIOError)
// from the call that met it, as the printer interface promises.

#include <functional>
#include <memory>
#include <string>

#include <QString>

#include "forms/Printer.h"

class QPainter;
class QPrinter;

namespace gui {

class QtPrinter : public forms::Printer {
  public:
    QtPrinter();
    ~QtPrinter() override;

    // Runs before the print dialog opens (the front end's redraw).
    std::function<void()> beforeModal;
    // Prints into this PDF file instead of asking in the dialog (empty: ask). For tests and
    // for a desktop without printers.
    void setOutputFile(const QString& pdfFile) { outputFile_ = pdfFile; }

  protected:
    void printLine(std::string_view text, const forms::PrintFont& font, int quality) override;
    void newPage() override;
    void endDoc() override;

  private:
    // Starts a document (asking for the printer); raises when none can be had.
    void begin();
    void fail(const std::string& why);

    QString outputFile_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    double y_ = 0;  // top of the next line, in device pixels
    bool pageHasLines_ = false;
};

}  // namespace gui
