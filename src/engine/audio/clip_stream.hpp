#pragma once
// A long sound (music) decoded a block at a time from the frame loop instead of all at once
// when it is first asked for, so the first frame does not wait for 40 s of Ogg Vorbis. The
// blocks are played as a queue; decoding keeps far ahead of playing (a block per frame).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class ClipStream {
  public:
    // Half a second of sound per block: about a millisecond of decoding.
    static constexpr long kBlockFrames = 22050;

    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    // Sounds at least this long stream; shorter ones are decoded whole.
    static constexpr double kStreamSeconds = 8;

    // What a file's header claims.
    struct Header {
        int sampleRate = 0;
        int channels = 0;
        long frames = 0;
    };
    // Opens a long file and decodes its first block; null when the file is short, has no
    // length in its header or cannot be read (decodeFile then reads it whole, or says why).
    // The header it read is left in `read`, so a short file need not be opened twice.
    static std::shared_ptr<ClipStream> openLong(const std::string& file, Header* read = nullptr);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // What the header claims until the end is reached; then what was really there.
    long frames() const { return frames_; }
    bool done() const { return done_; }
    // Frames decoded so far.
    long decoded() const { return decoded_; }
    // Decoded blocks, interleaved PCM, in order.
    const std::vector<std::vector<std::int16_t>>& blocks() const { return blocks_; }

    // Decodes one more block; false once the sound has ended.
    bool decodeBlock();
    // A block's samples live on in the sound device once uploaded, so they are kept once:
    // release drops ours, and a second device asks for the block again (decoded anew).
    void release(std::size_t block);
    const std::vector<std::int16_t>& block(std::size_t i);
    // One block of every stream still decoding (the audio service calls it every frame).
    static void refillAll();

  private:
    ClipStream() = default;
    void finish(long decoded);
    // Decodes an opened stream's first block and, not yet at its end, puts it on the list
    // refillAll decodes from; null when not even one block could be decoded.
    static std::shared_ptr<ClipStream> firstBlock(std::shared_ptr<ClipStream> s);
    // Keeps a block of `got` frames just decoded into pcm, or notes the end; false at the end.
    bool keepBlock(std::vector<std::int16_t> pcm, long got);

    void* file_ = nullptr;
    std::string path_;
    int sampleRate_ = 0;
    int channels_ = 0;
    long frames_ = 0;
    long decoded_ = 0;
    bool done_ = false;
    std::vector<std::vector<std::int16_t>> blocks_;
};

}  // namespace engine::audio
