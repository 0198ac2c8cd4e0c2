#pragma once

#include <memory>
#include <string>
#include <vector>

// What a control is to an assistive technology (a screen reader, a magnifier, voice control): its
// role, name, description, text, states, actions and relations, and where it is on the screen. The
// toolkit's classes describe themselves through it; a bridge loaded only while the desktop's
// accessibility is on maps them to the desktop's accessibility bus. Nothing here knows that bus.

enum class AccessibleRole {
    Application,
    Frame,
    Alert,
    MenuBar,
    Menu,
    MenuItem,
    Entry,
    Label,
    Notification,
    Image,
    PushButton,
    ToolTip
};

// A set of states, one bit each.
namespace AccessibleState {
enum : unsigned {
    Enabled = 1u << 0,
    Visible = 1u << 1,
    Showing = 1u << 2,  // visible, and its window is on the screen
    Focusable = 1u << 3,
    Focused = 1u << 4,
    Editable = 1u << 5,
    SingleLine = 1u << 6,
    Active = 1u << 7,  // a window that has the keyboard
    Selected = 1u << 8,
    Expandable = 1u << 9,
    Expanded = 1u << 10,
    Selectable = 1u << 11,
};
}

// A rectangle in screen pixels.
struct AccessibleRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const AccessibleRect&) const = default;
};

// A run of a text, in characters from its start: from `start` up to, not including, `end`.
struct AccessibleRange {
    int start = 0, end = 0;
    bool Empty() const { return start >= end; }
    bool operator==(const AccessibleRange&) const = default;
};

class Accessible {
public:
    virtual ~Accessible() = default;

    virtual AccessibleRole Role() const = 0;
    virtual std::string AccessibleName() const = 0;
    // What the control is for: its hint.
    virtual std::string AccessibleDescription() const { return {}; }
    virtual Accessible* AccessibleParent() const = 0;
    virtual std::vector<Accessible*> AccessibleChildren() const { return {}; }
    virtual unsigned States() const = 0;
    // The control whose text names this one (an entry's caption), or null.
    virtual Accessible* LabelledBy() const { return nullptr; }
    virtual AccessibleRect ScreenExtents() const { return {}; }
    // A polite live region: its changes are worth telling without moving the focus to it.
    virtual bool Live() const { return false; }

    // Text, UTF-8; the caret counts characters.
    virtual bool HasText() const { return false; }
    virtual std::string AccessibleText() const { return {}; }
    virtual int Caret() const { return 0; }
    // The run of the text selected now; empty where nothing is.
    virtual AccessibleRange Selection() const { return {}; }
    // Where the characters from `range.start` up to `range.end` stand on the screen, as one
    // rectangle on their line; all zero where the text is not drawn.
    virtual AccessibleRect TextExtents(AccessibleRange /*range*/) const { return {}; }
    // The character drawn at x, y of the screen, or -1.
    virtual int CharacterAt(int /*x*/, int /*y*/) const { return -1; }

    // Requests from outside the program. They never act while the caller waits: an accepted request
    // is posted to the program's loop and done after the call has returned. False: refused.
    virtual bool RequestText(const std::string& /*text*/) { return false; }
    // Actions are named; the first is the default ("click").
    virtual std::vector<std::string> ActionNames() const { return {}; }
    virtual bool RequestAction(int /*index*/) { return false; }

    // The index among the parent's children, or -1.
    int IndexInParent() const;

    // The bridge's own object for this one; the toolkit only keeps it.
    void* bridgeObject = nullptr;

protected:
    // Expires when the object goes: a request posted for later checks it first.
    std::weak_ptr<const char> Lifetime() const { return lifetime_; }

private:
    std::shared_ptr<const char> lifetime_ = std::make_shared<const char>();
};

// The root of the tree: the application, whose windows come and go.
class AccessibleApplication : public Accessible {
public:
    AccessibleApplication();
    ~AccessibleApplication() override;
    AccessibleApplication(const AccessibleApplication&) = delete;
    AccessibleApplication& operator=(const AccessibleApplication&) = delete;

    AccessibleRole Role() const override { return AccessibleRole::Application; }
    Accessible* AccessibleParent() const override { return nullptr; }
    std::vector<Accessible*> AccessibleChildren() const override { return windows_; }
    unsigned States() const override { return 0; }

    // A window opened or closed; the sink hears of it.
    void AddWindow(Accessible& window);
    void RemoveWindow(Accessible& window);
    // The application has gone, and its windows with it: the sink heard so.
    void ForgetWindows() { windows_.clear(); }

private:
    std::vector<Accessible*> windows_;
};

// A key as the display reported it, for the assistive technologies that listen to keys.
struct AccessibleKey {
    bool press = true;
    unsigned keysym = 0, state = 0, keycode = 0, time = 0;
    std::string text;  // what it types, or the key's name ("Tab", "F10")
};

// Who listens to the controls' changes: the bridge, while the desktop's accessibility is on.
class AccessibleSink {
public:
    virtual ~AccessibleSink() = default;
    virtual void FocusChanged(Accessible& now) = 0;
    virtual void TextChanged(Accessible& changed, const std::string& before) = 0;
    virtual void CaretMoved(Accessible& text, int caret) = 0;
    // A run of the text was selected, or the selection changed or went; not told for a caret that
    // moved with nothing selected before or after.
    virtual void SelectionChanged(Accessible& text) = 0;
    virtual void ShowingChanged(Accessible& changed, bool showing) = 0;
    virtual void WindowActivated(Accessible& window) = 0;
    virtual void WindowDeactivated(Accessible& window) = 0;
    virtual void ChildAdded(Accessible& parent, int index, Accessible& child) = 0;
    virtual void ChildRemoved(Accessible& parent, int index, Accessible& child) = 0;
    // The object is going: the bridge forgets it and it and its children.
    virtual void Gone(Accessible& object) = 0;
    // True when an assistive technology took the key: the program then ignores it.
    virtual bool KeyEvent(const AccessibleKey& key) = 0;
};

// The one sink, or null while no one listens; every notification then does nothing.
AccessibleSink* AccessibilitySink();
void SetAccessibilitySink(AccessibleSink* sink);

// The application whose tree assistive technologies see, while there is one: the windows a widget
// set shows of its own accord (a hint's) stand among its windows while they show.
AccessibleApplication* TheAccessibleApplication();
