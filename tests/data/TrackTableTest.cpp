// The track-table writer puts each value in its fixed columns.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "fixtures/TempFolder.h"
#include "fixtures/TrackTable.h"

namespace {

// The expected line puts the description at index 12 after the code and its padding, the size at
// 36, the number right-aligned in 41 to 44, the flag at 45, the par left-aligned from 49 and the
// gate width right-aligned in 54 and 55, 56 characters in all.
TEST(TrackTable, WritesEachValueInItsColumns) {
    const fixtures::TrackLine track{.code = "NFLD",
                                    .description = "NORTHFIELD PARK OH",
                                    .size = "1/2",
                                    .number = "35",
                                    .flag = 'N',
                                    .par = "61",
                                    .gateWidth = "8"};
    const std::string expected = "NFLD        NORTHFIELD PARK OH      1/2    35N   61    8";
    EXPECT_EQ(fixtures::TrackTable::line(track), expected);
    // These checks test the expected literal itself, so its spacing is held to the column
    // positions that the writer's output is compared against.
    EXPECT_EQ(expected.size(), 56u);
    EXPECT_EQ(expected.substr(0, 5), "NFLD ");
    EXPECT_EQ(expected.substr(12, 18), "NORTHFIELD PARK OH");
    EXPECT_EQ(expected.substr(36, 3), "1/2");
    EXPECT_EQ(expected.substr(41, 4), "  35");
    EXPECT_EQ(expected[45], 'N');
    EXPECT_EQ(expected.substr(49, 4), "61  ");
    EXPECT_EQ(expected.substr(54, 2), " 8");
}

// With descriptionColumn 11 the description starts at index 10, but the size still lands at index
// 36; an unset number writes 1 right-aligned at index 44, and an unset flag leaves index 45 blank.
TEST(TrackTable, StartsTheDescriptionInColumnElevenWhenAsked) {
    const fixtures::TrackLine track{.code = "M1",
                                    .description = "THE MEADOWLANDS NJ",
                                    .size = "1.M",
                                    .par = "57.0",
                                    .gateWidth = "10",
                                    .descriptionColumn = 11};
    EXPECT_EQ(fixtures::TrackTable::line(track),
              "M1        THE MEADOWLANDS NJ        1.M     1    57.0 10");
}

TEST(TrackTable, RefusesValuesWiderThanTheirColumns) {
    // A four-letter code fits but a six-letter one is refused, a 24-character description fits
    // where 25 does not, and a five-character size, a three-digit gate width and a description
    // column of 12 are each refused.
    EXPECT_THROW(fixtures::TrackTable::line({.code = "LONGER"}), std::invalid_argument);
    EXPECT_THROW(fixtures::TrackTable::line({.code = "X", .description = std::string(25, 'D')}),
                 std::invalid_argument);
    EXPECT_NO_THROW(fixtures::TrackTable::line({.code = "X", .description = std::string(24, 'D')}));
    EXPECT_THROW(fixtures::TrackTable::line({.code = "X", .size = "1 1/4"}), std::invalid_argument);
    EXPECT_THROW(fixtures::TrackTable::line({.code = "X", .gateWidth = "123"}),
                 std::invalid_argument);
    EXPECT_THROW(fixtures::TrackTable::line({.code = "X", .descriptionColumn = 12}),
                 std::invalid_argument);
}

// The file is read in binary mode so that each carriage return reaches the comparison byte for
// byte; raw("") writes an empty line, and raw text goes out without padding.
TEST(TrackTable, WritesLinesWithCarriageReturnAndLineFeed) {
    fixtures::TrackTable table;
    table.add({.code = "YR", .description = "YONKERS", .gateWidth = "08"}).raw("").raw("odd line");
    fixtures::TempFolder folder;
    const auto file = table.writeTo(folder.path());
    EXPECT_EQ(file, folder / "TrackEditor.ini");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes,
              "YR          YONKERS                 1/2     1         08\r\n"
              "\r\n"
              "odd line\r\n");
}

}  // namespace
