/*
 * Replaces a file through a temporary one and reads files whole within a limit. A ReplacingWriter
 * goes from open to commit, which writes, syncs, closes and renames in that order; until the
 * rename succeeds the target keeps its old content. Any failure or early destruction ends in
 * discard, which removes the temporary. The file descriptor and temporary path record what is
 * still left to clean up.
 */
#include "progress/save_file.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

namespace saveFile {
namespace {

// Reads errno, so it has to run before another call can overwrite it.
std::string reason() {
    return std::strerror(errno);
}

// Best effort: makes the rename itself survive a power cut; some file systems refuse.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Unpredictable enough that nobody can place a link at the next name ahead of us; O_EXCL
// refuses one anyway.
std::string uniquePart() {
    static std::atomic<unsigned> counter{0};
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The process id separates running games, and the counter separates calls within one process
    // even at the same clock reading.
    return fmt::format("{0:x}-{1:x}-{2}", static_cast<unsigned long>(::getpid()), now, ++counter);
}

}  // namespace

const FileOps& FileOps::system() {
    static const FileOps ops{
        [](const char* path) {
            return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        },
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
    };
    return ops;
}

// Only a reference to ops is kept, so it must outlive the writer; the table from system() is
// static and does.
ReplacingWriter::ReplacingWriter(std::filesystem::path target, const FileOps& ops)
    : target_(std::move(target)), ops_(ops) {}

ReplacingWriter::~ReplacingWriter() {
    discard();
}

bool ReplacingWriter::isTemporaryFor(const std::filesystem::path& target, const std::string& name) {
    // The stem ends in a dot that the fixed name shares with ".tmp", hence 3 and not 4: for
    // "a.sav" the stem has 6 characters and "a.sav.tmp" has 9.
    const std::string stem = target.filename().string() + ".";
    // "<target>.tmp" is the one fixed name older versions used.
    return name.size() >= stem.size() + 3 && name.compare(0, stem.size(), stem) == 0 &&
           name.compare(name.size() - 4, 4, ".tmp") == 0;
}

FileResult ReplacingWriter::open() {
    // A name taken (a leftover, a planted link) is skipped, never written through.
    for (int attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
        // Extending the target's own path keeps the temporary in the same folder, as rename cannot
        // cross file systems.
        auto temp = target_;
        temp += "." + uniquePart() + ".tmp";
        errno = 0;
        fd_ = ops_.create(temp.c_str());
        // The path is recorded only once the file is ours, so discard cannot unlink a file that
        // someone else created.
        if (fd_ >= 0) temp_ = temp;
        else if (errno != EEXIST) return FileResult::failure(fmt::format("Cannot create {0}: {1}", temp.string(), reason()));
    }
    if (fd_ < 0) return FileResult::failure(fmt::format("Cannot create a temporary file beside {0}", target_.string()));
    return FileResult::success();
}

FileResult ReplacingWriter::commit(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) return FileResult::failure(fmt::format("{0} is not open", temp_.string()));
    std::size_t done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t n = ops_.write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (n <= 0) return fail("write");
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on incomplete content.
    if (ops_.sync(fd_) != 0) return fail("flush");
    const int fd = fd_;
    // Given up before closing, so that discard does not close the same number again after a failed
    // close, when it may already belong to another file.
    fd_ = -1;
    if (ops_.close(fd) != 0) return fail("close");
    if (ops_.rename(temp_.c_str(), target_.c_str()) != 0) return fail("replace");
    syncFolder(target_.parent_path());
    temp_.clear();
    return FileResult::success();
}

FileResult ReplacingWriter::fail(const char* step) {
    // A short write sets no errno of its own.
    const std::string why = errno ? reason() : "no space written";
    // Built before discard, which clears the path named here and may change errno.
    auto result =
        FileResult::failure(fmt::format("Cannot {0} {1}: {2}; {3} is unchanged", step,
                                        temp_.string(), why, target_.filename().string()));
    discard();
    return result;
}

// Does nothing after a successful commit, as both the descriptor and the path are cleared by then.
void ReplacingWriter::discard() {
    if (fd_ >= 0) ops_.close(fd_);
    fd_ = -1;
    if (temp_.empty()) return;
    ::unlink(temp_.c_str());
    temp_.clear();
}

void removeStaleTemporaries(const std::filesystem::path& target) {
    std::error_code ec;
    const auto folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    // An error ends the scan quietly; whatever remains can go at a later save.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // unlink removes a link itself, never what it points at.
        if (ReplacingWriter::isTemporaryFor(target, it->path().filename().string())) ::unlink(it->path().c_str());
    }
}

ReadOutcome readAll(const std::filesystem::path& file, std::size_t limit) {
    ReadOutcome out;
    // Non-blocking, so a pipe in the file's place cannot stall the game.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        out.status = ReadOutcome::Status::CannotOpen;
        out.message = fmt::format("Cannot open {0}: {1}", file.string(), reason());
        return out;
    }
    struct stat info {};
    // Checks the opened descriptor, not the path, so the file examined is the one read. The status
    // is still Unreadable here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        out.message = fmt::format("{0} is not a regular file", file.string());
        return out;
    }
    std::uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.message = fmt::format("Cannot read {0}: {1}", file.string(), reason());
            break;
        }
        if (n == 0) {
            // Only reaching the end of the file counts as Read.
            out.status = ReadOutcome::Status::Read;
            break;
        }
        // Tested before appending, so the buffer never outgrows the limit; a file of exactly that
        // size is accepted.
        if (out.bytes.size() + static_cast<std::size_t>(n) > limit) {
            out.message = fmt::format("{0} is larger than {1} bytes", file.string(), limit);
            break;
        }
        out.bytes.insert(out.bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    // Drops partial content, so a failed read cannot pass for a short file.
    if (out.status != ReadOutcome::Status::Read) out.bytes.clear();
    return out;
}

}  // namespace saveFile
