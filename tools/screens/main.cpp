// brewmire_screens <out dir> [WxH] [--calm]: renders every scene and screen of the game
// headless, from scripted, seeded games with a fresh player each, into <out dir>/<name>.png at
// WxH (default 540x960, the phone size the README shows; 1080x1920 is the full logical
// screen). With --frames it captures one game at chosen times instead (see usage()).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/achievements.hpp"
#include "records/records_file.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/pixels.hpp"
#include "engine/render/render_system.hpp"
#include "engine/scene/world.hpp"
#include "autoplay/autoplay.hpp"
#include "goals/achievement_cards.hpp"
#include "shell/share_picture.hpp"
#include "conveyor/ingredients_mover.hpp"
#include "game/game_manager.hpp"
#include "progress/player_progress.hpp"
#include "progress/save_load.hpp"
#include "progress/settings.hpp"
#include "shell/tutorial_guide.hpp"
#include "shell/tutorial_lesson.hpp"
#include "shop/wardrobe.hpp"

namespace fs = std::filesystem;

namespace {

// Scripted waits are counted in these steps, not in real time, so they do not depend on how fast
// the machine draws. A wait of 1.2 seconds is 72 steps.
constexpr float kDt = 1.0f / 60;
// Every visit with the option "reduce motion" on.
bool calm = false;

// One scripted visit: a world with the game's services, a fresh data folder, a seed.
class Stage {
  public:
    // The data folder and the seed are put in place before the world is built and set up, so
    // whatever the set-up reads or draws comes from the fresh folder and the seeded generator.
    // Both are shared by the whole process, so only one Stage may live at a time.
    explicit Stage(std::uint64_t seed) {
        engine::setDataFolder(std::make_unique<engine::TestDataFolder>());
        engine::random::seed(seed);
        world_ = std::make_unique<engine::World>();
        engine::Options options;
        options.headless = true;
        engine::WorldSetups::run(*world_, options);
    }
    // The world is torn down by hand while its data folder is still in place. Left to the member's
    // own destruction, it would go only after this body had already taken the folder away.
    ~Stage() {
        world_.reset();
        engine::setDataFolder(nullptr);
    }

    engine::World& world() { return *world_; }
    // A player who has seen the first-run hint and has no best yet.
    void returningPlayer() {
        // Replaces the progress left behind by an earlier visit. The scripts do this before they
        // load a scene, so that the scene starts from it.
        PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
        PlayerProgress::currentPlayerProgress()->showTutorialAtFirstTime = false;
        // Without the save the first-run hint would stand in front of every picture.
        if (!SaveLoad::Save().ok()) std::fprintf(stderr, "screens: the scratch data folder takes no save\n");
    }
    // False when the scene cannot be loaded; the scripts pass that on, and the shot is then listed
    // as not rendered.
    bool load(const std::string& scene) {
        if (!world_->loadSceneNow(scene)) return false;
        // After the scene's set-up, which reads the options of the fresh data folder.
        if (calm) Settings::of(*world_).setReduceMotion(true);
        return true;
    }
    void run(float seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest step, so a float that falls just
        // short of a whole number loses none: 0.5 seconds gives 30 steps and kDt exactly one. A
        // time of zero or less runs nothing.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) world_->step(kDt);
    }
    // Steps until the condition holds (or the time is up).
    void runUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each step, so one that already holds costs no time.
        // Nothing tells the caller whether it held or the time ran out; a script that needs to
        // know tests it again afterwards.
        for (int i = 0; i < static_cast<int>(seconds / kDt) && !done(); ++i) world_->step(kDt);
    }
    // Added after the scene is loaded. The player has a skill and a seed of its own, apart from
    // the seed of the game.
    void autoplay(float skill, std::uint64_t seed) {
        world_->addSubsystem(std::make_unique<Autoplay>(skill, seed));
    }
    // Looks the object up by its path and taps where it stands now. False when the path finds
    // nothing, so a renamed button fails the shot instead of giving a picture of the wrong screen.
    bool tap(const std::string& path) {
        engine::SceneObject* o = world_->find(path);
        if (!o) return false;
        tapAt(o->worldPosition().xy());
        return true;
    }
    // Queues press and release together and then runs a single step, so that the world gets to
    // handle them before the script goes on.
    void tapAt(engine::Vec2 at) {
        world_->input().pushPointerDown(at);
        world_->input().pushPointerUp(at);
        run(kDt);
    }
    // The same as tapAt() for a key or button: down, up, one step.
    void press(engine::Action a) {
        world_->input().pushAction(a, true);
        world_->input().pushAction(a, false);
        run(kDt);
    }
    // Dereferences the instance without a test, so it may be called only while a game scene is
    // loaded. Helpers that can run without one look at GameManager::instance first.
    GameManager& game() { return *GameManager::instance; }
    // Captures the world as it stands, without another step. False when there is no render system
    // or the PNG cannot be written.
    bool save(const fs::path& file, int width, int height) {
        auto* render = world_->subsystem<engine::RenderSystem>();
        return render && engine::savePng(render->capture(*world_, width, height), file.string());
    }

  private:
    std::unique_ptr<engine::World> world_;
};

// One picture: `name` becomes the file name, `about` is printed beside it, and `script` brings a
// fresh Stage to the moment to capture.
struct Shot {
    std::string name;
    std::string about;
    std::function<bool(Stage&)> script;  // false: the screen could not be reached
};

// The instance is tested before game() dereferences it, so without a game the answer is false.
bool inState(Stage& s, GameManager::STATE st) {
    return GameManager::instance && s.game().session().currentState == st;
}

// A view the menu's button at `button` opens, once it has faded in.
bool overMenu(Stage& s, const char* button) {
    if (!s.load("Main Menu")) return false;
    // The menu gets 72 steps to come in before its button is tapped, and the opened view 90 more
    // before the picture.
    s.run(1.2f);
    if (!s.tap(button)) return false;
    s.run(1.5f);
    return true;
}

// A game played by the computer from the first order on.
bool playing(Stage& s, float seconds, float skill = 0.6f) {
    // Comes before load(), since the saved progress decides whether the first-run hint appears.
    s.returningPlayer();
    if (!s.load("Game")) return false;
    // The shots taken at a fixed time, such as the stone flight at 12.3 seconds, depend on this
    // seed, the skill and the Stage's seed together. Changing one of them can move the moment out
    // of the picture.
    s.autoplay(skill, 7);
    s.run(seconds);
    return GameManager::instance != nullptr;
}

// The first game's guide while it is up, else null.
tutorial::Guide* guideOf(Stage& s) {
    tutorial::Guide* g = nullptr;
    // The walk goes on after a find, so the test on `g` keeps the first live guide from being
    // replaced by a later one.
    s.world().forEachObject([&](engine::SceneObject& o) {
        if (!g && !o.destroyed()) g = o.get<tutorial::Guide>();
    });
    return g;
}

// Asks the guide's own rule which item comes next, so the scripts tap what the arrow points at.
// Null without a game or while no needed item is there to point at.
IngredientsMover* pointedAt(Stage& s) {
    return GameManager::instance ? tutorial::Guide::nextNeeded(s.game(), s.world().screenSize().x) : nullptr;
}

// A new player's first game, "Show me" chosen on the "How to play" card, once the guide's
// arrow stands over the first ingredient of the guided order.
bool guided(Stage& s) {
    // Unlike returningPlayer(), this leaves showTutorialAtFirstTime at its default, which is what
    // lets the hint come up.
    PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
    if (!s.load("Game")) return false;
    s.run(1.2f);
    s.press(engine::Action::Confirm);  // closes the first candy's card
    s.run(1.2f);
    s.press(engine::Action::Confirm);  // "Show me"
    // The guide and a needed item must both be there, and the belt may take a while to bring one,
    // hence up to 30 seconds of game time.
    s.runUntil([&] { return guideOf(s) && pointedAt(s); }, 30);
    s.run(0.5f);
    // Tested again because the wait may have timed out, or the item may have left during the half
    // second after it.
    return guideOf(s) && pointedAt(s);
}

// Taps the item the guide points at and waits until the order has it.
bool tapPointed(Stage& s) {
    IngredientsMover* item = pointedAt(s);
    const Order* order = GameManager::instance ? s.game().session().currentOrder.get() : nullptr;
    if (!item || !order) return false;
    // Counted before the tap, because progress shows as a shorter list. With two ingredients left,
    // the tap has worked once one remains; after the last one the order itself may be gone, which
    // counts as well.
    const std::size_t left = order->ingredients.size();
    s.tapAt(item->object().worldPosition().xy());
    s.runUntil([&] {
        // Fetched anew at each check: `order` from above may point to an order that no longer
        // exists once it is finished.
        const Order* now = s.game().session().currentOrder.get();
        return !now || now->ingredients.size() < left;
    }, 5);
    const Order* now = s.game().session().currentOrder.get();
    return !now || now->ingredients.size() < left;
}

// The guide's arrow over the next ingredient needed, once the belt brings one.
bool pointsAgain(Stage& s, float settle) {
    s.runUntil([&] { return pointedAt(s) != nullptr; }, 30);
    s.run(settle);
    // The item may have moved on while the picture settled, so the answer is taken at the end.
    return pointedAt(s) != nullptr;
}

// A player with a week of games behind them, for the records page.
void sampleRecords() {
    static const char* kMet[] = {"PEANUT_BUTTER", "ABBRA", "SPWEEN", "COLORADO", "TEENY", "HORC"};
    records::Records r;
    const int orders[] = {3, 8, 0, 14, 11, 23, 6, 17, 9};
    for (int i = 0; i < 9; i++) {
        records::GameSummary g;
        // All figures follow from the number of orders, so the page adds up: the game with 23
        // orders has 207 stones and lasted 247 seconds.
        g.orders = orders[i], g.stones = orders[i] * 9, g.seconds = 40.0f + orders[i] * 9;
        // Tested from the highest limit down: 23 orders give B, 14 give C, 8 give D and 3 give F.
        g.rank = orders[i] >= 20 ? "B" : orders[i] >= 10 ? "C" : orders[i] >= 5 ? "D" : "F";
        // Nine games take the days 17 to 25, so each has its own two-digit day inside the month. A
        // much longer list would run past the month's end.
        g.date = "2026-12-" + std::to_string(17 + i);
        g.candies["Peanut Butter"] = orders[i] / 2;
        r.add(g);
        // The index wraps after six names, so the seventh game meets the first candy again.
        r.candiesMet.insert(kMet[i % 6]);
        // Awarded after add(), so the records already hold this game when the achievements are
        // judged, and each one gets the date of the game that earned it.
        records::award(records::shippedAchievements(), r, g, g.date);
    }
    // Goes to the Stage's data folder, so it has to be written before the menu is loaded and its
    // pages opened.
    records::save(engine::dataFolder().path(), r);
}

// A player with stones to spend who bought and wears a few looks.
void sampleWardrobe(Stage& s, std::vector<std::string> worn) {
    s.returningPlayer();
    // returningPlayer() has already saved by now, so the stones need the second save below to
    // reach the data folder.
    PlayerProgress::currentPlayerProgress()->magicStone = 640;
    if (!SaveLoad::Save().ok()) std::fprintf(stderr, "screens: the scratch data folder takes no save\n");
    shop::Wardrobe w;
    for (const std::string& id : worn) {
        const shop::Look* look = shop::findLook(shop::shippedLooks(), id);
        // An unknown id is passed over, and the picture then simply lacks that look.
        if (!look) continue;
        // Worn looks are kept by slot: of two ids for the same slot both are owned and paid for,
        // but the later one is worn.
        w.owned.insert(id), w.equipped[look->slot] = id, w.spent += look->price;
    }
    shop::save(engine::dataFolder().path(), w);
}

// Built on the first call and kept for the whole run. The pictures are made in this order, but no
// entry relies on an earlier one, since main() gives each a new Stage.
const std::vector<Shot>& shots() {
    static const std::vector<Shot> all = {
        {"splash", "the splash", [](Stage& s) { return s.load("Splash") && (s.run(0.9f), true); }},
        {"menu", "the main menu",
         [](Stage& s) { return s.load("Main Menu") && (s.run(1.5f), true); }},
        {"options", "the options view over the menu", [](Stage& s) { return overMenu(s, "View Main/Options"); }},
        {"board", "the board screen over the menu (no score server set)",
         [](Stage& s) { return overMenu(s, "View Main/Board"); }},
        {"records", "the records page: statistics, best games and achievements",
         [](Stage& s) { return sampleRecords(), overMenu(s, "View Main/Records"); }},
        {"recipes", "the recipe book: the candies met with their recipes, the rest locked",
         [](Stage& s) { return sampleRecords(), overMenu(s, "View Main/Recipes"); }},
        {"shop", "the stone shop: a look picked, one bought and worn",
         [](Stage& s) {
             // Sets up the look already bought and worn; the one picked is tapped further down.
             sampleWardrobe(s, {"copper_cauldron"});
             if (!overMenu(s, "View Main/Shop")) return false;
             engine::SceneObject* row = s.world().find("Shop Card/View Shop/Belt Row");
             // The second child is tapped below, so a row with fewer than two counts as not
             // reached.
             if (!row || row->childCount() < 2) return false;
             s.world().input().pushPointerDown(row->child(1)->worldPosition().xy());
             s.world().input().pushPointerUp(row->child(1)->worldPosition().xy());
             s.run(0.5f);
             return true;
         }},
        {"looks", "a game in bought looks: golden pot, candy belt, midnight shop",
         [](Stage& s) {
             // The game is started by hand here because playing() would call returningPlayer()
             // again and replace the progress that holds the stones.
             sampleWardrobe(s, {"golden_cauldron", "candy_belt", "midnight_shop"});
             if (!s.load("Game")) return false;
             s.autoplay(0.6f, 7);
             s.run(2.1f);
             return true;
         }},
        {"first-run-hint", "a new player's first game: \"How to play\" after the first candy's card",
         [](Stage& s) {
             // Starts like guided() but stops before the second Confirm, so the "How to play" card
             // is still up.
             PlayerProgress::currentPlayerProgress() = std::make_unique<PlayerProgress>();
             if (!s.load("Game")) return false;
             s.run(1.2f);
             s.press(engine::Action::Confirm);  // closes the first candy's card
             s.run(1.2f);
             return true;
         }},
        {"tutorial-first", "\"Show me\": the guided order, the arrow over the first ingredient it needs",
         [](Stage& s) { return guided(s); }},
        {"tutorial-wrong", "the guided order forgives a wrong ingredient and says which one it needs",
         [](Stage& s) {
             if (!guided(s)) return false;
             // Only the ingredient at the front of the list counts as needed here; an item that
             // does not carry it will do as the wrong one.
             const Ingredient::TYPE needed = s.game().session().currentOrder->ingredients.front();
             IngredientsMover* wrong = nullptr;
             // The belt is looked over again at each step until an unsuitable item is on the
             // screen, for up to 20 seconds.
             s.runUntil([&] {
                 for (IngredientsMover* m : ridingOnScreen(s.game().spawner.groupIngredientsMover.get(),
                                                           s.world().screenSize().x))
                     if (!m->carries(needed)) wrong = m;
                 return wrong != nullptr;
             }, 20);
             if (!wrong) return false;
             s.tapAt(wrong->object().worldPosition().xy());
             s.run(0.8f);
             const tutorial::Guide* guide = guideOf(s);
             // rfind() with position 0 asks whether the text starts with these words. Rewording
             // the guide's line makes this shot fail.
             return guide && guide->saying().rfind("Not that one", 0) == 0;
         }},
        {"tutorial-take", "the guided order's second step: tap it, or Take it in the gold frame",
         [](Stage& s) { return guided(s) && tapPointed(s) && pointsAgain(s, 0.5f); }},
        {"tutorial-done", "the guided order brewed: from now on the clock runs",
         [](Stage& s) {
             if (!guided(s)) return false;
             // One round for each ingredient of the lesson. In the first round guided() has
             // already left the arrow over an item; later rounds wait for the belt to bring the
             // next, and then tap it.
             for (std::size_t i = 0; i < tutorial::Lesson::shipped().recipe.size(); ++i)
                 if (!(i == 0 || pointsAgain(s, kDt)) || !tapPointed(s)) return false;
             s.run(1.0f);
             const tutorial::Guide* guide = guideOf(s);
             // The guide must be showing the lesson's closing text, which proves that the order
             // went through.
             return guide && guide->saying() == tutorial::Lesson::shipped().done;
         }},
        {"order", "an order in play", [](Stage& s) { return playing(s, 2.1f); }},
        {"stone-flight", "an order of four stones paid: they fly to the counter",
         [](Stage& s) { return playing(s, 12.3f); }},
        {"buff", "a reward buff in force: time slowed, the scene frosted",
         [](Stage& s) { return playing(s, 5.0f); }},
        {"new-item", "a new candy unlocked: the \"New Item\" popup",
         [](Stage& s) {
             // Marks the hint as seen, so that the popup searched for below is not kept back by
             // the first-run card.
             s.returningPlayer();
             if (!s.load("Game")) return false;
             s.autoplay(0.6f, 7);
             // The popup appears once the count reaches a milestone; the player closes it
             // after a moment, so the shot is taken while it stands.
             bool open = false;
             s.runUntil(
                 [&] {
                     // Not the first candy, which every game starts with.
                     if (s.game().session().currentOrderComplete == 0) return false;
                     // The popup is known by its object name, and only an active one counts, since
                     // it may exist hidden.
                     s.world().forEachObject([&](engine::SceneObject& o) {
                         if (o.name.find("New Item") != std::string::npos && o.activeInHierarchy())
                             open = true;
                     });
                     return open;
                 },
                 60);
             s.run(0.5f);
             return open;
         }},
        {"achievement", "an achievement earned in play: its card drops in",
         [](Stage& s) {
             // Plays at skill 0.9 instead of the usual 0.6.
             if (!playing(s, 0.5f, 0.9f)) return false;
             goals::AchievementCards* cards = nullptr;
             s.world().forEachObject([&](engine::SceneObject& o) {
                 if (auto* c = o.get<goals::AchievementCards>()) cards = c;
             });
             if (!cards) return false;
             // card() is null while no card is showing. After the wait the card gets 36 steps to
             // drop in and is then checked again.
             s.runUntil([&] { return cards->card() != nullptr; }, 60);
             s.run(0.6f);
             return cards->card() != nullptr;
         }},
        {"pause", "the pause screen",
         [](Stage& s) {
             if (!playing(s, 2.0f)) return false;
             s.press(engine::Action::Pause);
             s.run(0.6f);
             // Confirms that the key really paused the game before the picture is accepted.
             return inState(s, GameManager::PAUSE);
         }},
        {"pause-options", "the options card opened from the pause menu",
         [](Stage& s) {
             if (!playing(s, 2.0f)) return false;
             s.press(engine::Action::Pause);
             s.run(0.6f);
             // The button lies inside the pause panel, so the game has to be paused first.
             if (!s.tap("Canvas UI/Pause Panel/Options")) return false;
             s.run(0.8f);
             return inState(s, GameManager::PAUSE);
         }},
        {"game-over", "the game-over card with a new best",
         [](Stage& s) {
             if (!playing(s, 0.5f)) return false;
             // Nothing ends the game by script: the computer plays until it loses, with two
             // minutes of game time as the limit.
             s.runUntil([&] { return inState(s, GameManager::GAMEOVER); }, 120);
             s.run(2.9f);
             return inState(s, GameManager::GAMEOVER);
         }},
        {"share", "the picture Share sends: the game's result on the game's art",
         [](Stage& s) {
             if (!playing(s, 0.5f)) return false;
             s.runUntil([&] { return inState(s, GameManager::GAMEOVER); }, 120);
             s.run(2.9f);
             SharePicture* picture = SharePicture::of(s.world());
             if (!picture) return false;
             // No step follows, so the capture shows the picture just as it was presented.
             picture->present(true);
             return true;
         }},
        {"shooter", "the shooter practice scene",
         [](Stage& s) {
             if (!s.load("Shooter")) return false;
             s.run(1.0f);
             // Press and release lie six steps apart, unlike in tapAt(), and the picture comes 15
             // steps after the release.
             s.world().input().pushPointerDown({540, 600});
             s.run(0.1f);
             s.world().input().pushPointerUp({540, 600});
             s.run(0.25f);
             return true;
         }},
    };
    return all;
}

}  // namespace

// --frames: one seeded game played by the computer, captured at each of the given times
// (seconds from the start of the game scene): the frame sequence of a moment.
int frames(const fs::path& out, int width, int height, std::uint64_t seed, float skill,
           const std::vector<float>& times) {
    // One Stage serves all the times, so each picture continues the same game.
    Stage stage(seed);
    stage.returningPlayer();
    if (!stage.load("Game")) return 1;
    stage.autoplay(skill, seed);
    float now = 0;
    for (float t : times) {
        // Only the time since the last picture is run, so the times must be given in rising order:
        // 1.0 and then 1.5 run 60 and 30 steps.
        stage.run(t - now);
        now = t;
        char name[32];
        // Zeros pad the number to seven characters, so 2.5 becomes t002.500.png and the files sort
        // by time.
        std::snprintf(name, sizeof name, "t%07.3f.png", t);
        // The first picture that cannot be saved ends the run; those before it stay on disk.
        if (!stage.save(out / name, width, height)) return 1;
        std::printf("%s\n", (out / name).string().c_str());
    }
    return 0;
}

void usage() {
    std::fprintf(stderr,
                 "usage: brewmire_screens <out dir> [WxH] [--calm]\n"
                 "       brewmire_screens <out dir> [WxH] [--calm] --frames SEED SKILL T1 T2 ...\n"
                 "  --calm   with the option \"reduce motion\" on\n");
}

// Exit codes: 0 when all is rendered, 1 when a picture failed, 2 for a wrong command line.
int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
        return 2;
    }
    fs::path out = argv[1];
    int width = 540, height = 960;
    // Index of the next argument to look at. Each option moves it on when recognised, so they are
    // accepted only in the order that usage() shows.
    int at = 2;
    if (argc > at && std::sscanf(argv[at], "%dx%d", &width, &height) == 2) ++at;
    if (argc > at && std::string(argv[at]) == "--calm") calm = true, ++at;
    std::error_code ec;
    // With an error code this does not throw; a folder that cannot be made shows up later as
    // pictures that fail to save.
    fs::create_directories(out, ec);
    engine::log::setQuiet(true);
    if (argc > at && std::string(argv[at]) == "--frames") {
        // The word itself is followed by the seed, the skill and at least one time, so four
        // arguments are needed from here on.
        if (argc < at + 4) {
            usage();
            return 2;
        }
        std::vector<float> times;
        for (int i = at + 3; i < argc; ++i) times.push_back(std::strtof(argv[i], nullptr));
        return frames(out, width, height, std::strtoull(argv[at + 1], nullptr, 10),
                      std::strtof(argv[at + 2], nullptr), times);
    }
    // Anything left over was not understood, such as a size given after --calm.
    if (argc > at) {
        usage();
        return 2;
    }
    int missing = 0;
    for (const Shot& shot : shots()) {
        // Lives for one round of the loop, so its world and data folder are gone before the next
        // Stage sets up its own.
        Stage stage(7);
        fs::path file = out / (shot.name + ".png");
        // The picture is saved only if the script got there. Either failure is counted and the
        // remaining shots still run.
        if (!shot.script(stage) || !stage.save(file, width, height)) {
            std::printf("%-16s not rendered: %s could not be reached\n", shot.name.c_str(),
                        shot.about.c_str());
            ++missing;
            continue;
        }
        std::printf("%-16s %s\n", file.string().c_str(), shot.about.c_str());
    }
    return missing ? 1 : 0;
}
