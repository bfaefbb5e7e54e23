// Damage at any byte of a table's header, descriptors or records: the reader either rejects
// the file with DbfError or reads a table whose every cell can be shown.

#include <gtest/gtest.h>

#include <string>

#include "data/DbfError.h"
#include "data/DbfTable.h"
#include "fixtures/CardBuilder.h"

namespace {

TEST(DbfRobustness, EveryDamagedByteEndsInATableOrADbfError) {
    fixtures::CardBuilder card;
    card.driver({{"DRIVERNAME", "ADAMS,BEN"}, {"DRS_UDR", "0.350"}}).driver();
    const std::string valid = card.drivers().bytes();
    int read = 0;
    int rejected = 0;
    for (std::size_t at = 0; at < valid.size(); ++at) {
        for (const char value : {'\0', '\x0D', '*', '\x7F', '\xFF'}) {
            std::string bytes = valid;
            bytes[at] = value;
            try {
                const data::DbfTable table = data::DbfTable::parse(bytes, "DRIVERHR.DBF");
                for (std::size_t r = 0; r < table.recordCount(); ++r)
                    for (std::size_t f = 0; f < table.fieldCount(); ++f) table.text(r, f);
                ++read;
            } catch (const data::DbfError&) {
                ++rejected;
            }
        }
    }
    // Both outcomes occur: damage to a record's bytes still reads, damage to the header's
    // lengths does not.
    EXPECT_GT(read, 0);
    EXPECT_GT(rejected, 0);
    // Every cut short of the end-of-file byte leaves too few bytes for the records.
    for (std::size_t cut = 0; cut + 1 < valid.size(); ++cut)
        EXPECT_THROW(data::DbfTable::parse(valid.substr(0, cut), "DRIVERHR.DBF"), data::DbfError)
            << cut;
}

}  // namespace
