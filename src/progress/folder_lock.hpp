#pragma once
// Holds the data folder for one writer at a time: two games on one folder take turns, so a
// save can read what the other wrote and add to it instead of writing over it.
#include <filesystem>

#include "progress/file_result.hpp"

namespace saveFile {

class FolderLock {
  public:
    explicit FolderLock(std::filesystem::path folder);
    ~FolderLock();  // lets go
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Waits up to `waitSeconds` for another holder to let go; fails with the reason.
    FileResult acquire();

    static constexpr const char* FILE_NAME = "brewmire.lock";
    // How long a save waits for another game's save before giving up (tests shorten it).
    static inline double waitSeconds = 3.0;

  private:
    std::filesystem::path file_;
    int fd_ = -1;
};

}  // namespace saveFile
