#pragma once
// Content by resource path: templates are JSON files under assets/ ("Prefabs/HP" is
// assets/Prefabs/HP.json). Instantiating a template builds a fresh, deep copy.
#include "engine/scene/field_codec.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

struct Template;
struct TemplatePlans;
using TemplatePtr = std::shared_ptr<const Template>;

struct Template {
    std::string path;
    nlohmann::json data;
    // The "prefab" templates inside it, read on its first copy so later copies skip the disk.
    // Null entries remember a path that is missing or would include this template again.
    mutable std::map<std::string, TemplatePtr> nested = {};
    // Set once a copy was built: what is wrong with the data has been told by then.
    mutable bool copied = false;
    // The look-ups later copies skip (the loader's own).
    mutable std::shared_ptr<TemplatePlans> plans = {};
};

// A JSON data file: parsed, missing, or unusable (already reported, naming the file).
struct JsonFile {
    enum class Status { Parsed, Missing, Unusable };
    Status status = Status::Missing;
    nlohmann::json json;
};

class Resources {
public:
    // The template at that path, or null when there is none (no cache: callers keep theirs).
    // A file that is there but unusable is always reported; a missing one when asked to.
    enum class IfMissing { Quiet, Report };
    static TemplatePtr load(const std::string& path, IfMissing ifMissing = IfMissing::Quiet);
    // How many templates load() read; lets tests see caching above it.
    static int loadCount();

    // The asset folder: $BREWMIRE_ASSETS, else the one the build was made from.
    static const std::string& root();
    static void setRoot(std::string dir);
    // Bumped by every setRoot: lets a cache keyed by the folder skip comparing paths.
    static std::uint64_t rootVersion();
    // The file behind a resource path with the first extension that exists, if any.
    static std::optional<std::string> findFile(const std::string& path, const std::vector<std::string>& extensions);
    // Files still on their way to the program (the browser's sounds arrive after its first
    // frame): the hook says whether a file under the asset folder is one. None on the desktop.
    using OnTheWay = std::function<bool(const std::string& file)>;
    static void setOnTheWay(OnTheWay hook);
    // Whether the file behind a resource path, with one of the extensions, is on its way.
    static bool onTheWay(const std::string& path, const std::vector<std::string>& extensions);
    // Reads and parses a JSON file under the asset folder. A file that is there but cannot
    // be used (a directory, a pipe, malformed JSON) is reported here; a missing one is not.
    static JsonFile readJsonFile(const std::string& relativeFile);
    // The same, nullopt unless parsed.
    static std::optional<nlohmann::json> readJson(const std::string& relativeFile);
    // The same, telling nothing: for a look before the file is read for real, which tells.
    static std::optional<nlohmann::json> peekJson(const std::string& relativeFile);
};

// Builds a copy of the template in the world, under parent (null: a scene root), with the
// template's own local placement. Components wake once the whole copy exists.
SceneObject* instantiate(World& world, const Template& t, SceneObject* parent = nullptr);
// The same for a template that may be none (then no copy).
SceneObject* instantiate(World& world, const TemplatePtr& t, SceneObject* parent = nullptr);

// Builds the objects of a scene file into the world (its roots), awakening them at the end.
bool buildScene(World& world, const std::string& file, const nlohmann::json& data);
// Whether the scene file can be built as written (else one line says why it is refused),
// found out without touching any running world: a scene changing a copy inside, itself or
// in a template it copies, is tried in a world of its own, so a refused scene leaves the
// running one as it is.
bool sceneBuilds(const std::string& file, const nlohmann::json& data);

template <>
struct FieldCodec<TemplatePtr> {
    static bool read(const nlohmann::json& j, TemplatePtr& out, LoadContext& ctx);
};

}  // namespace engine
