/*
 * Keeps one table shared with readers, a position in it and the boxes bound to its fields. Opening
 * replaces the table, looks each binding's field up once and stands on the first record; every
 * move that lands on a record passes each bound field's text to its callback. Reads by name or
 * position and moves with no record to stand on raise vb::Error. The generation counter changes on
 * each open and close, so a reader or the binding loop can tell that the table was replaced.
 */
#include "data/DataControl.h"

#include <iostream>
#include <utility>

#include "data/DbfError.h"
#include "data/TableFile.h"
#include "vb/Error.h"

namespace data {

DataControl::DataControl(std::ostream& diagnostics)
    : table_(std::make_shared<const DbfTable>()), diagnostics_(&diagnostics) {}

DataControl::DataControl() : DataControl(std::cerr) {}

bool DataControl::open(const std::filesystem::path& folder, std::string_view tableName) {
    name_ = std::string(tableName);
    // The counter changes even when the read fails, since the failed open also closes the control.
    ++generation_;
    try {
        table_ = std::make_shared<const DbfTable>(DbfTable::read(findTableFile(folder, tableName)));
    } catch (const DbfError& error) {
        *diagnostics_ << error.what() << '\n';
        // close() clears the kept fault, so the fault is stored only after it.
        close();
        openError_ = error;
        return false;
    }
    openError_.reset();
    for (const auto& bound : bindings_) resolveBinding(*bound);
    position_ = 0;
    // In an empty table the position 0 is also the end, so no binding is called.
    landed();
    return true;
}

void DataControl::open(DbfTable table) {
    table_ = std::make_shared<const DbfTable>(std::move(table));
    ++generation_;
    openError_.reset();
    name_ = table_->fileName();
    for (const auto& bound : bindings_) resolveBinding(*bound);
    position_ = 0;
    landed();
}

void DataControl::close() {
    table_ = std::make_shared<const DbfTable>();
    ++generation_;
    openError_.reset();
    position_ = 0;
    for (const auto& bound : bindings_) bound->field.reset();
}

// An empty table is at its end and its beginning at once: position 0, count 0.
bool DataControl::Eof() const {
    return position_ >= RecordCount();
}

bool DataControl::Bof() const {
    return position_ < 0 || RecordCount() == 0;
}

// Position 2 is record 3; both -1 and the count give 0.
long DataControl::currentRecord() const {
    return Eof() || Bof() ? 0 : position_ + 1;
}

void DataControl::MoveFirst() {
    // The throw leaves the position as it was.
    if (RecordCount() == 0) noCurrentRecord();
    position_ = 0;
    landed();
}

void DataControl::MoveLast() {
    if (RecordCount() == 0) noCurrentRecord();
    position_ = RecordCount() - 1;
    landed();
}

void DataControl::MoveNext() {
    // From the last record the position becomes the count, so the control is at its end and landed
    // shows nothing; from -1 it reaches record 1.
    if (Eof()) noCurrentRecord();
    ++position_;
    landed();
}

void DataControl::MovePrevious() {
    // From the first record this steps to -1, where Bof holds and the next MovePrevious throws.
    if (Bof()) noCurrentRecord();
    --position_;
    landed();
}

const std::string& DataControl::field(std::string_view name) const {
    const std::size_t index = fieldIndex(name);
    // An unknown field name is reported before a missing record.
    if (currentRecord() == 0) noCurrentRecord();
    return table_->text(static_cast<std::size_t>(position_), index);
}

const std::string& DataControl::fieldAt(long position) const {
    if (position < 1 || position > fieldCount())
        throw vb::Error(vb::ErrorCode::SubscriptOutOfRange,
                        name_ + ": no field at position " + std::to_string(position));
    if (currentRecord() == 0) noCurrentRecord();
    return table_->text(static_cast<std::size_t>(position_),
                        static_cast<std::size_t>(position - 1));
}

// Checks in the same order as fieldAt, so both raise the same error for the same state.
void DataControl::failReadFieldAt(long position) const {
    if (position < 1 || position > fieldCount())
        throw vb::Error(vb::ErrorCode::SubscriptOutOfRange,
                        name_ + ": no field at position " + std::to_string(position));
    noCurrentRecord();
}

std::string DataControl::fieldName(long position) const {
    if (position < 1 || position > fieldCount())
        throw vb::Error(vb::ErrorCode::SubscriptOutOfRange,
                        name_ + ": no field at position " + std::to_string(position));
    return table_->fields()[static_cast<std::size_t>(position - 1)].name;
}

const std::string& DataControl::cell(long record, long position) const {
    checkCell(record, position);
    return table_->text(static_cast<std::size_t>(record - 1),
                        static_cast<std::size_t>(position - 1));
}

void DataControl::readCell(long record, long position, std::string& out) const {
    checkCell(record, position);
    table_->textInto(static_cast<std::size_t>(record - 1), static_cast<std::size_t>(position - 1),
                     out);
}

void DataControl::checkCell(long record, long position) const {
    if (record < 1 || record > RecordCount() || position < 1 || position > fieldCount())
        throw vb::Error(vb::ErrorCode::SubscriptOutOfRange,
                        name_ + ": no record " + std::to_string(record) + ", field " +
                            std::to_string(position));
}

void DataControl::bind(std::string fieldName, Binding show) {
    // Each binding sits behind its own pointer, so this reference stays good when a callback adds
    // bindings while the vector grows.
    Bound& bound = *bindings_.emplace_back(
        std::make_unique<Bound>(Bound{std::move(fieldName), std::move(show), {}}));
    // With no table open yet, the field is looked up when one opens instead.
    if (table_->fieldCount() > 0) resolveBinding(bound);
    if (currentRecord() != 0) showIn(bound);
}

void DataControl::landed() {
    if (currentRecord() == 0) return;
    // Each move shows each bound field once, so its text is not kept by the table. A field
    // bound to several boxes in a row is worked out once for them, as long as none of them
    // has moved the control or opened another table.
    std::string text;
    std::optional<std::size_t> textField;
    long textPosition = 0;
    std::uint64_t textGeneration = 0;
    // An index loop, since a callback may append to bindings_ while this runs.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const Bound& bound = *bindings_[i];
        // An earlier binding may have moved the control off the table.
        if (currentRecord() == 0 || !bound.field) continue;
        // Bindings in a row on one field reuse the text only while the position and table are
        // unchanged; a callback that moved the control forces a fresh read.
        if (bound.field != textField || position_ != textPosition ||
            generation_ != textGeneration) {
            table_->textInto(static_cast<std::size_t>(position_), *bound.field, text);
            textField = bound.field;
            textPosition = position_;
            textGeneration = generation_;
        }
        bound.show(text);
    }
}

void DataControl::showIn(const Bound& bound) const {
    if (currentRecord() == 0 || !bound.field) return;
    std::string text;
    table_->textInto(static_cast<std::size_t>(position_), *bound.field, text);
    bound.show(text);
}

// Runs on each open, so a field missing from the new table is reported once per open.
void DataControl::resolveBinding(Bound& bound) const {
    bound.field = table_->findField(bound.fieldName);
    if (!bound.field)
        *diagnostics_ << table_->fileName() << ": no field " << bound.fieldName
                      << " for a bound control\n";
}

std::size_t DataControl::fieldIndex(std::string_view name) const {
    const auto index = table_->findField(name);
    if (!index)
        throw vb::Error(
            vb::ErrorCode::SubscriptOutOfRange,
            "Item not found in this collection: field " + std::string(name) + " of " + name_);
    return *index;
}

void DataControl::noCurrentRecord() const {
    throw vb::Error(vb::ErrorCode::NoCurrentRecord, "No current record: " + name_);
}

}  // namespace data
