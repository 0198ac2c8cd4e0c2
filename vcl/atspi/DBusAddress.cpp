/*
 * Finds the socket in a D-Bus server address: entries split on ';', the first unix: entry holding
 * a path= or abstract= key gives that key's value with %XX escapes decoded, and abstract tells
 * which of the two it was.
 */
#include "DBusAddress.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Unescaped(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A '%' is decoded only when two hex digits follow it; otherwise it is copied as it
        // stands. So "a%2Fb" gives "a/b".
        if (value[i] == '%' && i + 2 < value.size()) {
            const int high = HexValue(value[i + 1]), low = HexValue(value[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

}  // namespace

std::string SessionSocketPath(const std::string& address, bool& abstract) {
    for (std::size_t at = 0; at <= address.size();) {
        std::size_t end = address.find(';', at);
        if (end == std::string::npos) end = address.size();
        const std::string one = address.substr(at, end - at);
        at = end + 1;
        // Entries of other transports are skipped; keys begin after the five characters of
        // "unix:".
        if (one.rfind("unix:", 0) != 0) continue;
        for (std::size_t k = 5; k < one.size();) {
            std::size_t comma = one.find(',', k);
            if (comma == std::string::npos) comma = one.size();
            const std::string pair = one.substr(k, comma - k);
            k = comma + 1;
            if (pair.rfind("path=", 0) == 0) {
                abstract = false;
                return Unescaped(pair.substr(5));
            }
            if (pair.rfind("abstract=", 0) == 0) {
                abstract = true;
                return Unescaped(pair.substr(9));
            }
        }
    }
    // No unix socket found, so the result is empty and abstract keeps the caller's value.
    return {};
}
