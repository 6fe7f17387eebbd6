/*
 * Streams interleaved stereo floats into a 16-bit WAV through libsndfile; the handle doubles as
 * the state, null once opening or a write has failed, and writes then do nothing.
 */
#include "engine/audio/wav_file.hpp"

#include <sndfile.h>

#include "engine/core/log.hpp"

namespace engine::audio_detail {

WavFile::WavFile(const std::string& path, int sampleRate) : path_(path) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        log::error("Cannot write the audio recording {0}: {1}", path, sf_strerror(nullptr));
        return;
    }
    // Overloud samples stop at full scale instead of wrapping round.
    sf_command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    file_ = f;
}

WavFile::~WavFile() {
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

void WavFile::write(const float* interleaved, long frames) {
    if (!file_ || frames <= 0) return;
    auto* f = static_cast<SNDFILE*>(file_);
    if (sf_writef_float(f, interleaved, frames) == frames) return;
    log::error("Writing the audio recording {0} failed: {1}; recording stops", path_,
               sf_strerror(f));
    // Clearing the handle after closing keeps the destructor from closing it twice and makes later
    // blocks return early, so a failed recording logs one line.
    sf_close(f);
    file_ = nullptr;
}

}  // namespace engine::audio_detail
