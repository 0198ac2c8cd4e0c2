#pragma once

#include <atk/atk.h>

#include "Accessible.h"

// The toolkit's part of ATK that the bridge asks for: the root object, the toolkit's name, the
// listeners for every object's signals ("object:state-changed" ...), and those for keys.
void InstallToolkit(AtkObject* root);
// Offers a key to the key listeners; true when one of them took it.
bool OfferKeyToListeners(const AccessibleKey& key);
