/*
 * Writes and reads both directions of the talk with a verify child. RequestFor() frames a replay
 * and ReadRequest() takes it apart again; AnswerLine() writes a verdict and ParseAnswer() turns it
 * back. Parsing is strict about the fields a verdict rests on and lenient about the cost figures,
 * which fall back to zero.
 */
#include "child_answer.hpp"

#include "engine/core/json_text.hpp"

#include <nlohmann/json.hpp>

namespace server {
namespace {

using nlohmann::json;

// The answer is an object with one object inside.
constexpr int kAnswerDepth = 2;
// 18 digits stay below 10^18, so the sum in ReadNumber() can't overflow 64 bits.
constexpr int kMaxDigits = 18;

json CostJson(const VerifyCost& c) {
    return {{"processStart", c.processStart}, {"read", c.read}, {"gameStart", c.gameStart},
            {"steps", c.steps}, {"finish", c.finish}};
}

// Missing, non-numeric and negative values all become 0: -0.5 gives 0.0. object has to be a JSON
// object, which both callers check first.
double Seconds(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? std::max(0.0, it->get<double>()) : 0.0;
}

VerifyCost CostFrom(const json& c) {
    if (!c.is_object()) return {};
    return {Seconds(c, "processStart"), Seconds(c, "read"), Seconds(c, "gameStart"), Seconds(c, "steps"),
            Seconds(c, "finish")};
}

std::optional<Verdict> VerdictFrom(const json& a) {
    const auto result = a.find("result");
    if (result == a.end() || !result->is_string()) return std::nullopt;
    if (*result == "accepted") {
        const auto orders = a.find("ordersCompleted");
        // An accepted run without a whole-number order count is no verdict at all, while a missing
        // daily only leaves that field unset.
        if (orders == a.end() || !orders->is_number_integer()) return std::nullopt;
        std::optional<std::string> daily;
        if (const auto d = a.find("daily"); d != a.end() && d->is_string()) daily = d->get<std::string>();
        return Verdict::accepted(orders->get<int>(), daily);
    }
    const auto reason = a.find("reason");
    const std::string why = reason != a.end() && reason->is_string() ? reason->get<std::string>() : "the replay did not verify";
    if (*result == "rejected") return Verdict::rejected(why);
    if (*result == "unavailable") return Verdict::unavailable(why);
    return std::nullopt;
}

}  // namespace

// RequestFor(7, "abc") gives "7 3", a newline and "abc".
std::string RequestFor(std::uint64_t number, const std::string& replay) {
    return std::to_string(number) + " " + std::to_string(replay.size()) + "\n" + replay;
}

// Decimal digits up to `end`; false for anything else.
bool ReadNumber(std::FILE* in, char end, std::uint64_t& out) {
    out = 0;
    int digits = 0, c = 0;
    while ((c = std::getc(in)) != end) {
        // End of file is a negative value, below '0', so a number cut short fails like a stray
        // character.
        if (c < '0' || c > '9' || ++digits > kMaxDigits) return false;
        out = out * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return digits > 0;
}

bool ReadRequest(std::FILE* in, size_t maxBytes, std::uint64_t& number, std::string& replay) {
    std::uint64_t length = 0;
    // The claimed length is checked before the resize, so one above maxBytes allocates nothing.
    if (!ReadNumber(in, ' ', number) || !ReadNumber(in, '\n', length) || length > maxBytes) return false;
    replay.resize(length);
    return std::fread(replay.data(), 1, length, in) == length;
}

std::string AnswerLine(const ChildAnswer& a) {
    const Verdict& v = a.verdict;
    json out;
    if (v.kind == Verdict::Kind::Accepted) {
        out = {{"result", "accepted"}, {"ordersCompleted", v.ordersCompleted},
               {"daily", v.daily ? json(*v.daily) : json(nullptr)}};
    } else {
        out = {{"result", v.kind == Verdict::Kind::Rejected ? "rejected" : "unavailable"}, {"reason", v.reason}};
    }
    out["request"] = a.request;
    if (!v.played.empty()) out["played"] = v.played;
    out["cost"] = CostJson(a.cost);
    out["cpu"] = a.cpuSeconds;
    out["peakKb"] = a.peakKb;
    // dump() escapes newlines inside strings, so the one added here is the only one and marks the
    // end of the answer.
    return out.dump() + "\n";
}

std::optional<ChildAnswer> ParseAnswer(std::string_view line) {
    const engine::ParsedJson parsed = engine::parseJson(line, kAnswerDepth);
    if (!parsed.ok() || !parsed.json.is_object()) return std::nullopt;
    const json& a = parsed.json;
    auto verdict = VerdictFrom(a);
    const auto request = a.find("request");
    // A negative or fractional request number is refused.
    if (!verdict || request == a.end() || !request->is_number_unsigned()) return std::nullopt;
    ChildAnswer answer;
    answer.request = request->get<std::uint64_t>();
    answer.verdict = std::move(*verdict);
    // played is set after the verdict is moved in, as the move would overwrite it.
    if (const auto p = a.find("played"); p != a.end() && p->is_string()) answer.verdict.played = p->get<std::string>();
    if (const auto c = a.find("cost"); c != a.end()) answer.cost = CostFrom(*c);
    answer.cpuSeconds = Seconds(a, "cpu");
    if (const auto k = a.find("peakKb"); k != a.end() && k->is_number_integer()) answer.peakKb = k->get<long>();
    return answer;
}

}  // namespace server
