// Recording the mix is a desktop feature: it needs a loopback device, and the browser's
// OpenAL has none.
#include "engine/audio/wav_file.hpp"

#include "engine/core/log.hpp"

namespace engine::audio_detail {

WavFile::WavFile(const std::string& path, int) : path_(path) {
    log::error("Cannot write the audio recording {0}: recording needs the desktop build", path);
}
WavFile::~WavFile() = default;
void WavFile::write(const float*, long) {}

}  // namespace engine::audio_detail
