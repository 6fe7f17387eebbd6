/*
 * Writes float samples to disk through libsndfile, as Ogg Vorbis where the library can encode it
 * and as 16-bit WAV elsewhere. The mono and stereo writers share one path that creates the folder,
 * encodes, closes and then fixes the Ogg serial. Failures come back as text.
 */
#include "output.hpp"

#include <sndfile.h>

#include <system_error>

#include "ogg_serial.hpp"

namespace synth {
namespace {

int vorbisFormat() {
    return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
}

bool canWriteVorbis() {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = vorbisFormat();
    return sf_format_check(&info) != 0;
}

std::string writeInterleaved(const std::filesystem::path& file, const Mono& frames, int channels,
                             Encoding enc) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot create folder " + file.parent_path().string() + ": " + ec.message();
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    // The format depends on the library and not on the file name, so callers should build the name
    // with soundExtension().
    info.format = canWriteVorbis() ? vorbisFormat() : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) return "cannot write " + file.string() + ": " + sf_strerror(nullptr);
    if (canWriteVorbis())
        sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &enc.quality, sizeof(double));
    // libsndfile counts frames, not floats: 2000 floats in 2 channels are 1000 frames.
    sf_count_t count = static_cast<sf_count_t>(frames.size() / channels);
    sf_count_t written = sf_writef_float(out, frames.data(), count);
    std::string error = written == count ? "" : "short write to " + file.string();
    // Must come before setOggSerial, which rewrites the finished file on disk.
    sf_close(out);
    if (!error.empty() || !canWriteVorbis()) return error;
    // The serial comes from the name without its folder, so moving the output keeps the bytes.
    return setOggSerial(file, serialFor(file.filename().string()));
}

}  // namespace

std::string soundExtension() {
    return canWriteVorbis() ? ".ogg" : ".wav";
}

std::string writeMono(const std::filesystem::path& file, const Mono& samples, Encoding enc) {
    return writeInterleaved(file, samples, 1, enc);
}

std::string writeStereo(const std::filesystem::path& file, const Stereo& samples, Encoding enc) {
    // Interleaves as left, right, left, right, the layout sf_writef_float reads.
    Mono frames(samples.frames() * 2);
    for (std::size_t i = 0; i < samples.frames(); ++i) {
        frames[2 * i] = samples.left[i];
        frames[2 * i + 1] = samples.right[i];
    }
    return writeInterleaved(file, frames, 2, enc);
}

}  // namespace synth
