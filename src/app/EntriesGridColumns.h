#pragma once
// The columns of a race's entries grid (MSFlexGrid2(race)) as MSFlex2 lays them out: the
// header text and width (twips) of columns 0 ("ENTRY") to 32 ("PR", the power rating that
// ranks the race). Columns 33 to 44 get neither and hold nothing.

#include <array>
#include <string_view>

namespace app {

struct EntriesColumn {
    std::string_view header;
    int width;
};

inline constexpr std::array<EntriesColumn, 33> kEntriesColumns = {{
    {"ENTRY", 1900},     {"ML", 450},  {"PN", 375}, {"PP", 375}, {"Track", 590}, {"Purse", 640},
    {"Class", 1300},     {"CR", 325},  {"L1", 500}, {"L2", 500}, {"L3", 500},    {"LF", 500},
    {"PP", 320},         {"", 230},    {"P1", 320}, {"", 230},   {"", 230},      {"", 230},
    {"P2", 320},         {"", 230},    {"", 230},   {"", 230},   {"P3", 320},    {"", 230},
    {"", 230},           {"PS", 310},  {"PF", 310}, {"TQ", 450}, {"Fin", 600},   {"F", 170},
    {"Todays Dr", 1070}, {"UDR", 500}, {"PR", 500},
}};

// Fonts gives the entries grids 0 to this one the header font as their whole-grid font; the
// grids of races 21 to 23 keep their own ("Courier New").
inline constexpr int kLastEntriesGridInHeaderFont = 20;

// The width of columns 0 to "PR" together.
constexpr int EntriesColumnsWidth() {
    int width = 0;
    for (const EntriesColumn& column : kEntriesColumns) width += column.width;
    return width;
}

}  // namespace app
