/*
 * Checks the command line parser and the usage text built from the same option list. parseOptions
 * takes the arguments and, if given, extra registered options, and returns either the filled
 * options or one error text, empty on success. The built-in flags have typed fields, while
 * registered ones are read back as strings by name. The error texts are compared whole, so
 * rewording a message means changing it here too.
 */
#include "engine/core/options.hpp"

#include <gtest/gtest.h>

using engine::parseOptions;

TEST(OptionsTest, ReadsEveryFlag) {
    auto r = parseOptions({"--headless", "--frames", "600", "--seconds", "2.5", "--seed", "42", "--scene", "Game",
                           "--log", "out.log", "--screenshot", "s.png", "--audio-out", "a.wav",
                           "--dt", "0.02"});
    // Asserted, not expected, because seconds is dereferenced below and must hold a value by then.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scene, "Game");
    EXPECT_EQ(o.logFile, "out.log");
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.audioOut, "a.wav");
    EXPECT_FLOAT_EQ(o.fixedDt, 0.02f);
}

TEST(OptionsTest, RegisteredOptionsAreReadCheckedAndListed) {
    // The third entry says whether the value may be left out: --skill may stand alone, --record
    // may not. An empty value label, as for --calm, makes a plain flag that takes no value.
    const std::vector<engine::OptionSpec> registered = {
        {"--skill", "S", true, "how well", [](const std::string& v) {
             // A bare --skill reaches this check as an empty string, so it has to be accepted
             // here.
             return v.empty() || v == "0.5" ? std::string() : std::string("--skill needs 0.5");
         }},
        {"--record", "FILE", false, "keep the inputs", nullptr},
        {"--calm", "", false, "no shaking", nullptr},
        {"--name", "WHO", false, "who plays\nand what they are called", [](const std::string& v) {
             return v.empty() ? std::string("--name needs a name") : std::string();
         }},
    };
    auto r = parseOptions({"--skill=0.5", "--record", "in.txt", "--calm", "--seed", "3"}, registered);
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.value("--skill"), "0.5");
    EXPECT_EQ(r.options.value("--record"), "in.txt");
    EXPECT_EQ(r.options.value("--calm"), "");
    EXPECT_EQ(r.options.seed, 3u);
    // Not given at all is nullopt, while given without a value is an empty string; callers can
    // tell the two apart.
    EXPECT_EQ(parseOptions({"--seed", "3"}, registered).options.value("--skill"), std::nullopt);
    EXPECT_EQ(parseOptions({"--skill"}, registered).options.value("--skill"), "");

    EXPECT_EQ(parseOptions({"--skill=2"}, registered).error, "--skill needs 0.5");
    EXPECT_EQ(parseOptions({"--record"}, registered).error, "--record needs a value");
    EXPECT_EQ(parseOptions({"--name"}, registered).error, "--name needs a name") << "its own refusal of nothing";
    EXPECT_EQ(parseOptions({"--calm=1"}, registered).error, "unknown option \"--calm=1\"");
    EXPECT_EQ(parseOptions({"--skill=0.5"}).error, "unknown option \"--skill=0.5\"") << "not registered";

    const std::string text = engine::usage(registered);
    EXPECT_NE(text.find("  --skill[=S]         how well\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  --record FILE       keep the inputs\n"), std::string::npos) << text;
    // Help text starts after 22 characters, and a line break inside it is followed by the same 22
    // spaces.
    EXPECT_NE(text.find("  --name WHO          who plays\n"
                        "                      and what they are called\n"), std::string::npos) << text;
    EXPECT_LT(text.find("--calm"), text.find("--record")) << "by name, not by registration";
    EXPECT_LT(text.find("--skill"), text.find("--help")) << "the help line stays last";
}

TEST(OptionsTest, RejectsBadLinesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Numbers must be plain and complete: a sign, a leading space, hex or a trailing letter is
    // refused even where a C parser would take it. 1e999 overflows a double, whereas 1e308 fits
    // one and fails on the range alone.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--seed", "1x"}, "--seed needs a whole number"},
        {{"--dt", "1"}, "--dt needs a number from 0.0001 to 1/3"},
        {{"--dt", "nan"}, "--dt needs a number from 0.0001 to 1/3"},
        {{"--seconds", "nan"}, "--seconds needs a number from 0 to 1000000"},
        {{"--seconds", "+5"}, "--seconds needs a number from 0 to 1000000"},
        {{"--seconds", " 5"}, "--seconds needs a number from 0 to 1000000"},
        {{"--seconds", "0x10"}, "--seconds needs a number from 0 to 1000000"},
        {{"--seconds", "5s"}, "--seconds needs a number from 0 to 1000000"},
        {{"--seconds", "1e999"}, "--seconds needs a number from 0 to 1000000"},
        {{"--seconds", "inf"}, "--seconds needs a number from 0 to 1000000"},
        {{"--seconds", "1e308"}, "--seconds needs a number from 0 to 1000000"},
        {{"--dt", "1e-45"}, "--dt needs a number from 0.0001 to 1/3"},
        {{"--dt", "inf"}, "--dt needs a number from 0.0001 to 1/3"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : cases) EXPECT_EQ(parseOptions(c.args).error, c.error) << c.args[0];
}
