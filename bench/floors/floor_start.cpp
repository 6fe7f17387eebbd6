// The floor for start-up time and memory: a bare program that opens what the game opens
// before its first frame and nothing else, and leaves. `--window`: a real 1080x1920 window
// with its renderer, the font found through fontconfig, the sound as the game has it (an
// offline OpenAL mixer with the game's format, and the system's sound device through SDL
// playing silence when there is one), one frame drawn and presented, as the game does in a
// window. Without it, as a headless run, which draws nothing: the font found and opened,
// and one frame of the offline mixer.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <string>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The game mixes offline in every case; a window plays the mix through SDL's device.
ALCdevice* openMixer() {
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    return open ? open(nullptr) : nullptr;
}

SDL_AudioDeviceID openSpeakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want{}, got{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void*, Uint8* out, int bytes) { std::memset(out, 0, static_cast<std::size_t>(bytes)); };
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (id) SDL_PauseAudioDevice(id, 0);
    return id;
}

// The file of the game's face, asked of fontconfig as the game asks.
std::string fontFile() {
    std::string file;
    if (!FcInit()) return file;
    FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>("Comfortaa"));
    FcConfigSubstitute(nullptr, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result;
    if (FcPattern* got = FcFontMatch(nullptr, want, &result)) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(got, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<char*>(path);
        FcPatternDestroy(got);
    }
    FcPatternDestroy(want);
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    SDL_Window* win = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
        win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920, 0);
        if (win) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (win && !r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
        if (!r) return 2;
    }
    const std::string font = fontFile();
    TTF_Init();
    TTF_Font* f = font.empty() ? nullptr : TTF_OpenFont(font.c_str(), 48);

    ALCdevice* dev = openMixer();
    ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                      ALC_FREQUENCY, 44100, ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    ALCcontext* ctx = dev ? alcCreateContext(dev, attrs) : nullptr;
    if (ctx) alcMakeContextCurrent(ctx);
    const SDL_AudioDeviceID speakers = window ? openSpeakers() : 0;

    // One frame: a clear, one line of text, presented; and one frame of sound when offline.
    if (r) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 34, 23, 48, 255);
        SDL_RenderClear(r);
        if (f) {
            SDL_Surface* text = TTF_RenderUTF8_Blended(f, "Brewmire", SDL_Color{255, 255, 255, 255});
            SDL_Texture* t = text ? SDL_CreateTextureFromSurface(r, text) : nullptr;
            if (t) SDL_RenderCopy(r, t, nullptr, nullptr), SDL_DestroyTexture(t);
            if (text) SDL_FreeSurface(text);
        }
        SDL_RenderPresent(r);
    }
    if (ctx) {
        auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        std::vector<float> mix(735 * 2);
        if (render) render(dev, mix.data(), 735);
    }
    std::printf("floor: frame drawn; font %s, mixer %s, speakers %s\n", f ? "yes" : "no", ctx ? "yes" : "no",
                !window ? "-" : speakers ? "yes" : "no");

    if (speakers) SDL_CloseAudioDevice(speakers);
    if (ctx) alcMakeContextCurrent(nullptr), alcDestroyContext(ctx);
    if (dev) alcCloseDevice(dev);
    if (f) TTF_CloseFont(f);
    TTF_Quit();
    if (r) SDL_DestroyRenderer(r);
    if (win) SDL_DestroyWindow(win);
    if (window) SDL_Quit();
    return 0;
}
