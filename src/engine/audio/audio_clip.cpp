#include "engine/audio/audio_clip.hpp"

#ifndef __EMSCRIPTEN__
#include <sndfile.h>
#endif

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/audio/clip_stream.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

long AudioClip::frames() const {
    if (stream) return stream->frames();
    if (handedFrames_ >= 0) return handedFrames_;
    return channels > 0 ? static_cast<long>(samples.size()) / channels : 0;
}

const std::vector<std::int16_t>& AudioClip::pcm() const {
    if (handedFrames_ < 0 || !samples.empty()) return samples;
    if (auto again = audio::decodeFile(file)) samples = std::move(again->samples);
    return samples;
}

void AudioClip::handedOver() const {
    if (file.empty() || stream) return;
    handedFrames_ = frames();
    std::vector<std::int16_t>().swap(samples);
}

}  // namespace engine

namespace engine::audio {
namespace {

// Keyed by the file found, so a test with its own asset folder gets its own clips.
std::map<std::string, AudioClipPtr>& cache() {
    static std::map<std::string, AudioClipPtr> c;
    return c;
}

// Streamed clips are only remembered while something holds them: a track nothing plays
// any more is freed whole, and opened afresh when it is played again.
std::map<std::string, std::weak_ptr<const AudioClip>>& streams() {
    static std::map<std::string, std::weak_ptr<const AudioClip>> s;
    return s;
}

bool& onFirstUse() {
    static bool lazy = false;
    return lazy;
}

#ifndef __EMSCRIPTEN__
struct SndFile {
    SNDFILE* f = nullptr;
    ~SndFile() {
        if (f) sf_close(f);
    }
};

#endif
}  // namespace

void decodeOnFirstUse(bool on) { onFirstUse() = on; }

// The browser build decodes in audio/browser/decode.cpp.
#ifndef __EMSCRIPTEN__
AudioClipPtr decodeFile(const std::string& file) {
    SF_INFO info{};
    SndFile in{sf_open(file.c_str(), SFM_READ, &info)};
    if (!in.f) {
        log::warn("Cannot decode audio file {0}: {1}", file, sf_strerror(nullptr));
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        log::warn("Cannot decode audio file {0}: {1} channels at {2} Hz (want mono or stereo)", file,
                  info.channels, info.samplerate);
        return nullptr;
    }
    // The header's frame count is a claim, not a fact (a cut file reports it unknown, a
    // damaged one anything): decode in blocks until the stream ends, up to a bound.
    std::vector<std::int16_t> pcm;
    if (info.frames > 0 && info.frames <= kMaxClipFrames)
        pcm.reserve(static_cast<std::size_t>(info.frames) * info.channels);
    constexpr sf_count_t kBlock = 16384;
    sf_count_t total = 0;
    for (;;) {
        std::size_t at = pcm.size();
        pcm.resize(at + static_cast<std::size_t>(kBlock) * info.channels);
        sf_count_t got = sf_readf_short(in.f, pcm.data() + at, kBlock);
        pcm.resize(at + static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
        if (got <= 0) break;
        total += got;
        if (total > kMaxClipFrames) {
            log::warn("Cannot decode audio file {0}: more than {1} frames of sound", file,
                      kMaxClipFrames);
            return nullptr;
        }
    }
    if (total == 0) {
        log::warn("Cannot decode audio file {0}: no sound in it ({1})", file, sf_strerror(in.f));
        return nullptr;
    }
    pcm.shrink_to_fit();
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::filesystem::path(file).stem().string();
    clip->sampleRate = info.samplerate;
    clip->channels = info.channels;
    clip->samples = std::move(pcm);
    clip->file = file;
    return clip;
}
#endif

namespace {
// The length from the header, the samples on first use; a header that cannot say (a cut
// file claims no length) decodes now, which also reports a file that cannot be read.
// (The header is the one streamFile read: the file is not opened again for it.)
AudioClipPtr openForLength(const std::string& file, [[maybe_unused]] const ClipStream::Header& header) {
#ifndef __EMSCRIPTEN__
    const bool told = header.channels >= 1 && header.channels <= 2 && header.sampleRate > 0 &&
                      header.frames > 0 && header.frames <= kMaxClipFrames;
    if (told) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::filesystem::path(file).stem().string();
        clip->sampleRate = header.sampleRate;
        clip->channels = header.channels;
        clip->file = file;
        clip->deferSamples(header.frames);
        return clip;
    }
#endif
    return decodeFile(file);
}

// Music streams: its first block now, the rest from the frame loop.
AudioClipPtr streamFile(const std::string& file, ClipStream::Header& header) {
    if (auto stream = ClipStream::openLong(file, &header)) {
        auto clip = std::make_shared<AudioClip>();
        clip->name = std::filesystem::path(file).stem().string();
        clip->sampleRate = stream->sampleRate();
        clip->channels = stream->channels();
        clip->stream = std::move(stream);
        return clip;
    }
    return nullptr;
}
}  // namespace

AudioClipPtr loadClip(const std::string& resourcePath) {
    auto file = Resources::findFile(resourcePath, {".ogg", ".wav"});
    if (!file) return nullptr;
    if (auto s = streams().find(*file); s != streams().end()) {
        if (auto held = s->second.lock()) return held;
        streams().erase(s);
    }
    auto [it, fresh] = cache().try_emplace(*file);
    // A damaged file stays null in the cache, so it is reported once.
    if (!fresh) return it->second;
    ClipStream::Header header;
    if (auto streamed = streamFile(*file, header)) {
        cache().erase(it);
        streams()[*file] = streamed;
        return streamed;
    }
    it->second = onFirstUse() ? openForLength(*file, header) : decodeFile(*file);
    return it->second;
}

AudioClipPtr makeClip(std::string name, int sampleRate, int channels,
                      std::vector<std::int16_t> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->samples = std::move(samples);
    return clip;
}

void clearClipCache() {
    cache().clear();
    streams().clear();
}

}  // namespace engine::audio

namespace engine {

bool FieldCodec<AudioClipPtr>::read(const nlohmann::json& j, AudioClipPtr& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_string()) return ctx.error("expected a resource path"), false;
    out = audio::loadClip(j.get<std::string>());
    // A missing sound is silence, not a broken scene.
    if (!out)
        log::warn("{0}: field \"{1}\": no audio file \"{2}\"", ctx.file, ctx.field,
                  j.get<std::string>());
    return true;
}

}  // namespace engine
