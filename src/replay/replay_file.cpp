/*
 * Encodes a Replay as bytes and decodes it back, refusing input that breaks the layout. The bytes
 * are magic, format version, header length, JSON header, input count, inputs, then a CRC-32 of
 * everything before it. Read tests size, magic, version and checksum before it parses; then header
 * fills the game's settings and result, and inputs follows because it needs the end step read
 * there. Write builds the same layout, and ReadFile and WriteFile connect the two to the disk.
 * Refusals come back as text.
 */
#include "replay/replay_file.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "engine/core/json_text.hpp"
#include "replay/bytes.hpp"
#include "progress/save_file.hpp"

namespace replay {
namespace {

using Json = nlohmann::json;
// There is no terminating zero: sizeof must be 8, the exact number of bytes written and compared.
constexpr char kMagic[8] = {'B', 'R', 'E', 'W', 'R', 'P', 'L', 'Y'};
constexpr std::size_t kMaxHeaderBytes = 16u << 10;
// Positions are on the 1080x1920 screen; anything far off it was never a press.
constexpr float kMaxCoordinate = 1e5f;

// Reading and writing both use this and isAction to tell which payload follows the kind byte: two
// floats for a pointer, one byte for an action, nothing otherwise. Changing either changes the
// file format.
bool isPointer(engine::InputEvent::Kind k) {
    return k == engine::InputEvent::Down || k == engine::InputEvent::Up || k == engine::InputEvent::Move;
}
bool isAction(engine::InputEvent::Kind k) {
    return k == engine::InputEvent::ActionDown || k == engine::InputEvent::ActionUp;
}

// The header is a flat object with objects one level down; deeper nesting is not ours.
constexpr int kHeaderDepth = 3;

// The digits are checked before std::stoi so that it cannot throw. The day is held to 1 to 31
// whatever the month.
bool validDate(const std::string& d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    const int month = std::stoi(d.substr(5, 2)), day = std::stoi(d.substr(8, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Fills out only when the key is present with the right JSON kind; get alone would turn 1.5 into 1
// or throw on a string. The bool branch comes before the unsigned one because std::is_unsigned_v
// is true for bool as well.
template <class T>
bool take(const Json& obj, const char* key, T& out) {
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return false;
    } else if constexpr (std::is_unsigned_v<T>) {
        if (!it->is_number_unsigned()) return false;
    } else {
        if (!it->is_number_integer()) return false;
    }
    out = it->get<T>();
    return true;
}

std::string header(const Json& h, Replay& r) {
    if (!h.is_object()) return "its header is not an object";
    std::string seed;
    if (!take(h, "game", r.gameVersion)) return "no game version in its header";
    // The seed is decimal text of at most 20 digits, the length of the largest 64-bit value. Only
    // digits pass, because strtoull would also accept a sign or leading spaces.
    if (!take(h, "seed", seed) || seed.empty() || seed.size() > 20 ||
        seed.find_first_not_of("0123456789") != std::string::npos)
        return "no seed in its header";
    // strtoull sets errno on overflow but does not clear it on success, and 20 digits can still
    // overflow: 99999999999999999999 gives ERANGE.
    errno = 0;
    r.seed = std::strtoull(seed.c_str(), nullptr, 10);
    if (errno == ERANGE) return "its seed is out of range";
    if (!take(h, "draws", r.draws)) return "no generator position in its header";
    std::uint64_t steps = 0;
    if (!take(h, "stepsPerSecond", steps) || steps != kStepsPerSecond)
        return fmt::format("it was not played at {0} steps a second", kStepsPerSecond);
    if (auto d = h.find("daily"); d != h.end()) {
        if (!d->is_string() || !validDate(d->get<std::string>())) return "its daily date is not YYYY-MM-DD";
        r.daily = d->get<std::string>();
    }
    if (auto a = h.find("assists"); a != h.end()) {
        if (!a->is_object()) return "its assists are not an object";
        for (auto& [name, v] : a->items()) {
            if (!v.is_number() || !std::isfinite(v.get<double>()) || name.size() > 32)
                return "an assist of it is not a number";
            r.assists[name] = v.get<double>();
        }
    }
    auto p = h.find("progress");
    if (p == h.end() || !p->is_object() || !take(*p, "magicStone", r.progress.magicStone) ||
        !take(*p, "best", r.progress.highestOrder) || !take(*p, "firstRun", r.progress.firstRun))
        return "the progress in its header is incomplete";
    auto res = h.find("result");
    std::string checksum;
    if (res == h.end() || !res->is_object() || !take(*res, "orders", r.result.ordersCompleted) ||
        !take(*res, "stones", r.result.stonesEarned) || !take(*res, "rank", r.result.rank) ||
        !take(*res, "endStep", r.result.endStep) || !take(*res, "checksum", checksum))
        return "the result in its header is incomplete";
    // Computed from the four fields just read and compared as 16 lower-case hex digits with
    // leading zeros, the form Write stores.
    if (checksum != fmt::format("{0:016x}", r.result.checksum())) return "its result does not match its checksum";
    return {};
}

std::string inputs(ByteReader& in, Replay& r) {
    std::uint32_t count = 0;
    if (!in.u32(count)) return "it ends before its inputs";
    if (count > kMaxInputs) return "it holds more inputs than any game";
    // Each input takes at least two bytes, so the remaining length is enough to reserve, and a
    // large count in a short file cannot claim much memory: 1000000 inputs with 50 bytes left
    // reserve 50.
    r.inputs.reserve(std::min<std::size_t>(count, in.left()));
    std::uint64_t step = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t delta = 0;
        std::uint8_t kind = 0;
        if (!in.varint(delta) || !in.u8(kind)) return "it ends inside its inputs";
        step += delta;
        // Steps are stored as gaps from the previous input: gaps 5, 0 and 300 mean steps 5, 5 and
        // 305. Staying within the 32-bit endStep also makes the cast below lossless.
        if (step > r.result.endStep) return "an input comes after the game's end";
        // A kind numbered above Backgrounded is refused, so a new one placed after it needs this
        // limit raised.
        if (kind > engine::InputEvent::Backgrounded) return "an input of an unknown kind";
        Stamped s;
        s.step = static_cast<std::uint32_t>(step);
        s.event.kind = static_cast<engine::InputEvent::Kind>(kind);
        if (isPointer(s.event.kind)) {
            if (!in.f32(s.event.position.x) || !in.f32(s.event.position.y)) return "it ends inside its inputs";
            // Written as a negated <= so that NaN, for which the comparison is false, is refused
            // too.
            if (!(std::fabs(s.event.position.x) <= kMaxCoordinate && std::fabs(s.event.position.y) <= kMaxCoordinate))
                return "an input lies far off the screen";
        } else if (isAction(s.event.kind)) {
            std::uint8_t action = 0;
            if (!in.u8(action)) return "it ends inside its inputs";
            if (action >= static_cast<std::uint8_t>(engine::Action::Count)) return "an input of an unknown control";
            s.event.action = static_cast<engine::Action>(action);
        }
        r.inputs.push_back(s);
    }
    return {};
}

}  // namespace

std::uint64_t Result::checksum() const {
    // The separators keep neighbouring numbers apart: 1 and 23 give 1|23, while 12 and 3 give
    // 12|3. This text is part of the file format, since stored checksums depend on it.
    return fnv1a(fmt::format("{0}|{1}|{2}|{3}", ordersCompleted, stonesEarned, rank, endStep));
}

std::string Result::line() const {
    return fmt::format("orders completed {0}, magic stones earned {1}, rank {2}, step {3}", ordersCompleted,
                       stonesEarned, rank, endStep);
}

ReadResult Read(std::span<const std::uint8_t> bytes) {
    auto fail = [](std::string why) { return ReadResult{std::nullopt, "not a replay: " + why}; };
    if (bytes.size() > kMaxFileBytes) return fail("it is far larger than any replay");
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return fail("it does not start as a Brewmire replay");
    ByteReader in(bytes.subspan(sizeof kMagic));
    std::uint16_t version = 0;
    if (!in.u16(version)) return fail("it ends before its version");
    if (version == 0) return fail("its format version is 0");
    // The version is judged before the checksum, so a newer format is reported as such even if it
    // keeps its checksum elsewhere.
    if (version > kFormatVersion)
        return ReadResult{std::nullopt, fmt::format("replay of a newer format ({0}; this game reads up to {1})", version,
                                                    kFormatVersion)};
    // Magic, version and checksum need 14 bytes, which keeps the subtraction below from wrapping
    // and the read of the tail from failing.
    if (bytes.size() < sizeof kMagic + 2 + 4) return fail("it ends before its header");
    // The checksum comes first: a damaged file is said to be damaged, whatever broke in it.
    const std::size_t body = bytes.size() - 4;
    ByteReader tail(bytes.subspan(body));
    std::uint32_t crc = 0;
    tail.u32(crc);
    if (crc32(bytes.first(body)) != crc) return fail("it is damaged (its checksum does not match)");
    std::uint32_t headerBytes = 0;
    std::span<const std::uint8_t> text;
    if (!in.u32(headerBytes) || headerBytes > kMaxHeaderBytes || !in.bytes(headerBytes, text))
        return fail("its header is cut short or too large");
    auto parsed = engine::parseJson({reinterpret_cast<const char*>(text.data()), text.size()}, kHeaderDepth);
    if (parsed.tooDeep) return fail("its header nests too deeply");
    if (!parsed.ok()) return fail("its header is not JSON");
    const Json& h = parsed.json;
    Replay r;
    if (auto why = header(h, r); !why.empty()) return fail(why);
    if (r.gameVersion != kGameVersion)
        return ReadResult{std::nullopt, fmt::format("replay of game version \"{0}\"; this is version \"{1}\"",
                                                    r.gameVersion.substr(0, 40), kGameVersion)};
    if (auto why = inputs(in, r); !why.empty()) return fail(why);
    // The reader's span still includes the trailing checksum, so exactly its 4 bytes must remain.
    if (in.left() != 4) return fail("it has bytes after its inputs");
    return ReadResult{std::move(r), {}};
}

std::vector<std::uint8_t> Write(const Replay& r) {
    Json h{{"game", r.gameVersion},
           {"seed", std::to_string(r.seed)},
           {"draws", r.draws},
           {"stepsPerSecond", kStepsPerSecond},
           {"progress", {{"magicStone", r.progress.magicStone}, {"best", r.progress.highestOrder},
                         {"firstRun", r.progress.firstRun}}},
           {"result", {{"orders", r.result.ordersCompleted}, {"stones", r.result.stonesEarned},
                       {"rank", r.result.rank}, {"endStep", r.result.endStep},
                       {"checksum", fmt::format("{0:016x}", r.result.checksum())}}}};
    if (r.daily) h["daily"] = *r.daily;
    if (!r.assists.empty()) h["assists"] = r.assists;
    const std::string text = h.dump();
    ByteWriter out;
    out.raw(kMagic, sizeof kMagic);
    out.u16(kFormatVersion);
    out.u32(static_cast<std::uint32_t>(text.size()));
    out.raw(text.data(), text.size());
    out.u32(static_cast<std::uint32_t>(r.inputs.size()));
    std::uint32_t step = 0;
    for (const Stamped& s : r.inputs) {
        // Needs the inputs in step order: the subtraction is unsigned, so going from 10 back to 8
        // would give 4294967294, which Read refuses as past the game's end.
        out.varint(s.step - step);
        step = s.step;
        out.u8(static_cast<std::uint8_t>(s.event.kind));
        if (isPointer(s.event.kind)) out.f32(s.event.position.x), out.f32(s.event.position.y);
        else if (isAction(s.event.kind)) out.u8(static_cast<std::uint8_t>(s.event.action));
    }
    // The checksum covers all bytes written so far, so it must come last.
    out.u32(crc32(out.bytes()));
    return out.take();
}

ReadResult ReadFile(const std::filesystem::path& file) {
    auto read = saveFile::readAll(file, kMaxFileBytes);
    if (read.status != saveFile::ReadOutcome::Status::Read)
        return ReadResult{std::nullopt, fmt::format("cannot read {0}: {1}", file.string(), read.message)};
    return Read(read.bytes);
}

std::string WriteFile(const std::filesystem::path& file, const Replay& replay) {
    saveFile::ReplacingWriter writer(file, saveFile::FileOps::system());
    if (auto opened = writer.open(); !opened) return opened.message();
    if (auto done = writer.commit(Write(replay)); !done) return done.message();
    return {};
}

}  // namespace replay
