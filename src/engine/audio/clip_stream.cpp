#include "engine/audio/clip_stream.hpp"

#ifndef __EMSCRIPTEN__
#include <sndfile.h>
#endif

#include <algorithm>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"

namespace engine::audio {

// The browser build decodes whole files (no libsndfile there); nothing streams.
#ifdef __EMSCRIPTEN__
ClipStream::~ClipStream() = default;
std::shared_ptr<ClipStream> ClipStream::openLong(const std::string&) { return nullptr; }
bool ClipStream::decodeBlock() { return false; }
void ClipStream::finish(long) {}
void ClipStream::refillAll() {}
void ClipStream::release(std::size_t) {}
const std::vector<std::int16_t>& ClipStream::block(std::size_t i) { return blocks_[i]; }
#else
namespace {

// Streams still decoding; the ones that went are dropped.
std::vector<std::weak_ptr<ClipStream>>& decoding() {
    static std::vector<std::weak_ptr<ClipStream>> streams;
    return streams;
}

}  // namespace

ClipStream::~ClipStream() {
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

std::shared_ptr<ClipStream> ClipStream::openLong(const std::string& file) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) return nullptr;
    std::shared_ptr<ClipStream> s(new ClipStream);
    s->file_ = f;
    s->path_ = file;
    s->sampleRate_ = info.samplerate;
    s->channels_ = info.channels;
    const bool usable = info.channels >= 1 && info.channels <= 2 && info.samplerate > 0 &&
                        info.frames > 0 && info.frames <= kMaxClipFrames;
    if (!usable || static_cast<double>(info.frames) < kStreamSeconds * info.samplerate) return nullptr;
    s->frames_ = static_cast<long>(info.frames);
    if (!s->decodeBlock() && s->blocks_.empty()) return nullptr;
    if (!s->done_) decoding().push_back(s);
    return s;
}

bool ClipStream::decodeBlock() {
    if (done_) return false;
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(kBlockFrames) * channels_);
    sf_count_t got = sf_readf_short(static_cast<SNDFILE*>(file_), pcm.data(), kBlockFrames);
    if (got <= 0 || decoded_ + got > kMaxClipFrames) {
        finish(decoded_);
        return false;
    }
    pcm.resize(static_cast<std::size_t>(got) * channels_);
    blocks_.push_back(std::move(pcm));
    decoded_ += static_cast<long>(got);
    if (got < kBlockFrames) finish(decoded_);
    return !done_;
}

void ClipStream::finish(long decoded) {
    done_ = true;
    // The header's count is a claim; what the file really held is the length.
    if (decoded != frames_ && decoded > 0) frames_ = decoded;
    sf_close(static_cast<SNDFILE*>(file_));
    file_ = nullptr;
}

void ClipStream::release(std::size_t i) {
    if (i < blocks_.size()) std::vector<std::int16_t>().swap(blocks_[i]);
}

const std::vector<std::int16_t>& ClipStream::block(std::size_t i) {
    std::vector<std::int16_t>& pcm = blocks_[i];
    if (!pcm.empty()) return pcm;
    // Released before: decoded again from its place in the file.
    SF_INFO info{};
    SNDFILE* f = sf_open(path_.c_str(), SFM_READ, &info);
    if (!f) return pcm;
    const sf_count_t at = static_cast<sf_count_t>(i) * kBlockFrames;
    const long frames = std::min(kBlockFrames, frames_ - static_cast<long>(at));
    if (frames > 0 && sf_seek(f, at, SEEK_SET) == at) {
        pcm.resize(static_cast<std::size_t>(frames) * channels_);
        sf_count_t got = sf_readf_short(f, pcm.data(), frames);
        pcm.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * channels_);
    }
    sf_close(f);
    return pcm;
}

void ClipStream::refillAll() {
    auto& list = decoding();
    for (auto& weak : list)
        if (auto s = weak.lock()) s->decodeBlock();
    std::erase_if(list, [](auto& weak) {
        auto s = weak.lock();
        return !s || s->done();
    });
}

#endif

}  // namespace engine::audio
