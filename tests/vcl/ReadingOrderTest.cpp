// The order a screen reader reads a form's controls in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReadingOrder.h"

namespace {

// Builds a place from left, top, width and height; labelledBy is the index of the item that names
// it, and the default -1, like any index no item has, leaves it named by nothing.
ReadingPlace At(int left, int top, int width, int height, int labelledBy = -1) {
    return {{left, top, width, height}, labelledBy};
}

// The expected order lists indexes into items, in the order they are read.
struct Case {
    const char* what;
    std::vector<ReadingPlace> items;
    std::vector<int> order;
};

TEST(ReadingOrder, GoesDownTheLinesLeftToRightWithNamedControlsAfterTheirNames) {
    // In the first case items 0 and 1 both end at 93 (80 + 13), so they share a line and the one
    // at left 16 is read first; item 2 ends at 125 and comes after them.
    const Case cases[] = {
        {"lines by their bottoms, each from the left",
         {At(208, 80, 30, 13), At(16, 80, 179, 13), At(16, 112, 179, 13)},
         {1, 0, 2}},
        {"an entry taller than its caption, named by it, right after it",
         {At(359, 10, 113, 21, 1), At(16, 16, 325, 13)},
         {1, 0}},
        {"a picture beside the rows after the rows it stands beside",
         {At(336, 64, 317, 244), At(16, 80, 179, 13), At(16, 272, 165, 13), At(14, 34, 508, 24)},
         {3, 1, 2, 0}},
        {"results after their captions, a line's captions not first",
         {At(16, 80, 179, 13), At(16, 112, 179, 13), At(208, 80, 5, 13, 0), At(208, 112, 5, 13, 1)},
         {0, 2, 1, 3}},
        {"a name that is not there, or the control itself, names nothing",
         {At(0, 20, 10, 10, 7), At(0, 0, 10, 10, 1)},
         {1, 0}},
        {"controls that name each other in a ring, in their places",
         {At(0, 20, 10, 10, 1), At(0, 0, 10, 10, 0), At(0, 40, 10, 10)},
         {1, 0, 2}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadingOrder(c.items), c.order) << c.what;
}

// A control that says which control labels it, and nothing else.
class Named final : public Accessible {
public:
    explicit Named(Accessible* label = nullptr) : label_(label) {}
    AccessibleRole Role() const override { return AccessibleRole::Label; }
    std::string AccessibleName() const override { return {}; }
    Accessible* AccessibleParent() const override { return nullptr; }
    unsigned States() const override { return 0; }
    Accessible* LabelledBy() const override { return label_; }

private:
    // Not owned: the label must outlive this control.
    Accessible* label_;
};

TEST(ReadingOrder, FindsWhoNamesEachControlAmongTheControls) {
    Named caption, elsewhere;
    const Named entry(&caption), stray(&elsewhere);
    // Entry names caption, index 3, so it follows it; stray names a control outside the list and a
    // null control names nothing, so both keep their places, with stray's bottom at 50 last.
    const std::vector<PlacedControl> controls = {
        {&entry, {359, 10, 113, 21}},
        {&stray, {16, 40, 10, 10}},
        {nullptr, {14, 14, 329, 17}},
        {&caption, {16, 16, 325, 13}},
    };
    EXPECT_EQ(ReadingOrder(controls), (std::vector<int>{3, 0, 2, 1}));
}

}  // namespace
