#pragma once
// Draws into an SDL renderer: the 1080x1920 logical screen letterboxed into the output,
// pictures rasterised at the size they are shown, text lines in a style. What to draw comes
// from the draw pass (ui/draw_pass.hpp), which walks the scene. Render-side only.
#include "engine/core/math.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/raster_worker.hpp"
#include "engine/render/viewport.hpp"
#include "engine/render/draw_items.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sprite.hpp"

#include <SDL.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <unordered_map>

namespace engine {

class World;

class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Clears the output (black bars) and the screen to the background; the picture drawn
    // until end() is moved by `shake` (world units), the background stays. False when the
    // output has no size: draw nothing this frame.
    bool begin(const World& world, Color background, Vec2 shake);
    // `world` places the local rectangle (or the line's centre) on the screen.
    void drawPicture(const PictureDraw& picture, const Affine2& world, float opacity);
    // `shower` and `line` name the line of a label: while its size keeps changing (a label
    // scaled by an animation) the text it has is stretched instead of made at every size.
    void drawTextLine(const TextStyle& style, const std::string& text, Vec2 localCentre, const Affine2& world,
                      float opacity, std::uint64_t shower, int line);
    // Draws what was asked since begin(); false when that is the frame drawn last time, which
    // is then left as it is (a still screen is neither drawn nor presented again).
    bool end();
    // Whether the last frame drew anything (false too when begin() found no output).
    bool drew() const { return drew_; }
    // The next frame draws even when unchanged (the window was uncovered, a screenshot).
    void redrawNext() { redrawNext_ = true; }
    // Makes these pictures ahead of their scene, at the sizes they will be shown: on the
    // worker thread where there is one, else one a frame on this thread; and the texts, a
    // few milliseconds' worth a frame on this thread.
    void prepare(const std::string& scene, const SceneLook& look);
    const Viewport& viewport() const { return viewport_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // What the renderer's output holds now (before it is presented), bars included.
    Pixels readOutput() const;
    // Pictures rasterised so far (an animation that scales one must not make one a frame).
    std::size_t rastersMade() const { return rastersMade_; }
    // Whether a large raster is going up to the renderer, a slice of rows a frame.
    bool uploading() const { return partial_.has_value(); }
    // Pictures held now, at all their sizes.
    std::size_t rastersHeld() const { return textures_.size(); }
    // Text lines rendered so far, outlines included.
    std::size_t textsMade() const { return textsMade_; }
    // A window's canvas rasterises new pictures off the frame thread (where there is one)
    // and draws what it has meanwhile: the picture at another size, or nothing for a frame.
    void rasteriseInBackground();

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool opaque = false;  // every pixel opaque: drawn without blending when untinted
        std::uint64_t lastUsed = 0;
    };
    using TextureKey = std::tuple<std::string, int, int>;
    // The raster an image is drawn with, so a size that keeps changing (an animation scaling
    // it) scales that raster instead of making a new one every frame.
    struct ShownSize {
        TextureKey raster;
        int wantW = 0, wantH = 0;  // the size asked for in the frame before
        std::uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, std::string, int, bool, int>;  // text, family, px, bold, outline
    // The size a label's line is drawn at, held while the size asked for keeps changing.
    struct ShownText {
        std::string text, family;
        bool bold = false;
        int px = 0;
        float wantSize = 0;  // the size asked for in the frame before, before rounding
        std::uint64_t lastUsed = 0;
    };
    const CachedTexture* raster(const Sprite& sprite, const TextureKey& key);
    CachedTexture makeTexture(const Sprite& sprite, const std::optional<Pixels>& px);
    void takeBackgroundRasters();
    // A large raster goes up to the renderer a slice of rows a frame.
    struct PartialUpload {
        TextureKey key;
        Sprite sprite;
        Pixels pixels;
        SDL_Texture* texture = nullptr;
        int rowsDone = 0;
        bool opaque = false;
    };
    bool startPartial(RasterWorker::Done& done, const Sprite& sprite);
    long uploadRows(int rows);  // the pixels it went up with
    void finishPartial(bool ok);
    void rasteriseAhead();
    const CachedTexture* upload(const TextureKey& key, const Sprite& sprite, const std::optional<Pixels>& px);
    const CachedTexture* rasterNow(const Sprite& sprite, const TextureKey& key);
    bool rasterKnown(const TextureKey& key) const;
    void drawRadial(const PictureDraw& picture, const CachedTexture* tex, const Affine2& m, SDL_Color c);
    const CachedTexture* spriteTexture(const PictureDraw& picture, float shownWidth, float shownHeight);
    const CachedTexture* textTexture(const TextKey& key);
    int shownTextPx(std::uint64_t shower, int line, const TextStyle& style, const std::string& text, float wantSize,
                    int wantPx, bool ready);
    bool textTimeLeft() const;
    void makeTextsAhead();
    // Rasters no frame has drawn for `idleFrames` keep a bounded memory between them.
    void evict(std::uint64_t idleFrames);
    static constexpr std::uint64_t kIdleFrames = 120;
    struct Prepared {
        std::uint64_t until;  // kept from eviction until this frame
        std::string scene;   // or until that scene's first frame is drawn
    };
    void dropSuperseded();

    SDL_Renderer* renderer_;
    Viewport viewport_;
    std::uint64_t frame_ = 0;
    std::size_t rastersMade_ = 0;
    std::map<TextureKey, CachedTexture> textures_;
    std::unordered_map<std::uint64_t, ShownSize> shown_;  // by shower
    std::unique_ptr<RasterWorker> worker_;
    bool inBackground_ = false;  // this frame: pictures not made yet are made in the background
    bool waitForPrepared_ = false;  // this frame: the first of a scene, which waits for those read ahead
    std::set<std::string> preparedScenes_;
    std::uint64_t scene_ = ~std::uint64_t(0);  // none drawn yet
    std::string sceneName_;
    std::map<TextureKey, Sprite> waiting_;  // what the worker is rasterising, for its messages
    std::deque<RasterWorker::Done> arrived_;  // rasterised, waiting for their upload
    std::optional<PartialUpload> partial_;
    std::map<TextKey, CachedTexture> texts_;
    std::map<std::pair<std::uint64_t, int>, ShownText> shownTexts_;  // by shower and line
    std::deque<TextKey> textsAhead_;  // read ahead, made a few a frame
    std::map<TextKey, Prepared> preparedTexts_;
    std::size_t textsMade_ = 0;
    double textMs_ = 0;  // spent making text this frame
    // Rasters an animation showed and its picture or text has left behind this frame.
    std::vector<TextureKey> superseded_;
    std::vector<TextKey> supersededTexts_;
    std::deque<std::pair<TextureKey, Sprite>> ahead_;  // without a worker: made one a frame
    std::vector<TextureKey> toRequest_;  // read ahead, for the worker once requestAfter_ has passed
    std::uint64_t requestAfter_ = 0;
    std::map<TextureKey, Prepared> prepared_;
    DrawList list_, shownList_;  // this frame's calls, and those of the frame on screen
    bool shownOnce_ = false;
    bool redrawNext_ = false;
    bool drew_ = false;
};

// A software renderer on a memory surface: headless frames, screenshots, tests, benchmarks.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    Pixels read() const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
