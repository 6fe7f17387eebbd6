// Taking part in the boards from the options card, as a player does it: the switch asks for
// a name first, typed on the keyboard; a name the boards would refuse is not kept, and the
// score server's address is typed the same way.
#include "support/harness.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/data_folder.hpp"
#include "engine/platform/text_entry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/label.hpp"
#include "scores/score_settings.hpp"

namespace {

using scores::ScoreSettings;

// The constructor leaves the card open and ready. The keyboard is switched on and the settings are
// read from the data folder before the menu loads, then the menu and the card each get time to
// settle before anything is tapped. The accessors look up the text entry and the settings in the
// harness's world on each call, so a test sees the same objects the card changes.
struct OptionsCard {
    OptionsCard() {
        entry().setKeyboard(true);
        board().load(engine::dataFolder().path());
        EXPECT_TRUE(h.load("Main Menu"));
        h.run(1.2f);
        tap("View Main/Options");
        h.run(1.0f);
    }
    engine::TextEntry& entry() { return engine::textEntry(*h.world); }
    // The world's board settings, as its switch and name field change them.
    ScoreSettings& board() { return ScoreSettings::of(*h.world); }
    // The path must name an object in the loaded scene, since the result of the lookup is used
    // unchecked. Two frames pass so that the tap has taken effect before the caller looks.
    void tap(const char* path) {
        h.tap(h.world->find(path)->worldPosition().xy());
        h.step(2);
    }
    // Hands over the whole text in one go and leaves the line open: the caller ends it with Enter
    // or Escape.
    void type(const std::string& text) {
        entry().typed(text.c_str());
        h.step();
    }
    testing_support::Harness h;
};

TEST(OptionsBoard, TheSwitchAsksForANameFirstAndKeepsIt) {
    OptionsCard card;
    EXPECT_FALSE(card.board().values().takePart);
    card.tap("Options Card/View Options/Daily Board");
    ASSERT_TRUE(card.entry().active()) << "no name was asked for";
    EXPECT_FALSE(card.board().values().takePart);
    card.type("Ann B");
    // Takes off the B only: "Ann B" becomes "Ann ", and "ee" then makes "Ann ee", with the inner
    // blank kept.
    card.entry().key(engine::TextEntry::Key::Backspace);
    card.type("ee");
    card.entry().key(engine::TextEntry::Key::Enter);
    card.h.step(2);
    EXPECT_TRUE(card.board().values().takePart);
    EXPECT_EQ(card.board().values().name, "Ann ee");
    EXPECT_EQ(card.h.world->find("Options Card/View Options/Daily Board/State")->get<engine::Label>()->text, "On");
    EXPECT_EQ(card.h.world->find("Options Card/View Options/Name/Text")->get<engine::Label>()->text, "Ann ee");
    // Kept for the next session.
    ScoreSettings next;
    // A second settings object shares nothing with the card's world, so what it holds can only
    // have come from the folder.
    next.load(engine::dataFolder().path());
    EXPECT_TRUE(next.values().takePart);
    EXPECT_EQ(next.values().name, "Ann ee");
    // With a name already kept, this tap switches straight off and opens no text entry.
    card.tap("Options Card/View Options/Daily Board");
    EXPECT_FALSE(card.board().values().takePart);
    EXPECT_FALSE(card.entry().active());
}

TEST(OptionsBoard, ARefusedOrCancelledNameLeavesItAsItWas) {
    OptionsCard card;
    struct Case { std::string typed; bool enter; };
    // Three lines are refused for what they hold: punctuation, a letter outside ASCII, and nothing
    // but blanks. "Fine" would do as a name, so only Escape can be what drops it.
    const Case cases[] = {{"Robert'); DROP TABLE", true}, {"caf\xc3\xa9", true}, {"   ", true}, {"Fine", false}};
    for (const auto& c : cases) {
        card.tap("Options Card/View Options/Name");
        ASSERT_TRUE(card.entry().active());
        card.type(c.typed);
        card.entry().key(c.enter ? engine::TextEntry::Key::Enter : engine::TextEntry::Key::Escape);
        card.h.step(2);
        EXPECT_EQ(card.board().values().name, "") << c.typed;
        EXPECT_FALSE(card.board().values().takePart) << c.typed;
    }
    // Typing stops at the longest name there is.
    card.tap("Options Card/View Options/Name");
    // Of the 40 characters 20 are held, and Enter then keeps all 20, so the limit itself is still
    // a valid length.
    card.type(std::string(40, 'x'));
    EXPECT_EQ(card.entry().typing().size(), 20u);
    card.entry().key(engine::TextEntry::Key::Enter);
    EXPECT_EQ(card.board().values().name, std::string(20, 'x'));
}

TEST(OptionsBoard, TheServerIsTypedLikeTheNameAndWhatIsNoAddressIsRefused) {
    OptionsCard card;
    // Replaces the whole line and ends it with the given key. The 60 backspaces are more than the
    // 27 characters of the longest address kept here.
    auto typeServer = [&](const std::string& line, engine::TextEntry::Key end) {
        card.tap("Options Card/View Options/Server");
        EXPECT_TRUE(card.entry().active()) << line;
        // It starts from the address kept: cleared first.
        for (int i = 0; i < 60; ++i) card.entry().key(engine::TextEntry::Key::Backspace);
        card.type(line);
        card.entry().key(end);
        card.h.step(2);
    };
    const std::string server = "Options Card/View Options/Server/Text";
    typeServer("  http://scores.example:8080/  ", engine::TextEntry::Key::Enter);
    EXPECT_EQ(card.board().values().server, "http://scores.example:8080/");
    EXPECT_EQ(card.h.world->find(server.c_str())->get<engine::Label>()->text, "scores.example:8080/");
    // In turn: no scheme, another scheme, no host, a port above 65535, a blank in the host, and a
    // quote with blanks in the path.
    for (const char* refused : {"scores.example", "ftp://scores.example", "http://", "http://host:99999",
                                "http://a b", "http://x/'; DROP TABLE runs; --"}) {
        typeServer(refused, engine::TextEntry::Key::Enter);
        EXPECT_EQ(card.board().values().server, "http://scores.example:8080/") << refused;
        EXPECT_EQ(card.h.world->find(server.c_str())->get<engine::Label>()->text, "An address like http://host:8080")
            << refused;
    }
    // This address is well formed, so it is the Escape that leaves the old one in place.
    typeServer("http://elsewhere", engine::TextEntry::Key::Escape);
    EXPECT_EQ(card.board().values().server, "http://scores.example:8080/");
    // Kept for the next session; an empty line sets none.
    ScoreSettings next;
    next.load(engine::dataFolder().path());
    EXPECT_EQ(next.values().server, "http://scores.example:8080/");
    typeServer("", engine::TextEntry::Key::Enter);
    EXPECT_EQ(card.board().values().server, "");
    EXPECT_EQ(card.h.world->find(server.c_str())->get<engine::Label>()->text, "Tap to set a server");
}

TEST(OptionsBoard, ADamagedSettingsFileMeansNotTakingPart) {
    const auto file = engine::dataFolder().path() / std::string(ScoreSettings::FILE_NAME);
    // The two middle texts are valid JSON that asks to take part, but with an empty name or one
    // with refused characters, so loading has to turn the switch off itself.
    const std::string damaged[] = {"{not json", R"({"takePart": true, "name": ""})",
                                   R"({"takePart": true, "name": "x'; --"})", R"([1, 2])"};
    for (const auto& text : damaged) {
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before it is loaded. Opening it also empties out the previous case.
        std::ofstream(file) << text;
        ScoreSettings read;
        read.load(engine::dataFolder().path());
        EXPECT_FALSE(read.values().takePart) << text;
        EXPECT_FALSE(read.posting()) << text;
    }
}

}  // namespace
