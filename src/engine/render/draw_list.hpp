#pragma once
// One frame's drawing as a list of renderer calls, made first and played after: a frame whose
// list is the same as the one shown already need not be drawn or presented again (a still
// screen costs no drawing, which saves battery on laptops and phones). Played in order, the
// calls set the same renderer and texture state as if they had been made directly.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class DrawList {
public:
    void clear();
    void setClip(const SDL_Rect* rect);
    void setDrawBlend(SDL_BlendMode mode);
    void setDrawColor(SDL_Color c);
    void fillRect(const SDL_FRect& rect);
    void fillWhole();  // the whole output (clearing)
    void setTextureBlend(SDL_Texture* tex, SDL_BlendMode mode);
    void setTextureMod(SDL_Texture* tex, SDL_Color c);
    void copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst);
    void copyEx(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, double angle, SDL_RendererFlip flip);
    void geometry(SDL_Texture* tex, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

    void play(SDL_Renderer* renderer) const;
    // The same calls with the same arguments (textures by identity).
    bool sameAs(const DrawList& other) const;

private:
    enum class Op : std::uint8_t { Clip, NoClip, DrawBlend, DrawColor, FillRect, Clear, TextureBlend, TextureMod, Copy, CopyEx, Geometry };
    // Zero-filled before use, padding included, so lists compare byte for byte.
    struct Call {
        Op op;
        bool hasSrc;
        SDL_BlendMode blend;
        SDL_Color color;
        SDL_Rect rect;
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        SDL_Texture* texture;
        std::uint32_t first, count, firstIndex, indexCount;
    };
    Call& add(Op op);

    std::vector<Call> calls_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
