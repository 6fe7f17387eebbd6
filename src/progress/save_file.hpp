#pragma once
// Whole-file reads with a size bound, and writes that never leave a half-written file behind.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "progress/file_result.hpp"

namespace saveFile {

// The system calls a write goes through, so tests can make any one of them fail.
struct FileOps {
    std::function<int(const char* path)> create;  // a new file only, never through a link: fd, or -1 and errno
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> sync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;

    static const FileOps& system();
};

// A new file beside the target that takes its place only once fully on disk. Its name is
// new each time ("<target>.<unique>.tmp"); callers hold the folder's lock.
class ReplacingWriter {
  public:
    ReplacingWriter(std::filesystem::path target, const FileOps& ops);
    ~ReplacingWriter();  // a write not committed leaves the target as it was
    ReplacingWriter(const ReplacingWriter&) = delete;
    ReplacingWriter& operator=(const ReplacingWriter&) = delete;

    // Creates the temporary file; fails when the folder cannot take it.
    FileResult open();
    // Writes, flushes to disk and renames over the target.
    FileResult commit(std::span<const std::uint8_t> bytes);

    // Whether `name` is one of the temporaries a writer of `target` makes.
    static bool isTemporaryFor(const std::filesystem::path& target, const std::string& name);

  private:
    FileResult fail(const char* step);
    void discard();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    const FileOps& ops_;
    int fd_ = -1;
};

// Removes temporaries that a write of `target` left behind (a crash, a power cut). Only with
// the folder's lock held: then no write is under way.
void removeStaleTemporaries(const std::filesystem::path& target);

struct ReadOutcome {
    enum class Status { Read, CannotOpen, Unreadable };
    Status status = Status::Unreadable;
    std::vector<std::uint8_t> bytes;  // when Read
    std::string message;              // when not Read
};

// No save of ours comes near this; a larger file is damaged, not worth the memory.
constexpr std::size_t MAX_FILE_SIZE = 1 << 20;

ReadOutcome readAll(const std::filesystem::path& file, std::size_t limit = MAX_FILE_SIZE);

}  // namespace saveFile
