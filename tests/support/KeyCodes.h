#pragma once

// Keys pressed as a keyboard sends them: by key code, through the X server's XTest extension, so
// that what they type depends on the keyboard layout the server has on, as it does for a person.
// A key is named by the Latin keysym printed on it ("c", "comma", "F10"), found on the key that has
// it in any layout; "ctrl+c" holds Ctrl down for it. Include it after gtest (Xlib's macros).

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace key_codes {

// The key that has `name`'s keysym unshifted in one of the layouts; none where no key has it.
inline std::optional<KeyCode> KeyNamed(Display* display, const std::string& name) {
    const KeySym keysym = XStringToKeysym(name.c_str());
    if (keysym == NoSymbol) return std::nullopt;
    int first = 0, last = 0;
    XDisplayKeycodes(display, &first, &last);
    for (int code = first; code <= last; ++code)
        for (int group = 0; group < XkbNumKbdGroups; ++group)
            if (XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), group, 0) == keysym)
                return static_cast<KeyCode>(code);
    return std::nullopt;
}

// Presses each chord in turn ("4", "ctrl+a", "shift+Home"): its keys down in order, up in reverse,
// the chords `pace` apart, as a person types. False where a key has no code on this keyboard.
inline bool Press(Display* display, const std::vector<std::string>& chords,
                  std::chrono::milliseconds pace = std::chrono::milliseconds(40)) {
    for (const std::string& chord : chords) {
        std::vector<KeyCode> codes;
        for (std::size_t start = 0; start <= chord.size();) {
            std::size_t plus = chord.find('+', start + 1);  // "+" alone is a key of its own
            if (plus == std::string::npos) plus = chord.size();
            std::string name = chord.substr(start, plus - start);
            if (name == "ctrl") name = "Control_L";
            if (name == "shift") name = "Shift_L";
            if (name == "alt") name = "Alt_L";
            const std::optional<KeyCode> code = KeyNamed(display, name);
            if (!code) return false;
            codes.push_back(*code);
            start = plus + 1;
        }
        for (KeyCode code : codes) XTestFakeKeyEvent(display, code, True, CurrentTime);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) XTestFakeKeyEvent(display, *it, False, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(pace);
    }
    return true;
}

// Locks the keyboard to its layout `group` (0 the first), as the user's layout switch does.
inline bool LockGroup(Display* display, unsigned group) {
    const bool locked = XkbLockGroup(display, XkbUseCoreKbd, group);
    XSync(display, False);
    return locked;
}

}  // namespace key_codes
