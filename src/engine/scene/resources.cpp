/*
 * Turns resource paths into files under one asset folder and into parsed templates. readJson and
 * load share readJsonFile, which tells a missing file from an unusable one, while peekJson reads
 * on its own and logs nothing. The folder, its change count, the load count and the on-the-way
 * hook are function-local statics shared by the whole program.
 */
#include "engine/scene/resources.hpp"

#include "engine/core/log.hpp"
#include "engine/core/json_text.hpp"
#include "engine/core/text_file.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {
// Resource paths never climb out of the asset folder.
bool outsideAssets(const std::string& path) {
    // The search for ".." is by plain text, so a name such as "a..b" is refused as well.
    return path.empty() || path.find("..") != std::string::npos || path.front() == '/';
}

int& loads() {
    static int n = 0;
    return n;
}
// An installed program keeps its content beside it (bin/../share/brewmire/assets), wherever
// it was installed; one run from the build tree uses the source tree's.
std::string installedAssets() {
#ifdef BREWMIRE_ASSETS_FROM_BIN
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto dir = (exe.parent_path() / BREWMIRE_ASSETS_FROM_BIN).lexically_normal();
    // Without a scenes subfolder this is not taken as the content folder, and rootDir falls back
    // to BREWMIRE_ASSET_DIR.
    if (std::filesystem::is_directory(dir / "scenes", ec)) return dir.string();
#endif
    return {};
}

std::string& rootDir() {
    // The lambda runs once, on the first call, so a later change of the environment variable has
    // no effect. An empty BREWMIRE_ASSETS counts as unset.
    static std::string dir = [] {
        const char* env = std::getenv("BREWMIRE_ASSETS");
        if (env && *env) return std::string(env);
        std::string installed = installedAssets();
        return installed.empty() ? std::string(BREWMIRE_ASSET_DIR) : installed;
    }();
    return dir;
}
}  // namespace

std::uint64_t& rootChanges() {
    static std::uint64_t changes = 0;
    return changes;
}

const std::string& Resources::root() { return rootDir(); }
void Resources::setRoot(std::string dir) {
    rootDir() = std::move(dir);
    ++rootChanges();
}
std::uint64_t Resources::rootVersion() { return rootChanges(); }
int Resources::loadCount() { return loads(); }

std::optional<std::string> Resources::findFile(const std::string& path, const std::vector<std::string>& extensions) {
    if (outsideAssets(path)) return std::nullopt;
    // The order of the extensions is their priority: with {".ogg", ".wav"} and both files present,
    // the .ogg one is returned.
    for (auto& ext : extensions) {
        std::string full = root() + "/" + path + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(full, ec)) return full;
    }
    return std::nullopt;
}

namespace {
Resources::OnTheWay& onTheWayHook() {
    static Resources::OnTheWay hook;
    return hook;
}
}  // namespace

void Resources::setOnTheWay(OnTheWay hook) { onTheWayHook() = std::move(hook); }

bool Resources::onTheWay(const std::string& path, const std::vector<std::string>& extensions) {
    // An empty std::function throws when called, so having no hook must be answered here.
    if (!onTheWayHook()) return false;
    for (auto& ext : extensions)
        if (onTheWayHook()(root() + "/" + path + ext)) return true;
    return false;
}

JsonFile Resources::readJsonFile(const std::string& relativeFile) {
    TextFile file = readTextFile(root() + "/" + relativeFile);
    if (file.status == TextFile::Status::Missing) return {JsonFile::Status::Missing, {}};
    if (!file.ok()) {
        log::error("{0}: {1}", relativeFile, file.problem);
        return {JsonFile::Status::Unusable, {}};
    }
    ParsedJson parsed = parseJson(file.text);
    if (!parsed.ok()) {
        log::error("{0}: {1}", relativeFile, parsed.problem);
        return {JsonFile::Status::Unusable, {}};
    }
    return {JsonFile::Status::Parsed, std::move(parsed.json)};
}

std::optional<nlohmann::json> Resources::readJson(const std::string& relativeFile) {
    JsonFile f = readJsonFile(relativeFile);
    if (f.status != JsonFile::Status::Parsed) return std::nullopt;
    // A member of a local is not moved implicitly; without std::move the whole JSON tree would be
    // copied.
    return std::move(f.json);
}

std::optional<nlohmann::json> Resources::peekJson(const std::string& relativeFile) {
    if (outsideAssets(relativeFile)) return std::nullopt;
    TextFile file = readTextFile(root() + "/" + relativeFile);
    if (!file.ok()) return std::nullopt;
    ParsedJson parsed = parseJson(file.text);
    if (!parsed.ok()) return std::nullopt;
    return std::move(parsed.json);
}

TemplatePtr Resources::load(const std::string& path, IfMissing ifMissing) {
    if (outsideAssets(path)) return nullptr;
    JsonFile file = readJsonFile(path + ".json");
    // readJsonFile has already logged an unusable file, so only the missing case is left to report
    // here.
    if (file.status == JsonFile::Status::Missing && ifMissing == IfMissing::Report)
        log::error("{0}.json: no such template; what it shows is left out", path);
    if (file.status != JsonFile::Status::Parsed) return nullptr;
    ++loads();
    // Each load makes a new Template whose nested and plans start empty, so two loads of one path
    // share nothing.
    return std::make_shared<const Template>(Template{path, std::move(file.json)});
}

}  // namespace engine
