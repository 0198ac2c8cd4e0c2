#include "ReadingOrder.h"

#include <algorithm>
#include <cstddef>

namespace {
int LabelOf(const std::vector<ReadingPlace>& items, int index) {
    const int label = items[static_cast<std::size_t>(index)].labelledBy;
    return label >= 0 && static_cast<std::size_t>(label) < items.size() ? label : -1;
}

// An item named by another is read after it, wherever it stands; one whose names lead back to
// itself (a ring, or its own name), or to an item that is not there, is read in its own place.
bool FollowsItsLabel(const std::vector<ReadingPlace>& items, int index) {
    int at = index;
    for (std::size_t step = 0; step <= items.size(); ++step) {
        const int label = LabelOf(items, at);
        if (label < 0) return at != index;
        if (label == index) return false;
        at = label;
    }
    return false;
}

// `index`, then the items it names, each followed by those it names.
void ReadFrom(const std::vector<ReadingPlace>& items, const std::vector<int>& byLine, int index,
              std::vector<int>& order) {
    order.push_back(index);
    for (const int named : byLine)
        if (LabelOf(items, named) == index && named != index && FollowsItsLabel(items, named))
            ReadFrom(items, byLine, named, order);
}
}  // namespace

std::vector<int> ReadingOrder(const std::vector<ReadingPlace>& items) {
    std::vector<int> byLine(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) byLine[i] = static_cast<int>(i);
    std::stable_sort(byLine.begin(), byLine.end(), [&items](int a, int b) {
        const AccessibleRect &ra = items[static_cast<std::size_t>(a)].bounds,
                             &rb = items[static_cast<std::size_t>(b)].bounds;
        return ra.y + ra.h != rb.y + rb.h ? ra.y + ra.h < rb.y + rb.h : ra.x < rb.x;
    });
    std::vector<int> order;
    order.reserve(items.size());
    for (const int index : byLine)
        if (!FollowsItsLabel(items, index)) ReadFrom(items, byLine, index, order);
    return order;
}

std::vector<int> ReadingOrder(const std::vector<PlacedControl>& controls) {
    std::vector<ReadingPlace> places(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        places[i].bounds = controls[i].bounds;
        const Accessible* label = controls[i].control ? controls[i].control->LabelledBy() : nullptr;
        const auto named = std::find_if(
            controls.begin(), controls.end(), [label](const PlacedControl& c) { return label && c.control == label; });
        if (named != controls.end()) places[i].labelledBy = static_cast<int>(named - controls.begin());
    }
    return ReadingOrder(places);
}
