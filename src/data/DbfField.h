#pragma once
// One field of a DBF table as its descriptor gives it, and the text a bound box shows for a
// field's stored bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace data {

struct DbfField {
    std::string name;        // as stored (up to 10 characters); looked up without regard to case
    char type = 'C';         // C, N, F, D, L, I, M, or a type the reader shows as empty
    std::size_t length = 0;  // bytes the field takes in a record
    int decimals = 0;        // decimal places of an N or F field (not needed to read it)
    std::size_t offset = 0;  // position of the field in the record; byte 0 is the deleted flag
};

// The text that a bound text box or label shows for a field of the given type whose stored
// bytes are `raw`. Bytes stay bytes (Windows-1252, no conversion).
//  C     the bytes up to the first NUL (some writers pad with NULs), trailing blanks removed,
//        leading blanks kept.
//  N, F  the shortest number text of the value ("29.0" gives "29", "0.350" gives "0.35",
//        "-1.50" gives "-1.5"); all blanks, or anything that is not one number, gives "".
//  D     the eight digits yyyymmdd as stored; blank or anything else gives "".
//  L     "True" for T, t, Y, y; "False" for F, f, N, n; "" for "?", blank and anything else.
//  I     the 4-byte little-endian signed integer as decimal text ("" for another length).
//  M: the memo its block number points to in the memo file beside the table (DbfTable);
//  every other type: "".
std::string fieldText(char type, std::string_view raw);
// The same text written into `out`, whose storage is reused.
void fieldTextInto(char type, std::string_view raw, std::string& out);

}  // namespace data
