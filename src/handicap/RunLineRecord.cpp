#include "handicap/RunLineRecord.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "vb/Error.h"

namespace handicap {

namespace {

// Field names in the order of RunLineField.
constexpr std::array<std::string_view, static_cast<std::size_t>(RunLineField::Count)> kNames = {
    "HN",         "DATE",       "TRACKSIZE",  "COND",       "PURSE",      "CLASS",
    "CR",         "LEAD_TM_1Q", "LEAD_TM_2Q", "LEAD_TM_3Q", "LEAD_TM_FN", "POST",
    "CALL_1Q_BF", "CALL_1Q_PO", "CALL_1Q_PK", "CALL_1Q_AF", "CALL_2Q_BF", "CALL_2Q_PO",
    "CALL_2Q_PK", "CALL_2Q_AF", "CALL_3Q_BF", "CALL_3Q_PO", "CALL_3Q_PK", "CALL_3Q_AF",
    "FAV",        "HRSE_TM_FN", "ODDS"};

template <typename Unsigned>
bool sameWord(const char* a, const char* b) {
    Unsigned x;
    Unsigned y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}

// Whether the `length` bytes at `a` and at `b` are the same; fields are a few bytes long, too
// short for a call to compare them to pay. Compared a word at a time: a field shorter than a
// word in two overlapping halves, never a byte past it.
bool sameBytes(const char* a, const char* b, std::size_t length) {
    if (length >= 8) {
        for (std::size_t k = 0; k + 8 <= length; k += 8)
            if (!sameWord<std::uint64_t>(a + k, b + k)) return false;
        return sameWord<std::uint64_t>(a + length - 8, b + length - 8);
    }
    if (length >= 4)
        return sameWord<std::uint32_t>(a, b) &&
               sameWord<std::uint32_t>(a + length - 4, b + length - 4);
    if (length >= 2)
        return sameWord<std::uint16_t>(a, b) &&
               sameWord<std::uint16_t>(a + length - 2, b + length - 2);
    return length == 0 || a[0] == b[0];
}

}  // namespace

void RunLineRecord::locate(const data::DataControl& table) {
    presentCount_ = 0;
    located_ = &table;
    generation_ = table.tableGeneration();
    previousRead_ = false;
    for (std::size_t f = 0; f < kCount; ++f) {
        const auto index = table.table().findField(kNames[f]);
        positions_[f] = index ? static_cast<long>(*index) + 1 : 0;
        if (!index) {
            texts_[f].clear();  // what textOrEmpty gives for it
            continue;
        }
        present_[presentCount_] = *index;
        slots_[presentCount_] = f;
        ++presentCount_;
    }
}

void RunLineRecord::read(const data::DataControl& table) {
    if (presentCount_ == 0) return;
    if (&table != located_ || table.tableGeneration() != generation_) {
        // Another table than the one the fields were found in: each field read by its
        // position, failing as that reading fails.
        previousRead_ = false;
        for (std::size_t f = 0; f < kCount; ++f)
            if (positions_[f] > 0) table.readFieldAt(positions_[f], texts_[f]);
        return;
    }
    // Every position lies within the table, so each reading could only fail for want of a
    // current record, which the first one would: that is checked once for all.
    const std::size_t record = table.currentIndex();
    const data::DbfTable& fields = table.table();
    const std::string_view bytes = fields.recordBytes(record);
    const bool compare = previousRead_;
    previousRead_ = false;  // until every text is this record's
    for (std::size_t i = 0; i < presentCount_; ++i) {
        const data::DbfField& field = fields.fields()[present_[i]];
        // A memo's text lies outside the record: it is always read.
        if (compare && field.type != 'M' &&
            sameBytes(bytes.data() + field.offset, previous_.data() + field.offset, field.length))
            continue;
        fields.textInto(record, present_[i], texts_[slots_[i]]);
    }
    previous_.assign(bytes);
    previousRead_ = true;
}

const std::string& RunLineRecord::operator[](RunLineField field) const {
    const auto f = static_cast<std::size_t>(field);
    if (positions_[f] == 0)
        vb::raise(vb::ErrorCode::SubscriptOutOfRange,
                  "Item not found in this collection: field " + std::string(kNames[f]));
    return texts_[f];
}

}  // namespace handicap
