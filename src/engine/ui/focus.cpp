#include "engine/ui/focus.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/hit_area.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kRingLayer = 30000;  // over every card, the advert's included
constexpr float kRowSlack = 40;    // controls this close in height share a row
constexpr std::size_t kEarlierKept = 8;

Steerable* steerable(const HitArea& h) {
    for (auto& c : h.object().components())
        if (auto* s = dynamic_cast<Steerable*>(c.get())) return s;
    return nullptr;
}

bool focusable(const HitArea& h) {
    if (!h.enabled) return false;
    if (auto* b = dynamic_cast<const Button*>(&h)) return b->interactable;
    return steerable(h) != nullptr;
}

// A backdrop that catches presses all over the screen is no control to stop at; its key
// (Back, Confirm) still reaches it.
bool coversTheScreen(const Bounds2& r) {
    return r.extents.x * 2 >= World::kScreen.x * 0.9f && r.extents.y * 2 >= World::kScreen.y * 0.9f;
}

bool isAmong(const HitArea* h, const std::vector<HitArea*>& list) {
    return h && std::find(list.begin(), list.end(), h) != list.end();
}

std::vector<HitArea*> inReadingOrder(std::vector<HitArea*> list) {
    std::vector<std::pair<Vec2, HitArea*>> placed;
    for (HitArea* h : list) placed.emplace_back(Focus::worldRect(*h).center, h);
    std::stable_sort(placed.begin(), placed.end(), [](auto& a, auto& b) { return a.first.y > b.first.y; });
    // Rows from the top: a control within the slack of the row's first one joins it.
    std::vector<HitArea*> out;
    for (std::size_t row = 0; row < placed.size();) {
        std::size_t end = row + 1;
        while (end < placed.size() && placed[row].first.y - placed[end].first.y <= kRowSlack) ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(row), placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](auto& a, auto& b) { return a.first.x < b.first.x; });
        for (std::size_t i = row; i < end; ++i) out.push_back(placed[i].second);
        row = end;
    }
    return out;
}

Vec2 directionOf(Action a) {
    switch (a) {
        case Action::Up: return {0, 1};  // y grows upwards on the screen
        case Action::Down: return {0, -1};
        case Action::Left: return {-1, 0};
        default: return {1, 0};
    }
}

}  // namespace

HitArea* Focus::current() const { return shown_ ? current_.get() : nullptr; }

Bounds2 Focus::worldRect(const HitArea& h) {
    Bounds2 local = h.localArea();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            Vec2 p = local.center + Vec2{sx * local.extents.x, sy * local.extents.y};
            Vec3 w = h.object().toWorld({p.x, p.y, 0});
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool Focus::canTake(const World& world, const HitArea& h, HitTest hit) {
    if (!focusable(h) || h.object().destroyed() || !h.object().activeInHierarchy()) return false;
    Bounds2 r = worldRect(h);
    // Where a press on its middle would land: on it, or on a card in front of it.
    return !coversTheScreen(r) && hit(world, r.center) == &h;
}

std::vector<HitArea*> Focus::reachable(const World& world, const std::vector<Ref<HitArea>>& areas, HitTest hit) {
    std::vector<HitArea*> out;
    for (auto& ref : areas)
        if (HitArea* h = ref.get(); h && canTake(world, *h, hit)) out.push_back(h);
    return inReadingOrder(std::move(out));
}

void Focus::frame(World& world, const std::vector<Ref<HitArea>>& areas, HitTest hit, Taken& taken) {
    Input& in = world.input();
    if (in.pointerDown()) shown_ = false;  // the pointer took over
    Action moved = Action::Count;
    for (int i = 0; i < static_cast<int>(Action::Count); ++i)
        if (movesFocus(static_cast<Action>(i)) && in.actionDown(static_cast<Action>(i))) moved = static_cast<Action>(i);
    const bool wasShown = shown_;
    if (moved != Action::Count) shown_ = true;
    if (!shown_) {
        showRing(world);
        return;
    }
    // Looking at every control is for moves, and for when a card covered the focused one.
    HitArea* focused = current_.get();
    std::vector<HitArea*> candidates;
    const bool looked = moved != Action::Count || !focused || !canTake(world, *focused, hit);
    if (looked) {
        candidates = reachable(world, areas, hit);
        settle(candidates);
    }
    if (moved != Action::Count) {
        taken[static_cast<int>(moved)] = true;
        // The first move only shows where the focus is.
        if (wasShown) move(moved, candidates);
    }
    if (wasShown && in.actionDown(Action::Confirm)) press(world, areas, hit, taken);
    showRing(world);
}

void Focus::press(World& world, const std::vector<Ref<HitArea>>& areas, HitTest hit, Taken& taken) {
    HitArea* focused = current_.get();
    if (!focused) return;
    // Space is the take key while the take control can be pressed: play goes on.
    if (world.input().actionDown(Action::Take))
        for (auto& ref : areas) {
            auto* b = dynamic_cast<Button*>(ref.get());
            if (b && b->action == Action::Take && canTake(world, *b, hit)) return;
        }
    taken[static_cast<int>(Action::Confirm)] = true;
    if (auto* b = dynamic_cast<Button*>(focused)) b->click();
}

// Keeps the focus on a control that can be pressed: the one it was on, else the latest one
// a card covered that is back in reach, else the first in reading order.
void Focus::settle(const std::vector<HitArea*>& candidates) {
    if (isAmong(current_.get(), candidates)) return;
    if (current_) earlier_.push_back(current_);
    if (earlier_.size() > kEarlierKept) earlier_.erase(earlier_.begin());
    current_.reset();
    for (auto it = earlier_.rbegin(); it != earlier_.rend(); ++it)
        if (isAmong(it->get(), candidates)) {
            current_ = *it;
            earlier_.erase(std::next(it).base());
            return;
        }
    if (!candidates.empty()) current_ = Ref<HitArea>(candidates.front());
}

void Focus::move(Action a, const std::vector<HitArea*>& candidates) {
    HitArea* from = current_.get();
    if (!from || candidates.empty()) return;
    const auto at = std::find(candidates.begin(), candidates.end(), from) - candidates.begin();
    const auto n = static_cast<std::ptrdiff_t>(candidates.size());
    if (a == Action::Next || a == Action::Previous) {
        current_ = Ref<HitArea>(candidates[static_cast<std::size_t>((at + (a == Action::Next ? 1 : n - 1)) % n)]);
        return;
    }
    if (Steerable* s = steerable(*from); s && (a == Action::Left || a == Action::Right)) {
        s->steer(a == Action::Left ? -1 : 1);
        return;
    }
    // The nearest control that way, sideways distance counting double; a control in line with this
    // one (either's centre inside the other's span) is not sideways at all, so a wide button above a
    // row of two reaches the row, and a centred one below it is reached from both.
    const Vec2 d = directionOf(a);
    const Bounds2 origin = worldRect(*from);
    const auto span = [&](const Bounds2& b) { return std::fabs(d.y) * b.extents.x + std::fabs(d.x) * b.extents.y; };
    HitArea* best = nullptr;
    float bestScore = 0;
    for (HitArea* h : candidates) {
        const Bounds2 to = worldRect(*h);
        const Vec2 delta = to.center - origin.center;
        const float along = delta.x * d.x + delta.y * d.y;
        if (h == from || along <= 1) continue;
        const float offset = std::fabs(delta.x * d.y - delta.y * d.x);
        const bool inLine = offset < span(origin) || offset < span(to);
        const float score = along + (inLine ? 0.0f : 2 * offset);
        if (!best || score < bestScore) best = h, bestScore = score;
    }
    if (best) current_ = Ref<HitArea>(best);
}

void Focus::showRing(World& world) {
    HitArea* focused = current();
    SceneObject* ring = ring_.get();
    if (!focused) {
        if (ring && ring->activeSelf()) ring->setActive(false);
        return;
    }
    if (!ring && !ringMissing_) {
        TemplatePtr t = Resources::load(RING);
        ring = t ? instantiate(world, *t) : nullptr;
        ringMissing_ = !ring;
        if (!ring) log::warn("Focus: no ring at {0}; the focus moves unseen", RING);
        if (ring) ring->sortOrder = kRingLayer, ring_ = Ref<SceneObject>(ring);
    }
    if (!ring) return;
    if (!ring->activeSelf()) ring->setActive(true);
    if (auto* f = ring->get<FocusFrame>()) f->frame(worldRect(*focused));
}

void FocusFrame::frame(Bounds2 r) {
    object().localPosition = {r.center.x, r.center.y, object().localPosition.z};
    const float x = r.extents.x + padding - cornerSize / 2;
    const float y = r.extents.y + padding - cornerSize / 2;
    const Vec2 at[4] = {{-x, y}, {x, y}, {-x, -y}, {x, -y}};
    for (std::size_t i = 0; i < corners.size() && i < 4; ++i)
        if (SceneObject* c = corners[i].get()) c->localPosition = {at[i].x, at[i].y, c->localPosition.z};
}

BREW_COMPONENT(FocusFrame, "FocusFrame") {
    type.field("padding", &FocusFrame::padding).field("cornerSize", &FocusFrame::cornerSize).field("corners", &FocusFrame::corners);
}

}  // namespace engine
