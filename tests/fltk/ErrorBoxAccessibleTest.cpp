// The error box as assistive technologies see it while it is open: a window of the application, an
// alert with its message and OK, the focus on OK; OK pressed from outside closes it once the call
// has returned, and the box is gone from the tree after.
#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool) would break its headers.
#include <FL/Enumerations.H>
#include <FL/Fl.H>

#include <string>
#include <vector>

#include "Accessible.h"
#include "FltkErrorBox.h"

namespace {

class Program : public AccessibleApplication {
public:
    std::string AccessibleName() const override { return "Quarvel"; }
};

class Recorder : public AccessibleSink {
public:
    std::vector<std::string> heard;

    void FocusChanged(Accessible& now) override { heard.push_back("focus " + now.AccessibleName()); }
    void TextChanged(Accessible&, const std::string&) override {}
    void CaretMoved(Accessible&, int) override {}
    void SelectionChanged(Accessible&) override {}
    void ShowingChanged(Accessible&, bool) override {}
    void WindowActivated(Accessible& window) override { heard.push_back("active " + window.AccessibleName()); }
    void WindowDeactivated(Accessible& window) override { heard.push_back("inactive " + window.AccessibleName()); }
    void ChildAdded(Accessible&, int index, Accessible& child) override {
        heard.push_back("added " + std::to_string(index) + " " + child.AccessibleName());
    }
    void ChildRemoved(Accessible&, int index, Accessible& child) override {
        heard.push_back("removed " + std::to_string(index) + " " + child.AccessibleName());
    }
    void Gone(Accessible& object) override { heard.push_back("gone " + object.AccessibleName()); }
    bool KeyEvent(const AccessibleKey&) override { return false; }
};

// What the test saw of the box while it was open.
struct BoxVisit {
    Program* program = nullptr;
    bool seen = false;
    AccessibleRole role{};
    std::vector<AccessibleRole> roles;
    std::vector<std::string> names;
    unsigned okStates = 0;
    std::vector<std::string> okActions;
    bool pressed = false, closedAtOnce = false;
};

void Inspect(void* data) {
    auto& visit = *static_cast<BoxVisit*>(data);
    const std::vector<Accessible*> windows = visit.program->AccessibleChildren();
    if (windows.size() != 1) return Fl::repeat_timeout(0.05, Inspect, data);
    Accessible& box = *windows[0];
    visit.seen = true;
    visit.role = box.Role();
    visit.names.push_back(box.AccessibleName());
    for (Accessible* child : box.AccessibleChildren()) {
        visit.roles.push_back(child->Role());
        visit.names.push_back(child->AccessibleName());
    }
    Accessible& ok = *box.AccessibleChildren().back();
    visit.okStates = ok.States();
    visit.okActions = ok.ActionNames();
    visit.pressed = ok.RequestAction(0);
    visit.closedAtOnce = visit.program->AccessibleChildren().empty();
}

struct Closings : ErrorBoxPeerEvents {
    int count = 0;
    void Closed() override { ++count; }
};

TEST(ErrorBoxAccessible, AnAlertWithItsMessageAndOkThatIsPressedFromOutside) {
    Program program;
    Recorder recorder;
    SetAccessibilitySink(&recorder);
    BoxVisit visit;
    visit.program = &program;
    Fl::add_timeout(0.2, Inspect, &visit);
    Closings closings;
    FltkErrorBox box(closings);
    box.Show("Quarvel", "«abc» не является правильным числом", nullptr);
    for (int i = 0; i < 500 && closings.count == 0; ++i) Fl::wait(0.02);
    SetAccessibilitySink(nullptr);
    EXPECT_EQ(closings.count, 1);

    ASSERT_TRUE(visit.seen);
    EXPECT_EQ(visit.role, AccessibleRole::Alert);
    EXPECT_EQ(visit.roles, (std::vector<AccessibleRole>{AccessibleRole::Label, AccessibleRole::PushButton}));
    EXPECT_EQ(visit.names, (std::vector<std::string>{"Quarvel", "«abc» не является правильным числом", "OK"}));
    EXPECT_TRUE(visit.okStates & AccessibleState::Focusable);
    EXPECT_TRUE(visit.okStates & AccessibleState::Showing);
    EXPECT_EQ(visit.okActions, std::vector<std::string>{"click"});
    EXPECT_TRUE(visit.pressed);
    EXPECT_FALSE(visit.closedAtOnce);  // the click came after the call
    EXPECT_TRUE(program.AccessibleChildren().empty());
    const std::vector<std::string> expected = {
        "added 0 Quarvel", "active Quarvel", "focus OK", "inactive Quarvel", "removed 0 Quarvel", "gone Quarvel"};
    EXPECT_EQ(recorder.heard, expected);
}

}  // namespace
