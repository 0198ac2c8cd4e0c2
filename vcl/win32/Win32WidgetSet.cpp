// The Win32 widget set: Windows' own controls show the toolkit's controls on Windows.
#include "WidgetSet.h"

#include "Win32Cursor.h"
#include "Win32Edit.h"
#include "Win32ErrorBox.h"
#include "Win32Form.h"
#include "Win32Frame.h"
#include "Win32HintWindow.h"
#include "Win32Image.h"
#include "Win32Label.h"
#include "Win32Menu.h"

namespace widget_set {

// Each factory makes the Win32 peer for one toolkit interface and hands it to the caller, who owns
// it; those that take events pass them on to the peer.
std::unique_ptr<FormPeer> NewForm(FormPeerEvents& events) { return std::make_unique<Win32Form>(events); }
std::unique_ptr<LabelPeer> NewLabel() { return std::make_unique<Win32Label>(); }
std::unique_ptr<EditPeer> NewEdit(EditPeerEvents& events) { return std::make_unique<Win32Edit>(events); }
std::unique_ptr<FramePeer> NewFrame() { return std::make_unique<Win32Frame>(); }
std::unique_ptr<ImagePeer> NewImage() { return std::make_unique<Win32Image>(); }
std::unique_ptr<MenuPeer> NewMenu(MenuPeerEvents& events) { return std::make_unique<Win32Menu>(events); }
std::unique_ptr<HintWindowPeer> NewHintWindow() { return std::make_unique<Win32HintWindow>(); }
std::unique_ptr<ErrorBoxPeer> NewErrorBox(ErrorBoxPeerEvents& events) {
    return std::make_unique<Win32ErrorBox>(events);
}
// The cursor is made from the picture it is given.
std::unique_ptr<CursorPeer> NewCursor(const TPicture& picture) { return std::make_unique<Win32Cursor>(picture); }

}  // namespace widget_set
