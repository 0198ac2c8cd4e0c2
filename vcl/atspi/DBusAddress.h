#pragma once

#include <string>

// The path of the session bus's socket in a D-Bus address ("unix:path=..." or "unix:abstract=...",
// %-escapes undone), the first that is one; empty when there is none. `abstract` tells which kind.
std::string SessionSocketPath(const std::string& address, bool& abstract);
