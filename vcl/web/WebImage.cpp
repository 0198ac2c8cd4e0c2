/*
 * Points the element at the picture's file and its density copies, clearing both for a null or
 * empty picture; Describe sets alt to the accessible name.
 */
#include "WebImage.h"

void WebImage::SetPicture(const TPicture* picture) {
    if (!picture || picture->Empty()) {
        Element().RemoveAttribute("src");
        Element().RemoveAttribute("srcset");
        return;
    }
    Element().SetAttribute("src", picture->Name());
    Element().SetAttribute("srcset", Srcset(*picture));
}

void WebImage::Describe() {
    WebControl::Describe();
    if (const Accessible* control = Control()) Element().SetAttribute("alt", control->AccessibleName());
}
