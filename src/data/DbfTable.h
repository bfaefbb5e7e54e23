#pragma once
// One card table read whole from its DBF file (dBase III, IV or V, or FoxPro): the field
// descriptors and the records that are not marked deleted, in file order. The table owns the
// file's bytes. text() turns a field into its text the first time it is asked for and keeps
// it (a numeric field's text costs a conversion, and the grid bound to the running-line table
// reads the same records again); textInto() works a text out into the caller's string and
// keeps nothing, for readers that take each text once (the bound boxes, the Start run's
// running-line loop), so that a large table costs little more than its bytes.
//
// Reading validates every length and offset against the file: a short or malformed header,
// descriptors that run past the header or a list of them without its end mark, a field of a
// type the reader does not know or of a length or decimals its type cannot have, a record
// length that does not match the fields, or a file with fewer bytes than its record count
// needs all raise DbfError. So do records that cannot start where the header length puts
// them: bytes between the end mark of the field list and the first record that are not the
// padding writers leave there (NULs; in Visual FoxPro tables the 263-byte backlink area), or a
// record that does not begin with its deleted flag (a blank, or "*"). So do whole records
// after the counted ones, each beginning with its deleted flag: a header whose count was not
// brought up to date would leave them out. Other bytes after the counted records (the
// end-of-file byte 0x1A and whatever follows it, fewer bytes than a record, trailing garbage)
// are not read.
//
// Records and fields are numbered from 0 here; DataControl numbers them from 1, as the grid
// bound to a table does.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DbfField.h"

namespace data {

// The layout of the memo file that a table's memo fields point into, which the table's version
// byte names: dBase III's "NAME.DBT" (512-byte blocks, each memo running to its end mark 0x1A),
// dBase IV's "NAME.DBT" (its block size in the header, each memo led by a mark and its length)
// or FoxPro's "NAME.FPT" (its block size in the header, each memo led by its type and length).
enum class MemoLayout { DBase3, DBase4, FoxPro };

class DbfTable {
  public:
    // A table without fields or records (what a control shows before any table is open).
    DbfTable() = default;
    // A copy holds the same bytes and works its texts out afresh.
    DbfTable(const DbfTable& other);
    DbfTable& operator=(const DbfTable& other);
    DbfTable(DbfTable&&) noexcept = default;
    DbfTable& operator=(DbfTable&&) noexcept = default;
    ~DbfTable() = default;

    // Reads the file; raises DbfError when it cannot be read or is not a valid table.
    static DbfTable read(const std::filesystem::path& file);
    // Reads a table from the bytes of a file; `fileName` names it in errors.
    static DbfTable parse(std::string bytes, std::string fileName);

    const std::string& fileName() const { return fileName_; }
    unsigned char version() const { return version_; }

    const std::vector<DbfField>& fields() const { return fields_; }
    std::size_t fieldCount() const { return fields_.size(); }
    // The field of that name, compared without regard to ASCII letter case; the first one
    // when a name occurs twice.
    std::optional<std::size_t> findField(std::string_view name) const;

    // Records not marked deleted.
    std::size_t recordCount() const { return records_.size(); }
    // Records as the file counts them, deleted ones included.
    std::size_t storedRecordCount() const { return storedRecords_; }

    // The stored bytes of a field of a record and the text a bound box shows for them.
    // Both raise std::out_of_range for a record or field that does not exist. The text stays
    // valid as long as the table.
    std::string_view raw(std::size_t record, std::size_t field) const;
    // The stored bytes of a whole record, its deleted flag first (each field at its offset).
    // Raises std::out_of_range for a record that does not exist.
    std::string_view recordBytes(std::size_t record) const;
    const std::string& text(std::size_t record, std::size_t field) const;
    // The same text as text(), written into `out` (whose storage is reused) and not kept.
    // Defined here: the readers of every record of a table call it for each field they show.
    void textInto(std::size_t record, std::size_t field, std::string& out) const {
        if (record >= records_.size() || field >= fields_.size()) outOfRange(record, field);
        const DbfField& f = fields_[field];
        const std::string_view bytes(bytes_.data() + records_[record] + f.offset, f.length);
        if (f.type == 'M')
            memoTextInto(bytes, f.length, out);
        else
            fieldTextInto(f.type, bytes, out);
    }

    // The memo file that belongs to the table, laid out as `layout` says; read() reads the one
    // its version byte names when the table has memo fields. Without one a memo field reads
    // as empty.
    void attachMemo(std::string bytes, MemoLayout layout);

  private:
    // The text of a memo field: the memo its stored block number points to, "" when there
    // is none or the memo file does not hold it.
    std::string memoText(std::string_view pointer, std::size_t fieldLength) const;
    void memoTextInto(std::string_view pointer, std::size_t fieldLength, std::string& out) const;
    // Raises std::out_of_range for a record or field that does not exist.
    [[noreturn]] void outOfRange(std::size_t record, std::size_t field) const;

    std::string fileName_;
    std::string bytes_;
    unsigned char version_ = 0;
    std::vector<DbfField> fields_;
    std::vector<std::size_t> records_;  // offsets of the live records in bytes_
    std::size_t storedRecords_ = 0;
    std::string memo_;  // the memo file's bytes, empty when there is none
    MemoLayout memoLayout_ = MemoLayout::DBase3;
    // The texts text() has worked out, per record: a record has none until one of its fields
    // is read through text(); then it has a slot for each field and notes which are worked out.
    struct RecordTexts {
        std::unique_ptr<std::string[]> texts;
        std::vector<bool> ready;
    };
    mutable std::vector<RecordTexts> texts_;
};

// Whether a file's first byte names a table version laid out as this reader reads it: dBase
// III, IV and V (0x03, 0x83 and 0x8B with memo, the Visual Objects and Clipper bytes 0x07 and
// 0x87, dBase IV's 0x7B and its SQL files 0x43, 0x63, 0x8E, 0xCB) and FoxPro (0xF5 with memo,
// Visual FoxPro 0x30 and 0x31). dBase II, dBase 7 and other layouts are not.
bool isKnownDbfVersion(unsigned char version);

}  // namespace data
