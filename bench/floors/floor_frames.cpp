// The floor for the window's frame times: a bare SDL2 program that presents a 1080x1920
// window every frame as the game does (the same renderer flags, vsync), drawing a full-screen
// picture and 200 moving sprites, and writes its frame times in the game's `--frame-times`
// layout. What its longest frame is, on the same display, is what presenting alone costs.
//
//   floor_frames SECONDS FILE
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = Uint64;

double msSince(Clock from) {
    return static_cast<double>(SDL_GetPerformanceCounter() - from) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// A texture of w x h filled by `shade(x, y)`: opaque for the background, a soft disc for sprites.
template <typename Shade>
SDL_Texture* makeTexture(SDL_Renderer* r, int w, int h, Shade shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[y * (s->pitch / 4) + x] = shade(x, y);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: floor_frames SECONDS FILE\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    std::FILE* out = std::fopen(argv[2], "w");
    if (!out) return 2;
    const Clock start = SDL_GetPerformanceCounter();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920, 0);
    SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (win && !r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* back = makeTexture(r, 1080, 1920, [](int x, int y) {
        return 0xff000000u | static_cast<Uint32>((x * 255 / 1080) << 16 | (y * 255 / 1920) << 8 | 0x40);
    });
    SDL_Texture* disc = makeTexture(r, 96, 96, [](int x, int y) {
        const int dx = x - 48, dy = y - 48;
        return dx * dx + dy * dy < 46 * 46 ? 0xff3080f0u : 0u;
    });
    SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_BLEND);

    std::fprintf(out, "# start-up to the end of the first frame: (not measured)\n");
    std::fprintf(out, "# frame\tsimulate_ms\tdraw_ms\tpresent_ms\tframe_ms\n");
    struct Frame {
        double draw, present, whole;
    };
    std::vector<Frame> frames;
    Clock frameStart = SDL_GetPerformanceCounter();
    bool quit = false;
    for (long n = 0; !quit && msSince(start) < seconds * 1000.0; ++n) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        const Clock drawStart = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, back, nullptr, nullptr);
        for (int i = 0; i < 200; ++i) {
            const double t = static_cast<double>(n) / 60.0 + i;
            SDL_FRect dst{static_cast<float>(492 + 440 * std::sin(t * 0.7)), static_cast<float>(912 + 860 * std::cos(t * 0.5)),
                          96, 96};
            SDL_RenderCopyExF(r, disc, nullptr, &dst, (i % 2) ? t * 40.0 : 0.0, nullptr, SDL_FLIP_NONE);
        }
        const double draw = msSince(drawStart);
        const Clock presentStart = SDL_GetPerformanceCounter();
        SDL_RenderPresent(r);
        const double present = msSince(presentStart);
        const Clock now = SDL_GetPerformanceCounter();
        frames.push_back({draw, present, static_cast<double>(now - frameStart) * 1000.0 /
                                             static_cast<double>(SDL_GetPerformanceFrequency())});
        frameStart = now;
    }
    for (std::size_t i = 0; i < frames.size(); ++i)
        std::fprintf(out, "%zu\t0.000\t%.3f\t%.3f\t%.3f\n", i + 1, frames[i].draw, frames[i].present, frames[i].whole);
    std::fclose(out);
    SDL_DestroyTexture(disc);
    SDL_DestroyTexture(back);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
