#include "engine/core/options.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace engine {
namespace {

template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// strtod, as the browser's C++ library has no floating-point from_chars; held to the same
// plain decimal form (no sign, space or hex prefix).
bool decimal(const std::string& text, double& out) {
    if (text.empty() || text.find_first_of("+ \t\n\r\f\vxX") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    // "nan" parses, and slips past every range check after it.
    return end == text.c_str() + text.size() && errno != ERANGE && !std::isnan(out);
}

bool number(const std::string& text, double& out) { return decimal(text, out); }

bool number(const std::string& text, float& out) {
    double d = 0;
    if (!decimal(text, d) || std::fabs(d) > 3.4e38) return false;
    out = static_cast<float>(d);
    return true;
}

// Eleven and a half days of game time: a run must end.
constexpr double kMaxSeconds = 1e6;
constexpr float kMinFrameTime = 1e-4f;

// "--name=VALUE", "--name" alone, or "--name VALUE" as the option asks; false with the
// error set when it was this option but badly given.
bool readRegistered(const std::vector<OptionSpec>& registered, const std::vector<std::string>& args,
                    std::size_t& i, ParseResult& r, bool& matched) {
    const std::string& a = args[i];
    matched = false;
    for (const OptionSpec& spec : registered) {
        const bool withEquals = a.rfind(spec.name + "=", 0) == 0 && !spec.valueName.empty();
        if (a != spec.name && !withEquals) continue;
        matched = true;
        std::string v;
        if (withEquals) {
            v = a.substr(spec.name.size() + 1);
        } else if (!spec.valueName.empty() && !spec.valueOptional) {
            if (i + 1 >= args.size()) {
                // The option's own refusal of an empty value says best what was missing.
                const std::string refused = spec.check ? spec.check("") : "";
                return r.error = refused.empty() ? a + " needs a value" : refused, false;
            }
            v = args[++i];
        }
        if (spec.check) {
            std::string refused = spec.check(v);
            if (!refused.empty()) return r.error = refused, false;
        }
        r.options.extra[spec.name] = v;
        return true;
    }
    return true;
}

std::string usageLine(const OptionSpec& spec) {
    std::string left = spec.name;
    if (!spec.valueName.empty())
        left += spec.valueOptional ? "[=" + spec.valueName + "]" : " " + spec.valueName;
    // A help text of several lines goes on under the first, at its column.
    std::string help = spec.help;
    for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 23))
        help.insert(at + 1, 22, ' ');
    return fmt::format("  {0:<19} {1}\n", left, help);
}

}  // namespace

bool parseDecimal(const std::string& text, float& out) { return number(text, out); }

std::optional<std::string> Options::value(std::string_view name) const {
    auto it = extra.find(name);
    if (it == extra.end()) return std::nullopt;
    return it->second;
}

std::string usage(const std::vector<OptionSpec>& registered) {
    std::string out = "Usage: brewmire [options]\n"
           "  --headless          no window and no sound device; fixed frame time, as fast as possible\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --dt S              the simulation step (default 1/60; replays need the default)\n"
           "  --seed N            seed the random generator (a run replays exactly)\n"
           "  --scene NAME        start in this scene instead of the splash\n"
           "  --log FILE          write the log to FILE instead of stderr\n"
           "  --screenshot FILE   save the last frame as PNG\n"
           "  --audio-out FILE    record everything the game plays into a WAV file\n"
           "  --frame-times FILE  write what each frame cost (simulate, draw, present; ms) to FILE\n";
    // By name, so the text does not hang on the order the game registered them in.
    std::vector<const OptionSpec*> sorted;
    for (const OptionSpec& spec : registered) sorted.push_back(&spec);
    std::sort(sorted.begin(), sorted.end(), [](const OptionSpec* a, const OptionSpec* b) { return a->name < b->name; });
    for (const OptionSpec* spec : sorted) out += usageLine(*spec);
    return out + "  --help              this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args, const std::vector<OptionSpec>& registered) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return r.error = a + " needs a value", false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) break;
            if (!number(v, n) || n < 0) return r.error = "--frames needs a whole number", r;
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) break;
            // "inf" parses too, and a run that long never ends.
            if (!number(v, s) || !(s >= 0 && s <= kMaxSeconds))
                return r.error = "--seconds needs a number from 0 to 1000000", r;
            o.seconds = s;
        } else if (a == "--dt") {
            float s = 0;
            if (!value(v)) break;
            // A tinier step adds nothing to the clock (1e-45 is a denormal), so the run never ends.
            if (!number(v, s) || !(s >= kMinFrameTime && s <= 1.0f / 3.0f))
                return r.error = "--dt needs a number from 0.0001 to 1/3", r;
            o.fixedDt = s;
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v)) break;
            if (!number(v, s)) return r.error = "--seed needs a whole number", r;
            o.seed = s;
        } else if (a == "--scene") {
            if (!value(o.scene)) break;
        } else if (a == "--log") {
            if (!value(o.logFile)) break;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (a == "--audio-out") {
            if (!value(o.audioOut)) break;
        } else if (a == "--frame-times") {
            if (!value(o.frameTimes)) break;
        } else {
            bool matched = false;
            if (!readRegistered(registered, args, i, r, matched)) return r;
            if (!matched) return r.error = fmt::format("unknown option \"{0}\"", a), r;
        }
    }
    return r;
}

}  // namespace engine
