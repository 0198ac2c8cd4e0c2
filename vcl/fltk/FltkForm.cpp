#include "FltkForm.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>

#include <algorithm>

#include "FlColor.h"
#include "FltkControl.h"
#include "FltkCursor.h"
#include "FltkMenu.h"
#include "FormWindow.h"
#include "PictureImage.h"
#include "WindowManager.h"

namespace {
Fl_Cursor StandardCursor(TCursor cursor) {
    switch (cursor) {
    case crCross: return FL_CURSOR_CROSS;
    case crIBeam: return FL_CURSOR_INSERT;
    case crHelp: return FL_CURSOR_HELP;
    default: return FL_CURSOR_DEFAULT;
    }
}
}  // namespace

FltkForm::FltkForm(FormPeerEvents& events)
    : events_(events), window_(std::make_unique<FormWindow>(*this, 0, 0, 320, 240)) {
    // The resizable corner: a zero-size box at the bottom right, so that growing the window
    // moves and stretches nothing.
    auto* corner = new Fl_Box(320, 240, 0, 0);  // the window owns and deletes it
    corner->box(FL_NO_BOX);
    corner->clear_visible_focus();
    window_->add(corner);
    window_->resizable(corner);
    window_->size_range(100, 60);
    PlaceByFrame(*window_);
}

FltkForm::~FltkForm() {
    ForgetPlaceByFrame(*window_);
    // The controls' and the bar's widgets are theirs: they leave the window before it goes.
    for (FltkControl* control : controls_) window_->remove(control->Widget());
    if (menu_) window_->remove(menu_->Bar());
}

FltkForm& FltkForm::Of(FormPeer& peer) { return dynamic_cast<FltkForm&>(peer); }

FltkForm* FltkForm::Of(Fl_Window* window) {
    auto* formWindow = dynamic_cast<FormWindow*>(window);
    return formWindow ? dynamic_cast<FltkForm*>(&formWindow->Owner()) : nullptr;
}

int FltkForm::ClientOrigin() const { return menu_ ? barHeight_ : 0; }

void FltkForm::SetCaption(const std::string& caption) { window_->copy_label(caption.c_str()); }

void FltkForm::SetColor(TColor color) {
    window_->color(ToFlColor(color));
    window_->redraw();
}

void FltkForm::SetIcon(const TPicture& icon) {
    icon_ = ImageOf(icon);
    window_->icon(icon_.get());
}

// The window asks for its place by its frame's corner, which is FLTK's position until it is shown;
// once shown, FLTK's position is the client area's, inside the frame the window manager drew.
ScreenPoint FltkForm::FrameCorner() const {
    const FrameExtents frame = FrameExtentsOf(*window_);
    return {window_->x() - frame.left, window_->y() - frame.top};
}

void FltkForm::MoveFrameTo(int left, int top) {
    if (!window_->shown()) {
        window_->position(left, top);
        return;
    }
    const FrameExtents frame = FrameExtentsOf(*window_);
    MoveFrame(*window_, left, top);
    static_cast<FormWindow&>(*window_).ExpectAt(left + frame.left, top + frame.top);
}

void FltkForm::SetClientSize(int width, int height) {
    window_->size(std::max(width, 1), std::max(height + ClientOrigin(), 1));
    Arrange();
}

void FltkForm::SetMenu(MenuPeer* menu, int barHeight) {
    // The window keeps its height below the bar: the form gives the size it wants after this.
    if (menu_) window_->remove(menu_->Bar());
    menu_ = menu ? &FltkMenu::Of(*menu) : nullptr;
    barHeight_ = barHeight;
    if (menu_) window_->insert(menu_->Bar(), 0);
    Arrange();
}

void FltkForm::Arrange() {
    if (menu_) menu_->Bar().resize(0, 0, window_->w(), barHeight_);
    window_->resizable()->resize(window_->w(), window_->h(), 0, 0);
    for (FltkControl* c : controls_) c->SetClientOrigin(ClientOrigin());
    window_->init_sizes();
}

// The menu bar keeps the window's width.
void FltkForm::Resized(int width, int height) {
    if (menu_) menu_->Bar().size(width, barHeight_);
    events_.ClientResized(width, height - ClientOrigin());
}

void FltkForm::InsertControl(ControlPeer& peer, int index) {
    FltkControl& control = FltkControl::Of(peer);
    controls_.insert(controls_.begin() + std::clamp(index, 0, static_cast<int>(controls_.size())), &control);
    const int first = menu_ ? 1 : 0;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        window_->insert(controls_[i]->Widget(), first + static_cast<int>(i));
    control.SetClientOrigin(ClientOrigin());
    window_->init_sizes();
}

void FltkForm::RemoveControl(ControlPeer& peer) {
    FltkControl& control = FltkControl::Of(peer);
    std::erase(controls_, &control);
    window_->remove(control.Widget());
    window_->init_sizes();
    window_->redraw();
}

void FltkForm::PointerMovedTo(int x, int y) { events_.PointerMovedTo(x, y - ClientOrigin()); }

void FltkForm::ShowCursor(TCursor cursor, const CursorPeer* drawn) {
    if (const Fl_RGB_Image* image = drawn ? FltkCursor::Of(*drawn).Image() : nullptr) {
        window_->cursor(image, 0, 0);
        return;
    }
    window_->cursor(StandardCursor(cursor));
}

void FltkForm::Show() { window_->show(); }

// Shown again, the window asks for its place by its frame's corner once more.
void FltkForm::Hide() {
    const ScreenPoint corner = FrameCorner();
    window_->hide();
    window_->position(corner.x, corner.y);
}

bool FltkForm::Visible() const { return window_->shown(); }

bool FltkForm::Showing() const { return window_->shown() && window_->visible(); }

// The client area, where FLTK places the window.
AccessibleRect FltkForm::ScreenExtents() const { return {window_->x(), window_->y(), window_->w(), window_->h()}; }
