// Drawing 200 sprites into a 1080x1920 software frame: our canvas over the scene tree
// against a bare SDL2 loop drawing the same textures at the same places.
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/draw_pass.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Draws one 200-sprite frame two ways: through the engine's canvas over a world, and through plain
// SDL copies into the same kind of offscreen target. Both take their positions from placements(),
// which reseeds the generator on each call, so the layouts match. Pictures are prepared before the
// timed loops, leaving drawing and the flush to be measured.
constexpr int kSprites = 200;
constexpr float kSize = 96;
const char* kPictures[] = {"Sprites/Demo/Cauldron", "Sprites/Demo/Panel", "Sprites/App/Icon", "Sprites/App/Close"};

struct Placement {
    int picture;
    float x, y, angle;
};

std::vector<Placement> placements() {
    engine::random::seed(7);
    std::vector<Placement> out;
    // Braces evaluate left to right, so x is drawn first, then y, then the angle. Only odd i draw
    // an angle, so pictures 1 and 3 turn while 0 and 2 stay upright.
    for (int i = 0; i < kSprites; ++i)
        out.push_back({i % 4, engine::random::range(50.0f, 1030.0f), engine::random::range(50.0f, 1870.0f),
                       i % 2 ? engine::random::range(0.0f, 360.0f) : 0.0f});
    return out;
}

void BM_Engine200Sprites(benchmark::State& state) {
    engine::log::setQuiet(true);
    engine::World world;
    for (auto& p : placements()) {
        auto& o = world.create("Sprite");
        o.localPosition = {p.x, p.y, 0};
        o.localRotation.z = p.angle;
        auto& img = o.add<engine::Image>();
        img.sprite = engine::Sprite::load(kPictures[p.picture]);
        img.size = {kSize, kSize};
    }
    engine::OffscreenTarget target(1080, 1920);
    engine::Canvas canvas(target.renderer());
    engine::drawScene(canvas, world);  // rasterises and caches the pictures once
    for (auto _ : state) {
        canvas.redrawNext();  // the same frame again is otherwise left as it is: draw it
        engine::drawScene(canvas, world);
        // SDL may queue render commands; without the flush the timed loop could leave drawing
        // undone.
        SDL_RenderFlush(target.renderer());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_Engine200Sprites)->Unit(benchmark::kMillisecond);

void BM_BareSdl200Sprites(benchmark::State& state) {
    engine::log::setQuiet(true);
    engine::OffscreenTarget target(1080, 1920);
    SDL_Renderer* r = target.renderer();
    // SDL reads this hint when a texture is created, so it has to be set before the loop below.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::vector<SDL_Texture*> textures;
    for (const char* pic : kPictures) {
        // The same raster the canvas makes for a 96-pixel sprite.
        auto px = engine::decodeImageFile(*engine::Resources::findFile(pic, {".svg"}), 96, 96);
        // The surface borrows the pixels of px, so the texture is made from it before px goes out
        // of scope.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px->rgba.data(), px->width, px->height, 32, px->width * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
        textures.push_back(SDL_CreateTextureFromSurface(r, s));
        SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
    }
    auto places = placements();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, 34, 23, 48, 255);
        SDL_Rect all{0, 0, 1080, 1920};
        SDL_RenderFillRect(r, &all);
        for (auto& p : places) {
            // Placements hold centres with y going up, while SDL takes a top-left corner with y
            // going down: y 1870 gives a top edge of 1920 - 1870 - 48 = 2. The flip also reverses
            // the turning direction, hence -p.angle.
            SDL_FRect dst{p.x - kSize / 2, 1920 - p.y - kSize / 2, kSize, kSize};
            if (p.angle == 0) SDL_RenderCopyF(r, textures[p.picture], nullptr, &dst);
            else SDL_RenderCopyExF(r, textures[p.picture], nullptr, &dst, -p.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(r);
    }
    for (auto* t : textures) SDL_DestroyTexture(t);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BareSdl200Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
