#include "model/TrackTable.h"

#include <sys/stat.h>

#include <memory>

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
    const std::string& bytes = *bytes_;
    if (at >= bytes.size()) return false;
    const std::string_view rest = std::string_view(bytes).substr(at);
    const std::size_t lf = rest.find('\n');
    line = rest.substr(0, lf);
    at = lf == std::string_view::npos ? bytes.size() : at + lf + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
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
