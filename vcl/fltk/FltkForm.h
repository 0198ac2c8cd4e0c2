#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <memory>
#include <vector>

#include "FormPeer.h"
#include "FormWindowOwner.h"

class FltkControl;
class FltkMenu;

// A form's window as an FLTK double-buffered window: the menu bar at the top of its client area,
// the controls' widgets below it. The window manager draws the frame round it.
class FltkForm : public FormPeer, public FormWindowOwner {
public:
    explicit FltkForm(FormPeerEvents& events);
    ~FltkForm() override;

    // The FLTK side of a peer this widget set made; the form a window shows (null for a window
    // that is no form's).
    static FltkForm& Of(FormPeer& peer);
    static FltkForm* Of(Fl_Window* window);

    Fl_Double_Window& Window() const { return *window_; }
    FltkMenu* Menu() const { return menu_; }
    FormPeerEvents& Events() const { return events_; }
    // Where client coordinates start in the window: below the menu bar.
    int ClientOrigin() const;

    void SetCaption(const std::string& caption) override;
    void SetColor(TColor color) override;
    void SetIcon(const TPicture& icon) override;
    ScreenPoint FrameCorner() const override;
    void MoveFrameTo(int left, int top) override;
    void SetClientSize(int width, int height) override;
    void SetMenu(MenuPeer* menu, int barHeight) override;
    void InsertControl(ControlPeer& control, int index) override;
    void RemoveControl(ControlPeer& control) override;
    void ShowCursor(TCursor cursor, const CursorPeer* drawn) override;
    void Show() override;
    void Hide() override;
    bool Visible() const override;
    bool Showing() const override;
    AccessibleRect ScreenExtents() const override;

private:
    void PointerMovedTo(int x, int y) override;
    void TabPressed() override { events_.TabPressed(); }
    void CloseRequested() override { events_.CloseRequested(); }
    void Resized(int width, int height) override;
    void Drawn() override { events_.Drawn(); }
    // The bar, the controls and the resizable corner after the client area or the bar changed.
    void Arrange();

    FormPeerEvents& events_;
    std::unique_ptr<Fl_Double_Window> window_;
    FltkMenu* menu_ = nullptr;
    int barHeight_ = 0;
    std::vector<FltkControl*> controls_;  // z-order: the last on top
    std::unique_ptr<Fl_RGB_Image> icon_;
};
