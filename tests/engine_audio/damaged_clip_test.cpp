// A damaged sound file is one warning and silence, never a crash: the decoder trusts the
// stream, not the length a header claims (a cut Ogg claims an unknown one).
#include "audio_fixture.hpp"

#include <fstream>
#include <iterator>

using namespace testing_support::audio;

namespace {

std::vector<char> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::filesystem::path& file, const char* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

}  // namespace

TEST(DamagedClips, EveryShippedSoundCutShortDecodesOrIsRefused) {
    TempAssets assets;
    std::size_t files = 0;
    for (auto& entry : std::filesystem::recursive_directory_iterator(BREWMIRE_ASSET_DIR "/Sounds")) {
        if (entry.path().extension() != ".ogg") continue;
        ++files;
        auto whole = engine::audio::decodeFile(entry.path().string());
        ASSERT_TRUE(whole) << entry.path();
        std::vector<char> bytes = bytesOf(entry.path());
        for (std::size_t cut : {bytes.size() / 2, bytes.size() / 3, std::size_t{200}}) {
            auto file = assets.root() / ("cut" + entry.path().filename().string());
            writeBytes(file, bytes.data(), cut);
            engine::log::setQuiet(true);
            auto clip = engine::audio::decodeFile(file.string());
            engine::log::setQuiet(false);
            if (clip) {
                EXPECT_LE(clip->frames(), whole->frames()) << file;
            }
        }
    }
    EXPECT_GE(files, 20u);
}
