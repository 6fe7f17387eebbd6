#include "engine/audio/speakers.hpp"

#include <SDL.h>

namespace engine::audio_detail {
namespace {

class SdlSpeakers : public Speakers {
  public:
    explicit SdlSpeakers(Pull pull) : pull_(std::move(pull)) {}
    ~SdlSpeakers() override {
        // Closing waits for the output's thread, so nothing pulls once this is gone.
        if (device_) SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open(int sampleRate) {
        SDL_AudioSpec want{};
        want.freq = sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;  // ~23 ms a block: short enough to feel a tap's sound at once
        want.callback = &SdlSpeakers::fill;
        want.userdata = this;
        // SDL converts whatever the card wants, so the chain always mixes at one rate.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (!device_) return false;
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

  private:
    static void SDLCALL fill(void* self, Uint8* stream, int bytes) {
        static_cast<SdlSpeakers*>(self)->pull_(reinterpret_cast<float*>(stream),
                                               bytes / static_cast<int>(2 * sizeof(float)));
    }

    Pull pull_;
    SDL_AudioDeviceID device_ = 0;
};

std::unique_ptr<Speakers> openSdl(int sampleRate, Pull pull) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    auto s = std::make_unique<SdlSpeakers>(std::move(pull));
    return s->open(sampleRate) ? std::move(s) : nullptr;
}

SpeakersOpener& opener() {
    static SpeakersOpener o;
    return o;
}

}  // namespace

std::unique_ptr<Speakers> openSpeakers(int sampleRate, Pull pull) {
    return opener() ? opener()(sampleRate, std::move(pull)) : openSdl(sampleRate, std::move(pull));
}

void setSpeakersOpener(SpeakersOpener o) { opener() = std::move(o); }

}  // namespace engine::audio_detail
