#pragma once
// A printer that records what it is given, for tests: every document (job) with its pages and
// every line with the font it was printed in. A test can make it fail at a chosen line or at
// the end of a document, as a printer that is switched off or out of paper does: the failing
// call raises vb::Error(DeviceIOError), and what was printed before stays recorded.

#include <optional>
#include <string>
#include <vector>

#include "forms/Printer.h"

namespace testsupport {

class RecordingPrinter : public forms::Printer {
  public:
    struct Line {
        std::string text;
        forms::PrintFont font;
        int quality = 0;
    };
    struct Job {
        std::vector<std::vector<Line>> pages{1};
        bool ended = false;  // EndDoc sent it to the device
    };

    // The n-th call of Print (counted from 1 over all jobs) fails instead of printing.
    RecordingPrinter& failAtLine(int n);
    // The next EndDoc fails instead of sending the document.
    RecordingPrinter& failAtEndDoc();

    const std::vector<Job>& jobs() const { return jobs_; }
    // Every line of every job, in order.
    std::vector<Line> allLines() const;
    int linesPrinted() const { return linesPrinted_; }

  protected:
    void printLine(std::string_view text, const forms::PrintFont& font, int quality) override;
    void newPage() override;
    void endDoc() override;

  private:
    Job& openJob();

    std::vector<Job> jobs_;
    int linesPrinted_ = 0;
    int printCalls_ = 0;
    std::optional<int> failLine_;
    bool failEndDoc_ = false;
};

}  // namespace testsupport
