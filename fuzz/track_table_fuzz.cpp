// libFuzzer target of the track table reader: the input is the file TrackEditor.ini. It is
// read as the readers read it and scanned every way they scan it: every line (the profiles),
// the lines up to the first empty one (the Start run, TrackData and Tracks, and the Start
// run's check of damaged lines), the first and every match of each line's own key and of
// fixed codes, each a line with that code; every field of every line is taken from the line as
// it stands and as Tracks takes it, and converted as TrackData and Tracks convert it. A table
// of any bytes must never crash, hang or read out of bounds.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/TrackTable.h"
#include "vb/Error.h"
#include "vb/Number.h"
#include "vb/Text.h"

namespace {

namespace fs = std::filesystem;
using model::TrackTable;

// The folder of this process's files, made at the first input and removed at the exit.
const fs::path& folder() {
    struct Scratch {
        fs::path path =
            fs::temp_directory_path() / ("trotwise-track-fuzz-" + std::to_string(::getpid()));
        Scratch() { fs::create_directories(path); }
        ~Scratch() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}

// Every field of a line, and the conversions the procedures make of them.
void takeFields(std::string_view line) {
    namespace t = model::trackline;
    const std::string size = t::size(line);
    const std::string info = t::infoFrom11(line) + t::info53(line);
    const std::string par = t::par(line);
    const std::string gate = t::gateWidth(line);
    vb::skip([&] { static_cast<void>(t::convertNumber42(t::number42(line))); });
    static_cast<void>(vb::Val(par) + vb::Val(gate) + vb::Val(size) + vb::Val(info));
    if (size.size() > 3 || par.size() > 4 || gate.size() > 2) __builtin_trap();
}

// Whether TrackData and Tracks get through their conversion of the line's columns 42-45.
bool readersConvert42(std::string_view line) {
    namespace t = model::trackline;
    return vb::skip([&] {
        static_cast<void>(t::convertNumber42(t::number42(line)));
        static_cast<void>(t::convertNumber42(t::asTracksReads(line).number42));
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A new name for every input: the reader reuses the reading of an unchanged file, and a
    // rewrite within the same clock tick could look unchanged.
    static unsigned long serial = 0;
    const fs::path file = folder() / ("TrackEditor-" + std::to_string(serial++) + ".ini");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    {
        const TrackTable table(file);
        std::vector<std::string> keys;
        std::size_t lines = 0;
        std::size_t bytes = 0;
        table.forEachLine([&](std::string_view line) {
            if (line.find_first_of("\r\n") != std::string_view::npos) __builtin_trap();
            ++lines;
            bytes += line.size();
            if (keys.size() < 8) keys.emplace_back(TrackTable::key(line));
            takeFields(line);
            takeFields(vb::Trim(line));
            const model::TrackLineFields tracks = model::trackline::asTracksReads(line);
            if (tracks.size.size() > 3 || tracks.par.size() > 4) __builtin_trap();
            return true;
        });
        if (bytes > size) __builtin_trap();

        std::size_t beforeEmpty = 0;
        table.forEachLineBeforeEmpty([&](std::string_view line) {
            if (line.empty()) __builtin_trap();
            ++beforeEmpty;
            // A line the Start run names has something to name; a line of blanks never has.
            const auto damage = model::trackLineDamage(line);
            if (damage && line.find_first_not_of(' ') == std::string_view::npos) __builtin_trap();
            // A track line it passes is one TrackData and Tracks read through.
            if (!damage && TrackTable::isCode(TrackTable::key(line)) && !readersConvert42(line))
                __builtin_trap();
            return true;
        });
        if (beforeEmpty > lines) __builtin_trap();

        keys.insert(keys.end(), {"NFLD", "M1", "YR", ""});
        for (const std::string& code : keys) {
            if (const auto found = table.firstMatch(code))
                if (TrackTable::key(*found) != code || !TrackTable::isCode(code)) __builtin_trap();
            table.forEachMatch(code, [&](std::string_view line) {
                if (TrackTable::key(line) != code || !TrackTable::isCode(code)) __builtin_trap();
                takeFields(line);
                return true;
            });
        }
    }
    std::error_code ignored;
    fs::remove(file, ignored);
    return 0;
}
