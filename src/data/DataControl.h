#pragma once
// A data control over one table of the card's data folder: a record navigator (move first,
// next, last, previous; end and beginning of the table) and the boxes bound to its fields.
//
// The main window owns one per table (`Data1` over RUNLINHR, `Data4` over RACESHR, ...). A
// bound text box or label is given to the control as a callback that takes the field's text:
// after every move that lands on a record, and when the table opens (it then stands on its
// first record), each binding is called with its field's text in the new current record.
// Moves that leave the table (past the last record, before the first) call no binding, so a
// bound box keeps what it showed, and a caption set by code lasts until the next move.
//
// Moving while there is no record to move from (MoveNext at the end, MovePrevious at the
// beginning, any move in an empty table) and reading a field with no current record raise
// vb::Error(NoCurrentRecord), as the old record navigator did; the program's rules run such
// statements in skip mode. A field name the table does not have raises vb::Error too.
//
// A missing or unreadable table leaves the control empty (at its end at once), writes one
// line naming the file and the fault to the diagnostic stream and keeps the fault
// (openError), so that the window can tell the user which table cannot be used and why.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DbfError.h"
#include "data/DbfTable.h"

namespace data {

class DataControl {
  public:
    using Binding = std::function<void(const std::string& text)>;

    // Diagnostics (a missing or corrupt table, a binding to an unknown field) go to
    // `diagnostics`, one line each; the stream must outlive the control.
    explicit DataControl(std::ostream& diagnostics);
    DataControl();  // diagnostics to standard error

    // Opens table `tableName` of `folder` (file name matched without regard to case, see
    // findTableFile) and stands on its first record, calling every binding. Replaces the
    // table open before; the bindings stay. Returns whether the table was read; when it was
    // not, the control is empty and its diagnostic line has been written.
    bool open(const std::filesystem::path& folder, std::string_view tableName);
    // Opens an already read table (for callers that read it themselves).
    void open(DbfTable table);
    // Leaves the control empty; the bindings stay.
    void close();

    const DbfTable& table() const { return *table_; }
    // The open table, shared: a reader that keeps it (the grid bound to the table) sees this
    // reading of it after the control has opened another.
    std::shared_ptr<const DbfTable> sharedTable() const { return table_; }
    // Why the last open(folder, name) could not read its table; none after a table was
    // read, and after close().
    const std::optional<DbfError>& openError() const { return openError_; }

    // Record navigator.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Eof() const;  // past the last record (also in an empty table)
    bool Bof() const;  // before the first record (also in an empty table)
    long RecordCount() const { return static_cast<long>(table_->recordCount()); }
    // Number of the current record from 1; 0 when there is none.
    long currentRecord() const;

    // Fields of the current record, by name or by position (from 1, in the table's field
    // order, as the bound grid numbers its columns).
    const std::string& field(std::string_view name) const;
    const std::string& fieldAt(long position) const;
    // fieldAt's text written into `out` (whose storage is reused) and not kept by the table:
    // for a reader that takes each record's text once.
    void readFieldAt(long position, std::string& out) const {
        if (position < 1 || position > fieldCount() || position_ < 0 || position_ >= RecordCount())
            failReadFieldAt(position);
        table_->textInto(static_cast<std::size_t>(position_),
                         static_cast<std::size_t>(position - 1), out);
    }
    // The current record's index in table() (from 0), for a reader that takes several of its
    // fields through the table at once. Raises vb::Error(NoCurrentRecord) when there is none.
    std::size_t currentIndex() const {
        if (position_ < 0 || position_ >= RecordCount()) noCurrentRecord();
        return static_cast<std::size_t>(position_);
    }
    long fieldCount() const { return static_cast<long>(table_->fieldCount()); }
    // A number that changes whenever the control opens a table or is closed: a reader that
    // keeps something of the open table can tell whether it is still the table it read.
    std::uint64_t tableGeneration() const { return generation_; }
    std::string fieldName(long position) const;

    // Any record's field without moving, both numbered from 1: what the grid bound to the
    // table shows in row `record`, column `position`. Raises vb::Error(SubscriptOutOfRange)
    // outside the table.
    const std::string& cell(long record, long position) const;
    // cell's text written into `out` and not kept by the table: for a reader that goes
    // through every record once (a large table then costs no more than its bytes).
    void readCell(long record, long position, std::string& out) const;

    // Binds a box to a field: `show` receives the field's text whenever the control lands on
    // a record, and at once when it stands on one now. A binding to a field the table does
    // not have is never called; it is noted on the diagnostic stream when the table opens
    // (or at once, when the table is open already).
    void bind(std::string fieldName, Binding show);

  private:
    struct Bound {
        std::string fieldName;
        Binding show;
        std::optional<std::size_t> field;  // its index in the open table, none when absent
    };

    void landed();  // the position changed: show the current record if there is one
    void showIn(const Bound& bound) const;
    // Looks the bound field up in the open table (once per open, not per move) and notes a
    // field the table does not have on the diagnostic stream.
    void resolveBinding(Bound& bound) const;
    std::size_t fieldIndex(std::string_view name) const;
    [[noreturn]] void noCurrentRecord() const;
    // Raises SubscriptOutOfRange for a cell outside the table.
    void checkCell(long record, long position) const;
    // Raises what readFieldAt of `position` raises when it cannot read.
    [[noreturn]] void failReadFieldAt(long position) const;

    std::shared_ptr<const DbfTable> table_;  // never null
    std::optional<DbfError> openError_;
    std::string name_;  // the table's name as opened, for messages
    std::uint64_t generation_ = 0;
    long position_ = 0;  // index of the current record; -1 before the first, count at the end
    // Each binding held on its own: a binding may bind another while it runs, and the one
    // running stays where it is.
    std::vector<std::unique_ptr<Bound>> bindings_;
    std::ostream* diagnostics_;
};

}  // namespace data
