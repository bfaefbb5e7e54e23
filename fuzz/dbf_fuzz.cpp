// libFuzzer target of the DBF reader: the input becomes a card table file and, when it holds
// one, the memo file beside it (DbfInput.h) in a folder of their own; a data control opens
// the table by name (the file name matched without regard to case, as the card's tables are)
// and is walked record by record, forwards and backwards, reading every field by name, by
// position and as a cell. This is the whole path a card table takes from the disk to the
// window. A malformed table must leave the control empty, never crash, hang or read out of
// bounds; a memo that cannot be found reads as empty.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

#include "DbfInput.h"
#include "data/DataControl.h"
#include "data/DbfError.h"
#include "data/DbfTable.h"

namespace {

namespace fs = std::filesystem;

// Diagnostics of the control go nowhere.
class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
};

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The folder of this process's files, made at the first input and removed at the exit.
const fs::path& folder() {
    struct Scratch {
        fs::path path =
            fs::temp_directory_path() / ("trotwise-dbf-fuzz-" + std::to_string(::getpid()));
        Scratch() { fs::create_directories(path); }
        ~Scratch() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(fuzzinput::kMemoSeparator);
    const std::string_view table = input.substr(0, split);

    // The table in lower case, opened in upper case; the memo under both extensions, so that
    // a dBase III table finds it as much as a FoxPro one.
    writeFile(folder() / "fuzz.dbf", table);
    std::error_code ignored;
    if (split == std::string_view::npos) {
        fs::remove(folder() / "FUZZ.DBT", ignored);
        fs::remove(folder() / "fuzz.fpt", ignored);
    } else {
        const std::string_view memo = input.substr(split + fuzzinput::kMemoSeparator.size());
        writeFile(folder() / "FUZZ.DBT", memo);
        writeFile(folder() / "fuzz.fpt", memo);
    }

    NullBuffer nothing;
    std::ostream diagnostics(&nothing);
    data::DataControl control(diagnostics);
    control.bind("RACE", [](const std::string&) {});
    control.bind("NOTES", [](const std::string&) {});
    if (!control.open(folder(), "FUZZ")) {
        // An empty control, and the reason kept.
        if (!control.Eof() || !control.openError()) __builtin_trap();
        return 0;
    }
    const data::DbfTable& read = control.table();
    if (read.recordCount() > read.storedRecordCount()) __builtin_trap();

    // The reads live in another translation unit, so none of them is optimised away.
    for (long record = 1; record <= control.RecordCount(); ++record)
        for (long field = 1; field <= control.fieldCount(); ++field) control.cell(record, field);
    while (!control.Eof()) {
        for (long field = 1; field <= control.fieldCount(); ++field) {
            control.fieldAt(field);
            control.field(control.fieldName(field));
        }
        control.MoveNext();
    }
    if (control.RecordCount() > 0) {
        control.MoveLast();
        while (!control.Bof()) control.MovePrevious();
        control.MoveFirst();
    }
    return 0;
}
