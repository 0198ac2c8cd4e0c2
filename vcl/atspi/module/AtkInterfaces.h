#pragma once

#include <atk/atk.h>

// The ATK interfaces of the peers, by what each kind of object offers: where it is, its text, text
// set from outside, its actions, its picture's description, and a window's (signals only).
void ComponentInit(AtkComponentIface* iface);
void TextInit(AtkTextIface* iface);
void EditableTextInit(AtkEditableTextIface* iface);
void ActionInit(AtkActionIface* iface);
void ImageInit(AtkImageIface* iface);
void WindowInit(AtkWindowIface* iface);
