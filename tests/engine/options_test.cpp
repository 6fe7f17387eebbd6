#include "engine/app/options.hpp"

#include <gtest/gtest.h>

using engine::parseOptions;

TEST(OptionsTest, ReadsEveryFlag) {
    auto r = parseOptions({"--headless", "--frames", "600", "--seconds", "2.5", "--seed", "42", "--scene", "Game",
                           "--log", "out.log", "--screenshot", "s.png", "--audio-out", "a.wav", "--autoplay=0.4",
                           "--dt", "0.02"});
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
    EXPECT_FLOAT_EQ(*o.autoplay, 0.4f);
    EXPECT_FLOAT_EQ(o.fixedDt, 0.02f);
    EXPECT_FLOAT_EQ(*parseOptions({"--autoplay"}).options.autoplay, 1.0f);
}

TEST(OptionsTest, RejectsBadLinesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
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
        {{"--autoplay=nan"}, "--autoplay needs a skill from 0 to 1"},
        {{"--autoplay=2"}, "--autoplay needs a skill from 0 to 1"},
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
    };
    for (const auto& c : cases) EXPECT_EQ(parseOptions(c.args).error, c.error) << c.args[0];
}
