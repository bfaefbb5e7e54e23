// The results file of the loaded card and the check that it belongs to the card; the race
// and price readings that both layouts share, and the races of the card's race table.

#include "results/ResultsFile.h"

#include <cctype>

#include "app/Form1.h"
#include "data/DbfTable.h"
#include "model/CardName.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace app::results {

namespace {

// Everything from the start of a text up to, not including, the first `mark`; the whole text
// when it holds none.
std::string before(std::string_view text, char mark) {
    return std::string(text.substr(0, text.find(mark)));
}

bool isPlainNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The label the race text of a race line gives: the text without its blanks, up to the first
// blank within it ("  1A" and " 1 P" give 1A and 1).
std::string labelOfRaceText(std::string_view raceText) {
    const std::string trimmed = vb::Trim(raceText);
    return trimmed.substr(0, trimmed.find(' '));
}

// Whether a race's own label (blanks removed) and the label a race line gives are the same
// race's: the same text, or two plain numbers of one value ("01" names the race labelled 1; a
// lettered label is matched only whole).
bool sameNumber(const std::string& own, const std::string& label) {
    return isPlainNumber(own) && isPlainNumber(label) && vb::Val(own) == vb::Val(label);
}

}  // namespace

std::string RaceName(const Form1& w, int race) {
    std::string label;
    vb::skip([&] { label = vb::Trim(w.RaceLabel(race)); });
    return label.empty() ? vb::CStr(static_cast<long>(race)) : label;
}

std::string PriceOfWord(std::string_view word) {
    if (!word.empty() && word.front() == '$') word.remove_prefix(1);
    std::string price;
    int points = 0;
    int digits = 0;
    for (char c : word) {
        if (c == ',') continue;
        if (c == '.') {
            ++points;
        } else if (vb::IsDigit(c)) {
            ++digits;
        } else {
            return {};
        }
        price += c;
    }
    return points == 1 && digits > 0 ? price : std::string();
}

std::optional<std::filesystem::path> ResultsFileOf(const Form1& w) {
    if (w.CardFileName.find('.') == std::string::npos) return std::nullopt;
    std::optional<std::filesystem::path> file;
    vb::skip([&] { file = w.CardViewerFile(model::CardFolder::Results, "pmr"); });
    return file;
}

std::string CardTrackOf(const Form1& w) {
    return before(w.CardFileName, '_');
}

bool ResultsIdentity::header(Form1& w, std::string_view line) {
    if (vb::Left(line, 7) != "Results") return false;
    // The results file names no track of its own: its header stands for the card's track.
    track_ = CardTrackOf(w);
    if (!track_.empty()) w.TrackFound = "True";
    return true;
}

bool ResultsIdentity::check(Form1& w) const {
    const std::string cardBase = model::cardFileBase(w.CardFileName);
    const std::string resultsBase = track_ + "_" + date_;
    if (resultsBase == cardBase) return true;
    forms::Dialogs& dialogs = w.services().dialogs;
    dialogs.Beep();
    dialogs.MsgBox(
        "Active File and Results File do not match!  Record Results cannot continue! "
        "Check VUZ file for correct date and track.");
    dialogs.MsgBox(cardBase + resultsBase);
    return false;
}

RaceTableRaces::RaceTableRaces(Form1& w) : lastResultsRace_(w.Payoff.upper(0)) {
    for (int r = 1; r <= w.RaceCount && w.RaceLabel.contains(r); ++r)
        labels_.push_back(vb::Trim(w.RaceLabel(r)));
    if (!w.StartRun_TablesHoldTheLoadedCard()) return;
    vb::skip([&] {
        const data::DbfTable& table = w.Data4.table();
        const auto race = table.findField("RACE");
        const auto letter = table.findField("CARD_ID");
        if (!race) return;
        for (long record = 1; record <= w.Data4.RecordCount(); ++record) {
            std::string label = vb::Trim(w.Data4.cell(record, static_cast<long>(*race) + 1));
            if (letter) label += vb::Trim(w.Data4.cell(record, static_cast<long>(*letter) + 1));
            labels_.push_back(std::move(label));
        }
        tableRead_ = true;
    });
}

bool RaceTableRaces::names(std::string_view raceText) const {
    const std::string label = labelOfRaceText(raceText);
    if (label.empty()) return false;
    for (const std::string& own : labels_)
        if (own == label || sameNumber(own, label)) return true;
    if (tableRead_) return false;
    // Another card's tables: any race the results tables hold.
    return isPlainNumber(label) && vb::Val(label) >= 1 && vb::Val(label) <= lastResultsRace_;
}

int RaceOfResultsText(const Form1& w, std::string_view raceText) {
    const std::string label = labelOfRaceText(raceText);
    bool anyLabel = false;
    int numbered = 0;
    for (int r = 1; r <= w.RaceCount && w.RaceLabel.contains(r); ++r) {
        const std::string own = vb::Trim(w.RaceLabel(r));
        if (own.empty()) continue;
        anyLabel = true;
        if (own == label) return r;
        if (numbered == 0 && sameNumber(own, label)) numbered = r;
    }
    if (numbered != 0) return numbered;
    if (anyLabel) return 0;
    // A card whose races carry no labels: the race text's number is the race.
    int race = 0;
    vb::skip([&] { race = vb::CInt(vb::Val(raceText)); });
    return race >= 1 && race <= w.RaceCount ? race : 0;
}

std::vector<std::string> TrailingPrices(std::string_view line, std::size_t count) {
    std::vector<std::string> prices;  // from the end of the line backwards
    std::size_t end = line.size();
    while (prices.size() < count) {
        while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
        if (end == 0) break;
        std::size_t start = end;
        while (start > 0 && line[start - 1] != ' ' && line[start - 1] != '\t') --start;
        std::string price = PriceOfWord(line.substr(start, end - start));
        if (price.empty()) break;
        prices.push_back(std::move(price));
        end = start;
    }
    return {prices.rbegin(), prices.rend()};
}

bool PriceCutShort(std::string_view price) {
    const std::size_t point = price.find('.');
    return point != std::string_view::npos && price.size() - point - 1 < 2;
}

}  // namespace app::results
