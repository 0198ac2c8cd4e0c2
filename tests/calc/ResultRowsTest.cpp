/*
 * Checks each worked example under a point and under a comma as the decimal separator: the entry,
 * with the separator swapped in, is converted, narrowed to a float and calculated, and every
 * result row's text must match the example's text with the same swap.
 */
#include "ResultRows.h"

#include <string>

#include <gtest/gtest.h>

#include "NarrowToFloat.h"
#include "Separator.h"
#include "StrToFloat.h"
#include "WorkedExamples.h"

namespace {

using worked_examples::Example;

class ResultTexts : public testing::TestWithParam<std::tuple<Example, std::string>> {};

// From the entry text, through the calculation, to the seven texts, under the separator given.
TEST_P(ResultTexts, FollowTheRowsAndTheSeparator) {
    const auto& [example, separator] = GetParam();
    const TFormatSettings settings{separator, ""};
    // The entry is rewritten with the separator before it is read, so input and output use the
    // same settings.
    const float resistance = NarrowToFloat(StrToFloat(WithSeparator(example.entry, separator), settings));
    const auto values = CalculateNetwork(resistance);
    // ASSERT stops here, so the loop below never dereferences an empty result.
    ASSERT_TRUE(values.has_value());
    for (std::size_t i = 0; i < kResultRows.size(); ++i)
        EXPECT_EQ(ResultText(kResultRows[i], *values, settings), WithSeparator(example.texts[i], separator))
            << "entry " << example.entry << ", row " << i;
}

// testing::Combine pairs every example with both separators.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, ResultTexts,
                         testing::Combine(testing::ValuesIn(worked_examples::Examples()),
                                          testing::Values(std::string("."), std::string(","))));

}  // namespace
