// Data files are read only when they are regular files: nothing in their place throws or blocks.
#include "engine/core/text_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/data_folder.hpp"

using engine::TextFile;

TEST(TextFile, ReadsAFileAndRefusesWhatIsNotOne) {
    engine::TestDataFolder folder;
    const auto dir = folder.path();
    std::ofstream(dir / "good.json") << "{\"a\": 1}";
    std::filesystem::create_directory(dir / "folder.json");
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0644), 0);
    std::ofstream(dir / "big.json") << std::string(100, ' ');

    TextFile good = engine::readTextFile(dir / "good.json");
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.text, "{\"a\": 1}");

    EXPECT_EQ(engine::readTextFile(dir / "none.json").status, TextFile::Status::Missing);
    EXPECT_EQ(engine::readTextFile(dir / "good.json/below").status, TextFile::Status::Missing);
    struct Case {
        const char* name;
        std::size_t limit;
        const char* problem;
    };
    for (const Case& c : {Case{"folder.json", 1000, "is a directory, not a file"},
                          Case{"pipe.json", 1000, "is a pipe, not a file"},
                          Case{"big.json", 99, "is too large (100 bytes)"}}) {
        TextFile f = engine::readTextFile(dir / c.name, c.limit);
        EXPECT_EQ(f.status, TextFile::Status::Refused) << c.name;
        EXPECT_EQ(f.problem, c.problem) << c.name;
    }
}
