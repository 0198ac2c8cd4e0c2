#include "WebEdit.h"

#include <cstdlib>

#include "WebLabel.h"

WebEdit::WebEdit(EditPeerEvents& events) : WebControl("input", "entry") {
    PageElement& element = Element();
    element.SetAttribute("type", "text");
    element.SetAttribute("inputmode", "decimal");  // a phone's keyboard for numbers
    element.SetAttribute("autocomplete", "off");
    element.SetAttribute("spellcheck", "false");
    element.Behave("entry");
    // The box the page's HTML drew took keys before the program came: its text differs from the
    // text the HTML gave it.
    typedBeforeStart_ = element.Property("value") != element.Property("defaultValue");
    element.Listen("input", [&events](const std::string&) { events.TextEdited(); });
    element.Listen("focus", [&events](const std::string&) { events.FocusTaken(); });
    element.Listen("selectionchange", [&events](const std::string&) { events.CaretMoved(); });
}

void WebEdit::SetText(const std::string& text) {
    Element().SetAttribute("value", text);  // what the page's HTML shows before the program comes
    if (!typedBeforeStart_) Element().SetProperty("value", text);
}

int WebEdit::Caret() const { return std::atoi(Element().Property("quarvelCaret").c_str()); }

void WebEdit::SetFont(const TFont& font) { SetElementFont(Element(), font); }

// The text the user typed before the program started is left as the user left it, once.
void WebEdit::SelectAll() {
    if (typedBeforeStart_)
        typedBeforeStart_ = false;
    else
        Element().Call("select");
}

void WebEdit::SetFocus() {
    Element().SetAttribute("autofocus", "");  // the page's HTML focuses it as it loads
    if (!Focused()) Element().Call("focus");
}

void WebEdit::Describe() {
    WebControl::Describe();
    if (const PageElement* caption = ElementOf(Control() ? Control()->LabelledBy() : nullptr))
        Element().SetAttribute("aria-labelledby", caption->Id());
}
