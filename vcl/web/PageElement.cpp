/*
 * Numbers each kind's element ids from one, in a never-freed map, so "label" gives "label-1", then
 * "label-2".
 */
#include <map>

#include "PageElement.h"

std::string PageElement::NextId(std::string_view kind) {
    static auto& made = *new std::map<std::string, int, std::less<>>;  // for the program's whole life
    auto counted = made.find(kind);
    if (counted == made.end()) counted = made.emplace(kind, 0).first;
    return std::string(kind) + "-" + std::to_string(++counted->second);
}
