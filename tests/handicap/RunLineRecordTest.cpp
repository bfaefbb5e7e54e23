// The running-line record as the running-line loop reads it, line after line: every text is
// the field's text in the current record, whether the field's bytes changed from the line
// before or not, and after the control has opened another table too; a field the table lacks
// reads "" or fails, and a reading without a current record fails.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "data/DataControl.h"
#include "data/DbfTable.h"
#include "fixtures/DbfWriter.h"
#include "handicap/RunLineRecord.h"
#include "vb/Error.h"

namespace {

using handicap::RunLineField;

// The fields of the table below, as the record names them.
const std::vector<std::pair<RunLineField, const char*>> kPresent = {
    {RunLineField::HN, "HN"},
    {RunLineField::DATE, "DATE"},
    {RunLineField::COND, "COND"},
    {RunLineField::PURSE, "PURSE"},
    {RunLineField::CALL_1Q_PK, "CALL_1Q_PK"},
    {RunLineField::FAV, "FAV"},
    {RunLineField::HRSE_TM_FN, "HRSE_TM_FN"},
    {RunLineField::ODDS, "ODDS"},
};

fixtures::TableBuilder lineTable() {
    return fixtures::TableBuilder("RUNLINHR", {{"TODAYSRACE", 'N', 2, 0, "1"},
                                               {"HN", 'N', 5, 0, "1"},
                                               {"DATE", 'D', 8, 0, "20191004"},
                                               {"COND", 'C', 3, 0, "FT"},
                                               {"PURSE", 'N', 6, 1, "10"},
                                               {"CALL_1Q_PK", 'C', 2, 0, ""},
                                               {"FAV", 'C', 1, 0, ""},
                                               {"HRSE_TM_FN", 'C', 6, 0, "1:55.4"},
                                               {"ODDS", 'N', 6, 2, "2.5"}});
}

data::DbfTable tableOf(const fixtures::TableBuilder& builder) {
    return data::DbfTable::parse(builder.bytes(), "RUNLINHR.DBF");
}

// A running-line control with `lines` open and a record located in it.
struct LocatedLines {
    explicit LocatedLines(const fixtures::TableBuilder& lines) {
        control.open(tableOf(lines));
        record.locate(control);
    }
    std::ostringstream diagnostics;
    data::DataControl control{diagnostics};
    handicap::RunLineRecord record;
};

void expectRecordTexts(const handicap::RunLineRecord& record, const data::DataControl& control) {
    for (const auto& [field, name] : kPresent) {
        EXPECT_EQ(record[field], control.field(name))
            << name << " of record " << control.currentRecord();
        EXPECT_EQ(record.textOrEmpty(field), control.field(name));
    }
}

TEST(RunLineRecord, EachLineReadsItsOwnTextsWhetherTheyChangedOrNot) {
    fixtures::TableBuilder lines = lineTable();
    lines.add();
    lines.add();  // the same bytes throughout
    lines.add({{"HN", "2"}, {"FAV", "*"}, {"CALL_1Q_PK", "\xBA"}, {"PURSE", "12.5"}});
    lines.addDeleted({{"HN", "9"}, {"COND", "SY"}});
    lines.add({{"HN", "2"}, {"COND", "GD"}, {"ODDS", "0.05"}});
    lines.add({{"HN", "2"}, {"COND", "GD"}, {"DATE", ""}, {"HRSE_TM_FN", ""}});
    lines.add({{"HN", "3"}, {"PURSE", "0"}, {"FAV", "*"}, {"ODDS", "-1.5"}});
    lines.add({{"HN", "3"}, {"PURSE", "0"}, {"FAV", "*"}, {"ODDS", "-1.5"}});
    lines.add({{"HN", "1"}});  // back to the first record's bytes
    LocatedLines located(lines);
    data::DataControl& control = located.control;
    handicap::RunLineRecord& record = located.record;
    ASSERT_EQ(control.RecordCount(), 8);

    for (; !control.Eof(); control.MoveNext()) {
        record.read(control);
        expectRecordTexts(record, control);
    }
    EXPECT_THROW(record.read(control), vb::Error);  // no current record
    control.MoveFirst();
    record.read(control);
    expectRecordTexts(record, control);
}

TEST(RunLineRecord, AFieldTheTableLacksReadsEmptyOrFails) {
    fixtures::TableBuilder lines = lineTable();
    lines.add();
    LocatedLines located(lines);
    handicap::RunLineRecord& record = located.record;
    record.read(located.control);
    EXPECT_EQ(record.textOrEmpty(RunLineField::CLASS), "");
    EXPECT_THROW(record[RunLineField::CLASS], vb::Error);
    EXPECT_EQ(record[RunLineField::COND], "FT");
}

TEST(RunLineRecord, ReadsTheTableTheControlHasOpenedSince) {
    fixtures::TableBuilder first = lineTable();
    first.add({{"HN", "4"}, {"COND", "SY"}});
    first.add({{"HN", "4"}, {"COND", "SY"}});
    fixtures::TableBuilder second = lineTable();
    second.add({{"HN", "4"}, {"COND", "GD"}, {"FAV", "*"}});
    second.add({{"HN", "5"}, {"COND", "GD"}, {"FAV", "*"}});
    LocatedLines located(first);
    data::DataControl& control = located.control;
    handicap::RunLineRecord& record = located.record;
    record.read(control);
    expectRecordTexts(record, control);

    control.open(tableOf(second));  // not located again
    for (; !control.Eof(); control.MoveNext()) {
        record.read(control);
        expectRecordTexts(record, control);
    }
    control.close();
    EXPECT_THROW(record.read(control), vb::Error);
    control.open(tableOf(first));
    record.read(control);
    expectRecordTexts(record, control);
    record.locate(control);
    control.MoveNext();
    record.read(control);
    expectRecordTexts(record, control);
}

TEST(RunLineRecord, AChangeInAnyByteOfAFieldOfAnyLengthIsRead) {
    // Character fields of 1 to 17 bytes (the record compares a field's bytes with the line
    // before a word at a time); each line after the first changes one byte of one field, and
    // the next goes back to the first line's bytes.
    const std::vector<std::pair<RunLineField, std::pair<const char*, std::size_t>>> fields = {
        {RunLineField::FAV, {"FAV", 1}},
        {RunLineField::CALL_1Q_PK, {"CALL_1Q_PK", 2}},
        {RunLineField::COND, {"COND", 3}},
        {RunLineField::CALL_1Q_BF, {"CALL_1Q_BF", 4}},
        {RunLineField::TRACKSIZE, {"TRACKSIZE", 5}},
        {RunLineField::LEAD_TM_1Q, {"LEAD_TM_1Q", 7}},
        {RunLineField::LEAD_TM_2Q, {"LEAD_TM_2Q", 8}},
        {RunLineField::LEAD_TM_3Q, {"LEAD_TM_3Q", 9}},
        {RunLineField::CLASS, {"CLASS", 12}},
        {RunLineField::LEAD_TM_FN, {"LEAD_TM_FN", 16}},
        {RunLineField::HRSE_TM_FN, {"HRSE_TM_FN", 17}},
    };
    const std::string letters = "ABCDEFGHIJKLMNOPQ";
    std::vector<fixtures::FieldSpec> layouts;  // the first line's bytes are the defaults
    for (const auto& [field, column] : fields)
        layouts.push_back({column.first, 'C', static_cast<int>(column.second), 0,
                           letters.substr(0, column.second)});
    fixtures::TableBuilder lines("RUNLINHR", layouts);
    lines.add();
    for (const auto& [field, column] : fields) {
        for (std::size_t k = 0; k < column.second; ++k) {
            std::string changed = letters.substr(0, column.second);
            changed[k] = 'z';
            lines.add({{column.first, changed}});
            lines.add();
        }
    }
    LocatedLines located(lines);
    data::DataControl& control = located.control;
    handicap::RunLineRecord& record = located.record;
    long read = 0;
    for (; !control.Eof(); control.MoveNext(), ++read) {
        record.read(control);
        for (const auto& [field, column] : fields)
            ASSERT_EQ(record[field], control.field(column.first))
                << column.first << " of record " << control.currentRecord();
    }
    EXPECT_EQ(read, 1 + 2 * (1 + 2 + 3 + 4 + 5 + 7 + 8 + 9 + 12 + 16 + 17));
}

}  // namespace
