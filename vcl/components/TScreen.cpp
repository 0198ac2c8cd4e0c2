/*
 * Holds the single screen object, the forms it tracks, and the drag cursor it builds from an
 * embedded picture on first request.
 */
#include "TScreen.h"

#include <algorithm>

#include "Exception.h"
#include "TForm.h"
#include "WidgetSet.h"

namespace {
// The drag cursor's picture, its arrow tip at the top-left corner.
constexpr const char* DragCursorPicture = "drag.png";

TScreen theScreen;
}  // namespace

TScreen* const TheScreen = &theScreen;

TScreen::TScreen() = default;
TScreen::~TScreen() = default;

void TScreen::AddForm(TForm& form) { forms_.push_back(&form); }

void TScreen::RemoveForm(TForm& form) { std::erase(forms_, &form); }

TForm* TScreen::FormOf(const FormPeer* peer) const {
    const auto found =
        std::find_if(forms_.begin(), forms_.end(), [peer](const TForm* f) { return &f->Peer() == peer; });
    return found == forms_.end() ? nullptr : *found;
}

const CursorPeer* TScreen::DrawnCursor(TCursor cursor) {
    if (cursor != crDrag) return nullptr;
    // The cursor is loaded at most once until ReleaseCursors clears the flag, so a missing picture
    // is not looked up again on every request.
    if (!dragCursor_ && !dragCursorTried_) {
        dragCursorTried_ = true;
        try {
            dragPicture_ = TPicture::FromResource(DragCursorPicture);
            dragCursor_ = widget_set::NewCursor(dragPicture_);
        } catch (const Exception&) {
            // without its picture the drag cursor is the platform's arrow
        }
    }
    return dragCursor_.get();
}

void TScreen::ReleaseCursors() {
    dragCursor_.reset();
    // The picture is cleared only after the cursor that draws from it has been released.
    dragPicture_ = TPicture();
    dragCursorTried_ = false;
}
