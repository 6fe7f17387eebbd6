/*
 * Records drawing requests as fixed-size calls in one vector, with the vertices and indices of
 * geometry copied into two arrays that all its calls share. The list can then be replayed in order
 * on a renderer, or compared with another list to see whether a frame changed. Textures are kept
 * as bare pointers, so they must still exist when the list is played.
 */
#include "engine/render/draw_list.hpp"

#include <cstring>

namespace engine {

// The vectors keep their capacity, so recording a similar frame again needs little or no
// allocation.
void DrawList::clear() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

// The reference holds only until the next add(), which may move the calls; callers fill it in at
// once.
DrawList::Call& DrawList::add(Op op) {
    calls_.emplace_back();
    Call& c = calls_.back();
    std::memset(static_cast<void*>(&c), 0, sizeof c);
    c.op = op;
    return c;
}

void DrawList::setClip(const SDL_Rect* rect) {
    // No clip has an op of its own, because play() passes Clip's rectangle by address and an empty
    // one would not mean the same.
    if (!rect) return void(add(Op::NoClip));
    add(Op::Clip).rect = *rect;
}

void DrawList::setDrawBlend(SDL_BlendMode mode) { add(Op::DrawBlend).blend = mode; }
void DrawList::setDrawColor(SDL_Color c) { add(Op::DrawColor).color = c; }
void DrawList::fillRect(const SDL_FRect& rect) { add(Op::FillRect).dst = rect; }
void DrawList::fillWhole() { add(Op::Clear); }

void DrawList::setTextureBlend(SDL_Texture* tex, SDL_BlendMode mode) {
    Call& c = add(Op::TextureBlend);
    c.texture = tex, c.blend = mode;
}

void DrawList::setTextureMod(SDL_Texture* tex, SDL_Color color) {
    Call& c = add(Op::TextureMod);
    c.texture = tex, c.color = color;
}

void DrawList::copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst) {
    Call& c = add(Op::Copy);
    // hasSrc keeps a null source (the whole texture) apart from a zero rectangle.
    c.texture = tex, c.dst = dst, c.hasSrc = src != nullptr;
    if (src) c.rect = *src;
}

void DrawList::copyEx(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, double angle, SDL_RendererFlip flip) {
    Call& c = add(Op::CopyEx);
    c.texture = tex, c.dst = dst, c.hasSrc = src != nullptr, c.angle = angle, c.flip = flip;
    if (src) c.rect = *src;
}

void DrawList::geometry(SDL_Texture* tex, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    Call& c = add(Op::Geometry);
    c.texture = tex;
    // Offsets are taken before the arrays grow: after a quad of 4 vertices and 6 indices, the next
    // call gets first 4 and firstIndex 6. Indices stay relative to their own call's vertices.
    c.first = static_cast<std::uint32_t>(vertices_.size()), c.count = static_cast<std::uint32_t>(vertexCount);
    c.firstIndex = static_cast<std::uint32_t>(indices_.size()), c.indexCount = static_cast<std::uint32_t>(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

void DrawList::play(SDL_Renderer* r) const {
    for (const Call& c : calls_) {
        const SDL_Rect* src = c.hasSrc ? &c.rect : nullptr;
        switch (c.op) {
            case Op::Clip: SDL_RenderSetClipRect(r, &c.rect); break;
            case Op::NoClip: SDL_RenderSetClipRect(r, nullptr); break;
            case Op::DrawBlend: SDL_SetRenderDrawBlendMode(r, c.blend); break;
            case Op::DrawColor: SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a); break;
            case Op::FillRect: SDL_RenderFillRectF(r, &c.dst); break;
            case Op::Clear: SDL_RenderClear(r); break;
            case Op::TextureBlend: SDL_SetTextureBlendMode(c.texture, c.blend); break;
            case Op::TextureMod:
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                break;
            case Op::Copy: SDL_RenderCopyF(r, c.texture, src, &c.dst); break;
            // The null centre turns the picture about the middle of dst.
            case Op::CopyEx: SDL_RenderCopyExF(r, c.texture, src, &c.dst, c.angle, nullptr, c.flip); break;
            case Op::Geometry:
                SDL_RenderGeometry(r, c.texture, vertices_.data() + c.first, static_cast<int>(c.count),
                                   indices_.data() + c.firstIndex, static_cast<int>(c.indexCount));
                break;
        }
    }
}

bool DrawList::sameAs(const DrawList& o) const {
    auto same = [](const auto& a, const auto& b) {
        // Sizes are compared first, so memcmp never reads past the shorter list. Floats compare by
        // bytes: 0 and -0 count as different, which costs only a redraw.
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
    };
    return same(calls_, o.calls_) && same(vertices_, o.vertices_) && same(indices_, o.indices_);
}

}  // namespace engine
