/*
 * Builds a folder-level include graph of a source tree and finds the groups of folders that reach
 * each other. ReadFolderGraph walks the tree once to collect the source files and the folders that
 * hold each header file name. It then scans each file's quoted includes and draws an arrow from
 * the file's folder to every other folder holding a header of that name. FolderCycles takes each
 * folder's reachable set from Reachable and groups the folders that reach each other both ways.
 */
#include "FolderGraph.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {
// Only the first path component is tested, so whole trees are left out: tests, bench, anything
// starting with "build" such as build-old, and hidden folders starting with a dot.
bool LeftOut(const fs::path& relative) {
    const std::string top = relative.begin()->string();
    return top == "tests" || top == "bench" || top.starts_with("build") || top.starts_with(".");
}

// Only .h and .cpp files are read; other extensions are neither indexed nor scanned.
bool IsSource(const fs::path& file) {
    const std::string ext = file.extension().string();
    return ext == ".h" || ext == ".cpp";
}

// Depth-first walk over the arrows. `from` lands in `seen` only if some path leads back to it, and
// a folder without an entry counts as having no arrows.
std::set<std::string> Reachable(const FolderGraph& graph, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        const std::string folder = todo.back();
        todo.pop_back();
        const auto arrows = graph.find(folder);
        if (arrows == graph.end()) continue;
        for (const std::string& next : arrows->second)
            if (seen.insert(next).second) todo.push_back(next);
    }
    return seen;
}
}  // namespace

FolderGraph ReadFolderGraph(const fs::path& root) {
    std::vector<std::pair<std::string, fs::path>> files;   // folder, file
    std::map<std::string, std::set<std::string>> headers;  // file name -> folders holding one
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (LeftOut(relative)) {
            // Skips the left-out folder's contents instead of visiting and discarding each file in
            // it.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file() || !IsSource(it->path())) continue;
        // A file at the root gets the empty folder name; generic_string uses '/' so keys look like
        // "vcl/classes" on every platform.
        const std::string folder = relative.parent_path().generic_string();
        files.emplace_back(folder, it->path());
        if (it->path().extension() == ".h") headers[it->path().filename().string()].insert(folder);
    }

    // Matches only quoted includes, allowing whitespace before and after '#'; angle-bracket
    // includes never draw arrows.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    FolderGraph graph;
    for (const auto& [folder, file] : files) {
        // Gives every folder holding a source file an entry even when it has no arrows, so
        // graph.at(folder) finds it.
        graph[folder];
        std::ifstream in(file);
        std::smatch m;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, m, include)) continue;
            // Only the include's file name is looked up, so "sub/C.h" resolves to every folder
            // holding a C.h.
            const auto holders = headers.find(fs::path(m[1].str()).filename().string());
            if (holders == headers.end()) continue;
            // Arrows to the file's own folder are skipped, so a folder including its own headers
            // is no cycle.
            for (const std::string& target : holders->second)
                if (target != folder) graph[folder].insert(target);
        }
    }
    return graph;
}

// For each folder not yet grouped, this collects every folder it reaches that also reaches it back
// and drops groups of one. Example: a→b, b→c/sub and c/sub→a give the single sorted group {a, b,
// c/sub}; the later members are then skipped, so each cycle is reported once.
std::vector<std::vector<std::string>> FolderCycles(const FolderGraph& graph) {
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& [folder, arrows] : graph) reach[folder] = Reachable(graph, folder);
    std::vector<std::vector<std::string>> cycles;
    std::set<std::string> grouped;
    for (const auto& [folder, reachable] : reach) {
        if (grouped.contains(folder)) continue;
        std::vector<std::string> group{folder};
        for (const std::string& other : reachable)
            if (other != folder && reach[other].contains(folder)) group.push_back(other);
        if (group.size() < 2) continue;
        grouped.insert(group.begin(), group.end());
        std::sort(group.begin(), group.end());
        cycles.push_back(group);
    }
    return cycles;
}
