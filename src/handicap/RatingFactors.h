#pragma once
// The rating factors of a past line, each working on the main window's members as its
// procedure of the same name does (Form1::LastQuarterCalc, Form1::PostPosition, ...). Each
// returns whether it ran to its end: false when its strict reading of a figure failed, where
// the procedure raises the runtime error and is abandoned (what it did before that statement
// stays done). The window's procedures raise on false; the line rating, whose error mode skips
// a failed call anyway, calls these directly, so that the routine unrated figure (" - ") costs
// no thrown error. Errors other than a failed strict reading (an index outside a table) are
// raised here as in the procedures.

namespace app {
class Form1;
}

namespace handicap::factors {

// Whether CDbl(CStr(value)), a number written as text and read back as the base figure's
// stored steps do, is known without writing the text, and then that number: true for a value
// within a few units of its last place of a number of at most two decimals below 10^9 (the
// figures of times), false for any other (the text must then be written and read).
bool readsBackAs(double value, double& number);

bool LastQuarterCalc(app::Form1& w);
bool PostPosition(app::Form1& w);
bool Last_PP(app::Form1& w);
bool LeadHorse(app::Form1& w);
bool ParkOuts(app::Form1& w);
bool ParkOutsWind(app::Form1& w);
bool ParkOutsDouble(app::Form1& w);
// WPS skips its own failing statements, so it always runs to its end.
void WPS(app::Form1& w);

}  // namespace handicap::factors
