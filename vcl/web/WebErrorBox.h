#pragma once

#include "ErrorBoxPeer.h"
#include "PageElement.h"

// The error box: a modal dialog of the page's (<dialog>, showModal), titled with the application's
// title, with the stop icon, the message and OK, which Enter and Space press and Escape answers too.
// While it is open nothing behind it takes the user's input. To assistive technologies it is an
// alert dialog named by its title and described by its message, the focus on OK.
class WebErrorBox : public ErrorBoxPeer {
public:
    explicit WebErrorBox(ErrorBoxPeerEvents& events);

    void Show(const std::string& title, const std::string& message, FormPeer* owner) override;

private:
    PageElement dialog_, title_, body_, icon_, message_, ok_;
};
