// Writing and reading the past-line archive file.

#include "racecard/LineArchiveFile.h"

#include <cstddef>

#include "model/CardLimits.h"
#include "racecard/CardFileValues.h"

namespace racecard {

std::string lineArchiveBytes(const model::LineArchiveTable& m) {
    std::string bytes;
    // Four bytes a line is only a starting reserve; longer values just make the string grow.
    bytes.reserve(static_cast<std::size_t>(kArchiveLines) * 4);
    for (int row = 1; row <= model::kArchiveRows; ++row) {
        for (int column = 1; column <= kArchiveColumns; ++column) {
            bytes += textLine(m.LineArchive(row, column));
            bytes += "\r\n";
        }
    }
    return bytes;
}

void readLineArchive(model::LineArchiveTable& m, const std::vector<std::string>& lines) {
    std::size_t next = 0;
    for (int row = 1; row <= model::kArchiveRows; ++row) {
        for (int column = 1; column <= kArchiveColumns; ++column, ++next) {
            // The first missing line ends the read, so that cell and every later one keep their
            // values.
            if (next >= lines.size()) return;
            readInto(lines[next], m.LineArchive(row, column));
        }
    }
}

int linesBeyondArchive(const model::LineArchiveTable& m) {
    int lost = 0;
    // Rows past kArchiveRows up to the table's first-dimension bound are counted once each if any
    // column holds text; the break keeps a row from counting twice.
    for (int row = model::kArchiveRows + 1; row <= m.LineArchive.upper(0); ++row) {
        for (int column = 1; column <= kArchiveColumns; ++column) {
            if (!m.LineArchive(row, column).empty()) {
                ++lost;
                break;
            }
        }
    }
    return lost;
}

}  // namespace racecard
