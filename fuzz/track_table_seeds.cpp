// Writes a starting corpus for track_table_fuzz into the folder given as the only argument,
// built as the tests and the demo card build their track tables (the track-table writer of
// tests/fixtures): the three tracks of the Start run's tests, a track of every size with
// descriptions from column 11 and 13, a table with an empty line, a short line and a
// lower-case code, the same with line feeds alone as line ends, and the demo card's table.

#include <filesystem>
#include <string>

#include "SeedsFolder.h"
#include "fixtures/TrackTable.h"
#include "tools/DemoCard.h"

int main(int argc, char** argv) {
    const fuzzseeds::SeedsFolder folder(argc, argv);
    if (!folder.given()) return fuzzseeds::kUsage;

    fixtures::TrackTable standard;
    standard
        .add({.code = "NFLD",
              .description = "NORTHFIELD PARK OH",
              .size = "1/2",
              .number = "35",
              .par = "61",
              .gateWidth = "8"})
        .add({.code = "M1",
              .description = "THE MEADOWLANDS NJ",
              .size = "1.M",
              .number = "40",
              .par = "57",
              .gateWidth = "10"})
        .add({.code = "YR",
              .description = "YONKERS RACEWAY NY",
              .size = "5/8",
              .number = "20",
              .par = "60",
              .gateWidth = "08"});
    folder.write("standard.ini", standard.text());

    fixtures::TrackTable sizes;
    int column = 11;
    for (const char* size : {"1/2", "5/8", "3/4", "7/8", "1.M", "1.Q"}) {
        sizes.add({.code = std::string("T") + size[0] + size[2],
                   .description = std::string("TRACK OF SIZE ") + size,
                   .size = size,
                   .flag = 'X',
                   .par = "59",
                   .gateWidth = "12",
                   .descriptionColumn = column});
        column = column == 11 ? 13 : 11;
    }
    folder.write("sizes.ini", sizes.text());

    fixtures::TrackTable odd;
    odd.add({.code = "YR", .description = "YONKERS", .gateWidth = "08"})
        .raw("odd line")
        .raw("yr   lower-case code")
        .raw("")
        .add({.code = "NFLD", .description = "AFTER THE EMPTY LINE"});
    folder.write("odd.ini", odd.text());
    std::string lineFeeds;
    for (const std::string& line : odd.lines()) lineFeeds += line + "\n";
    folder.write("odd-lf.ini", lineFeeds);

    folder.write("demo.ini", demo::demoTrackTable(demo::demoCard(1)));
    return 0;
}
