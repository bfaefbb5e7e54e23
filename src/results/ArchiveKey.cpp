// The key under which a card stands in the results archive, and the search for the card in
// both archives.

#include <filesystem>
#include <functional>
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

// Whether a line of the archive `file` is one that `namesCard` takes for the card. Every line
// is read; a missing or unreadable archive holds no card, and a read that fails part-way ends
// the search at that line.
bool archiveHoldsLine(Form1& w, const std::filesystem::path& file,
                      const std::function<bool(const std::string&)>& namesCard) {
    vb::FileSlots& files = w.files();
    vb::skip([&] { files.Close(kArchiveReadSlot); });
    if (!vb::skip([&] { files.Open(file, vb::OpenMode::Input, kArchiveReadSlot); })) return false;
    bool found = false;
    vb::skip([&] {
        while (!files.Eof(kArchiveReadSlot))
            if (namesCard(files.LineInput(kArchiveReadSlot))) found = true;
    });
    vb::skip([&] { files.Close(kArchiveReadSlot); });
    return found;
}

}  // namespace

std::string Form1::CardArchiveKey() const {
    constexpr std::size_t kKeyWidth = 14;
    const std::string base = model::cardFileBase(CardFileName);
    if (base.empty() || base.size() > kKeyWidth || model::holdsControlCharacter(base)) return {};
    return vb::AlignRight(base, static_cast<long>(kKeyWidth));
}

bool Form1::ResultsArchiveHoldsCard() {
    // Record writes a card's line under CardArchiveKey(), in the line's first 14 columns.
    const std::string key = CardArchiveKey();
    if (key.empty()) return false;
    return archiveHoldsLine(*this, paths().workFile(results::kResultsArchive),
                            [&](const std::string& line) { return line.starts_with(key); });
}

bool Form1::StarsArchiveHoldsCard() {
    // Record writes a card into Stars5.ini under a line that is its card base alone; the lines
    // of its races start with blanks, so no race line of any card is taken for it.
    if (CardArchiveKey().empty()) return false;
    const std::string base = model::cardFileBase(CardFileName);
    return archiveHoldsLine(*this, paths().workFile(results::kStarsArchive),
                            [&](const std::string& line) { return line == base; });
}

}  // namespace app
