// Errors and skip mode, fixed-bound tables and variant texts.

#include <gtest/gtest.h>

#include <string>

#include "vb/Array.h"
#include "vb/Error.h"
#include "vb/Format.h"
#include "vb/Number.h"
#include "vb/Text.h"
#include "vb/Variant.h"

namespace {

using vb::ErrorCode;

// Each code's what() gives its fixed message text word for word, and code() returns the code the
// Error was built from.
TEST(Error, MessagesOfTheOldRuntime) {
    const std::pair<ErrorCode, const char*> cases[] = {
        {ErrorCode::InvalidCall, "Invalid procedure call or argument"},
        {ErrorCode::Overflow, "Overflow"},
        {ErrorCode::SubscriptOutOfRange, "Subscript out of range"},
        {ErrorCode::DivisionByZero, "Division by zero"},
        {ErrorCode::TypeMismatch, "Type mismatch"},
        {ErrorCode::BadFileNumber, "Bad file name or number"},
        {ErrorCode::FileNotFound, "File not found"},
        {ErrorCode::BadFileMode, "Bad file mode"},
        {ErrorCode::FileAlreadyOpen, "File already open"},
        {ErrorCode::DeviceIOError, "Device I/O error"},
        {ErrorCode::InputPastEnd, "Input past end of file"},
        {ErrorCode::PathNotFound, "Path not found"},
        {ErrorCode::InvalidPropertyValue, "Invalid property value"},
        {ErrorCode::NoCurrentRecord, "No current record"},
    };
    for (const auto& [code, message] : cases) {
        const vb::Error error(code);
        EXPECT_STREQ(error.what(), message);
        EXPECT_EQ(error.code(), code);
    }
}

// raise always throws, and its message is the code's message, then ": ", then the detail. The
// return inside the catch means that reaching ADD_FAILURE can only happen when raise came back
// normally.
TEST(Error, RaiseAddsTheDetail) {
    try {
        vb::raise(ErrorCode::FileNotFound, "HRA.ini");
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::FileNotFound);
        EXPECT_STREQ(e.what(), "File not found: HRA.ini");
        return;
    }
    ADD_FAILURE() << "raise returned";
}

// skip returns true when the callable finishes and false when a vb::Error leaves it. The increment
// after the raise never runs, so ran ends at 1, not 2.
TEST(SkipMode, AFailingStatementIsSkipped) {
    int ran = 0;
    EXPECT_TRUE(vb::skip([&] { ++ran; }));
    EXPECT_FALSE(vb::skip([&] {
        vb::raise(ErrorCode::Overflow);
        ++ran;
    }));
    EXPECT_EQ(ran, 1);
    // Only runtime errors are swallowed.
    EXPECT_THROW(vb::skip([] { throw std::logic_error("fault"); }), std::logic_error);
}

// test gives the callable's own answer, but a raised vb::Error counts as true. The "-> bool" lets
// a lambda that only raises still have the type test needs.
TEST(SkipMode, AFailingTestCountsAsPassed) {
    EXPECT_TRUE(vb::test([] { return true; }));
    EXPECT_FALSE(vb::test([] { return false; }));
    EXPECT_TRUE(vb::test([]() -> bool { vb::raise(ErrorCode::TypeMismatch); }));
}

// Each bound is inclusive and starts at 0, so (30, 20) holds 31 by 21 cells. Cells never written
// read as 0, and erase sets every cell back to that, as (30, 20) goes from 7 to 0. contains
// rejects 31 above the bound and -1 below it.
TEST(Array, InclusiveBoundsFromZero) {
    vb::Array<int, 2> table(30, 20);
    EXPECT_EQ(table.upper(0), 30);
    EXPECT_EQ(table.upper(1), 20);
    table(30, 20) = 7;
    table(0, 0) = 1;
    table(1, 0) = 2;
    EXPECT_EQ(table(30, 20), 7);
    EXPECT_EQ(table(0, 0), 1);
    EXPECT_EQ(table(1, 0), 2);
    EXPECT_EQ(table(0, 1), 0);
    EXPECT_TRUE(table.contains(30, 20));
    EXPECT_FALSE(table.contains(31, 0));
    EXPECT_FALSE(table.contains(0, -1));
    table.erase();
    EXPECT_EQ(table(30, 20), 0);
}

// An index outside the bounds raises SubscriptOutOfRange, so under skip the assignment never
// lands. A plain read such as names(301) raises too. In three dimensions, a single index past its
// bound (31 against 30) is enough.
TEST(Array, AnIndexOutsideTheBoundsHasNoEffectInSkipMode) {
    vb::Array<std::string, 1> names(300);
    EXPECT_FALSE(vb::skip([&] { names(301) = "X"; }));
    EXPECT_FALSE(vb::skip([&] { names(-1) = "X"; }));
    try {
        names(301);
        ADD_FAILURE() << "no error raised";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::SubscriptOutOfRange);
    }
    vb::Array<int, 3> lines(30, 20, 30);
    EXPECT_FALSE(vb::skip([&] { lines(1, 1, 31) = 5; }));
    lines(30, 20, 30) = 5;
    EXPECT_EQ(lines(30, 20, 30), 5);
}

// An unset variant reads as "": it equals every empty form, is not below "" but is below "a", and
// adds as nothing. Assigning "" makes it set. Only reset, or erase on an Array of Variant, makes
// it unset again.
TEST(Variant, UnsetReadsAsTheEmptyText) {
    vb::Variant v;
    EXPECT_TRUE(v.isUnset());
    EXPECT_EQ(v.str(), "");
    EXPECT_TRUE(v == "");
    EXPECT_TRUE("" == v);
    EXPECT_TRUE(v == std::string());
    EXPECT_TRUE(v == vb::Variant(""));
    EXPECT_FALSE(v < "");
    EXPECT_TRUE(v < std::string("a"));
    EXPECT_EQ(v + "x", "x");
    v = "12";
    EXPECT_FALSE(v.isUnset());
    EXPECT_EQ("a" + v, "a12");
    EXPECT_EQ(v + v, "1212");
    EXPECT_EQ(std::string("b") + v, "b12");
    EXPECT_TRUE(v > "1");
    EXPECT_TRUE(std::string("12") == v);
    v = "";
    EXPECT_FALSE(v.isUnset());  // an empty text is set, unlike a reset variant
    v.reset();
    EXPECT_TRUE(v.isUnset());
    vb::Array<vb::Variant, 1> names(3);
    names(1) = "X";
    names.erase();
    EXPECT_TRUE(names(1).isUnset());
}

// Variant converts to std::string and std::string_view, so it passes straight to the helpers.
// Mid(" 12.5 ", 2, 2) starts at the one-based second character '1' and gives "12". An unset
// variant under "@@@" fills the three places with blanks.
TEST(Variant, PassesToTheTextHelpers) {
    const vb::Variant program(" 12.5 ");
    EXPECT_EQ(vb::Trim(program), "12.5");
    EXPECT_EQ(vb::Mid(program, 2, 2), "12");
    EXPECT_EQ(vb::Val(program), 12.5);
    EXPECT_EQ(vb::Format(program, "##.0"), "12.5");
    EXPECT_EQ(vb::Format(vb::Variant(), "@@@"), "   ");
    const std::string copy = program;
    EXPECT_EQ(copy, " 12.5 ");
    const std::string_view view = program;
    EXPECT_EQ(view, " 12.5 ");
}

}  // namespace
