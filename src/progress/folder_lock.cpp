#include "progress/folder_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace saveFile {

FolderLock::FolderLock(std::filesystem::path folder) : file_(std::move(folder) / FILE_NAME) {}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
}

#ifdef __EMSCRIPTEN__
// One page owns its storage, and the browser's file system has no locks to take.
FileResult FolderLock::acquire() {
    return FileResult::success();
}
#else
FileResult FolderLock::acquire() {
    if (fd_ >= 0) return FileResult::success();
    fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) return FileResult::failure(fmt::format("Cannot open {0}: {1}", file_.string(), std::strerror(errno)));
    // Not blocking: a stopped game holding the lock must not freeze this one.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if ((why != EWOULDBLOCK && why != EINTR) || std::chrono::steady_clock::now() >= giveUp) {
            ::close(fd_);
            fd_ = -1;
            return FileResult::failure(why == EWOULDBLOCK
                                           ? fmt::format("{0} is held by another Brewmire", file_.string())
                                           : fmt::format("Cannot lock {0}: {1}", file_.string(), std::strerror(why)));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return FileResult::success();
}
#endif

}  // namespace saveFile
