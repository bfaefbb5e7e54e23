// The race-card model: element types, the declared bounds of every table (an index outside
// them makes a statement fail, which the program relies on), and the state of a new model.

#include "model/RaceCardModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "vb/Error.h"

namespace {

using model::RaceCardModel;

// isTable holds only when the member's declared type is exactly vb::Array with element T and rank
// Rank, so a different element type, rank or qualifier fails the build here and not at run time.
template <class Member, class T, int Rank>
constexpr bool isTable = std::is_same_v<Member, vb::Array<T, Rank>>;

// Element types: variant texts keep "unset" apart from "" (a saved card writes them
// differently); the record numbers and counts are 16-bit integers.
static_assert(isTable<decltype(RaceCardModel::HorseName), vb::Variant, 2>);
static_assert(isTable<decltype(RaceCardModel::MorningLine), vb::Variant, 2>);
static_assert(isTable<decltype(RaceCardModel::ProgramNo), vb::Variant, 2>);
static_assert(isTable<decltype(RaceCardModel::TodaysDriver), vb::Variant, 2>);
static_assert(isTable<decltype(RaceCardModel::LineDistance), vb::Variant, 3>);
static_assert(isTable<decltype(RaceCardModel::HorsePP), std::string, 2>);
static_assert(isTable<decltype(RaceCardModel::PowerRating), std::string, 2>);
static_assert(isTable<decltype(RaceCardModel::EntryRemoved), bool, 2>);
static_assert(isTable<decltype(RaceCardModel::HorseDriverNo), std::int16_t, 2>);
static_assert(isTable<decltype(RaceCardModel::RecentLineCount), std::int16_t, 2>);
static_assert(isTable<decltype(RaceCardModel::RecentLineCount50), std::int16_t, 2>);
static_assert(isTable<decltype(RaceCardModel::BestLineRecordNo), std::int16_t, 2>);
// LineRecordNo has one more dimension than BestLineRecordNo: one record number per past line
// against one per chosen line.
static_assert(isTable<decltype(RaceCardModel::LineRecordNo), std::int16_t, 3>);
static_assert(isTable<decltype(RaceCardModel::LineRating), std::string, 3>);
// WinLineCount and PlaceLineCount have rank 1, one count per race, and are checked with the 16-bit
// counts.
static_assert(isTable<decltype(RaceCardModel::WinLineCount), std::int16_t, 1>);
static_assert(isTable<decltype(RaceCardModel::PlaceLineCount), std::int16_t, 1>);
static_assert(isTable<decltype(RaceCardModel::HeatPost), std::int16_t, 2>);
static_assert(isTable<decltype(RaceCardModel::HeatRating), std::string, 2>);
static_assert(isTable<decltype(RaceCardModel::KeyCount), std::int16_t, 1>);
static_assert(isTable<decltype(RaceCardModel::SelectionGaps), std::int16_t, 1>);
// Scalars are not tables, so is_same_v compares their types directly. The two variants can start
// unset, which the new-model test relies on.
static_assert(std::is_same_v<decltype(RaceCardModel::PickCombination), vb::Variant>);
static_assert(std::is_same_v<decltype(RaceCardModel::StarWinPctText), vb::Variant>);
static_assert(std::is_same_v<decltype(RaceCardModel::I), std::int16_t>);
static_assert(std::is_same_v<decltype(RaceCardModel::RunLineRecordNo), std::int16_t>);
static_assert(std::is_same_v<decltype(RaceCardModel::ScrAdjEntry), std::int16_t>);
static_assert(std::is_same_v<decltype(RaceCardModel::ScrAdjValue), std::string>);
static_assert(std::is_same_v<decltype(RaceCardModel::LineTrackCol42), std::int16_t>);
static_assert(std::is_same_v<decltype(RaceCardModel::PickLegs), std::int16_t>);

// The tables live on the heap; the model itself is small enough for any test's stack.
static_assert(sizeof(RaceCardModel) < 16 * 1024);

// Returns table.upper(d) for each dimension d from 0 to Rank-1, so a rank-3 table gives three
// values in dimension order. Lower bounds are not gathered; only the out-of-range and new-model
// tests touch them.
template <class T, int Rank>
std::vector<int> uppers(const vb::Array<T, Rank>& table) {
    std::vector<int> result;
    for (int d = 0; d < Rank; ++d) result.push_back(table.upper(d));
    return result;
}

// Pairs a member's name, printed when its check fails, with a reader of its upper bounds and the
// list the test expects.
struct DeclaredBounds {
    const char* name;
    std::function<std::vector<int>(const RaceCardModel&)> actual;
    std::vector<int> expected;
};

// Stringizes the member for the name and wraps uppers(m.member) in a lambda, so tables of any
// element type and rank fit one vector. The rest of the arguments are the expected upper bounds,
// first dimension first: BOUNDS(HorseName, 30, 20) expects {30, 20}.
#define BOUNDS(member, ...)                                                 \
    DeclaredBounds {                                                        \
#member, [](const RaceCardModel& m) { return uppers(m.member); }, { \
            __VA_ARGS__                                                     \
        }                                                                   \
    }

// One model is shared by every test of the suite. Each test must leave it as built, because
// NewModelHoldsNoCard checks its default values through the same pointer.
class RaceCardModelTest : public ::testing::Test {
  protected:
    // Built once on the heap before the suite's first test.
    static void SetUpTestSuite() { model_ = std::make_unique<RaceCardModel>(); }
    // Destroys the model and its tables after the suite's last test.
    static void TearDownTestSuite() { model_.reset(); }
    static std::unique_ptr<RaceCardModel> model_;
};

// The static member needs one definition outside the class. It stays empty until SetUpTestSuite
// runs.
std::unique_ptr<RaceCardModel> RaceCardModelTest::model_;

// Compares the upper bounds of each table with its declared list.
TEST_F(RaceCardModelTest, EveryTableHasItsDeclaredBounds) {
    const std::vector<DeclaredBounds> tables = {
        // Race headers: labels and tracks have 26 slots, the other header texts 31.
        BOUNDS(RaceLabel, 25),
        BOUNDS(RaceTrack, 25),
        BOUNDS(RaceTrackInfo, 30),
        BOUNDS(RaceDistance, 30),
        BOUNDS(RaceGait, 30),
        BOUNDS(RacePostTime, 30),
        BOUNDS(RacePurse, 30),
        BOUNDS(RaceClassText, 30),
        BOUNDS(RaceTodaysCR, 30),
        BOUNDS(RaceWagering, 30),
        BOUNDS(RaceLabelDistance, 25),
        // Entries.
        BOUNDS(HorseName, 30, 20),
        BOUNDS(MorningLine, 30, 20),
        BOUNDS(ProgramNo, 30, 20),
        BOUNDS(HorsePP, 30, 20),
        BOUNDS(HorseDriverNo, 30, 20),
        BOUNDS(HorseDriver, 30, 20),
        BOUNDS(HorseDriverUDR, 30, 20),
        BOUNDS(HorseTrainer, 30, 20),
        BOUNDS(TodaysDriver, 30, 20),
        BOUNDS(HorseFav, 30, 20),
        BOUNDS(PowerRating, 30, 20),
        BOUNDS(EntryRemoved, 30, 20),
        BOUNDS(RecentLineCount, 30, 20),
        BOUNDS(RecentLineCount50, 30, 30),
        // Chosen lines; three of them and the record number reach entry 30.
        BOUNDS(BestTrack, 30, 20),
        BOUNDS(BestPurse, 30, 20),
        BOUNDS(BestClass, 30, 30),
        BOUNDS(BestClassRating, 30, 20),
        BOUNDS(BestLeadTime1Q, 30, 20),
        BOUNDS(BestLeadTime2Q, 30, 20),
        BOUNDS(BestLeadTime3Q, 30, 20),
        BOUNDS(BestLeadTimeFin, 30, 20),
        BOUNDS(BestPost, 30, 20),
        BOUNDS(BestCall1Q_BF, 30, 20),
        BOUNDS(BestCall1Q_PO, 30, 20),
        BOUNDS(BestCall1Q_PK, 30, 20),
        BOUNDS(BestCall1Q_AF, 30, 20),
        BOUNDS(BestCall2Q_BF, 30, 20),
        BOUNDS(BestCall2Q_PO, 30, 20),
        BOUNDS(BestCall2Q_PK, 30, 20),
        BOUNDS(BestCall2Q_AF, 30, 20),
        BOUNDS(BestCall3Q_BF, 30, 30),
        BOUNDS(BestCall3Q_PO, 30, 20),
        BOUNDS(BestCall3Q_PK, 30, 20),
        BOUNDS(BestCall3Q_AF, 30, 30),
        BOUNDS(BestCallStretchPO, 30, 20),
        BOUNDS(BestFinishPos, 30, 20),
        BOUNDS(BestLastQuarter, 30, 20),
        BOUNDS(BestFinalTime, 30, 20),
        BOUNDS(BestLineRecordNo, 30, 30),
        // Past lines; four call tables reach entry 30, the record numbers line 1500.
        BOUNDS(LineDate, 30, 20, 30),
        BOUNDS(LineTrack, 30, 20, 30),
        BOUNDS(LineDistance, 30, 20, 30),
        BOUNDS(LineCondition, 30, 20, 30),
        BOUNDS(LinePurse, 30, 20, 30),
        BOUNDS(LineClass, 30, 20, 30),
        BOUNDS(LineClassRating, 30, 20, 30),
        BOUNDS(LineLeadTime1Q, 30, 20, 30),
        BOUNDS(LineLeadTime2Q, 30, 20, 30),
        BOUNDS(LineLeadTime3Q, 30, 20, 30),
        BOUNDS(LineLeadTimeFin, 30, 20, 30),
        BOUNDS(LinePost, 30, 20, 30),
        BOUNDS(LineCall1Q_BF, 30, 20, 30),
        BOUNDS(LineCall1Q_PO, 30, 20, 30),
        BOUNDS(LineCall1Q_PK, 30, 20, 30),
        BOUNDS(LineCall1Q_AF, 30, 20, 30),
        BOUNDS(LineCall2Q_BF, 30, 30, 30),
        BOUNDS(LineCall2Q_PO, 30, 20, 30),
        BOUNDS(LineCall2Q_PK, 30, 20, 30),
        BOUNDS(LineCall2Q_AF, 30, 30, 30),
        BOUNDS(LineCall3Q_BF, 30, 30, 30),
        BOUNDS(LineCall3Q_PO, 30, 20, 30),
        BOUNDS(LineCall3Q_PK, 30, 20, 30),
        BOUNDS(LineCall3Q_AF, 30, 30, 30),
        BOUNDS(LineCallStretchPO, 30, 20, 30),
        BOUNDS(LineFinishPos, 30, 20, 30),
        BOUNDS(LineLastQuarter, 30, 20, 30),
        BOUNDS(LineFinalTime, 30, 20, 30),
        BOUNDS(LineDriver, 30, 20, 30),
        BOUNDS(LineRating, 30, 20, 30),
        BOUNDS(LineRecordNo, 30, 30, 1500),
        // Per-race picks and results.
        BOUNDS(SelRes, 30, 9),
        BOUNDS(Payoff, 30, 21),
        BOUNDS(PickPower, 30, 5),
        BOUNDS(PickPP, 30, 20),
        BOUNDS(PickName, 30, 10),
        BOUNDS(PickMorningLine, 30, 10),
        BOUNDS(PickDriver, 30, 10),
        BOUNDS(KeyHorse, 25, 4),
        BOUNDS(WinLineCount, 24),
        BOUNDS(PlaceLineCount, 30),
        BOUNDS(LegWinner, 25, 6),
        BOUNDS(ExoticPayoff, 30, 10),
        BOUNDS(HeatPost, 30, 20),
        BOUNDS(HeatRating, 30, 20),
        // Lookups and the archive.
        BOUNDS(DriverName, 300),
        BOUNDS(DriverUDR, 300),
        BOUNDS(TrainerName, 200),
        BOUNDS(LineArchive, 3000, 40),
        // Sheet working tables.
        BOUNDS(KeyCount, 25),
        BOUNDS(SelectionGaps, 4),
        BOUNDS(TopPicks, 5),
    };
    // Comparing whole vectors checks the rank too: a table with an extra dimension gives a longer
    // vector and fails. EXPECT_EQ rather than ASSERT_EQ lets every wrong table be reported, tagged
    // with its name.
    for (const auto& table : tables) EXPECT_EQ(table.actual(*model_), table.expected) << table.name;
}

// In-range calls come first and must not throw. Then each statement past a bound must throw
// vb::Error with the subscript code.
TEST_F(RaceCardModelTest, IndexPastABoundFailsAsSubscriptOutOfRange) {
    RaceCardModel& m = *model_;
    // The limits the program meets: 25 race labels, 300 drivers, 200 trainers, 3000 archive
    // rows, the dead-heat counter of race 24, line record numbers up to 1500.
    EXPECT_NO_THROW(m.RaceLabel(25));
    // RaceTrackInfo reaches 30, so index 26 is valid here while RaceTrack(26) fails below.
    EXPECT_NO_THROW(m.RaceTrackInfo(26));
    EXPECT_NO_THROW(m.DriverName(300));
    EXPECT_NO_THROW(m.TrainerName(200));
    EXPECT_NO_THROW(m.LineArchive(3000, 40));
    EXPECT_NO_THROW(m.WinLineCount(24));
    EXPECT_NO_THROW(m.LineRecordNo(30, 30, 1500));
    // LineCall2Q_BF reaches 30 in its second dimension, unlike LineCall2Q_PO, whose index 21 fails
    // below.
    EXPECT_NO_THROW(m.LineCall2Q_BF(1, 30, 1));
    // Reads and assignments are both listed, so an out-of-range index fails whether the element is
    // read or written. HorseName's bounds (30, 20) make (1, 21) one past the second dimension.
    // SelRes(-1, 1) falls below the first dimension's lower bound.
    const std::vector<std::pair<const char*, std::function<void()>>> outside = {
        {"RaceLabel(26)", [&] { m.RaceLabel(26); }},
        {"RaceTrack(26)", [&] { m.RaceTrack(26) = "M1"; }},
        {"DriverName(301)", [&] { m.DriverName(301); }},
        {"TrainerName(201)", [&] { m.TrainerName(201); }},
        {"LineArchive(3001, 1)", [&] { m.LineArchive(3001, 1); }},
        {"WinLineCount(25)", [&] { m.WinLineCount(25); }},
        {"HorseName(1, 21)", [&] { m.HorseName(1, 21) = "X"; }},
        {"LineCall2Q_PO(1, 21, 1)", [&] { m.LineCall2Q_PO(1, 21, 1); }},
        {"LineRating(1, 1, 31)", [&] { m.LineRating(1, 1, 31); }},
        {"LineRecordNo(1, 1, 1501)", [&] { m.LineRecordNo(1, 1, 1501); }},
        {"Payoff(1, 22)", [&] { m.Payoff(1, 22); }},
        {"SelRes(-1, 1)", [&] { m.SelRes(-1, 1); }},
    };
    // A statement that returns normally is recorded as a failure under its text. Only vb::Error is
    // caught; any other exception escapes the loop and ends the test.
    for (const auto& [what, statement] : outside) {
        try {
            statement();
            ADD_FAILURE() << what << " did not fail";
        } catch (const vb::Error& e) {
            // The code must be SubscriptOutOfRange itself, not just any vb::Error.
            EXPECT_EQ(e.code(), vb::ErrorCode::SubscriptOutOfRange) << what;
        }
    }
}

// Reads the shared model through a const reference, so this test cannot change what the others
// see.
TEST_F(RaceCardModelTest, NewModelHoldsNoCard) {
    const RaceCardModel& m = *model_;
    // Tables: variant texts unset, texts empty, integers 0.
    EXPECT_TRUE(m.HorseName(1, 1).isUnset());
    EXPECT_TRUE(m.ProgramNo(23, 12).isUnset());
    // Index 0 is valid on TodaysDriver, so its lower bounds are at most 0.
    EXPECT_TRUE(m.TodaysDriver(0, 0).isUnset());
    // The far corner (30, 20, 30) shows the last element is initialized as well as the first.
    EXPECT_TRUE(m.LineDistance(30, 20, 30).isUnset());
    EXPECT_TRUE(m.PickCombination.isUnset());
    EXPECT_TRUE(m.StarWinPctText.isUnset());
    // std::string tables start as "", while the variant tables above start unset rather than "".
    EXPECT_EQ(m.PowerRating(1, 1), "");
    EXPECT_FALSE(m.EntryRemoved(23, 12));
    EXPECT_EQ(m.LineArchive(0, 0), "");
    // The last element of the 30 by 30 by 1500 table reads 0.
    EXPECT_EQ(m.LineRecordNo(30, 30, 1500), 0);
    EXPECT_EQ(m.RecentLineCount50(30, 30), 0);
    // Scalars.
    EXPECT_EQ(m.CardFileName, "");
    EXPECT_EQ(m.CardDate, "");
    EXPECT_EQ(m.CardMode, "");
    EXPECT_EQ(m.LQC, "");
    EXPECT_EQ(m.RatingGap, "");
    EXPECT_EQ(m.ProfileFilter, "");
    EXPECT_EQ(m.TextLine, "");
    // Copies each 16-bit scalar into a pair with its name, so one loop checks them all.
    const std::vector<std::pair<const char*, std::int16_t>> counters = {
        {"RaceCount", m.RaceCount},
        {"RaceOffset", m.RaceOffset},
        {"LetterCardCount", m.LetterCardCount},
        {"CurrentRace", m.CurrentRace},
        {"EntryIndex", m.EntryIndex},
        {"CurrentLine", m.CurrentLine},
        {"I", m.I},
        {"LineCounter", m.LineCounter},
        {"RunLineRecordNo", m.RunLineRecordNo},
        {"RecentLineCounter", m.RecentLineCounter},
        {"RatedLinePost", m.RatedLinePost},
        {"GateWidth", m.GateWidth},
        {"ScrAdjEntry", m.ScrAdjEntry},
        {"LineTrackCol42", m.LineTrackCol42},
        {"PickIndex1", m.PickIndex1},
        {"PickIndex5", m.PickIndex5},
        {"PickLegs", m.PickLegs},
        {"TopOdds", m.TopOdds},
        {"S1Wins", m.S1Wins},
        {"S4Wins", m.S4Wins},
        {"SuperRaces", m.SuperRaces},
        {"ProfileLastRow", m.ProfileLastRow},
        {"SelectedLine", m.SelectedLine},
        {"DetailEntry", m.DetailEntry},
        {"LastEntryButton", m.LastEntryButton},
        {"LastHiliteRow", m.LastHiliteRow},
        {"LastHiliteGrid", m.LastHiliteGrid},
        {"DriverPickRow", m.DriverPickRow},
        {"TempCount", m.TempCount},
    };
    // Each nonzero counter is reported by name.
    for (const auto& [name, value] : counters) EXPECT_EQ(value, 0) << name;
}

// A procedure of the window reads and writes the members by their plain names, and each name
// is one store whichever group it is reached through.
struct Window : RaceCardModel {
    // Window adds no members, so storeEntry's unqualified names are the inherited members of
    // RaceCardModel.
    void storeEntry() {
        CurrentRace = 3;
        EntryIndex = 7;
        // The indices just set place the write at HorseName(3, 7), within the bounds (30, 20).
        HorseName(CurrentRace, EntryIndex) = "Speedy Gonzales";
        PowerRating(CurrentRace, EntryIndex) = "72.4";
        I = 24;
    }
};

TEST(RaceCardModelWindow, ProceduresUseTheNamesDirectly) {
    auto window = std::make_unique<Window>();
    window->storeEntry();
    // Binding these references compiles only if Window converts to model::CardEntries and
    // model::CardScalars. Reading through them shows that writes made by plain names landed in the
    // members those groups expose.
    const model::CardEntries& entries = *window;
    const model::CardScalars& scalars = *window;
    // The value written through Window is the one read back through the entries group.
    EXPECT_EQ(entries.HorseName(3, 7), "Speedy Gonzales");
    EXPECT_EQ(entries.PowerRating(3, 7), "72.4");
    EXPECT_EQ(scalars.CurrentRace, 3);
    EXPECT_EQ(scalars.I, 24);
}

}  // namespace
