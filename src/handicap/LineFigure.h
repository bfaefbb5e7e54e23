#pragma once
// The working figure of the line rating (LQC) as text: its two display forms and the strict
// arithmetic that every rating step does on it. Run for every step of every past line of a
// card, so they avoid the general text-pattern machinery and raise no error for the routine
// case of an unrated figure (" - "): a caller learns from the result whether the strict
// reading failed and behaves as the failing statement would.

#include <string>
#include <string_view>

#include "vb/Text.h"

namespace handicap {

// The figure rounded to one decimal and right-aligned in `width` positions: exactly
// Format(Format(text, "#####.0"), "@@@@@@@") for width 7 and Format(Format(text, "###.0"),
// "@@@@@") for width 5. A text that is not a number is only right-aligned; a longer text stays
// whole.
std::string figureForm(std::string_view text, int width);
// Whether the figure is " dd.d", the first digit not zero: the 5-wide form of the usual figure,
// which its 5-wide form (and the 7-wide form followed by the 5-wide form) gives back as it is.
// A quick test made inline, as the rating forms the figure many times a line and most steps
// leave it in this form.
inline bool inUsualFiveWideForm(const std::string& figure) {
    return figure.size() == 5 && figure[0] == ' ' && figure[1] != '0' && vb::IsDigit(figure[1]) &&
           vb::IsDigit(figure[2]) && figure[3] == '.' && vb::IsDigit(figure[4]);
}
// Whether the figure is "dd.d", the first digit not zero, no blanks around it: the usual figure
// as a step writes it, whose form of any width only puts blanks before it.
inline bool isUsualBareFigure(const std::string& figure) {
    return figure.size() == 4 && figure[0] != '0' && vb::IsDigit(figure[0]) &&
           vb::IsDigit(figure[1]) && figure[2] == '.' && vb::IsDigit(figure[3]);
}

// The same form written over the figure itself (figure = figureForm(figure, width)), which in
// the usual case (a figure of one decimal already) only moves its blanks.
void formFigureAnyway(std::string& figure, int width);
inline void formFigure(std::string& figure, int width) {
    if (width == 5 && inUsualFiveWideForm(figure)) return;
    if (isUsualBareFigure(figure)) {
        if (width > 4) figure.insert(0, static_cast<std::size_t>(width - 4), ' ');
        return;
    }
    formFigureAnyway(figure, width);
}
// formFigure(figure, 7) followed by formFigure(figure, 5), in one step: a number ends in its
// 5-wide form (rounding to one decimal twice rounds once), any other text in its 7-wide form
// (the 5-wide form leaves a text of 7 or more as it is).
void formFigure7Then5Anyway(std::string& figure);
inline void formFigure7Then5(std::string& figure) {
    if (inUsualFiveWideForm(figure)) return;
    if (isUsualBareFigure(figure)) {
        figure.insert(0, 1, ' ');
        return;
    }
    formFigure7Then5Anyway(figure);
}

// A number as a pattern of "#" before the point and `places` decimals ending in "0" writes it
// ("#####.0" for 1, "##.#0" for 2): rounded at the last decimal, a half away from zero, on the
// number's decimal form of 15 significant digits; every decimal written; no digit before the
// point for a value below 1; no sign when every digit rounds to zero. Exactly Format(value,
// pattern) for such a pattern, without the general pattern machinery.
std::string fixedDecimals(double value, int places);

// LQC = LQC + amount, LQC read by strict conversion and the sum written in general number
// form. False, with LQC unchanged, when LQC is not a number (the statement fails).
bool addToFigure(std::string& lqc, double amount);

// The value of a text by strict conversion (the whole text a number); false when it is not.
bool strictValue(std::string_view text, double& value);

}  // namespace handicap
