// Any bytes as the player's options file: read, the options are defaults or in range, and
// the game never crashes over it.
#include "fuzz_support.hpp"

#include "progress/settings.hpp"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::path(fuzz::scratchFile(nullptr, 0, ".settings"));
        std::filesystem::remove(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }();
    std::FILE* f = std::fopen((folder / Settings::FILE_NAME).c_str(), "wb");
    if (!f) __builtin_trap();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    const Settings settings(folder);
    const SettingsValues& v = settings.values();
    if (!(v.musicVolume >= 0 && v.musicVolume <= 1) || !(v.effectsVolume >= 0 && v.effectsVolume <= 1))
        __builtin_trap();
    return 0;
}
