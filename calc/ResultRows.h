#pragma once

#include <array>
#include <string>

#include "FormatSettings.h"
#include "ToneNetwork.h"

// One row of the results: which part value it shows, with how many decimals. The unit stands in
// the row's caption, never in the result text; which label shows the row is the window's affair.
struct ResultRow {
    float NetworkValues::*value;
    int decimals;
};

// The rows in screen order, top to bottom.
inline constexpr std::array<ResultRow, 7> kResultRows{{
    {&NetworkValues::R2, 2},  // kΩ
    {&NetworkValues::R4, 3},  // kΩ
    {&NetworkValues::R5, 2},  // kΩ
    {&NetworkValues::C1, 2},  // nF
    {&NetworkValues::C2, 4},  // µF
    {&NetworkValues::C3, 4},  // µF
    {&NetworkValues::C4, 4},  // µF
}};

// The text of a row's result label: the exact value rounded to the row's decimals, with the
// locale's decimal separator.
std::string ResultText(const ResultRow& row, const NetworkValues& values,
                       const TFormatSettings& settings = FormatSettings());
