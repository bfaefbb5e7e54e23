/*
 * Turns yyyymmdd texts into day numbers. DayNumber checks the shape and the calendar range, then
 * subtracts two counts from daysFromCivil. DaysBetween is the difference of two such numbers, and
 * any invalid text raises TypeMismatch.
 */
#include "vb/Date.h"

#include "vb/Error.h"

namespace vb {

namespace {

bool isLeap(long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(long year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
long daysFromCivil(long year, int month, int day) {
    // Counting years from March puts the leap day at the end of the year.
    year -= month <= 2 ? 1 : 0;
    // The subtraction makes the division round down for negative years.
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    // Months are counted from March = 0. For example, 1 March gives (153*0+2)/5 + 0 = 0.
    const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day count from 0000-03-01 to 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

long digitsValue(std::string_view digits) {
    long value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

long DayNumber(std::string_view yyyymmdd) {
    bool valid = yyyymmdd.size() == 8;
    for (char c : yyyymmdd) valid = valid && c >= '0' && c <= '9';
    // raise never returns, so the digits are parsed only from a valid eight-digit text.
    if (!valid) raise(ErrorCode::TypeMismatch, "not a date: \"" + std::string(yyyymmdd) + "\"");
    const long year = digitsValue(yyyymmdd.substr(0, 4));
    const int month = static_cast<int>(digitsValue(yyyymmdd.substr(4, 2)));
    const int day = static_cast<int>(digitsValue(yyyymmdd.substr(6, 2)));
    // For example, 19000229 fails here: 1900 is divisible by 100 but not by 400, so February has
    // 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        raise(ErrorCode::TypeMismatch, "not a date: \"" + std::string(yyyymmdd) + "\"");
    // Counted from 30 December 1899, the day 0 of the old runtime's dates.
    return daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30);
}

// For example, 20240101 to 20240301 gives 60, which is January's 31 days plus the leap February's
// 29.
long DaysBetween(std::string_view earlierYmd, std::string_view laterYmd) {
    return DayNumber(laterYmd) - DayNumber(earlierYmd);
}

}  // namespace vb
