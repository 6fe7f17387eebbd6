// The floor for start-up time and memory: a bare program that opens what the game opens
// before its first frame (SDL video with a renderer, one font, the sound device), draws one
// frame and leaves. `--window` opens a real 1080x1920 window and the system's sound device,
// as the game does in a window; without it, a software frame in memory and the offline
// mixer, as a headless run.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

ALCdevice* openSound(bool live) {
    if (live)
        if (ALCdevice* d = alcOpenDevice(nullptr)) return d;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    return open ? open(nullptr) : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    const char* font = argc > 2 ? argv[2] : (argc > 1 && !window ? argv[1] : nullptr);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* win = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
        win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920, 0);
        if (win) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (win && !r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ABGR8888);
        if (surface) r = SDL_CreateSoftwareRenderer(surface);
    }
    if (!r) return 2;
    TTF_Init();
    TTF_Font* f = font ? TTF_OpenFont(font, 48) : nullptr;

    ALCdevice* dev = openSound(window);
    ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                      ALC_FREQUENCY, 44100, 0};
    ALCcontext* ctx = dev ? alcCreateContext(dev, window ? nullptr : attrs) : nullptr;
    if (ctx) alcMakeContextCurrent(ctx);

    // One frame: a clear, one line of text, presented; and one frame of sound when offline.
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
    if (ctx && !window) {
        auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        std::vector<float> mix(735 * 2);
        if (render) render(dev, mix.data(), 735);
    }
    std::puts(f && ctx ? "floor: frame drawn" : "floor: frame drawn without a font or sound");

    if (ctx) alcMakeContextCurrent(nullptr), alcDestroyContext(ctx);
    if (dev) alcCloseDevice(dev);
    if (f) TTF_CloseFont(f);
    TTF_Quit();
    SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
