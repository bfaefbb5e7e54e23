// Program-number comparisons of the summary.

#include "reports/ProgramNumbers.h"

#include "vb/Text.h"

namespace reports {

bool IsProgramNumber(std::string_view text) {
    return !vb::TrimmedView(text).empty();
}

bool SameProgramNumber(std::string_view a, std::string_view b) {
    return IsProgramNumber(a) && vb::TrimmedView(a) == vb::TrimmedView(b);
}

}  // namespace reports
