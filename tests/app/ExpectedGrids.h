#pragma once
// The header rows and column widths the grids must carry, written out by hand for the tests of
// start-up and grid presentation.

#include <array>

namespace expected {

struct Column {
    const char* header;  // nullptr: no header is written into the cell
    int width;
};

// Race entries grid, columns 0..32.
inline constexpr std::array<Column, 33> kEntriesColumns = {{
    {"ENTRY", 1900},     {"ML", 450},  {"PN", 375}, {"PP", 375}, {"Track", 590}, {"Purse", 640},
    {"Class", 1300},     {"CR", 325},  {"L1", 500}, {"L2", 500}, {"L3", 500},    {"LF", 500},
    {"PP", 320},         {"", 230},    {"P1", 320}, {"", 230},   {"", 230},      {"", 230},
    {"P2", 320},         {"", 230},    {"", 230},   {"", 230},   {"P3", 320},    {"", 230},
    {"", 230},           {"PS", 310},  {"PF", 310}, {"TQ", 450}, {"Fin", 600},   {"F", 170},
    {"Todays Dr", 1070}, {"UDR", 500}, {"PR", 500},
}};

// Past-line grid, columns 0..39.
inline constexpr std::array<Column, 40> kPastLineColumns = {{
    {nullptr, 1900}, {"Date", 920},   {"", 0},          {nullptr, 0},   {nullptr, 0},
    {"", 0},         {nullptr, 0},    {"Track", 590},   {"Dis", 500},   {"CD", 345},
    {"Purse", 640},  {"Class", 1200}, {"CR", 300},      {"L1", 500},    {"L2", 500},
    {"L3", 500},     {"LF", 500},     {"PP", 290},      {nullptr, 230}, {"P1", 285},
    {"", 240},       {"", 230},       {"", 230},        {"P2", 285},    {"", 240},
    {"", 230},       {"", 230},       {"P3", 285},      {"", 240},      {"", 230},
    {"PS", 290},     {"PF", 290},     {"TQ", 450},      {"Fin", 575},   {"F", 175},
    {"Odds", 550},   {nullptr, 0},    {"Driver", 1300}, {"PR", 500},    {"Line #", 900},
}};

}  // namespace expected
