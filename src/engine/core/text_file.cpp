/*
 * Opens the path once and makes its checks on that descriptor, so the file examined is the one
 * read. The outcome comes back as a status, with a reason when the file is refused.
 */
#include "engine/core/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

TextFile refused(std::string problem) {
    return {TextFile::Status::Refused, {}, std::move(problem)};
}

// Call it straight after the failing system call, before another one can overwrite errno.
std::string failed(const char* what) {
    return std::string("cannot be ") + what + " (" + std::strerror(errno) + ")";
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory, not a file";
    if (S_ISFIFO(mode)) return "is a pipe, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is a device, not a file";
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

TextFile readTextFile(const std::filesystem::path& file, std::size_t limit) {
    // Non-blocking, so opening a FIFO returns at once and fstat can refuse it.
    Fd in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    // A path that runs through a plain file (ENOTDIR) counts as missing, just like an absent one.
    if (in.fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? TextFile{} : refused(failed("opened"));
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return refused(failed("opened"));
    if (!S_ISREG(st.st_mode)) return refused(kindOf(st.st_mode));
    if (static_cast<std::uintmax_t>(st.st_size) > limit)
        return refused("is too large (" + std::to_string(st.st_size) + " bytes)");
    TextFile out;
    out.text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    // One read may return fewer bytes than asked, so each continues at done. Bytes appended after
    // fstat are left out, as the buffer keeps the size seen then.
    while (done < out.text.size()) {
        ssize_t n = ::read(in.fd, out.text.data() + done, out.text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(failed("read"));
        if (n == 0) break;  // it shrank while we read: take what is there
        done += static_cast<std::size_t>(n);
    }
    out.text.resize(done);
    out.status = TextFile::Status::Read;
    return out;
}

}  // namespace engine
