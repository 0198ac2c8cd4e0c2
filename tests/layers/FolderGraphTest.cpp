// Layers point one way: no folder of the program includes a header of a folder that includes it
// back, directly or through a third.
#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "FolderGraph.h"

namespace fs = std::filesystem;

namespace {
// One line per cycle, listing its folders in sorted order, for the failure message.
std::string Describe(const std::vector<std::vector<std::string>>& cycles) {
    std::string text;
    for (const auto& cycle : cycles) {
        text += "folders that include each other:";
        for (const std::string& folder : cycle) text += " " + folder;
        text += "\n";
    }
    return text;
}

// A small source tree of its own, removed afterwards.
class SourceTree : public ::testing::Test {
protected:
    SourceTree() {
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder; pattern.data()
        // gives it writable characters.
        std::string pattern = (fs::temp_directory_path() / "quarvel-folders-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    // Removes the whole tree, whether the test passed or not.
    ~SourceTree() override { fs::remove_all(root_); }

    // Creates the parent folders first, since std::ofstream does not.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    FolderGraph Graph() const { return ReadFolderGraph(root_); }

    fs::path root_;
};
}  // namespace

TEST(Layers, NoFoldersOfTheProgramIncludeEachOther) {
    const FolderGraph graph = ReadFolderGraph(QUARVEL_SOURCE_DIR);
    // Stops here when the source root yields no such folder, before the graph.at calls below throw
    // for a missing key.
    ASSERT_TRUE(graph.contains("vcl/classes")) << "the program's folders were not found";
    // These positive checks prove that arrows are really read, so an empty graph cannot pass the
    // negative checks that follow.
    EXPECT_TRUE(graph.at("vcl/components").contains("vcl/classes"));
    // The toolkit's classes meet the platform only through the seam; the widget set that shows them
    // implements the seam and knows none of them.
    EXPECT_TRUE(graph.at("vcl/components").contains("vcl/peers"));
    EXPECT_TRUE(graph.at("vcl/fltk").contains("vcl/peers"));
    // Every shared folder listed must hold source files, or graph.at throws.
    for (const char* platform : {"vcl/fltk", "vcl/x11", "vcl/atspi", "vcl/win32", "vcl/web"})
        for (const char* folder : {"calc", "ui", "vcl/components", "vcl/peers", "vcl/graphics", "vcl/classes"})
            EXPECT_FALSE(graph.at(folder).contains(platform)) << folder << " -> " << platform;
    // Widget sets absent from this tree are skipped, unlike the shared folders above.
    for (const char* widgetSet : {"vcl/fltk", "vcl/x11", "vcl/win32", "vcl/web"}) {
        if (graph.contains(widgetSet)) {
            EXPECT_FALSE(graph.at(widgetSet).contains("vcl/components")) << widgetSet;
        }
    }
    const auto cycles = FolderCycles(graph);
    EXPECT_TRUE(cycles.empty()) << Describe(cycles);
}

TEST_F(SourceTree, OneWayIncludesMakeNoCycle) {
    Write("low/Low.h", "#pragma once\n");
    Write("mid/Mid.h", "#include \"Low.h\"\n");
    Write("mid/Mid.cpp", "#include \"Mid.h\"\n#include <vector>\n");
    // Top reaches low twice, directly and through mid, yet every arrow points downward, so no
    // folder is reached back.
    Write("top/Top.cpp", "#include \"Mid.h\"\n#include \"Low.h\"\n");
    const FolderGraph graph = Graph();
    // Mid.cpp's include of Mid.h adds no self-arrow, and <vector> is no quoted include.
    EXPECT_EQ(graph.at("mid"), std::set<std::string>{"low"});
    EXPECT_EQ(graph.at("top"), (std::set<std::string>{"low", "mid"}));
    EXPECT_TRUE(FolderCycles(graph).empty());
}

TEST_F(SourceTree, FindsACycleThroughAThirdFolderAndOnlyIt) {
    Write("a/A.h", "#include \"B.h\"\n");
    // Spaces around '#' still count as an include, and "sub/C.h" resolves by file name to c/sub.
    Write("b/B.cpp", "  #  include \"sub/C.h\"\n");
    Write("c/sub/C.h", "#pragma once\n");
    Write("c/sub/C.cpp", "#include \"A.h\"\n");
    // d reaches the cycle but is never reached back, so it stays out of the group.
    Write("d/D.cpp", "#include \"A.h\"\n");
    // B.h is written last; the header index is complete before any include is resolved, so the
    // order of writing does not matter.
    Write("b/B.h", "#pragma once\n");
    const auto cycles = FolderCycles(Graph());
    ASSERT_EQ(cycles.size(), 1u) << Describe(cycles);
    EXPECT_EQ(cycles[0], (std::vector<std::string>{"a", "b", "c/sub"}));
}

TEST_F(SourceTree, TestsBenchesAndBuildFoldersAreNotTheProgram) {
    Write("lib/Lib.h", "#pragma once\n");
    Write("tests/LibTest.cpp", "#include \"Lib.h\"\n");
    Write("tests/Helper.h", "#pragma once\n");
    // Helper.h, Bench.h and Old.h live only in left-out folders, so they are not indexed and these
    // includes draw no arrows.
    Write("lib/Lib.cpp", "#include \"Lib.h\"\n#include \"Helper.h\"\n#include \"Bench.h\"\n#include \"Old.h\"\n");
    Write("bench/Bench.h", "#include \"Lib.h\"\n");
    Write("build-old/src/Old.h", "#include \"Lib.h\"\n");
    const FolderGraph graph = Graph();
    // Only lib has an entry; the left-out folders have none, even though they include Lib.h.
    EXPECT_EQ(graph.size(), 1u);
    EXPECT_TRUE(graph.at("lib").empty());
    EXPECT_TRUE(FolderCycles(graph).empty());
}
