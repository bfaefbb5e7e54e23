// The key under which a card stands in the results archive, and the search for it.

#include <string>

#include "app/Form1.h"
#include "model/CardName.h"
#include "results/ArchiveLock.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Text.h"

namespace app {

namespace {

constexpr int kArchiveReadSlot = 1;

}  // namespace

std::string Form1::CardArchiveKey() const {
    constexpr std::size_t kKeyWidth = 14;
    const std::string base = CardFileName.substr(0, CardFileName.find('.'));
    if (base.empty() || base.size() > kKeyWidth || model::holdsControlCharacter(base)) return {};
    return vb::AlignRight(base, static_cast<long>(kKeyWidth));
}

bool Form1::ResultsArchiveHoldsCard() {
    // Record writes a card's line under CardArchiveKey(), in the line's first 14 columns. A
    // card without a key is never found; a missing archive holds no card. Every line is read.
    const std::string key = CardArchiveKey();
    const std::size_t keyWidth = key.size();
    vb::skip([&] { files().Close(kArchiveReadSlot); });
    if (!vb::skip([&] {
            files().Open(paths().workFile(results::kResultsArchive), vb::OpenMode::Input,
                         kArchiveReadSlot);
        }))
        return false;
    bool found = false;
    // A read that fails part-way ends the search at that line.
    vb::skip([&] {
        while (!files().Eof(kArchiveReadSlot)) {
            const std::string line = files().LineInput(kArchiveReadSlot);
            if (!key.empty() && line.compare(0, keyWidth, key) == 0) found = true;
        }
    });
    vb::skip([&] { files().Close(kArchiveReadSlot); });
    return found;
}

}  // namespace app
