/*
 * Records games as they are played, or plays a replay back in place of the player's input. One
 * Session per world does both: loading the Game scene starts a playback when a replay is waiting,
 * else a recording. The input tap then stores the events or swaps them for the recorded ones, and
 * the game's outcome signal ends either, by writing the recording or comparing the results. Both
 * count steps from the scene load, which makes the stamps line up. usePlan has to run before the
 * world's setup, where the plan is picked up.
 */
#include "replay/session.hpp"

#include <fmt/format.h>

#include "engine/app/app.hpp"
#include "engine/scene/world_setups.hpp"
#include "engine/core/run_control.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/signal.hpp"
#include "engine/scene/world.hpp"
#include "session/game_session.hpp"
#include "replay/kept_games.hpp"
#include "replay/watch_controls.hpp"
#include "game/game_manager.hpp"
#include "goals/assists.hpp"
#include "goals/daily_game.hpp"
#include "scores/score_client.hpp"
#include "progress/first_run.hpp"
#include "progress/game_result.hpp"
#include "progress/settings.hpp"
#include "progress/pinned_progress.hpp"
#include "progress/player_progress.hpp"

namespace replay {
namespace {

constexpr const char* kGameScene = "Game";

// The plan an app gave its world, until the world's session takes it.
struct GivenPlan {
    Plan plan;
};

Progress progressNow(const engine::World& world) {
    Progress p;
    if (auto& current = PlayerProgress::currentPlayerProgress()) {
        p.magicStone = current->magicStone;
        p.highestOrder = current->highestOrder;
        // A hint held back (the daily game) is not shown, so the game did not read it as due.
        p.firstRun = current->showTutorialAtFirstTime && !firstRun::heldBack(world);
    }
    return p;
}

ProgressFields fieldsOf(const Progress& p) {
    ProgressFields f;
    f.magicStone = p.magicStone;
    f.highestOrder = p.highestOrder;
    f.showTutorialAtFirstTime = p.firstRun;
    return f;
}

// Names the first field that differs, and is empty when all four agree. A field added to Result
// must be compared here too, or a mismatch in it would pass as reproduced.
std::string difference(const Result& got, const Result& want) {
    if (got.ordersCompleted != want.ordersCompleted)
        return fmt::format("orders completed {0}, the replay says {1}", got.ordersCompleted, want.ordersCompleted);
    if (got.stonesEarned != want.stonesEarned)
        return fmt::format("magic stones earned {0}, the replay says {1}", got.stonesEarned, want.stonesEarned);
    if (got.rank != want.rank) return fmt::format("rank {0}, the replay says {1}", got.rank, want.rank);
    if (got.endStep != want.endStep)
        return fmt::format("the game ended at step {0}, the replay says {1}", got.endStep, want.endStep);
    return {};
}

class Session : public engine::Subsystem {
public:
    // watch_ is moved out of plan_, which works because plan_ is declared, and so initialised,
    // earlier. Without an outcome in the plan, playback_ gets an object of its own, so it can be
    // dereferenced without a test.
    Session(engine::World& world, Plan p, bool window)
        : world_(world), plan_(std::move(p)), watch_(std::move(plan_.watch)),
          playback_(plan_.outcome ? plan_.outcome : std::make_shared<Playback>()) {
        controls_.setShown(window);
        sceneLoads_ = world.sceneLoading.connect([this](const std::string& name) { sceneLoading(name); });
        gameEnded_ = game_result::recorded(world).connect([this](const game_result::Outcome& o) { ended(o); });
        world.input().setTap([this](std::vector<engine::InputEvent>& events) { tap(events); });
    }
    ~Session() override {
        // The tap captures this, so it must not outlive the session.
        world_.input().setTap(nullptr);
        if (playing_) pinnedProgress::unpin(world_);
    }

    // Waits until the Game scene next loads; a replay already waiting is replaced.
    void watchNext(Replay r) { watch_ = std::move(r); }
    const Playback& playback() const { return *playback_; }

    // A game played back runs with the assists it was recorded with, whatever the options say.
    void componentAttached(engine::Component& c) override {
        auto* gm = engine::componentAs<GameManager>(c);
        if (!gm || !playing_) return;
        // A replay without this entry was recorded without longer timers, so the scale is set to 1
        // rather than left alone.
        const auto timers = playing_->assists.find("timers");
        gm->SetTimerScale(timers == playing_->assists.end() ? 1.0f : static_cast<float>(timers->second));
    }

private:
    void sceneLoading(const std::string& name) {
        // Loading any scene ends what was going on: a playback stops with a reason, a recording is
        // dropped unwritten.
        if (playing_) stopPlaying("the game left its scene before its end");
        recording_ = false;
        if (name != kGameScene) return;
        // The zero point for steps: with 500 here, frame count 507 is step 7. It is set before the
        // branch because playback and recording both count from it.
        base_ = world_.frameCount();
        if (watch_) return startPlaying();
        // Has to be read before the game draws a number, so that a playback restored to this
        // position draws the same sequence.
        const auto at = engine::random::position();
        rec_ = Replay{};
        rec_.seed = at.seed;
        rec_.draws = at.draws;
        const goals::DailyGame* daily = goals::DailyGame::of(world_);
        if (daily && daily->current()) rec_.daily = *daily->current();
        else if (Settings::of(world_).relaxedTimers()) rec_.assists["timers"] = goals::kRelaxedTimerScale;
        recording_ = true;
        progressTaken_ = false;
    }

    void startPlaying() {
        playing_ = std::move(watch_);
        // A moved-from optional still holds a value, so without the reset the next load of the
        // Game scene would start a playback again.
        watch_.reset();
        next_ = 0;
        *playback_ = Playback{};
        engine::random::restore(playing_->seed, playing_->draws);
        pinnedProgress::pin(world_, fieldsOf(playing_->progress));
        controls_.start(world_);
    }

    // An earlier reason is kept. When a game ends, the outcome is filled in before this call,
    // because the recorded result is gone once playing_ is reset.
    void stopPlaying(std::string why) {
        Playback& pb = *playback_;
        if (!why.empty() && pb.difference.empty()) pb.difference = std::move(why);
        playing_.reset();
        pinnedProgress::unpin(world_);
        controls_.stop(world_);
        if (plan_.quitAtEnd) engine::runControl::requestQuit();
    }

    std::uint32_t stepNow() const { return static_cast<std::uint32_t>(world_.frameCount() - base_); }

    void tap(std::vector<engine::InputEvent>& events) {
        if (playing_) return play(events);
        if (!recording_) return;
        // The progress the game read when it woke (its scene loaded before this first step).
        if (!progressTaken_) rec_.progress = progressNow(world_), progressTaken_ = true;
        if (stepNow() > kLongestGameSteps) return giveUpRecording();
        for (const engine::InputEvent& e : events) keep(e);
    }

    // A game longer than any replay is kept for is not recorded on: what it holds so far goes,
    // so a game left running for days does not grow without end.
    void giveUpRecording() {
        recording_ = false;
        rec_ = Replay{};
        engine::log::info("This game has gone on for more than an hour: it is not kept as a replay");
        if (plan_.recordFile.empty() || recordedFirst_) return;
        // Giving up uses the one chance to write the record file; a later game does not take its
        // place.
        recordedFirst_ = true;
        engine::log::error("Replay not written to {0}: the game went on for more than an hour, longer than a replay is kept",
                           plan_.recordFile);
        engine::runControl::reportFailure();
    }

    // Only a held pointer's last move of a step can matter to play (a drag); hovering does not.
    void keep(const engine::InputEvent& e) {
        using K = engine::InputEvent;
        if (e.kind == K::Down) held_ = true;
        if (e.kind == K::Up || e.kind == K::FocusLost || e.kind == K::Backgrounded) held_ = false;
        if (e.kind == K::Move) {
            if (!held_) return;
            // Within a step, moves in a row shrink to the last: Down, Move a, Move b, Up is kept
            // as Down, Move b, Up. Another kept event between two moves preserves both.
            if (!rec_.inputs.empty() && rec_.inputs.back().step == stepNow() && rec_.inputs.back().event.kind == K::Move)
                return void(rec_.inputs.back().event = e);
        }
        rec_.inputs.push_back({stepNow(), e});
    }

    void play(std::vector<engine::InputEvent>& events) {
        // The controls hear the real events first; then these are cleared, so the player's own
        // input does not mix with the recorded one.
        controls_.heard(events);
        events.clear();
        const auto& inputs = playing_->inputs;
        const std::uint32_t step = stepNow();
        while (next_ < inputs.size() && inputs[next_].step <= step) events.push_back(inputs[next_++].event);
        // One step of grace: with an end at 4810, step 4812 gives up. stopPlaying destroys the
        // replay that inputs refers to, so inputs must not be used afterwards.
        if (step > playing_->result.endStep + 1)
            stopPlaying(fmt::format("the game had not ended by step {0}, where the replay ends", playing_->result.endStep));
    }

    Result resultOf(const game_result::Outcome& o) const {
        Result r;
        r.ordersCompleted = o.completedOrders;
        r.stonesEarned = o.stonesEarned;
        r.rank = fmt::format("{0}", GameSession::RankFor(static_cast<std::int32_t>(o.completedOrders)));
        r.endStep = stepNow();
        return r;
    }

    void ended(const game_result::Outcome& o) {
        if (playing_) {
            Playback& pb = *playback_;
            pb.ended = true;
            pb.result = resultOf(o);
            pb.difference = difference(pb.result, playing_->result);
            pb.reproduced = pb.difference.empty();
            return stopPlaying({});
        }
        if (!recording_) return;
        // Cleared first, so that a second outcome signal before the next scene load writes
        // nothing.
        recording_ = false;
        rec_.result = resultOf(o);
        if (!plan_.recordFile.empty() && !recordedFirst_) {
            recordedFirst_ = true;
            if (auto why = WriteFile(plan_.recordFile, rec_); why.empty())
                engine::log::info("Replay written to {0}", plan_.recordFile);
            else
                engine::log::error("Replay not written to {0}: {1}", plan_.recordFile, why), engine::runControl::reportFailure();
        }
        if (plan_.keepGames) keptGames::keep(rec_, o.newBest);
        // A daily game goes to the score board (when the player takes part).
        if (rec_.daily) {
            const auto bytes = Write(rec_);
            if (auto* client = scores::ScoreClient::of(world_))
                client->postFinishedGame(std::string(bytes.begin(), bytes.end()));
        }
    }

    engine::World& world_;
    Plan plan_;
    engine::Connection sceneLoads_, gameEnded_;
    WatchControls controls_;
    // recording
    bool recording_ = false, progressTaken_ = false, held_ = false, recordedFirst_ = false;
    Replay rec_;
    std::uint64_t base_ = 0;
    // playing back
    std::optional<Replay> watch_, playing_;
    std::size_t next_ = 0;
    // Shared with the holder of the plan's outcome, so a new playback overwrites the object in
    // place, and that holder can still read it after the session is gone.
    std::shared_ptr<Playback> playback_;
};

[[maybe_unused]] const bool registered = [] {
    // Before the first scene loads, after the services the game's scene uses.
    engine::WorldSetups::add(850, [](engine::World& w, const engine::Options& o) {
        GivenPlan* given = w.services().find<GivenPlan>();
        // The plan is moved out before its holder is removed; a world without one gets the default
        // Plan.
        Plan plan = given ? std::move(given->plan) : Plan{};
        w.services().remove<GivenPlan>();
        w.addSubsystem(std::make_unique<Session>(w, std::move(plan), !o.headless));
    });
    return true;
}();

}  // namespace

void usePlan(engine::App& app, Plan p) {
    // The plan is copied into the world, not moved, so the callback can run more than once; the
    // copies share one outcome pointer.
    app.prepareWorld([p = std::move(p)](engine::World& w) { w.services().emplace<GivenPlan>().plan = p; });
}

const Playback& lastPlayback(engine::World& world) {
    // Static, so that the returned reference stays valid when the world has no session.
    static const Playback none;
    const Session* session = world.subsystem<Session>();
    return session ? session->playback() : none;
}

void watchNext(engine::World& world, Replay r) {
    if (auto* s = world.subsystem<Session>()) s->watchNext(std::move(r));
}

}  // namespace replay
