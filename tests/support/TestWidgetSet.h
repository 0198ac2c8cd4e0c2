#pragma once

// The widget set for the toolkit's own tests, linked instead of a platform's: no display and no wall
// clock. Each peer records what the toolkit tells it, and lets a test play what a person does to it
// (the pointer, keys, clicks, the close control); the loop runs on a clock the test moves. Text is
// measured by a rule of its own: a character is half the font's pixel height wide, rounded up, and a
// line the pixel height and a quarter of it, rounded up, tall (an 11-pixel font: 6 × 14).
//
// Its loop is a browser's by default: RunLoop returns at once, and the test is the loop, running
// what was posted (RunPosted) and moving the clock (Advance). With a script (Script), RunLoop runs
// as a desktop's does: the script's steps are the user's doing, each followed by what it posted,
// until the display closes, or the script ends, as a display that has gone.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LoopEvents.h"
#include "MenuPeer.h"
#include "ScreenDensity.h"
#include "ScreenPlacement.h"
#include "WidgetSet.h"

class TEdit;
class TForm;
class TLabel;
class TMainMenu;

namespace test_widget_set {

// The size the rule above gives `text` on one line in `font`.
LabelPeer::Size TextSize(const std::string& text, const TFont& font);

// What every control's peer records, whatever its kind.
struct ControlRecord {
    ScreenRect bounds;
    bool visible = true;
    const FormPeer* form = nullptr;  // the form that holds it
};

template <class Peer>
class TestControl : public Peer, public ControlRecord {
public:
    TestControl();
    ~TestControl() override;
    TestControl(const TestControl&) = delete;
    TestControl& operator=(const TestControl&) = delete;

    void SetBounds(int left, int top, int width, int height) override { bounds = {left, top, width, height}; }
    void SetVisible(bool shown) override { visible = shown; }
    AccessibleRect ScreenExtents() const override;
    void SetFocus() override;
    bool Focused() const override;
};

class TestLabel : public TestControl<LabelPeer> {
public:
    void SetCaption(const std::string& text) override { caption = text; }
    void SetColor(TColor c) override { color = c; }
    void SetFont(const TFont& f) override { font = f; }
    void SetTransparent(bool t) override { transparent = t; }
    Size TextSize(const std::string& text, const TFont& f) const override;

    std::string caption;
    TColor color = clBtnFace;
    TFont font;
    bool transparent = false;
    mutable int measured = 0;  // how often text was measured
};

class TestEdit : public TestControl<EditPeer> {
public:
    explicit TestEdit(EditPeerEvents& events) : events_(events) {}

    void SetText(const std::string& value) override;
    std::string Text() const override { return text; }
    int Caret() const override { return selectionEnd; }
    void SetColor(TColor c) override { color = c; }
    void SetFont(const TFont& f) override { font = f; }
    void SelectAll() override;
    bool CanUndo() const override { return false; }
    void Undo() override {}
    void CutToClipboard() override {}
    void CopyToClipboard() override {}
    void PasteFromClipboard() override {}
    void ClearSelection() override { Type(""); }
    void SetFocus() override;

    // The user types `typed` over the selection.
    void Type(const std::string& typed);
    // The user selects the bytes from `start` to `end`, the caret at `end`.
    void Select(int start, int end);

    std::string text;
    int selectionStart = 0, selectionEnd = 0;  // in bytes; the test's texts are ASCII
    TColor color = clWindow;
    TFont font;

private:
    EditPeerEvents& events_;
};

class TestFrame : public TestControl<FramePeer> {
public:
    void SetLowered(bool l) override { lowered = l; }
    void SetLineWidth(int pixels) override { lineWidth = pixels; }

    bool lowered = true;
    int lineWidth = 1;
};

class TestImage : public TestControl<ImagePeer> {
public:
    void SetPicture(const TPicture* p) override { picture = p; }

    const TPicture* picture = nullptr;
};

class TestMenu : public MenuPeer {
public:
    explicit TestMenu(MenuPeerEvents& events);
    ~TestMenu() override;
    TestMenu(const TestMenu&) = delete;
    TestMenu& operator=(const TestMenu&) = delete;

    void SetEntries(const std::vector<MenuEntry>& e) override { entries = e; }
    void SetFont(const TFont& f) override { font = f; }
    void Pick(MenuPlace place) override { events_.Chosen(place); }
    MenuPlace Highlighted() const override { return highlighted; }
    AccessibleRect ItemExtents(MenuPlace place) const override;
    AccessibleRect ScreenExtents() const override { return {}; }

    // The user clicks the item at `place`.
    void Click(MenuPlace place);
    // The keyboard moves the highlight to `place` (title -1: out of the bar), as the platform's bar
    // does on F10, the arrows and Escape.
    void Highlight(MenuPlace place);

    std::vector<MenuEntry> entries;
    TFont font;
    MenuPlace highlighted;

private:
    MenuPeerEvents& events_;
};

class TestForm : public FormPeer {
public:
    // Where the client area lies inside the frame: below a 4-pixel border and a 19-pixel caption.
    static constexpr int Border = 4, Caption = 19;

    explicit TestForm(FormPeerEvents& events);
    ~TestForm() override;
    TestForm(const TestForm&) = delete;
    TestForm& operator=(const TestForm&) = delete;

    void SetCaption(const std::string& c) override { caption = c; }
    void SetColor(TColor c) override { color = c; }
    void SetIcon(const TPicture& i) override { icon = &i; }
    ScreenPoint FrameCorner() const override { return corner; }
    void MoveFrameTo(int left, int top) override { corner = {left, top}; }
    void SetClientSize(int width, int height) override;
    void SetMenu(MenuPeer* m, int barHeight) override;
    void InsertControl(ControlPeer& control, int index) override;
    void RemoveControl(ControlPeer& control) override;
    void ShowCursor(TCursor c, const CursorPeer* drawn) override;
    void Show() override;
    void Hide() override;
    bool Visible() const override { return shown; }
    bool Showing() const override { return shown && !minimised; }
    AccessibleRect ScreenExtents() const override;

    // Where a point of the client area (below the bar) lies on the screen.
    ScreenPoint OnScreen(int x, int y) const;
    // The user's doing: the pointer to x, y of the client area (y below 0 over the bar), Tab, the
    // frame's close control, the window minimised.
    void MovePointer(int x, int y);
    void PressTab();
    void ClickClose();
    void Minimise();

    std::string caption;
    TColor color = clBtnFace;
    const TPicture* icon = nullptr;
    ScreenPoint corner{100, 100};
    int clientWidth = 0, clientHeight = 0;
    TestMenu* menu = nullptr;
    int barHeight = 0;
    std::vector<ControlPeer*> controls;  // z-order: the last on top
    TCursor cursor = crDefault;
    const CursorPeer* drawnCursor = nullptr;
    bool shown = false, minimised = false;

private:
    FormPeerEvents& events_;
};

class TestHintWindow : public HintWindowPeer {
public:
    TestHintWindow();
    ~TestHintWindow() override;
    TestHintWindow(const TestHintWindow&) = delete;
    TestHintWindow& operator=(const TestHintWindow&) = delete;

    // Two pixels of margin and frame round the text on each side.
    static constexpr int Margin = 2;

    ScreenRect Measure(const std::string& text, const TFont& font, int wrapWidth) const override;
    void ActivateHint(const ScreenRect& r, const std::string& t, const TFont& f) override;
    void Hide() override { shown = false; }
    bool Showing() const override { return shown; }
    ScreenRect BoundsRect() const override { return shown ? rect : ScreenRect{}; }
    void SetPixelsPerInch(int ppi) override { pixelsPerInch = ppi; }

    bool shown = false;
    ScreenRect rect;
    std::string text;
    TFont font;
    int pixelsPerInch = 0;
    int shows = 0;
};

class TestErrorBox : public ErrorBoxPeer {
public:
    explicit TestErrorBox(ErrorBoxPeerEvents& events);
    ~TestErrorBox() override;
    TestErrorBox(const TestErrorBox&) = delete;
    TestErrorBox& operator=(const TestErrorBox&) = delete;

    void Show(const std::string& t, const std::string& m, FormPeer* o) override;
    void SetPixelsPerInch(int ppi) override { pixelsPerInch = ppi; }

    // The user closes the box: OK, Enter, Escape or the close control alike.
    void PressOk();

    std::string title, message;
    FormPeer* owner = nullptr;
    bool shown = false;
    int pixelsPerInch = 0;

private:
    ErrorBoxPeerEvents& events_;
};

// ---- The display ----
struct Display {
    // What Open gives and does.
    std::optional<DensitySetting> density;
    bool missing = false;  // Open throws, as without a display
    // The screens, the first the primary; the pointer's cursor's depth below its hotspot.
    std::vector<ScreenRect> screens{{0, 0, 1280, 1024}};
    int cursorDepth = 16;

    // What the toolkit did.
    LoopEvents* events = nullptr;  // from Open to Close
    int opened = 0, closed = 0;
    std::string windowClass;
    int watched = 0;  // WatchAssistiveTechnologies
};
Display& TheDisplay();
// Starts afresh: no display open, no timers, nothing posted, the clock at 0, no script.
void Reset();

// Each peer made and not yet destroyed, of every kind.
int LivePeers();
// The hint window made last, and the error box open now (null where there is none).
TestHintWindow* LastHintWindow();
TestErrorBox* OpenErrorBox();

// The peers of the toolkit's objects.
TestForm& PeerOf(const TForm& form);
TestEdit& PeerOf(const TEdit& edit);
TestLabel& PeerOf(const TLabel& label);
TestMenu& PeerOf(const TMainMenu& menu);

// ---- The user's doing outside the forms ----
// The pointer over no form of the program's (on a hint, or another program's window), at x, y of the
// screen; off the program's windows; a click or a key anywhere.
void MovePointerOverNoForm(int x, int y);
void PointerLeaves();
void PressKey();

// ---- The loop ----
// Runs what has been posted, and what that posts, until nothing is left.
void RunPosted();
// Moves the clock on: the platform's timer expires each time it comes due meanwhile, at its time, and
// what was posted runs after it.
void Advance(double seconds);
// Whether the platform's timer runs.
bool TimerRunning();
// The user's doing while a desktop's loop runs: RunLoop plays these steps, as described above.
void Script(std::vector<std::function<void()>> steps);

}  // namespace test_widget_set
