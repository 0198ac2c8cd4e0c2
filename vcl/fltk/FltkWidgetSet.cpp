// The FLTK widget set: FLTK on X11 shows the toolkit's controls on Linux.
#include "WidgetSet.h"

#include "FltkCursor.h"
#include "FltkEdit.h"
#include "FltkErrorBox.h"
#include "FltkForm.h"
#include "FltkFrame.h"
#include "FltkHintWindow.h"
#include "FltkImage.h"
#include "FltkLabel.h"
#include "FltkMenu.h"

namespace widget_set {

// Each factory returns a new FLTK peer as its toolkit-neutral peer type, owned by the caller. The
// peers that report back are handed the caller's events object by reference.
std::unique_ptr<FormPeer> NewForm(FormPeerEvents& events) { return std::make_unique<FltkForm>(events); }
std::unique_ptr<LabelPeer> NewLabel() { return std::make_unique<FltkLabel>(); }
std::unique_ptr<EditPeer> NewEdit(EditPeerEvents& events) { return std::make_unique<FltkEdit>(events); }
std::unique_ptr<FramePeer> NewFrame() { return std::make_unique<FltkFrame>(); }
std::unique_ptr<ImagePeer> NewImage() { return std::make_unique<FltkImage>(); }
std::unique_ptr<MenuPeer> NewMenu(MenuPeerEvents& events) { return std::make_unique<FltkMenu>(events); }
std::unique_ptr<HintWindowPeer> NewHintWindow() { return std::make_unique<FltkHintWindow>(); }
std::unique_ptr<ErrorBoxPeer> NewErrorBox(ErrorBoxPeerEvents& events) { return std::make_unique<FltkErrorBox>(events); }
// The cursor peer is built from the picture it is given.
std::unique_ptr<CursorPeer> NewCursor(const TPicture& picture) { return std::make_unique<FltkCursor>(picture); }

}  // namespace widget_set
