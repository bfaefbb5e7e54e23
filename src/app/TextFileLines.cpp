/*
 * Reads a whole text file into a vector of lines through its own local file slots, giving nullopt
 * when any vb::Error is thrown.
 */
#include "app/TextFileLines.h"

#include "vb/Error.h"
#include "vb/Files.h"

namespace app {

std::optional<std::vector<std::string>> ReadTextFileLines(const std::filesystem::path& file) {
    vb::FileSlots slots;
    std::vector<std::string> lines;
    try {
        slots.Open(file, vb::OpenMode::Input, 1);
        while (!slots.Eof(1)) lines.push_back(slots.LineInput(1));
        slots.Close(1);
    } catch (const vb::Error&) {
        // A failure part-way through also drops the lines already read, so a caller never gets
        // part of a file.
        return std::nullopt;
    }
    return lines;
}

}  // namespace app
