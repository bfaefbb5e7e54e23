// libFuzzer target of the DBF reader: any bytes are read as a card table; a table that reads
// is walked record by record through a data control, every field by name and by position.
// A malformed table must end in DbfError, never in a crash, a hang or a read out of bounds.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>

#include "data/DataControl.h"
#include "data/DbfError.h"
#include "data/DbfTable.h"

namespace {

// Diagnostics of the control go nowhere.
class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    data::DbfTable table;
    try {
        table = data::DbfTable::parse(std::string(reinterpret_cast<const char*>(bytes), size),
                                      "fuzz.dbf");
    } catch (const data::DbfError&) {
        return 0;
    }

    // The reads live in another translation unit, so none of them is optimised away.
    for (std::size_t r = 0; r < table.recordCount(); ++r)
        for (std::size_t f = 0; f < table.fieldCount(); ++f) table.text(r, f);

    NullBuffer nothing;
    std::ostream diagnostics(&nothing);
    data::DataControl control(diagnostics);
    for (const data::DbfField& field : table.fields())
        control.bind(field.name, [](const std::string&) {});
    control.open(std::move(table));
    while (!control.Eof()) {
        for (long c = 1; c <= control.fieldCount(); ++c) {
            control.fieldAt(c);
            control.field(control.fieldName(c));
        }
        control.MoveNext();
    }
    if (control.RecordCount() > 0) {
        control.MovePrevious();
        control.MoveFirst();
    }
    return 0;
}
