#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Accessible.h"
#include "Colors.h"
#include "Font.h"
#include "FormPeer.h"
#include "TComponent.h"
#include "TPicture.h"

class TControl;
class TMainMenu;

// A window. Its client area (what lies inside the platform's frame) holds the menu bar at the top
// and the controls below it, placed in client coordinates that start under the bar. The window's
// outer size is given as on the toolkit's home desktop, with a 4-px border on each side and a 19-px
// caption; the frame drawn is the platform's, whatever its size, so the client area is what counts.
// A form read from a layout designed at another density than the screen's is scaled to the
// screen's when it is created: its window, menu bar, font and icon, and every control.
// To assistive technologies it is a frame named by its caption, holding its menu bar and controls.
class TForm : public TComponent, public Accessible, public FormPeerEvents {
public:
    static constexpr int MenuBarHeight = 20;  // at the design density
    static constexpr int FrameBorder = 4;
    static constexpr int CaptionHeight = 19;

    explicit TForm(TComponent* owner);
    ~TForm() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // The outer top-left corner of the window's frame on the screen. The platform is asked to put
    // the frame there when the window is shown; once shown, it is read back from where it is.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);
    // Outer size, frame included.
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    // The area below the menu bar, where the controls are.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);
    const TPicture& Icon() const { return icon_; }
    void SetIcon(TPicture icon);
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    // The density the form's sizes are given at: its layout's, until it is scaled to the screen's;
    // 0 for a form whose layout does not say.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    // Takes the whole form from one density to another, m / d times the size.
    void ScaleBy(int m, int d);

    // Opens the window; from then on labels measure their text, and they have measured it before
    // the window opens, so that it opens as it will stay. The first windowed control (the entry
    // box) takes the focus.
    void Show();
    // The window is being opened: its controls take their places for it.
    bool Opening() const { return opening_; }
    // Closes the window; when it is the application's main form, the program ends.
    void Close();
    // Shown and not closed: a window the window manager has minimised, or shows on another
    // desktop, is still visible.
    bool Visible() const;
    // On the screen now: visible, and neither minimised nor on another desktop.
    bool Showing() const;
    // Gives the focus to the next windowed control after the focused one (the first one after
    // the last), as Tab does.
    void SelectNext();
    // The control that has the keyboard, or null.
    TControl* FocusedControl() const;

    // Reads the embedded layout of that file name into this form, through the form's registered
    // class: sets the form's properties, creates its components and points its fields at them;
    // then scales the form to the screen's density where its layout was designed at another.
    void ReadLayout(std::string_view resourceName);

    // What shows the window on the screen, and its controls in z-order.
    FormPeer& Peer() const { return *peer_; }
    const std::vector<TControl*>& Controls() const { return controls_; }
    // The topmost visible control under a client-coordinate point, or null.
    TControl* ControlAt(int x, int y) const;

    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    // The pointer is at x, y of the client area: the cursor becomes that of the control there.
    void UpdateCursor(int x, int y);

    // Runs once, after the window's first frame has been drawn.
    std::function<void()> OnFirstDrawn;

    // The window manager gave the window the keyboard, or took it.
    void SetActive(bool active);
    AccessibleRole Role() const override { return AccessibleRole::Frame; }
    std::string AccessibleName() const override { return caption_; }
    Accessible* AccessibleParent() const override;
    std::vector<Accessible*> AccessibleChildren() const override;
    unsigned States() const override;
    AccessibleRect ScreenExtents() const override;

private:
    void PointerMovedTo(int x, int y) override { UpdateCursor(x, y); }
    void TabPressed() override { SelectNext(); }
    void CloseRequested() override { Close(); }
    void ClientResized(int width, int height) override;
    void Drawn() override;
    void ActiveChanged(bool active) override { SetActive(active); }
    void DensityChanged(int pixelsPerInch) override;
    // The height the menu bar takes in the client area, 0 without one.
    int MenuBarRoom() const;
    // Puts the frame's outer corner at left, top of the screen.
    void MoveFrameTo(int left, int top);
    // Focuses the first windowed control from that place in the z-order on, wrapping round.
    void FocusFrom(std::size_t start);

    std::unique_ptr<FormPeer> peer_;
    bool positioned_ = false;  // Left or Top was set: the frame goes there
    int clientWidth_ = 320, clientHeight_ = 240;
    std::string caption_;
    TColor color_ = clBtnFace;
    TFont font_;
    bool showHint_ = false;
    TPicture icon_;
    TMainMenu* menu_ = nullptr;
    int menuBarHeight_ = MenuBarHeight;
    int pixelsPerInch_ = 0;
    std::vector<TControl*> controls_;  // z-order: the last lies on top
    bool drawn_ = false;
    bool active_ = false;
    bool opening_ = false;
};
