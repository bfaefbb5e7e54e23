// The two ways a table's texts are read: kept (text, fieldAt, cell) and worked out into the
// reader's own string (textInto, readFieldAt). Both give the same texts; the numeric texts of
// the usual fixed-width decimals are checked against their written-out forms, the boundary
// cases included; a copied table and a reading kept by another reader stay what they were.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "data/DataControl.h"
#include "data/DbfField.h"
#include "data/DbfTable.h"
#include "fixtures/CardBuilder.h"
#include "fixtures/DbfWriter.h"
#include "fixtures/TempFolder.h"
#include "vb/Error.h"

namespace {

struct NumberCase {
    const char* raw;
    const char* shown;
};

// Plain decimals as fixed-width fields hold them, and the texts a bound box shows, worked out
// by hand: leading zeros and trailing decimal zeros go, "0" stands before a bare point, a text
// of "0.000" or below is written as the number's general form.
TEST(NumericFieldText, PlainDecimalsReadAsTheirShortestText) {
    const NumberCase cases[] = {
        {"  12.50", "12.5"},
        {"   -0.5", "-0.5"},
        {"  -.250", "-0.25"},
        {"    100", "100"},
        {"   10.0", "10"},
        {" 0.0010", "0.001"},
        {"0.00010", "0.0001"},
        {"0.000010", "1E-05"},
        {"10.0005", "10.0005"},
        {"100.001", "100.001"},
        {"123456789012345", "123456789012345"},
        {"1234567890123456", "1.23456789012346E+15"},
        {"0.000000", "0"},
        {"  -0.00", "0"},
        {"   +7.0", "7"},
    };
    for (const auto& c : cases) EXPECT_EQ(data::fieldText('N', c.raw), c.shown) << c.raw;
}

TEST(NumericFieldText, WrittenIntoAStringReusedFromAnEarlierText) {
    std::string out = "a much longer text left by an earlier field";
    data::fieldTextInto('N', "  3.40", out);
    EXPECT_EQ(out, "3.4");
    data::fieldTextInto('C', "NFLD ", out);
    EXPECT_EQ(out, "NFLD");
    data::fieldTextInto('N', "*****", out);
    EXPECT_EQ(out, "");
    data::fieldTextInto('D', "20191018", out);
    EXPECT_EQ(out, "20191018");
}

class TableReadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtures::TypicalCard shape;
        shape.races = 2;
        shape.entries = 3;
        shape.lines = 4;
        fixtures::CardBuilder::typical(shape).writeTo(folder.path());
    }
    fixtures::TempFolder folder;
};

TEST_F(TableReadingTest, KeptAndWorkedOutTextsAreTheSame) {
    const data::DbfTable table = data::DbfTable::read(folder / "RUNLINHR.DBF");
    ASSERT_EQ(table.recordCount(), 24u);
    std::string out;
    for (std::size_t r = 0; r < table.recordCount(); ++r) {
        for (std::size_t f = 0; f < table.fieldCount(); ++f) {
            table.textInto(r, f, out);
            EXPECT_EQ(out, table.text(r, f)) << r << " " << f;
        }
    }
    EXPECT_THROW(table.textInto(24, 0, out), std::out_of_range);
    EXPECT_THROW(table.textInto(0, table.fieldCount(), out), std::out_of_range);
}

TEST_F(TableReadingTest, ACopyReadsTheSameTexts) {
    const data::DbfTable table = data::DbfTable::read(folder / "HORSEHR.DBF");
    const std::string& kept = table.text(1, 4);
    const data::DbfTable copy = table;
    for (std::size_t r = 0; r < table.recordCount(); ++r)
        for (std::size_t f = 0; f < table.fieldCount(); ++f)
            EXPECT_EQ(copy.text(r, f), table.text(r, f));
    EXPECT_EQ(kept, table.text(1, 4));
    EXPECT_EQ(&kept, &table.text(1, 4));  // a kept text stays where it is
}

TEST_F(TableReadingTest, ReadFieldAtGivesFieldAtsTextAndRaisesAsItDoes) {
    std::ostringstream diagnostics;
    data::DataControl control(diagnostics);
    ASSERT_TRUE(control.open(folder.path(), "RUNLINHR"));
    std::string out;
    for (; !control.Eof(); control.MoveNext()) {
        for (long f = 1; f <= control.fieldCount(); ++f) {
            control.readFieldAt(f, out);
            EXPECT_EQ(out, control.fieldAt(f));
        }
    }
    EXPECT_THROW(control.readFieldAt(1, out), vb::Error);  // no current record
    control.MoveFirst();
    EXPECT_THROW(control.readFieldAt(0, out), vb::Error);
    EXPECT_THROW(control.readFieldAt(control.fieldCount() + 1, out), vb::Error);
}

TEST_F(TableReadingTest, AKeptReadingOutlivesTheControlsNextTable) {
    std::ostringstream diagnostics;
    data::DataControl control(diagnostics);
    ASSERT_TRUE(control.open(folder.path(), "RACESHR"));
    const std::shared_ptr<const data::DbfTable> races = control.sharedTable();
    ASSERT_TRUE(control.open(folder.path(), "DRIVERHR"));
    EXPECT_EQ(races->recordCount(), 2u);
    EXPECT_EQ(races->text(1, races->findField("RACE").value()), "2");
    EXPECT_NE(control.table().fileName(), races->fileName());
    control.close();
    EXPECT_EQ(control.RecordCount(), 0);
    EXPECT_EQ(races->recordCount(), 2u);
}

}  // namespace
