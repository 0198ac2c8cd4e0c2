#pragma once

#include <atk/atk.h>

#include "Accessible.h"

// The ATK object that stands for each accessible object on the bus, one type per kind of control
// (the bridge offers the interfaces a type implements). A peer holds its object until the object
// goes; from then on it is defunct and answers nothing.

// The peer of `object`, made the first time it is asked for, under the peer of the object's parent.
AtkObject* PeerOf(Accessible& object);
// The object a peer stands for, or null once it has gone.
Accessible* ObjectOf(gpointer peer);
// The object and its children are going: their peers forget them and say they are defunct.
void CutPeers(Accessible& object);
