#include "engine/render/sprite.hpp"

#include "engine/render/pixels.hpp"
#include "engine/scene/resources.hpp"

#include <map>

namespace engine {
namespace {

// Sprites live for the process: pictures are few and shared by every copy of a template.
std::map<std::string, std::shared_ptr<const SpriteData>>& cache() {
    static std::map<std::string, std::shared_ptr<const SpriteData>> c;
    return c;
}

bool endsWith(const std::string& s, const char* suffix) {
    std::string_view sv(s), suf(suffix);
    return sv.size() >= suf.size() && sv.substr(sv.size() - suf.size()) == suf;
}

std::shared_ptr<const SpriteData> makeData(const std::string& path, const std::string& file) {
    auto size = imageFileSize(file);
    if (!size) {
        log::error("Sprite \"{0}\": cannot read {1}", path, file);
        return nullptr;
    }
    auto d = std::make_shared<SpriteData>();
    d->path = path;
    d->file = file;
    d->size = *size;
    d->vector = endsWith(file, ".svg");
    return d;
}

}  // namespace

Sprite Sprite::load(const std::string& path) {
    if (path.empty()) return {};
    if (auto it = cache().find(path); it != cache().end()) return Sprite(it->second);
    // Misses are remembered too, so a missing picture is logged once, not once per copy.
    auto file = Resources::findFile(path, {".svg", ".png"});
    if (!file) log::error("Sprite \"{0}\": no such picture under {1}", path, Resources::root());
    auto d = file ? makeData(path, *file) : nullptr;
    cache()[path] = d;
    return Sprite(d);
}

Sprite Sprite::fromFile(const std::string& file) {
    std::string key = "file:" + file;
    if (auto it = cache().find(key); it != cache().end()) return Sprite(it->second);
    auto d = makeData(file, file);
    if (d) cache()[key] = d;
    return Sprite(d);
}

const std::string& Sprite::path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

const std::string& Sprite::file() const {
    static const std::string none;
    return data_ ? data_->file : none;
}

bool FieldCodec<Sprite>::read(const nlohmann::json& j, Sprite& out, LoadContext& ctx) {
    if (j.is_null()) return out = Sprite(), true;
    if (!j.is_string()) return ctx.error("expected a sprite path"), false;
    out = Sprite::load(j.get<std::string>());
    return true;  // a missing picture was logged and draws nothing
}

}  // namespace engine
