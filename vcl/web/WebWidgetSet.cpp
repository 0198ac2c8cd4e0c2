// The browser's widget set: the peers are the page's own elements (see PageElement.h).
#include "WebCursor.h"
#include "WebEdit.h"
#include "WebErrorBox.h"
#include "WebForm.h"
#include "WebFrame.h"
#include "WebHintWindow.h"
#include "WebImage.h"
#include "WebLabel.h"
#include "WebMenu.h"
#include "WidgetSet.h"

namespace widget_set {

std::unique_ptr<FormPeer> NewForm(FormPeerEvents& events) { return std::make_unique<WebForm>(events); }
std::unique_ptr<LabelPeer> NewLabel() { return std::make_unique<WebLabel>(); }
std::unique_ptr<EditPeer> NewEdit(EditPeerEvents& events) { return std::make_unique<WebEdit>(events); }
std::unique_ptr<FramePeer> NewFrame() { return std::make_unique<WebFrame>(); }
std::unique_ptr<ImagePeer> NewImage() { return std::make_unique<WebImage>(); }
std::unique_ptr<MenuPeer> NewMenu(MenuPeerEvents& events) { return std::make_unique<WebMenu>(events); }
std::unique_ptr<HintWindowPeer> NewHintWindow() { return std::make_unique<WebHintWindow>(); }
std::unique_ptr<ErrorBoxPeer> NewErrorBox(ErrorBoxPeerEvents& events) { return std::make_unique<WebErrorBox>(events); }
std::unique_ptr<CursorPeer> NewCursor(const TPicture& picture) { return std::make_unique<WebCursor>(picture); }

std::string ProgramName() { return "quarvel"; }

// A page has no window class; the manifest names the installed app.
void SetWindowClass(const std::string& /*name*/) {}

// The page's semantics are in its elements from the start: the browser tells assistive technologies.
void WatchAssistiveTechnologies(AccessibleApplication& /*application*/) {}

}  // namespace widget_set
