#pragma once

// An ASCII digit, whatever the locale says.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
