#pragma once
// The running-line record that the Start run's running-line loop is handling, as the loop
// holds it: the texts of the fields it reads, taken from the running-line table's current
// record once per line, and the final time as the loop replaces it. The loop fills it; the
// line rating reads it when it stores the line's fields. Held by the main window.
//
// The field positions are found once per run (the table stays open and keeps its layout for
// the whole run), so that each line costs one read per field and no search by name; each text
// is worked out into the record's own string, which keeps its storage from line to line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/DataControl.h"

namespace handicap {

// The running-line table's fields that the loop and the rating read besides those shown in
// bound boxes (TODAYSRACE, DN, TRACK, DIST_MILES, CALL_ST_PO, CALL_FN_PO and HRSE_TM_4Q are
// read from their boxes).
enum class RunLineField : std::size_t {
    HN,
    DATE,
    TRACKSIZE,
    COND,
    PURSE,
    CLASS,
    CR,
    LEAD_TM_1Q,
    LEAD_TM_2Q,
    LEAD_TM_3Q,
    LEAD_TM_FN,
    POST,
    CALL_1Q_BF,
    CALL_1Q_PO,
    CALL_1Q_PK,
    CALL_1Q_AF,
    CALL_2Q_BF,
    CALL_2Q_PO,
    CALL_2Q_PK,
    CALL_2Q_AF,
    CALL_3Q_BF,
    CALL_3Q_PO,
    CALL_3Q_PK,
    CALL_3Q_AF,
    FAV,
    HRSE_TM_FN,
    ODDS,
    Count
};

class RunLineRecord {
  public:
    // Finds the fields in the table now open; a field the table lacks is noted as missing.
    void locate(const data::DataControl& table);
    // Takes the texts of the table's current record (NoCurrentRecord when it has none).
    void read(const data::DataControl& table);

    // The field's text. A field the table lacks raises SubscriptOutOfRange, as reading it
    // from the table by name would, so the statement that reads it fails.
    const std::string& operator[](RunLineField field) const;
    // The field's text, or "" for a field the table lacks (what a statement reading it in
    // skip mode leaves in its target; locate leaves that field's slot empty).
    const std::string& textOrEmpty(RunLineField field) const {
        return texts_[static_cast<std::size_t>(field)];
    }

    // The line's final time as the loop holds it: HRSE_TM_FN, or "  --  " when the loop
    // replaced a missing time.
    std::string finalTime;

  private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(RunLineField::Count);
    std::array<long, kCount> positions_{};  // 1-based; 0 for a field the table lacks
    std::array<std::string, kCount> texts_;
    // The fields the table has, as field indexes of the table and the slots of texts_ they go
    // to.
    std::array<std::size_t, kCount> present_{};
    std::array<std::size_t, kCount> slots_{};
    std::size_t presentCount_ = 0;
    // The table the fields were found in: its control and the control's table generation.
    const data::DataControl* located_ = nullptr;
    std::uint64_t generation_ = 0;
    // The stored bytes of the record the texts were last read from (when `previousRead_`): a
    // field whose bytes are the same in the next record keeps its text, which would come out
    // the same (lines of one race, one horse, blank columns).
    std::string previous_;
    bool previousRead_ = false;
};

}  // namespace handicap
