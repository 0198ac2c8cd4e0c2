#include "WebErrorBox.h"

#include <climits>

WebErrorBox::WebErrorBox(ErrorBoxPeerEvents& events)
    : dialog_("dialog", "errorbox"),
      title_("div", "errorbox-title"),
      body_("div", "errorbox-body"),
      icon_("div", "errorbox-icon"),
      message_("p", "errorbox-message"),
      ok_("button", "errorbox-ok") {
    dialog_.SetAttribute("class", "errorbox");
    dialog_.SetAttribute("role", "alertdialog");
    dialog_.SetAttribute("aria-labelledby", title_.Id());
    dialog_.SetAttribute("aria-describedby", message_.Id());
    title_.SetAttribute("class", "errorbox-title");
    body_.SetAttribute("class", "errorbox-body");
    icon_.SetAttribute("class", "errorbox-icon");
    icon_.SetAttribute("aria-hidden", "true");
    message_.SetAttribute("class", "errorbox-message");
    ok_.SetAttribute("class", "errorbox-ok");
    ok_.SetAttribute("type", "button");
    ok_.SetAttribute("autofocus", "");
    ok_.SetText("OK");
    body_.Insert(icon_, INT_MAX);
    body_.Insert(message_, INT_MAX);
    dialog_.Insert(title_, INT_MAX);
    dialog_.Insert(body_, INT_MAX);
    dialog_.Insert(ok_, INT_MAX);
    dialog_.Behave("errorbox");
    // OK, Enter, Space and Escape close the dialog; the page tells of it once.
    dialog_.Listen("close", [&events](const std::string&) { events.Closed(); });
}

// The dialog is the page's, over everything in it: the owner's window is the page.
void WebErrorBox::Show(const std::string& title, const std::string& message, FormPeer* /*owner*/) {
    title_.SetText(title);
    message_.SetText(message);
    PageElement::Body().Insert(dialog_, INT_MAX);
    dialog_.Call("showModal");
}
