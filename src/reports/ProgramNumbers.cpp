// Program-number comparisons of the summary.

#include "reports/ProgramNumbers.h"

#include "vb/Number.h"
#include "vb/Text.h"

namespace reports {

bool IsProgramNumber(std::string_view text) {
    return vb::Val(text) > 0;
}

bool SameProgramNumber(std::string_view a, std::string_view b) {
    return IsProgramNumber(a) && IsProgramNumber(b) && vb::Trim(a) == vb::Trim(b);
}

}  // namespace reports
