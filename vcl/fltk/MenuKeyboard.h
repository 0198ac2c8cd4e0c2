#pragma once

class Fl_Window;
class MenuBarWidget;

// The keyboard's way into a form's menu bar, as the platform's menu bar has it; it gives no item a
// shortcut.
// - F10, or Alt pressed and released with nothing in between, enters the bar with its first item
//   highlighted. The control with the focus keeps it, and its text, selection and caret.
// - Left and Right move across the bar, round at the ends. Enter or Space on an item chooses it,
//   as a click does; on an item with sub-items, and Down too, they drop their list, its first row
//   highlighted, where Up and Down move, Enter chooses and Left and Right go on along the bar.
// - Escape closes the list, then leaves the bar. F10, Alt again, a click and the window losing the
//   focus leave the bar at once; the click then goes where it was made.
// The application shows it every event before the event's window gets it, so that it sees the keys
// before the focused control does.
class MenuKeyboard {
public:
    explicit MenuKeyboard(MenuBarWidget& bar) : bar_(bar) {}
    ~MenuKeyboard();
    MenuKeyboard(const MenuKeyboard&) = delete;
    MenuKeyboard& operator=(const MenuKeyboard&) = delete;

    // The bar the keyboard is in now, if any: it sees every event until it leaves.
    static MenuKeyboard* Engaged() { return engaged_; }

    // Sees an event on its way to `window`; true when the event was the menu's and goes no further.
    bool Observe(int event, Fl_Window* window);

private:
    // What happens when the open list closes without a choice: Escape goes back to the bar.
    enum class Closing { Stay, Leave, MoveLeft, MoveRight };

    bool Outside(int event);
    bool InBar(int event, Fl_Window* window);
    bool InList(int event, Fl_Window* window);

    void Enter();
    void Leave();
    void Move(int step);
    void Act();
    void Drop();
    bool CloseList(Closing closing, Fl_Window* window);

    static MenuKeyboard* engaged_;
    MenuBarWidget& bar_;
    bool altAlone_ = false;  // Alt is down, and nothing else has happened since it went down
    bool listOpen_ = false;
    Closing closing_ = Closing::Stay;
};
