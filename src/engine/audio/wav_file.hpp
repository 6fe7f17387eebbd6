#pragma once
// A WAV file written as it goes: 16-bit stereo, clipped at full scale (internal to audio).
#include <string>

namespace engine::audio_detail {

class WavFile {
  public:
    // Check ok(): false (after one log line) when the file cannot be made.
    WavFile(const std::string& path, int sampleRate);
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    bool ok() const { return file_ != nullptr; }
    void write(const float* interleaved, long frames);

  private:
    void* file_ = nullptr;
    std::string path_;
};

}  // namespace engine::audio_detail
