#pragma once

#include <string>

#include "CursorPeer.h"
#include "WebStyle.h"

// A cursor the browser does not have: the picture, drawn for the device pixel ratio (ImageSet), its
// hotspot at the top-left corner; the browser's own like it where a page's cursor cannot show.
class WebCursor : public CursorPeer {
public:
    explicit WebCursor(const TPicture& picture) : css_(ImageSet(picture) + " 0 0, " + CssCursor(crDrag)) {}

    const std::string& Css() const { return css_; }

private:
    std::string css_;
};
