#pragma once
// The application's private data folder: where the save file and screenshots live.
#include <filesystem>
#include <memory>

namespace engine {

class DataFolder {
  public:
    virtual ~DataFolder() = default;
    // The folder, existing when the device allows; empty when the device offers none.
    virtual std::filesystem::path path() = 0;
};

// $BREWMIRE_DATA_DIR when set, else the per-user data folder ($XDG_DATA_HOME/brewmire).
class DesktopDataFolder final : public DataFolder {
  public:
    std::filesystem::path path() override;

  private:
    bool resolved_ = false;
    std::filesystem::path path_;
};

// For tests: a fresh empty folder under the temp folder, removed again on destruction;
// or, given a path, exactly that path, left as it is (it may be missing or unusable).
class TestDataFolder final : public DataFolder {
  public:
    TestDataFolder();
    explicit TestDataFolder(std::filesystem::path path);
    ~TestDataFolder() override;
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    std::filesystem::path path() override { return path_; }

  private:
    std::filesystem::path path_;
    bool owned_ = false;
};

// The process's data folder service: the desktop one unless replaced.
DataFolder& dataFolder();
// Replaces the service; nullptr restores the desktop one.
void setDataFolder(std::unique_ptr<DataFolder> folder);

}  // namespace engine
