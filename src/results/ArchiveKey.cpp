// The key under which a card stands in the results archive.

#include <string>

#include "app/Form1.h"
#include "vb/Text.h"

namespace app {

std::string Form1::CardArchiveKey() const {
    constexpr std::size_t kKeyWidth = 14;
    const std::string base = CardFileName.substr(0, CardFileName.find('.'));
    if (base.empty() || base.size() > kKeyWidth) return {};
    return vb::AlignRight(base, static_cast<long>(kKeyWidth));
}

}  // namespace app
