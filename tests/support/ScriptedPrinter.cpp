/*
 * Records printed lines into jobs and pages, and raises device errors where a test chose. Each of
 * the three calls goes through openJob, which starts a new job when there is none or the last one
 * has ended.
 */
#include "support/ScriptedPrinter.h"

#include "vb/Error.h"

namespace testsupport {

RecordingPrinter& RecordingPrinter::failAtLine(int n) {
    failLine_ = n;
    return *this;
}

RecordingPrinter& RecordingPrinter::failAtEndDoc() {
    failEndDoc_ = true;
    return *this;
}

std::vector<RecordingPrinter::Line> RecordingPrinter::allLines() const {
    std::vector<Line> lines;
    for (const Job& job : jobs_)
        for (const auto& page : job.pages) lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

RecordingPrinter::Job& RecordingPrinter::openJob() {
    if (jobs_.empty() || jobs_.back().ended) jobs_.emplace_back();
    return jobs_.back();
}

void RecordingPrinter::printLine(std::string_view text, const forms::PrintFont& font, int quality) {
    ++printCalls_;
    // The failing call is counted too, so failAtLine(3) fails only the third Print. linesPrinted_
    // counts only the lines that were recorded.
    if (failLine_ && *failLine_ == printCalls_)
        vb::raise(vb::ErrorCode::DeviceIOError,
                  "printer failed at line " + std::to_string(printCalls_));
    openJob().pages.back().push_back({std::string(text), font, quality});
    ++linesPrinted_;
}

void RecordingPrinter::newPage() {
    openJob().pages.emplace_back();
}

void RecordingPrinter::endDoc() {
    if (failEndDoc_) {
        // Cleared before raising, so only the next EndDoc fails and a later one succeeds.
        failEndDoc_ = false;
        vb::raise(vb::ErrorCode::DeviceIOError, "printer failed at the end of the document");
    }
    openJob().ended = true;
}

}  // namespace testsupport
