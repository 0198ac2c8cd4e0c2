/*
 * Peers for the test widget set that record what the toolkit tells them and play the user's doing,
 * all sharing one process-wide State: the count of live peers, the focused control, the last hint
 * window, the open error box, a clock that moves only on Advance, the single platform timer, a
 * count of posts and the loop's script. The widget_set functions make these peers and run Open,
 * Close, Post, the timer and RunLoop over that same State. A test calls Reset, then opens the
 * display through the toolkit; the user's doings reach the loop's events only between Open and
 * Close. Close drops the timer and posts and marks the loop ended.
 */
#include "TestWidgetSet.h"

#include <algorithm>
#include <deque>
#include <sstream>
#include <utility>

#include "Exception.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMainMenu.h"
#include "Utf8.h"

namespace test_widget_set {

namespace {
// The one shared state; posted is only a count, each unit of which becomes one Posted call.
struct State {
    Display display;
    int livePeers = 0;
    // At most one control peer has the focus; its destructor and an opened error box clear it.
    const ControlPeer* focused = nullptr;
    TestHintWindow* hintWindow = nullptr;
    TestErrorBox* errorBox = nullptr;
    double now = 0;
    std::optional<double> timer;  // when the platform's one timer comes due, while it runs
    // Scripted chooses the desktop loop; ended is set by Close and read by RunLoop.
    int posted = 0;
    std::deque<std::function<void()>> script;
    bool scripted = false, ended = false;
};

// A function-local static that lasts across tests; Reset clears the display, clock, timer, posts
// and script, while livePeers, focused, hintWindow and errorBox follow the peers' own lifetimes.
State& The() {
    static State state;
    return state;
}

// Counts UTF-8 characters: a byte that starts no valid sequence (length 0) counts as one character
// and moves on one byte, so the loop always advances; "Выход" is 10 bytes and 5 characters.
int Characters(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const std::size_t length = Utf8SequenceLength(std::string_view(text).substr(i));
        i += length ? length : 1;
    }
    return count;
}

// A 12-pixel font gives (12+1)/2 = 6 pixels a character and 12 + 15/4 = 15 a line.
int CharacterWidth(const TFont& font) { return (font.PixelHeight() + 1) / 2; }
int LineHeight(const TFont& font) { return font.PixelHeight() + (font.PixelHeight() + 3) / 4; }

// Splits on whitespace; runs of spaces collapse and empty text gives no words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}
}  // namespace

LabelPeer::Size TextSize(const std::string& text, const TFont& font) {
    return {Characters(text) * CharacterWidth(font), LineHeight(font)};
}

// ---- Controls ----

template <class Peer>
TestControl<Peer>::TestControl() {
    // Every peer kind adds one here and takes it off in its destructor, so LivePeers returns to
    // its earlier value only when all are destroyed.
    ++The().livePeers;
}

template <class Peer>
TestControl<Peer>::~TestControl() {
    // Cleared so that a later peer made at the same address does not read as focused.
    if (The().focused == this) The().focused = nullptr;
    --The().livePeers;
}

template <class Peer>
AccessibleRect TestControl<Peer>::ScreenExtents() const {
    // InsertControl sets form; outside a TestForm the bounds are taken as screen coordinates
    // already.
    const auto* test = dynamic_cast<const TestForm*>(form);
    const ScreenPoint at = test ? test->OnScreen(bounds.x, bounds.y) : ScreenPoint{bounds.x, bounds.y};
    return {at.x, at.y, bounds.w, bounds.h};
}

template <class Peer>
void TestControl<Peer>::SetFocus() {
    The().focused = this;
}

template <class Peer>
bool TestControl<Peer>::Focused() const {
    return The().focused == this;
}

// The members are defined only in this file, so each peer kind used is instantiated here.
template class TestControl<LabelPeer>;
template class TestControl<EditPeer>;
template class TestControl<FramePeer>;
template class TestControl<ImagePeer>;

// Counts calls so a test can tell whether the toolkit measured again.
LabelPeer::Size TestLabel::TextSize(const std::string& text, const TFont& f) const {
    ++measured;
    return test_widget_set::TextSize(text, f);
}

void TestEdit::SetText(const std::string& value) {
    text = value;
    // The caret goes to the end and no events are raised, unlike Type.
    selectionStart = selectionEnd = static_cast<int>(text.size());
}

void TestEdit::SelectAll() { Select(0, static_cast<int>(text.size())); }

void TestEdit::SetFocus() {
    TestControl::SetFocus();
    events_.FocusTaken();
}

void TestEdit::Type(const std::string& typed) {
    // The selection may run backwards; text "12345" with selection 4..1 and "x" typed becomes
    // "1x5", caret at 2, then TextEdited before CaretMoved.
    const auto [from, to] = std::minmax(selectionStart, selectionEnd);
    text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), typed);
    selectionStart = selectionEnd = from + static_cast<int>(typed.size());
    events_.TextEdited();
    events_.CaretMoved();
}

// Offsets are not checked; Type later uses them as byte positions in text.
void TestEdit::Select(int start, int end) {
    selectionStart = start;
    selectionEnd = end;
    events_.CaretMoved();
}

// ---- The menu bar ----

TestMenu::TestMenu(MenuPeerEvents& events) : events_(events) { ++The().livePeers; }
TestMenu::~TestMenu() { --The().livePeers; }

// Each title 60 pixels wide along the bar, each row of a list 20 pixels tall below it.
AccessibleRect TestMenu::ItemExtents(MenuPlace place) const {
    // A negative title is outside the bar: an empty rect. Title 2, row 1 gives {120, 40, 60, 20}.
    if (place.title < 0) return {};
    return {60 * place.title, 20 * (place.row + 1), 60, 20};
}

void TestMenu::Click(MenuPlace place) {
    // The loop hears of the press before the menu reports the choice.
    if (The().display.events) The().display.events->ButtonOrKey();
    events_.Chosen(place);
}

void TestMenu::Highlight(MenuPlace place) {
    highlighted = place;
    events_.HighlightChanged();
}

// ---- The form ----

TestForm::TestForm(FormPeerEvents& events) : events_(events) { ++The().livePeers; }
TestForm::~TestForm() { --The().livePeers; }

void TestForm::SetClientSize(int width, int height) {
    clientWidth = width;
    clientHeight = height;
}

// The bar height counts only for a TestMenu; null or another kind makes it 0, which moves OnScreen
// up.
void TestForm::SetMenu(MenuPeer* m, int height) {
    menu = dynamic_cast<TestMenu*>(m);
    barHeight = menu ? height : 0;
}

void TestForm::InsertControl(ControlPeer& control, int index) {
    // An out-of-range index is clamped to the front or the end.
    controls.insert(controls.begin() + std::clamp(index, 0, static_cast<int>(controls.size())), &control);
    if (auto* record = dynamic_cast<ControlRecord*>(&control)) record->form = this;
}

void TestForm::RemoveControl(ControlPeer& control) {
    std::erase(controls, &control);
    if (auto* record = dynamic_cast<ControlRecord*>(&control)) record->form = nullptr;
}

void TestForm::ShowCursor(TCursor c, const CursorPeer* drawn) {
    cursor = c;
    drawnCursor = drawn;
}

// Drawn is raised on every Show, even when already shown.
void TestForm::Show() {
    shown = true;
    minimised = false;
    events_.Drawn();
}

void TestForm::Hide() {
    // Hiding a hidden form reports nothing to the loop.
    if (!shown) return;
    shown = false;
    if (The().display.events) The().display.events->FormHidden();
}

ScreenPoint TestForm::OnScreen(int x, int y) const {
    // With the corner at 100, 100 and a 20-pixel bar, client point 0, 0 is at 104, 143.
    return {corner.x + Border + x, corner.y + Caption + barHeight + y};
}

AccessibleRect TestForm::ScreenExtents() const {
    // The extents start at the bar's top, so the height adds the bar to the client height.
    const ScreenPoint at = OnScreen(0, -barHeight);
    return {at.x, at.y, clientWidth, clientHeight + barHeight};
}

// The loop gets screen coordinates first, then the form its client coordinates.
void TestForm::MovePointer(int x, int y) {
    const ScreenPoint screen = OnScreen(x, y);
    if (The().display.events) The().display.events->PointerMoved(this, x, y, screen.x, screen.y);
    events_.PointerMovedTo(x, y);
}

void TestForm::PressTab() {
    if (The().display.events) The().display.events->ButtonOrKey();
    events_.TabPressed();
}

void TestForm::ClickClose() {
    if (The().display.events) The().display.events->ButtonOrKey();
    events_.CloseRequested();
}

// shown stays true, so Visible holds while Showing turns false; the loop hears it as a hidden
// form.
void TestForm::Minimise() {
    minimised = true;
    if (The().display.events) The().display.events->FormHidden();
}

// ---- The hint window ----

TestHintWindow::TestHintWindow() {
    // The newest hint window becomes the last one; destroying an older one leaves it.
    ++The().livePeers;
    The().hintWindow = this;
}

TestHintWindow::~TestHintWindow() {
    --The().livePeers;
    if (The().hintWindow == this) The().hintWindow = nullptr;
}

// With an 11-pixel font (6 × 14) and wrapWidth 64, room is 60: "ab cdefgh ij" packs 12+6+36 = 54
// on one line and "ij" on a second, giving 58 × 32. A word wider than room gets its own line and
// the width is clipped to room; empty text still takes one line.
ScreenRect TestHintWindow::Measure(const std::string& hint, const TFont& f, int wrapWidth) const {
    const LabelPeer::Size line = TextSize(hint, f);
    if (wrapWidth <= 0) return {0, 0, line.width + 2 * Margin, line.height + 2 * Margin};
    // Words packed into lines no wider than the room inside the margins.
    const int room = wrapWidth - 2 * Margin, space = CharacterWidth(f);
    int widest = 0, lines = 0, width = 0;
    for (const std::string& word : Words(hint)) {
        const int w = TextSize(word, f).width;
        if (lines == 0 || width + space + w > room) {
            ++lines;
            width = w;
        } else {
            width += space + w;
        }
        widest = std::max(widest, width);
    }
    return {0, 0, std::min(widest, room) + 2 * Margin, std::max(lines, 1) * line.height + 2 * Margin};
}

void TestHintWindow::ActivateHint(const ScreenRect& r, const std::string& t, const TFont& f) {
    rect = r;
    text = t;
    font = f;
    shown = true;
    ++shows;
}

// ---- The error box ----

TestErrorBox::TestErrorBox(ErrorBoxPeerEvents& events) : events_(events) { ++The().livePeers; }

TestErrorBox::~TestErrorBox() {
    --The().livePeers;
    if (The().errorBox == this) The().errorBox = nullptr;
}

// The box becomes the open one and takes the keyboard from every control.
void TestErrorBox::Show(const std::string& t, const std::string& m, FormPeer* o) {
    title = t;
    message = m;
    owner = o;
    shown = true;
    The().errorBox = this;
    The().focused = nullptr;  // the box has the keyboard while it is open
}

// The box is cleared before Closed is raised, so the handler sees no open box.
void TestErrorBox::PressOk() {
    shown = false;
    if (The().errorBox == this) The().errorBox = nullptr;
    events_.Closed();
}

// ---- The test's side ----

Display& TheDisplay() { return The().display; }

void Reset() {
    State& state = The();
    state.display = Display{};
    state.now = 0;
    state.timer.reset();
    state.posted = 0;
    state.script.clear();
    state.scripted = state.ended = false;
}

int LivePeers() { return The().livePeers; }
TestHintWindow* LastHintWindow() { return The().hintWindow; }
TestErrorBox* OpenErrorBox() { return The().errorBox; }

TestForm& PeerOf(const TForm& form) { return dynamic_cast<TestForm&>(form.Peer()); }
TestEdit& PeerOf(const TEdit& edit) { return dynamic_cast<TestEdit&>(edit.Peer()); }
TestLabel& PeerOf(const TLabel& label) { return dynamic_cast<TestLabel&>(label.Peer()); }
TestMenu& PeerOf(const TMainMenu& menu) { return dynamic_cast<TestMenu&>(menu.Peer()); }

void MovePointerOverNoForm(int x, int y) {
    if (The().display.events) The().display.events->PointerMoved(nullptr, 0, 0, x, y);
}

void PointerLeaves() {
    if (The().display.events) The().display.events->PointerLeft();
}

void PressKey() {
    if (The().display.events) The().display.events->ButtonOrKey();
}

// A Posted handler may post again, which raises the count, so this runs until none is left; after
// Close events is null and the count is zero.
void RunPosted() {
    while (The().posted > 0 && The().display.events) {
        --The().posted;
        The().display.events->Posted();
    }
}

// The timer is one-shot: it is cleared before TimerExpired, and a handler that restarts it counts
// from the due time. From 0 with a timer at 0.5, Advance(1) fires at 0.5 and, if restarted for
// 0.5, again at 1.0, then leaves the clock at 1.
void Advance(double seconds) {
    const double until = The().now + seconds;
    RunPosted();
    while (The().timer && *The().timer <= until) {
        The().now = *The().timer;
        The().timer.reset();
        if (The().display.events) The().display.events->TimerExpired();
        RunPosted();
    }
    The().now = until;
}

bool TimerRunning() { return The().timer.has_value(); }

// Replaces any earlier script.
void Script(std::vector<std::function<void()>> steps) {
    The().script.assign(steps.begin(), steps.end());
    The().scripted = true;
}

}  // namespace test_widget_set

// ---- The seam ----

namespace widget_set {

using namespace test_widget_set;

// The toolkit's factory calls land here, so every object it makes gets a test peer.
std::unique_ptr<FormPeer> NewForm(FormPeerEvents& events) { return std::make_unique<TestForm>(events); }
std::unique_ptr<LabelPeer> NewLabel() { return std::make_unique<TestLabel>(); }
std::unique_ptr<EditPeer> NewEdit(EditPeerEvents& events) { return std::make_unique<TestEdit>(events); }
std::unique_ptr<FramePeer> NewFrame() { return std::make_unique<TestFrame>(); }
std::unique_ptr<ImagePeer> NewImage() { return std::make_unique<TestImage>(); }
std::unique_ptr<MenuPeer> NewMenu(MenuPeerEvents& events) { return std::make_unique<TestMenu>(events); }
std::unique_ptr<HintWindowPeer> NewHintWindow() { return std::make_unique<TestHintWindow>(); }
std::unique_ptr<ErrorBoxPeer> NewErrorBox(ErrorBoxPeerEvents& events) { return std::make_unique<TestErrorBox>(events); }

namespace {
class TestCursor : public CursorPeer {
public:
    TestCursor() { ++The().livePeers; }
    ~TestCursor() override { --The().livePeers; }
    TestCursor(const TestCursor&) = delete;
    TestCursor& operator=(const TestCursor&) = delete;
};
}  // namespace

std::unique_ptr<CursorPeer> NewCursor(const TPicture&) { return std::make_unique<TestCursor>(); }

std::optional<DensitySetting> Open(LoopEvents& events) {
    // Throws before events is set, so the display stays unopened.
    if (The().display.missing) throw Exception("Нет дисплея");
    The().display.events = &events;
    ++The().display.opened;
    return The().display.density;
}

void Close() {
    The().display.events = nullptr;
    ++The().display.closed;
    The().timer.reset();
    The().posted = 0;
    The().ended = true;
}

std::string ProgramName() { return "quarvel_test"; }

void SetWindowClass(const std::string& name) { The().display.windowClass = name; }

void Post() { ++The().posted; }

// Counts from the test's clock; starting again replaces the one timer.
void StartTimer(double seconds) { The().timer = The().now + seconds; }

void StopTimer() { The().timer.reset(); }

double Clock() { return The().now; }

// Without a script it returns false at once, as a browser's loop. With one, posts run before each
// step and after the last; Close or an empty script ends it. Clearing ended on entry keeps an
// earlier Close from stopping a new loop.
bool RunLoop() {
    if (!The().scripted) return false;
    The().ended = false;
    while (true) {
        RunPosted();
        if (The().ended) return true;
        if (The().script.empty()) return true;  // as a display that has gone
        // Taken off before it runs, so a step that calls Script replaces only the steps after it.
        const std::function<void()> step = std::move(The().script.front());
        The().script.pop_front();
        step();
    }
}

// Bounds are half-open; a point on no screen gets the first, the primary.
ScreenRect ScreenAt(int x, int y) {
    for (const ScreenRect& s : The().display.screens)
        if (x >= s.x && x < s.x + s.w && y >= s.y && y < s.y + s.h) return s;
    return The().display.screens.front();
}

int PointerCursorDepth() { return The().display.cursorDepth; }

// Counts calls only.
void WatchAssistiveTechnologies(AccessibleApplication&) { ++The().display.watched; }

}  // namespace widget_set
