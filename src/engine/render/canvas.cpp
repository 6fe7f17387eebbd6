#include "engine/render/canvas.hpp"

#include "engine/core/log.hpp"
#include "engine/render/font_library.hpp"
#include "engine/render/raster_worker.hpp"
#include "engine/scene/world.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

namespace engine {
namespace {

constexpr float kDegPerRad = 57.2957795f;

SDL_Color toSdl(Color c, float alpha) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

// The size a line of text is rendered at for a vertical scale from its style to the output:
// glyphs at a few sizes only (a growing label would open a font per pixel), stretched the
// last bit to the size shown.
struct TextSize {
    float exact;  // the size shown, in output pixels
    int px;       // the size rendered
};

TextSize textSize(float fontSize, float scaleY) {
    float exact = fontSize * scaleY;
    exact = exact >= 1.0f ? std::min(exact, 1024.0f) : 1.0f;  // the font sizes there are; NaN too
    float step = exact > 96 ? 8.0f : exact > 48 ? 4.0f : exact > 24 ? 2.0f : 1.0f;
    return {exact, std::max(1, static_cast<int>(std::lround(exact / step) * step))};
}

// The outline that goes with glyphs stretched by `stretch` to the size shown.
int outlineFor(const TextStyle& style, float scaleY, float stretch) {
    float outlinePx = style.outlineWidth * scaleY / stretch;
    return outlinePx > 0 ? static_cast<int>(std::lround(std::min(outlinePx, 64.0f))) : 0;
}

// A texture in our pixels' own layout, which every renderer takes as it is: through a
// surface they would first be converted into a copy (8 MB more for a full-screen picture).
SDL_Texture* texture(SDL_Renderer* r, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* textureFrom(SDL_Renderer* r, const Pixels& px) {
    if (SDL_Texture* t = texture(r, px.width, px.height)) {
        if (SDL_UpdateTexture(t, nullptr, px.rgba.data(), px.width * 4) == 0) return t;
        SDL_DestroyTexture(t);
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.rgba.data()), px.width, px.height,
                                                        32, px.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}


// Draws a texture (or a plain colour when null) centred on an output point.
void blit(DrawList& out, SDL_Texture* tex, const SDL_Rect* src, Vec2 centre, float w, float h, float angleDeg,
          bool flipX, bool flipY, SDL_Color c) {
    SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (!tex) {
        out.setDrawBlend(SDL_BLENDMODE_BLEND);
        out.setDrawColor(c);
        if (std::fabs(angleDeg) < 0.01f) return out.fillRect(dst);
        float a = angleDeg / kDegPerRad, cs = std::cos(a), sn = std::sin(a);
        SDL_Vertex v[4];
        float hx[4] = {-w / 2, w / 2, w / 2, -w / 2}, hy[4] = {-h / 2, -h / 2, h / 2, h / 2};
        for (int i = 0; i < 4; ++i) v[i] = {SDL_FPoint{centre.x + hx[i] * cs - hy[i] * sn, centre.y + hx[i] * sn + hy[i] * cs}, c, SDL_FPoint{0, 0}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        return out.geometry(nullptr, v, 4, idx, 6);
    }
    out.setTextureMod(tex, c);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && std::fabs(angleDeg) < 0.01f) out.copy(tex, src, dst);
    else out.copyEx(tex, src, dst, angleDeg, static_cast<SDL_RendererFlip>(flip));
}

}  // namespace

std::optional<Vec2> Viewport::toWorld(float px, float py) const {
    if (scale <= 0) return std::nullopt;  // a minimised window has no screen
    Vec2 w{(px - x) / scale, 1920.0f - (py - y) / scale};
    if (w.x < 0 || w.y < 0 || w.x > 1080.0f || w.y > 1920.0f) return std::nullopt;
    return w;
}

Viewport Viewport::fit(int ow, int oh) {
    Viewport v;
    v.scale = std::min(static_cast<float>(ow) / 1080.0f, static_cast<float>(oh) / 1920.0f);
    v.x = std::floor((static_cast<float>(ow) - v.width()) * 0.5f);
    v.y = std::floor((static_cast<float>(oh) - v.height()) * 0.5f);
    return v;
}

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }

Canvas::~Canvas() {
    for (auto& [k, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (partial_) SDL_DestroyTexture(partial_->texture);
}

bool Canvas::begin(const World& world, Color background, Vec2 shake) {
    ++frame_;
    takeBackgroundRasters();
    rasteriseAhead();
    textMs_ = 0;
    makeTextsAhead();
    if (worker_ && frame_ > requestAfter_) {
        for (const TextureKey& key : toRequest_)
            if (waiting_.count(key)) worker_->request(key);
        toRequest_.clear();
    }
    // The first frame of a scene waits for its pictures, later ones do not; a scene read ahead
    // waits only for what was read ahead (what its code adds at its start comes when done).
    const bool firstFrame = world.scenesLoaded() != scene_;
    inBackground_ = worker_ && (!firstFrame || preparedScenes_.count(world.sceneName()));
    waitForPrepared_ = firstFrame;
    scene_ = world.scenesLoaded();
    sceneName_ = world.sceneName();
    drew_ = false;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    viewport_ = Viewport::fit(ow, oh);
    if (viewport_.scale <= 0) return false;
    list_.clear();
    list_.setClip(nullptr);
    SDL_Rect clip{static_cast<int>(viewport_.x), static_cast<int>(viewport_.y),
                  static_cast<int>(std::lround(viewport_.width())), static_cast<int>(std::lround(viewport_.height()))};
    // Clip only when there are bars to keep clear; clipping costs the software renderer.
    bool bars = clip.x > 0 || clip.y > 0 || clip.w < ow || clip.h < oh;
    SDL_Color bg = toSdl(background, 1.0f);
    // Without bars the background is the clear itself: a clear costs a GPU far less than
    // filling the whole screen once more.
    list_.setDrawColor(bars ? SDL_Color{0, 0, 0, 255} : SDL_Color{bg.r, bg.g, bg.b, 255});
    list_.fillWhole();
    if (bars) {
        list_.setClip(&clip);
        list_.setDrawBlend(SDL_BLENDMODE_NONE);
        list_.setDrawColor({bg.r, bg.g, bg.b, 255});
        list_.fillRect({static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w), static_cast<float>(clip.h)});
    }
    // A screen shake moves the picture, not the background under it (y is up in the world).
    viewport_.x += shake.x * viewport_.scale;
    viewport_.y -= shake.y * viewport_.scale;
    return true;
}

bool Canvas::end() {
    list_.setClip(nullptr);
    dropSuperseded();
    // A scene's first frame is drawn: what it read ahead has served, and what the scene
    // before drew goes now rather than two seconds on, while the new one's pictures arrive.
    if (waitForPrepared_) {
        std::erase_if(prepared_, [&](auto& entry) { return entry.second.scene == sceneName_; });
        std::erase_if(preparedTexts_, [&](auto& entry) { return entry.second.scene == sceneName_; });
        evict(0);
    } else if (frame_ % 60 == 0) {
        evict(kIdleFrames);
    }
    // The same frame as the one on screen: nothing to draw or present.
    if (shownOnce_ && !redrawNext_ && list_.sameAs(shownList_)) return false;
    list_.play(renderer_);
    std::swap(list_, shownList_);
    shownOnce_ = true;
    redrawNext_ = false;
    drew_ = true;
    return true;
}

namespace {
// A shown size in whole pixels, safe for any float (huge, negative, not a number).
int pixelsOf(float v) {
    if (!(v > 1.0f)) return 1;
    return v >= 4096.0f ? 4096 : static_cast<int>(std::ceil(v));
}

// Whether a raster of `have` pixels is still good for `want`: a little larger or up to
// twice as small scales cleanly; a clearly larger size would blur.
bool closeEnough(int have, int want) {
    return want <= have * 11 / 10 + 1 && want * 2 >= have;
}

bool allOpaque(const Pixels& px) {
    for (std::size_t i = 3; i < px.rgba.size(); i += 4)
        if (px.rgba[i] != 255) return false;
    return true;
}

// A picture of one colour throughout (a fade's black, a flash's white) looks the same
// stretched from a few pixels, so it is kept as those instead of megabytes of one value.
std::optional<Pixels> oneColourPatch(const Pixels& px) {
    constexpr int kSide = 4;
    if (px.width <= kSide && px.height <= kSide) return std::nullopt;
    const std::uint8_t* first = px.rgba.data();
    for (std::size_t i = 4; i < px.rgba.size(); i += 4)
        if (!std::equal(first, first + 4, px.rgba.data() + i)) return std::nullopt;
    Pixels patch;
    patch.width = std::min(px.width, kSide);
    patch.height = std::min(px.height, kSide);
    for (int i = 0; i < patch.width * patch.height; ++i) patch.rgba.insert(patch.rgba.end(), first, first + 4);
    return patch;
}

long bytesOf(int width, int height) { return static_cast<long>(width) * height * 4; }
}  // namespace

Canvas::CachedTexture Canvas::makeTexture(const Sprite& s, const std::optional<Pixels>& px) {
    CachedTexture t;
    ++rastersMade_;
    std::optional<Pixels> patch = px ? oneColourPatch(*px) : std::nullopt;
    const Pixels* made = patch ? &*patch : px ? &*px : nullptr;
    if (made) t.texture = textureFrom(renderer_, *made);
    if (!t.texture) log::error("Sprite \"{0}\": cannot be drawn", s.path());
    else t.width = made->width, t.height = made->height, t.opaque = allOpaque(*made);
    t.lastUsed = frame_;
    return t;
}

void Canvas::rasteriseInBackground() {
    if (RasterWorker::available() && !worker_) worker_ = std::make_unique<RasterWorker>();
}

void Canvas::takeBackgroundRasters() {
    if (!worker_) return;
    // Handing a raster to the renderer costs ~3 ms per million pixels in software GL: a burst
    // of new pictures (a popup's card and its parts) goes up over a few frames, not one, and
    // so does a full-screen picture, a slice of rows a frame. The page's worker keeps what
    // would not go up this frame (taking its answers in costs too).
    constexpr long kUploadPixelsPerFrame = 1'000'000;
    if (arrived_.empty())
        for (auto& done : worker_->takeDone(kUploadPixelsPerFrame)) arrived_.push_back(std::move(done));
    for (long budget = kUploadPixelsPerFrame; budget > 0 && (partial_ || !arrived_.empty());) {
        if (partial_) {
            budget -= uploadRows(budget / std::max(1, partial_->pixels.width) + 1);
            continue;
        }
        RasterWorker::Done done = std::move(arrived_.front());
        arrived_.pop_front();
        auto sprite = waiting_.find(done.key);
        if (sprite == waiting_.end()) continue;
        const long pixels = done.pixels ? static_cast<long>(done.pixels->width) * done.pixels->height : 0;
        if (pixels > budget && startPartial(done, sprite->second)) continue;
        budget -= pixels;
        upload(done.key, sprite->second, done.pixels);
        waiting_.erase(sprite);
    }
}

bool Canvas::startPartial(RasterWorker::Done& done, const Sprite& sprite) {
    if (oneColourPatch(*done.pixels)) return false;
    const Pixels& px = *done.pixels;
    SDL_Texture* t = texture(renderer_, px.width, px.height);
    if (!t) return false;
    const bool opaque = allOpaque(px);
    partial_ = PartialUpload{done.key, sprite, std::move(*done.pixels), t, 0, opaque};
    return true;
}

long Canvas::uploadRows(int rows) {
    PartialUpload& p = *partial_;
    const int width = p.pixels.width;
    rows = std::min(rows, p.pixels.height - p.rowsDone);
    const SDL_Rect slice{0, p.rowsDone, width, rows};
    const std::size_t from = static_cast<std::size_t>(p.rowsDone) * width * 4;
    const bool ok = SDL_UpdateTexture(p.texture, &slice, p.pixels.rgba.data() + from, width * 4) == 0;
    p.rowsDone += rows;
    if (!ok || p.rowsDone >= p.pixels.height) finishPartial(ok);
    return static_cast<long>(rows) * width;
}

void Canvas::finishPartial(bool ok) {
    PartialUpload p = std::move(*partial_);
    partial_.reset();
    waiting_.erase(p.key);
    if (!ok) {
        SDL_DestroyTexture(p.texture);
        upload(p.key, p.sprite, std::optional<Pixels>(std::move(p.pixels)));
        return;
    }
    ++rastersMade_;
    textures_[p.key] = CachedTexture{p.texture, p.pixels.width, p.pixels.height, p.opaque, frame_};
}

void Canvas::prepare(const std::string& scene, const SceneLook& look) {
    preparedScenes_.insert(scene);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const float scale = Viewport::fit(ow, oh).scale;
    if (scale <= 0) return;
    // The worker starts on them once this frame and the next are drawn: the first frames of
    // a program (the splash readies the menu) do not share the processor with it.
    requestAfter_ = frame_ + 1;
    // Kept a while even if the scene takes its time to come (a player resting on the menu).
    constexpr std::uint64_t kPreparedFrames = 60 * 60 * 10;
    for (const PictureUse& p : look.pictures) {
        const Sprite& s = p.sprite;
        TextureKey key{s.file(), 0, 0};
        if (s.isVector()) key = {s.file(), pixelsOf(p.width * scale), pixelsOf(p.height * scale)};
        prepared_[key] = {frame_ + kPreparedFrames, scene};
        if (rasterKnown(key)) continue;
        if (!worker_) {
            ahead_.emplace_back(key, s);
        } else if (waiting_.emplace(key, s).second) {
            toRequest_.push_back(key);
        }
    }
    for (const TextUse& t : look.texts) {
        const float scaleY = t.scale * scale;
        if (!(scaleY > 0)) continue;
        const TextSize size = textSize(t.style.fontSize, scaleY);
        const int outline = outlineFor(t.style, scaleY, size.exact / static_cast<float>(size.px));
        auto ahead = [&](int withOutline) {
            TextKey key{t.text, t.style.font, size.px, t.style.bold, withOutline};
            preparedTexts_[key] = {frame_ + kPreparedFrames, scene};
            if (!texts_.count(key)) textsAhead_.push_back(std::move(key));
        };
        ahead(0);
        if (outline > 0) ahead(outline);
    }
}

void Canvas::makeTextsAhead() {
    if (frame_ <= requestAfter_) return;
    // A few milliseconds a frame: the scene on screen keeps its pace.
    constexpr double kAheadMsPerFrame = 3;
    while (!textsAhead_.empty() && textMs_ < kAheadMsPerFrame) {
        textTexture(textsAhead_.front());
        textsAhead_.pop_front();
    }
}

void Canvas::rasteriseAhead() {
    while (!ahead_.empty()) {
        auto [key, sprite] = std::move(ahead_.front());
        ahead_.pop_front();
        if (rasterKnown(key)) continue;
        rasterNow(sprite, key);
        return;  // one picture a frame keeps the frame short
    }
}

bool Canvas::rasterKnown(const TextureKey& key) const {
    return textures_.count(key) || waiting_.count(key);
}

const Canvas::CachedTexture* Canvas::upload(const TextureKey& key, const Sprite& s, const std::optional<Pixels>& px) {
    auto [it, fresh] = textures_.emplace(key, CachedTexture{});
    if (fresh) it->second = makeTexture(s, px);
    it->second.lastUsed = frame_;
    return &it->second;
}

const Canvas::CachedTexture* Canvas::rasterNow(const Sprite& s, const TextureKey& key) {
    // Going up a slice a frame: the rest goes up now.
    if (partial_ && partial_->key == key) {
        while (partial_) uploadRows(partial_->pixels.height);
        return &textures_[key];
    }
    // Made in the background already: waiting for its upload, or on the worker right now.
    if (waiting_.erase(key)) {
        auto done = std::find_if(arrived_.begin(), arrived_.end(), [&](auto& d) { return d.key == key; });
        if (done != arrived_.end()) {
            auto px = std::move(done->pixels);
            arrived_.erase(done);
            return upload(key, s, px);
        }
        if (auto claimed = worker_->claim(key)) return upload(key, s, claimed->pixels);
    }
    return upload(key, s, decodeImageFile(s.file(), std::get<1>(key), std::get<2>(key)));
}

const Canvas::CachedTexture* Canvas::raster(const Sprite& s, const TextureKey& key) {
    auto it = textures_.find(key);
    if (it == textures_.end() && inBackground_ && !(waitForPrepared_ && prepared_.count(key))) {
        if (waiting_.emplace(key, s).second) worker_->request(key);
        // Meanwhile the same picture at another size, if there is one.
        auto other = textures_.lower_bound({s.file(), 0, 0});
        if (other == textures_.end() || std::get<0>(other->first) != s.file()) return nullptr;
        it = other;
    }
    const CachedTexture* t = it == textures_.end() ? rasterNow(s, key) : &it->second;
    if (it != textures_.end()) it->second.lastUsed = frame_;
    return t->texture ? t : nullptr;
}

const Canvas::CachedTexture* Canvas::spriteTexture(const PictureDraw& picture, float w, float h) {
    if (!picture.sprite || picture.sprite->empty()) return nullptr;
    const Sprite& s = *picture.sprite;
    if (!s.isVector()) return raster(s, {s.file(), 0, 0});
    // Vector pictures are rasterised at the size they are shown. While that size keeps
    // changing (an image scaled by an animation) the raster it has is scaled instead; once
    // the size holds still and the raster would blur or waste memory, it is made anew.
    const int wantW = pixelsOf(w), wantH = pixelsOf(h);
    ShownSize& shown = shown_[picture.shower];
    const bool moving = wantW != shown.wantW || wantH != shown.wantH;
    shown.wantW = wantW, shown.wantH = wantH, shown.lastUsed = frame_;
    const TextureKey exact{s.file(), wantW, wantH};
    const TextureKey& have = shown.raster;
    // A picture growing from nothing is still made anew each time it doubles.
    const bool smallEnough = wantW <= 2 * std::get<1>(have) && wantH <= 2 * std::get<2>(have);
    const bool usable = std::get<0>(have) == s.file() && rasterKnown(have) &&
                        (moving ? smallEnough : closeEnough(std::get<1>(have), wantW) && closeEnough(std::get<2>(have), wantH));
    if (!usable) {
        // The size an animation showed it at goes as soon as nothing else draws it.
        if (std::get<0>(have) == s.file() && have != exact) superseded_.push_back(have);
        shown.raster = exact;
    }
    return raster(s, shown.raster);
}

void Canvas::drawPicture(const PictureDraw& img, const Affine2& m, float opacity) {
    float alpha = img.color.a * opacity;
    if (alpha <= 0.002f) return;
    Bounds2 rect = img.rect;
    if (rect.extents.x <= 0 || rect.extents.y <= 0) return;
    float sx = std::hypot(m.a, m.b) * viewport_.scale, sy = std::hypot(m.c, m.d) * viewport_.scale;
    const float shownW = rect.extents.x * 2 * sx, shownH = rect.extents.y * 2 * sy;
    // Smaller than half a pixel (a logo popping in from scale 0) it shows nothing: no raster.
    if (!(shownW >= 0.5f || shownH >= 0.5f)) return;
    const CachedTexture* tex = spriteTexture(img, shownW, shownH);
    if (img.sprite && !img.sprite->empty() && !tex) return;
    SDL_Color c = toSdl(img.color, opacity);
    if (img.fillMethod == FillMethod::Radial) return drawRadial(img, tex, m, c);

    // The part of the rectangle the fill shows, and the matching part of the texture.
    Vec2 lo = rect.min(), hi = rect.max();
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1, f = img.fill;
    bool start = img.fillOrigin == FillOrigin::Start;
    if (img.fillMethod == FillMethod::Horizontal) {
        if (f <= 0) return;
        float w = hi.x - lo.x;
        if (start) hi.x = lo.x + w * f, u1 = f;
        else lo.x = hi.x - w * f, u0 = 1 - f;
    } else if (img.fillMethod == FillMethod::Vertical) {
        if (f <= 0) return;
        float h = hi.y - lo.y;
        if (start) hi.y = lo.y + h * f, v0 = 1 - f;
        else lo.y = hi.y - h * f, v1 = f;
    }
    Vec3 centreWorld = m.apply({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0});
    Vec2 centre = viewport_.toOutput(centreWorld.xy());
    float w = (hi.x - lo.x) * sx, h = (hi.y - lo.y) * sy;
    float det = m.a * m.d - m.b * m.c;
    float angle = -std::atan2(m.b, m.a) * kDegPerRad;
    bool flipY = det < 0;
    SDL_Rect src;
    if (tex) {
        src = {static_cast<int>(std::lround(u0 * tex->width)), static_cast<int>(std::lround(v0 * tex->height)),
               std::max(1, static_cast<int>(std::lround((u1 - u0) * tex->width))),
               std::max(1, static_cast<int>(std::lround((v1 - v0) * tex->height)))};
    }
    // An opaque picture drawn untinted covers what is under it: no blending needed.
    if (tex) list_.setTextureBlend(tex->texture, tex->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    blit(list_, tex ? tex->texture : nullptr, tex ? &src : nullptr, centre, w, h, angle, false, flipY, c);
}

void Canvas::drawRadial(const PictureDraw& img, const CachedTexture* tex, const Affine2& m, SDL_Color c) {
    const Bounds2 rect = img.rect;
    float f = img.fill;
    if (f <= 0) return;
    constexpr float kTwoPi = 6.2831853f;
    float dir = img.fillOrigin == FillOrigin::Start ? -1.0f : 1.0f;  // clockwise from the top by default
    float sweep = f * kTwoPi;
    std::vector<float> steps;
    int n = std::max(4, static_cast<int>(std::ceil(64 * f)));
    for (int i = 0; i <= n; ++i) steps.push_back(sweep * static_cast<float>(i) / static_cast<float>(n));
    // Exact corners keep the edges straight.
    Vec2 e = rect.extents;
    float cornerAngles[4] = {std::atan2(e.y, e.x), std::atan2(e.y, -e.x), std::atan2(-e.y, -e.x), std::atan2(-e.y, e.x)};
    for (float ca : cornerAngles) {
        float rel = std::fmod((ca - kTwoPi / 4) * dir + 2 * kTwoPi, kTwoPi);
        if (rel < sweep) steps.push_back(rel);
    }
    std::sort(steps.begin(), steps.end());
    // Degenerate triangles make the software renderer drop textured geometry.
    steps.erase(std::unique(steps.begin(), steps.end(), [](float a, float b) { return b - a < 1e-3f; }), steps.end());
    auto vertex = [&](Vec2 local) {
        Vec3 w = m.apply({local.x, local.y, 0});
        float u = (local.x - rect.min().x) / (2 * e.x), v = (rect.max().y - local.y) / (2 * e.y);
        // SDL rejects texture coordinates even a rounding error outside 0..1.
        Vec2 o = viewport_.toOutput(w.xy());
        return SDL_Vertex{SDL_FPoint{o.x, o.y}, c, {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)}};
    };
    std::vector<SDL_Vertex> verts{vertex(rect.center)};
    for (float s : steps) {
        float a = kTwoPi / 4 + dir * s;
        Vec2 d{std::cos(a), std::sin(a)};
        float t = std::min(std::fabs(d.x) > 1e-6f ? e.x / std::fabs(d.x) : INFINITY,
                           std::fabs(d.y) > 1e-6f ? e.y / std::fabs(d.y) : INFINITY);
        verts.push_back(vertex(rect.center + d * t));
    }
    std::vector<int> idx;
    for (std::size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    if (tex) list_.setTextureMod(tex->texture, {255, 255, 255, 255});
    list_.geometry(tex ? tex->texture : nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                   static_cast<int>(idx.size()));
}

const Canvas::CachedTexture* Canvas::textTexture(const TextKey& key) {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        const auto start = std::chrono::steady_clock::now();
        const auto& [text, family, px, bold, outline] = key;
        CachedTexture t;
        ++textsMade_;
        if (TTF_Font* font = FontLibrary::instance().font({family, px, bold}, outline)) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (s) {
                t.texture = SDL_CreateTextureFromSurface(renderer_, s);
                t.width = s->w, t.height = s->h;
                SDL_FreeSurface(s);
            }
        }
        it = texts_.emplace(key, t).first;
        textMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

int Canvas::shownTextPx(std::uint64_t shower, int line, const TextStyle& style, const std::string& text, float wantSize,
                        int wantPx, bool ready) {
    ShownText& shown = shownTexts_[{shower, line}];
    // By the size before rounding: an animation often asks for the same rounded size twice.
    const bool moving = wantSize != shown.wantSize;
    shown.wantSize = wantSize, shown.lastUsed = frame_;
    const bool held = shown.text == text && shown.family == style.font && shown.bold == style.bold &&
                      texts_.count({text, style.font, shown.px, style.bold, 0});
    if (held && shown.px == wantPx) return wantPx;
    const bool canMake = ready || textTimeLeft();
    // Stretched by at most twice either way while the size keeps changing, or until a frame
    // has the time to make it at its own size.
    if (held && wantPx <= 2 * shown.px && shown.px <= 2 * wantPx && (moving || !canMake)) return shown.px;
    if (!canMake) return 0;
    // What it showed until now (a size an animation passed through, a score before it
    // changed) goes as soon as nothing else draws it.
    if (shown.px > 0) {
        const int outline = outlineFor(style, 1.0f, style.fontSize / static_cast<float>(shown.px));
        supersededTexts_.push_back({shown.text, shown.family, shown.px, shown.bold, 0});
        if (outline > 0) supersededTexts_.push_back({shown.text, shown.family, shown.px, shown.bold, outline});
    }
    shown.text = text, shown.family = style.font, shown.bold = style.bold, shown.px = wantPx;
    return wantPx;
}

bool Canvas::textTimeLeft() const {
    // A window's frame makes a few milliseconds of new text; the rest waits a frame or two,
    // as a new picture does. Headless frames, and the first frame of a scene not read ahead,
    // make all they show.
    constexpr double kTextMsPerFrame = 6;
    return !inBackground_ || textMs_ < kTextMsPerFrame;
}

void Canvas::drawTextLine(const TextStyle& style, const std::string& text, Vec2 local, const Affine2& m,
                          float opacity, std::uint64_t shower, int line) {
    float scaleY = std::hypot(m.c, m.d) * viewport_.scale;
    if (scaleY <= 0) return;
    const TextSize size = textSize(style.fontSize, scaleY);
    const int wantOutline = outlineFor(style, scaleY, size.exact / static_cast<float>(size.px));
    const bool ready = texts_.count({text, style.font, size.px, style.bold, 0}) &&
                       (wantOutline == 0 || texts_.count({text, style.font, size.px, style.bold, wantOutline}));
    const int px = shownTextPx(shower, line, style, text, size.exact, size.px, ready);
    if (px == 0) return;
    float stretch = size.exact / static_cast<float>(px);
    int outline = outlineFor(style, scaleY, stretch);
    float angle = -std::atan2(m.b, m.a) * kDegPerRad;
    const CachedTexture* tex = textTexture({text, style.font, px, style.bold, 0});
    if (!tex) return;
    auto at = [&](Vec2 offset) { return viewport_.toOutput(m.apply({local.x + offset.x, local.y + offset.y, 0}).xy()); };
    float w = static_cast<float>(tex->width) * stretch, h = static_cast<float>(tex->height) * stretch;
    if (style.shadowOffset.x != 0 || style.shadowOffset.y != 0)
        blit(list_, tex->texture, nullptr, at(style.shadowOffset), w, h, angle, false, false,
             toSdl(style.shadowColor, opacity * style.color.a));
    if (outline > 0)
        if (const CachedTexture* o = textTexture({text, style.font, px, style.bold, outline}))
            blit(list_, o->texture, nullptr, at({0, 0}), static_cast<float>(o->width) * stretch,
                 static_cast<float>(o->height) * stretch, angle, false, false,
                 toSdl(style.outlineColor, opacity * style.color.a));
    blit(list_, tex->texture, nullptr, at({0, 0}), w, h, angle, false, false, toSdl(style.color, opacity));
}

Pixels Canvas::readOutput() const {
    Pixels p;
    SDL_GetRendererOutputSize(renderer_, &p.width, &p.height);
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, p.rgba.data(), p.width * 4) != 0) return {};
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

void Canvas::dropSuperseded() {
    auto drop = [&](auto& cache, auto& keys, const auto& prepared) {
        for (const auto& key : keys) {
            auto it = cache.find(key);
            if (it == cache.end() || it->second.lastUsed == frame_ || prepared.count(key)) continue;
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            cache.erase(it);
        }
        keys.clear();
    };
    drop(textures_, superseded_, prepared_);
    drop(texts_, supersededTexts_, preparedTexts_);
}

void Canvas::evict(std::uint64_t idleFrames) {
    std::erase_if(prepared_, [&](auto& entry) { return entry.second.until < frame_; });
    std::erase_if(preparedTexts_, [&](auto& entry) { return entry.second.until < frame_; });
    // Rasters not drawn for two seconds (the last scene's, a card shown now and then) keep
    // this much memory between them, pictures and texts alike; the ones drawn longest ago
    // go first. Kept rasters spare the next scene and card their making; the software
    // renderers hold a copy of each, so more would double in the program's size.
    constexpr long kIdleBytes = 4L << 20;
    constexpr std::size_t kIdleRasters = 256;
    struct Idle {
        std::uint64_t lastUsed;
        long bytes;
        std::function<void()> drop;
    };
    std::vector<Idle> idle;
    auto gather = [&](auto& cache, auto kept) {
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (frame_ - it->second.lastUsed > idleFrames && !kept(it->first))
                idle.push_back({it->second.lastUsed, bytesOf(it->second.width, it->second.height), [&cache, it] {
                                    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                                    cache.erase(it);
                                }});
    };
    gather(textures_, [&](const TextureKey& key) { return prepared_.count(key) > 0; });
    gather(texts_, [&](const TextKey& key) { return preparedTexts_.count(key) > 0; });
    std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.lastUsed > b.lastUsed; });
    long kept = 0;
    for (std::size_t i = 0; i < idle.size(); ++i) {
        kept += idle[i].bytes;
        if (kept > kIdleBytes || i >= kIdleRasters) idle[i].drop();
    }
    std::erase_if(shown_, [&](auto& entry) { return frame_ - entry.second.lastUsed > kIdleFrames; });
    std::erase_if(shownTexts_, [&](auto& entry) { return frame_ - entry.second.lastUsed > kIdleFrames; });
}

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) log::error("Offscreen drawing unavailable: {0}", SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Pixels OffscreenTarget::read() const {
    Pixels p;
    if (!surface_) return p;
    p.width = surface_->w, p.height = surface_->h;
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    SDL_LockSurface(surface_);
    for (int y = 0; y < p.height; ++y) {
        auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
        std::copy(row, row + p.width * 4, p.rgba.begin() + static_cast<std::ptrdiff_t>(y) * p.width * 4);
    }
    SDL_UnlockSurface(surface_);
    // The surface has no meaningful alpha once drawn: a frame is opaque.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

}  // namespace engine
