#include "engine/core/log.hpp"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#endif

namespace engine::log {
namespace {

#ifdef __EMSCRIPTEN__
// The page's console takes a line whole: stderr would hand it over a byte at a time.
EM_JS(void, pageLogLine, (const char* text, int length), { Module.printErr(UTF8ToString(text, length)); });

class PageSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        std::size_t n = line.size();
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) --n;
        pageLogLine(line.data(), static_cast<int>(n));
    }
    void flush_() override {}
};
using ConsoleSink = PageSink;
#else
using ConsoleSink = spdlog::sinks::stderr_sink_mt;
#endif

struct State {
    std::shared_ptr<spdlog::logger> logger;
    Capture* capture = nullptr;
    bool quiet = false;
};

std::shared_ptr<spdlog::logger> makeStderr() {
    auto logger = std::make_shared<spdlog::logger>("brewmire", std::make_shared<ConsoleSink>());
    logger->set_pattern("[%l] %v");
    logger->set_level(spdlog::level::info);
    return logger;
}

// One per process: the log is where the process's stderr goes, whatever world runs.
State& state() {
    static State s{makeStderr()};
    return s;
}

spdlog::level::level_enum toSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void write(LogLevel level, std::string_view line) {
    auto& s = state();
    for (Capture* c = s.capture; c; c = c->outer_) c->lines_.push_back({level, std::string(line)});
    if (!s.quiet) s.logger->log(toSpd(level), line);
}

namespace {

// The terminal's stderr, kept once fd 2 went into the log file.
int playerFd = 2;

// Both the log and the libraries append, so neither writes over the other's lines.
void stderrInto(const std::string& path) {
#ifndef __EMSCRIPTEN__
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return;
    if (playerFd == 2) playerFd = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    ::dup2(fd, 2);
    ::close(fd);
#else
    (void)path;
#endif
}

}  // namespace

void tellPlayer(std::string_view line) {
    const std::string text = "brewmire: " + std::string(line) + "\n";
    if (::write(playerFd >= 0 ? playerFd : 2, text.data(), text.size()) < 0) return;  // nowhere left to say it
}

bool toFile(const std::string& path) {
    try {
        // Emptied here, then only appended to.
        if (std::FILE* f = std::fopen(path.c_str(), "w")) std::fclose(f);
        auto logger = std::make_shared<spdlog::logger>(
            "brewmire", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false));
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->flush_on(spdlog::level::info);
        state().logger = logger;
        stderrInto(path);
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        state().logger->error("Cannot write the log file {0}: {1}", path, e.what());
        return false;
    }
}

void setQuiet(bool quiet) { state().quiet = quiet; }

bool wanted() {
    const State& s = state();
    return !s.quiet || s.capture;
}

Capture::Capture() : outer_(state().capture) { state().capture = this; }

Capture::~Capture() {
    // Captures are scoped, so the innermost one always ends first.
    state().capture = outer_;
}

std::vector<std::string> Capture::texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

bool Capture::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text == text) return true;
    return false;
}

}  // namespace engine::log
