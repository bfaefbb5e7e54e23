#include "model/TrackTable.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "model/CardName.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Text.h"

namespace model {

namespace {

// The whole file: FileNotFound when it cannot be opened, as opening it for input raises, and
// DeviceIOError when it cannot be read.
std::shared_ptr<const std::string> readWhole(const std::filesystem::path& file) {
    auto bytes = std::make_shared<std::string>();
    const vb::FileRead read = vb::ReadWholeFile(file, *bytes);
    if (read == vb::FileRead::NotOpened) vb::raise(vb::ErrorCode::FileNotFound, file.string());
    if (read == vb::FileRead::Failed) vb::raise(vb::ErrorCode::DeviceIOError, file.string());
    return bytes;
}

}  // namespace

TrackTable::TrackTable(const std::filesystem::path& file) {
    // Tracks looks a track up for every past line of the card, so the last reading is kept
    // and used again while the file is the same file with the same size and modification
    // time; any edit of the table is read afresh, as if the file were read every time.
    struct Reading {
        std::string path;
        struct stat status {};
        std::shared_ptr<const std::string> bytes;
    };
    thread_local Reading last;

    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        vb::raise(vb::ErrorCode::FileNotFound, file.string());
    const bool same = last.bytes && last.path == file.native() &&
                      last.status.st_dev == status.st_dev && last.status.st_ino == status.st_ino &&
                      last.status.st_size == status.st_size &&
                      last.status.st_mtim.tv_sec == status.st_mtim.tv_sec &&
                      last.status.st_mtim.tv_nsec == status.st_mtim.tv_nsec;
    if (!same) last = Reading{file.native(), status, readWhole(file)};
    bytes_ = last.bytes;
}

TrackTableOnce::TrackTableOnce(const std::filesystem::path& file) {
    try {
        table_.emplace(file);
    } catch (const vb::Error& error) {
        error_ = error;
    }
}

const TrackTable& TrackTableOnce::table() const {
    if (!table_) throw *error_;
    return *table_;
}

const std::vector<TrackLineFields>& TrackTableOnce::matchesOf(std::string_view code) const {
    const TrackTable& lines = table();
    if (const auto known = matches_.find(code); known != matches_.end()) return known->second;
    std::vector<TrackLineFields> found;
    lines.forEachMatch(code, [&](std::string_view line) {
        const std::string trimmed = vb::Trim(line);
        found.push_back(
            {trackline::size(trimmed), trackline::number42(trimmed), trackline::par(trimmed)});
        return true;
    });
    return matches_.emplace(std::string(code), std::move(found)).first->second;
}

bool TrackTable::nextLine(std::size_t& at, std::string_view& line) const {
    return vb::NextTextLine(*bytes_, at, line);
}

std::optional<std::string_view> TrackTable::firstMatch(std::string_view code) const {
    std::optional<std::string_view> found;
    forEachMatch(code, [&](std::string_view line) {
        found = line;
        return false;
    });
    return found;
}

std::string_view TrackTable::key(std::string_view line) {
    std::string_view k = line.substr(0, 5);
    while (!k.empty() && k.front() == ' ') k.remove_prefix(1);
    while (!k.empty() && k.back() == ' ') k.remove_suffix(1);
    return k;
}

namespace {

bool isDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A track size written as a number: a whole number ("1", the mile of a line that ends at
// column 37), a fraction of two ("1/2", "5/8", "3/1") or a mile with its fraction as a letter.
bool isTrackSize(std::string_view size) {
    if (size == "1.M" || size == "1.Q") return true;
    const std::size_t slash = size.find('/');
    if (slash == std::string_view::npos) return isDigits(size);
    return isDigits(size.substr(0, slash)) && isDigits(size.substr(slash + 1));
}

// A par time written as a number of seconds: digits with at most one decimal point.
bool isParTime(std::string_view par) {
    int points = 0;
    int digits = 0;
    for (const char c : par) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    return points <= 1 && digits > 0;
}

}  // namespace

bool TrackTable::isTrackLine(std::string_view line) {
    const std::string_view code = key(line);
    if (code.empty() || holdsControlCharacter(code)) return false;
    // The columns count on the line without its surrounding blanks, as Tracks counts them; a
    // par may be left out (only a track whose size has no par of its own needs one).
    const std::string trimmed = vb::Trim(line);
    const std::string size = trackline::size(trimmed);
    const std::string par = trackline::par(trimmed);
    const std::string_view parTime = vb::TrimmedView(par);
    return isTrackSize(vb::TrimmedView(size)) && (parTime.empty() || isParTime(parTime));
}

std::string todaysTrackKey(std::string_view trackCode) {
    std::string key(vb::TrimmedView(trackCode));
    if (key == "M") key = "M1";
    return key;
}

namespace trackline {

std::string size(std::string_view line) {
    return vb::Mid(line, 37, 3);
}
std::string infoFrom11(std::string_view line) {
    return vb::Mid(line, 11);
}
std::string info53(std::string_view line) {
    return vb::Mid(line, 13, 53);
}
std::string number42(std::string_view line) {
    return vb::Mid(line, 42, 4);
}
std::string par(std::string_view line) {
    return vb::Mid(line, 50, 4);
}
std::string gateWidth(std::string_view line) {
    return vb::Right(line, 2);
}

}  // namespace trackline

}  // namespace model
