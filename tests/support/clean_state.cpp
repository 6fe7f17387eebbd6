// Every test starts as a fresh run of the program would: its own empty data folder (also
// where a restored default data folder points) and none of the process-wide state an
// earlier test left behind. Linked into every test program, so the order tests run in
// (shuffled, or one alone) cannot change what they see.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/core/random.hpp"
#include "engine/platform/data_folder.hpp"
#include "progress/local_clock.hpp"
#include "progress/player_progress.hpp"

namespace {

constexpr const char* kDataEnv = "BREWMIRE_DATA_DIR";

void resetProcessState() {
    engine::setDataFolder(nullptr);  // resolves $BREWMIRE_DATA_DIR afresh
    localClock::set({});
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
    engine::random::seed(0x5eedb1e55ull);
}

class CleanState : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        static std::atomic<unsigned> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("brewmire-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::create_directories(folder_, ec);
        if (const char* before = std::getenv(kDataEnv)) saved_ = before;
        ::setenv(kDataEnv, folder_.c_str(), 1);
        resetProcessState();
    }

    void OnTestEnd(const ::testing::TestInfo&) override {
        if (saved_) {
            ::setenv(kDataEnv, saved_->c_str(), 1);
        } else {
            ::unsetenv(kDataEnv);
        }
        saved_.reset();
        resetProcessState();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

  private:
    std::filesystem::path folder_;
    std::optional<std::string> saved_;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanState);
    return true;
}();

}  // namespace
