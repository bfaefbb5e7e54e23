#include "model/TrackTable.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "model/CardName.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Number.h"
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
        found.push_back(trackline::asTracksReads(line));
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

bool TrackTable::isCode(std::string_view key) {
    return !key.empty() && !holdsControlCharacter(key);
}

namespace {

// A size one of the readers' size rules knows: the sizes of the table, the mile written "1",
// "3/1" (read with "7/8") and "5/6" (read with the longest tracks by the scratch adjustment).
// A blank size is no damage: it matches no size rule, but the line gives everything else.
bool isKnownSize(std::string_view size) {
    static constexpr std::string_view kKnown[] = {"1/2", "5/8", "3/4", "7/8", "1.M",
                                                  "1.Q", "1",   "3/1", "5/6"};
    return vb::TrimmedView(size).empty() || std::ranges::find(kKnown, size) != std::end(kKnown);
}

bool isBlankOrNumber(std::string_view par) {
    return vb::TrimmedView(par).empty() || vb::IsNumeric(par);
}

// Whether TrackData and Tracks get through their conversion of this field of columns 42-45.
bool converts42(std::string_view field) {
    return vb::skip([&] { static_cast<void>(trackline::convertNumber42(field)); });
}

}  // namespace

std::optional<TrackLineDamage> trackLineDamage(std::string_view line) {
    using Kind = TrackLineDamage::Kind;
    if (line.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
    if (TrackTable::key(line).empty()) return TrackLineDamage{Kind::NoCode, ""};
    if (holdsControlCharacter(line)) return TrackLineDamage{Kind::ControlCharacter, ""};
    if (std::string size = trackline::size(line); !isKnownSize(size))
        return TrackLineDamage{Kind::Size, std::move(size)};
    TrackLineFields tracks = trackline::asTracksReads(line);
    if (!isKnownSize(tracks.size)) return TrackLineDamage{Kind::Size, std::move(tracks.size)};
    if (!isBlankOrNumber(tracks.par)) return TrackLineDamage{Kind::Par, std::move(tracks.par)};
    // Columns 42-45 as TrackData takes them (the line as it stands), then as Tracks does.
    if (std::string number = trackline::number42(line); !converts42(number))
        return TrackLineDamage{Kind::Number42, std::move(number)};
    if (!converts42(tracks.number42))
        return TrackLineDamage{Kind::Number42, std::move(tracks.number42)};
    return std::nullopt;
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
TrackLineFields asTracksReads(std::string_view line) {
    const std::string trimmed = vb::Trim(line);
    return {trackline::size(trimmed), trackline::number42(trimmed), trackline::par(trimmed)};
}
std::int16_t convertNumber42(std::string_view field) {
    return vb::CInt(field);
}

}  // namespace trackline

}  // namespace model
