#pragma once

#include <string>

#include "EditPeer.h"
#include "Win32Colors.h"
#include "Win32Fonts.h"
#include "Win32WindowedControl.h"

class Win32EntryAccessible;

// An entry box as Windows' EDIT control, one line scrolled sideways, with its own context menu,
// undo, clipboard and input methods in the user's language. It tells its box of the user's edits:
// EN_CHANGE as the text changes, and from a subclass of the control the focus it takes and the
// caret's moves (the selection changed by a key or the mouse). The subclass gives the control what
// Windows' own edit boxes have and Wine's has not (Alt+Backspace undoes, as Ctrl+Z does), and
// screen readers the entry's own object, named by its caption (Win32EntryAccessible).
class Win32Edit : public Win32Peer<EditPeer, Win32WindowedControl> {
public:
    explicit Win32Edit(EditPeerEvents& events);
    ~Win32Edit() override;

    void SetText(const std::string& text) override;
    std::string Text() const override;
    int Caret() const override;
    void SetColor(TColor color) override;
    void SetFont(const TFont& font) override;
    void SelectAll() override;
    bool CanUndo() const override;
    void Undo() override;
    void CutToClipboard() override;
    void CopyToClipboard() override;
    void PasteFromClipboard() override;
    void ClearSelection() override;
    void SetFocus() override;
    bool Focused() const override;

    HBRUSH PaintColors(HDC dc) override;
    void Notified(WORD code) override;
    IAccessible* AccessibleObject() const override;

private:
    void Created() override;
    static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::wstring WideText() const;
    DWORD Selection() const;

    EditPeerEvents& events_;
    std::wstring text_;  // the text set before the window was made
    SolidBrush ground_;
    COLORREF textColor_ = 0;
    FontHandle font_;
    bool settingText_ = false;                            // the program sets the text: the box tells it nothing of it
    mutable Win32EntryAccessible* accessible_ = nullptr;  // made when a reader first asks
};
