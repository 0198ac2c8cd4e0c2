#pragma once

// The table of worked examples and range ends (worked-examples.txt), as the C++ tests read it.
// QUARVEL_WORKED_EXAMPLES names the file; a table that cannot be read stops the test at once.

#include <array>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace worked_examples {

// An entry and the seven result texts it shows, R2 to C4, all written with a point.
struct Example {
    std::string entry;
    std::array<std::string, 7> texts;
};

// An entry at an end of the supported range, and whether it is calculated or refused.
struct RangeEnd {
    std::string entry;
    bool calculated;
};

// A test's name shows the entry alone.
inline std::ostream& operator<<(std::ostream& os, const Example& e) { return os << e.entry; }
inline std::ostream& operator<<(std::ostream& os, const RangeEnd& e) { return os << e.entry; }

struct Table {
    std::vector<Example> examples;
    std::vector<RangeEnd> rangeEnds;
};

inline Table Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the worked examples: " + path);
    Table table;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream words(line);
        std::string kind, entry;
        if (!(words >> kind) || kind.front() == '#') continue;
        words >> entry;
        bool complete = !entry.empty();
        if (kind == "results") {
            Example example{entry, {}};
            for (std::string& text : example.texts) complete = complete && static_cast<bool>(words >> text);
            table.examples.push_back(example);
        } else if (kind == "calculated" || kind == "refused") {
            table.rangeEnds.push_back({entry, kind == "calculated"});
        } else {
            complete = false;
        }
        std::string extra;
        if (!complete || words >> extra) throw std::runtime_error(path + ":" + std::to_string(number) + ": " + line);
    }
    return table;
}

inline const Table& TheTable() {
    static const Table table = Read(QUARVEL_WORKED_EXAMPLES);
    return table;
}
inline const std::vector<Example>& Examples() { return TheTable().examples; }
inline const std::vector<RangeEnd>& RangeEnds() { return TheTable().rangeEnds; }

// The worked example of that entry.
inline const Example& For(const std::string& entry) {
    for (const Example& example : Examples())
        if (example.entry == entry) return example;
    throw std::runtime_error("no worked example for " + entry);
}

}  // namespace worked_examples
