/*
 * Decodes long sounds in fixed-size blocks. openLong() checks the header and decodes the first
 * block, then refillAll() adds one block per call to each listed stream until keepBlock() sees the
 * end and finish() settles the real length. Block i starts at frame i * kBlockFrames, which is how
 * a released block is found again in the file. Opening, decoding, finishing and re-reading exist
 * twice, for libsndfile and for stb_vorbis; the bookkeeping is shared.
 */
#include "engine/audio/clip_stream.hpp"

#ifndef __EMSCRIPTEN__
#include <sndfile.h>
#else
#include "engine/audio/browser/file_bytes.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
#pragma GCC diagnostic pop
#endif

#include <algorithm>

#include "engine/audio/clip_limits.hpp"
#include "engine/core/log.hpp"

namespace engine::audio {
namespace {

// Streams still decoding; the ones that went are dropped.
std::vector<std::weak_ptr<ClipStream>>& decoding() {
    // Weak pointers, so the list does not keep a stream alive: decoding stops once its last holder
    // lets go.
    static std::vector<std::weak_ptr<ClipStream>> streams;
    return streams;
}

}  // namespace

void ClipStream::release(std::size_t i) {
    // Swapping with an empty vector gives the memory back, which clear() would not. The empty slot
    // stays, so the later blocks keep their index.
    if (i < blocks_.size()) std::vector<std::int16_t>().swap(blocks_[i]);
}

void ClipStream::refillAll() {
    auto& list = decoding();
    for (auto& weak : list)
        if (auto s = weak.lock()) s->decodeBlock();
    // A second pass, because a stream may have reached its end in the loop above.
    std::erase_if(list, [](auto& weak) {
        auto s = weak.lock();
        return !s || s->done();
    });
}

std::shared_ptr<ClipStream> ClipStream::firstBlock(std::shared_ptr<ClipStream> s) {
    // decodeBlock() is also false when the sound ends within its first block, so only an empty
    // list means failure.
    if (!s->decodeBlock() && s->blocks_.empty()) return nullptr;
    if (!s->done_) decoding().push_back(s);
    return s;
}

bool ClipStream::keepBlock(std::vector<std::int16_t> pcm, long got) {
    // A block that would pass the limit is dropped whole and ends the stream. With 28,800,000
    // frames allowed, 1306 full blocks (28,797,300 frames) fit and a full 1307th does not.
    if (got <= 0 || decoded_ + got > kMaxClipFrames) {
        finish(decoded_);
        return false;
    }
    pcm.resize(static_cast<std::size_t>(got) * channels_);
    blocks_.push_back(std::move(pcm));
    decoded_ += got;
    // A short block is the last one: 200,000 frames make nine full blocks and one of 1,550. A
    // length that is an exact multiple of the block size ends at the next call, which gets 0
    // frames.
    if (got < kBlockFrames) finish(decoded_);
    return !done_;
}

#ifndef __EMSCRIPTEN__
ClipStream::~ClipStream() {
    // finish() sets file_ to null after closing it, so the file is closed once.
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

std::shared_ptr<ClipStream> ClipStream::openLong(const std::string& file, Header* read) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) return nullptr;
    // Filled in before the checks below, so the caller has the header of a file that turns out too
    // short to stream.
    if (read) *read = {info.samplerate, info.channels, static_cast<long>(info.frames)};
    std::shared_ptr<ClipStream> s(new ClipStream);
    // The stream owns the handle from here on: an early return closes it through the destructor.
    s->file_ = f;
    s->path_ = file;
    s->sampleRate_ = info.samplerate;
    s->channels_ = info.channels;
    const bool usable = info.channels >= 1 && info.channels <= 2 && info.samplerate > 0 &&
                        info.frames > 0 && info.frames <= kMaxClipFrames;
    // At 44,100 Hz the threshold is 352,800 frames; a sound of exactly that length streams.
    if (!usable || static_cast<double>(info.frames) < kStreamSeconds * info.samplerate) return nullptr;
    s->frames_ = static_cast<long>(info.frames);
    return firstBlock(std::move(s));
}

bool ClipStream::decodeBlock() {
    if (done_) return false;
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(kBlockFrames) * channels_);
    const sf_count_t got = sf_readf_short(static_cast<SNDFILE*>(file_), pcm.data(), kBlockFrames);
    return keepBlock(std::move(pcm), static_cast<long>(got));
}

void ClipStream::finish(long decoded) {
    done_ = true;
    // The header's count is a claim; what the file really held is the length.
    if (decoded != frames_ && decoded > 0) frames_ = decoded;
    sf_close(static_cast<SNDFILE*>(file_));
    file_ = nullptr;
}

const std::vector<std::int16_t>& ClipStream::block(std::size_t i) {
    // The index must be below blocks().size(). The reference is good until another block is
    // decoded, as growing the list may move its elements.
    std::vector<std::int16_t>& pcm = blocks_[i];
    if (!pcm.empty()) return pcm;
    // Released before: decoded again from its place in the file.
    SF_INFO info{};
    // A handle of its own leaves the read position of file_ alone, and file_ is already closed
    // once the stream is done.
    SNDFILE* f = sf_open(path_.c_str(), SFM_READ, &info);
    if (!f) return pcm;
    const sf_count_t at = static_cast<sf_count_t>(i) * kBlockFrames;
    // The last block may be shorter: with 200,000 frames, block 9 starts at 198,450 and has 1,550
    // left.
    const long frames = std::min(kBlockFrames, frames_ - static_cast<long>(at));
    if (frames > 0 && sf_seek(f, at, SEEK_SET) == at) {
        pcm.resize(static_cast<std::size_t>(frames) * channels_);
        sf_count_t got = sf_readf_short(f, pcm.data(), frames);
        // Cut to what was really read; after a failed read the block is empty and the next request
        // tries again.
        pcm.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * channels_);
    }
    sf_close(f);
    return pcm;
}

#else
// The browser has no libsndfile: the Ogg Vorbis file is read into memory once and stb_vorbis
// decodes it a block at a time, so a track's start is no long stall of the page.
namespace {

// The decoder reads straight from bytes without copying them, so they must not change or move
// while it is open. The destructor's body closes it before the member bytes goes.
struct Vorbis {
    std::vector<unsigned char> bytes;
    stb_vorbis* decoder = nullptr;
    ~Vorbis() {
        if (decoder) stb_vorbis_close(decoder);
    }
};

Vorbis* vorbisOf(void* file) { return static_cast<Vorbis*>(file); }

stb_vorbis* openDecoder(const std::vector<unsigned char>& bytes) {
    int error = 0;
    return stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
}

}  // namespace

ClipStream::~ClipStream() { delete vorbisOf(file_); }

std::shared_ptr<ClipStream> ClipStream::openLong(const std::string& file, Header* read) {
    // Owns bytes and decoder until the stream takes them over, so each early return frees both.
    auto v = std::make_unique<Vorbis>();
    v->bytes = readFileBytes(file);
    // Only Ogg streams here; another format returns before the header is filled in.
    if (v->bytes.size() < 4 || !std::equal(v->bytes.begin(), v->bytes.begin() + 4, "OggS")) return nullptr;
    v->decoder = openDecoder(v->bytes);
    if (!v->decoder) return nullptr;
    const stb_vorbis_info info = stb_vorbis_get_info(v->decoder);
    const long frames = static_cast<long>(stb_vorbis_stream_length_in_samples(v->decoder));
    const int rate = static_cast<int>(info.sample_rate);
    if (read) *read = {rate, info.channels, frames};
    const bool usable = info.channels >= 1 && info.channels <= 2 && rate > 0 && frames > 0 && frames <= kMaxClipFrames;
    if (!usable || static_cast<double>(frames) < kStreamSeconds * rate) return nullptr;
    std::shared_ptr<ClipStream> s(new ClipStream);
    s->file_ = v.release();
    s->path_ = file;
    s->sampleRate_ = rate;
    s->channels_ = info.channels;
    s->frames_ = frames;
    return firstBlock(std::move(s));
}

bool ClipStream::decodeBlock() {
    if (done_) return false;
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(kBlockFrames) * channels_);
    // The last argument counts 16-bit values, the result counts frames: a full stereo block asks
    // for 44,100 values and gets 22,050.
    const int got = stb_vorbis_get_samples_short_interleaved(vorbisOf(file_)->decoder, channels_, pcm.data(),
                                                             static_cast<int>(pcm.size()));
    return keepBlock(std::move(pcm), got);
}

void ClipStream::finish(long decoded) {
    // Unlike the desktop variant this keeps file_, because block() still needs its bytes after the
    // end.
    done_ = true;
    if (decoded != frames_ && decoded > 0) frames_ = decoded;
}

const std::vector<std::int16_t>& ClipStream::block(std::size_t i) {
    std::vector<std::int16_t>& pcm = blocks_[i];
    if (!pcm.empty()) return pcm;
    // Released before: decoded again from its place, by a decoder of its own.
    stb_vorbis* again = openDecoder(vorbisOf(file_)->bytes);
    if (!again) return pcm;
    const long at = static_cast<long>(i) * kBlockFrames;
    const long frames = std::min(kBlockFrames, frames_ - at);
    // The seek is to an exact sample, so the block decoded again starts where the first one did.
    if (frames > 0 && stb_vorbis_seek(again, static_cast<unsigned>(at))) {
        pcm.resize(static_cast<std::size_t>(frames) * channels_);
        const int got = stb_vorbis_get_samples_short_interleaved(again, channels_, pcm.data(), static_cast<int>(pcm.size()));
        pcm.resize(static_cast<std::size_t>(std::max(got, 0)) * channels_);
    }
    stb_vorbis_close(again);
    return pcm;
}
#endif

}  // namespace engine::audio
