/*
 * Draws an SVG into an image, sends it through a PNG file and back, and checks that unreadable
 * input and an unwritable path end in an Error.
 */
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include "engine/platform/error.h"
#include "engine/platform/files.h"

using namespace engine;

TEST(ImageTest, AnSvgKeepsItsProportionsAndSurvivesAsPng) {
    // The drawing is twice as wide as it is high, so the 40 by 40 box yields 40 by 20 pixels. The
    // bar fills the upper ten rows, and row 17 stays clear.
    const Image drawn = Image::fromSvg(
        R"(<svg width="4" height="2" viewBox="0 0 4 2"><rect width="4" height="1" fill="#f00"/></svg>)",
        40, 40, "a red bar");
    ASSERT_EQ(drawn.width(), 40);
    ASSERT_EQ(drawn.height(), 20);
    EXPECT_EQ(drawn.at(20, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(drawn.at(20, 17).a, 0);

    const TemporaryFolder folder;
    const std::string path = folder.path() + "/bar.png";
    drawn.savePng(path);
    EXPECT_EQ(Image::load(path), drawn);
}

TEST(ImageTest, WhatCannotBeReadOrWrittenIsAnError) {
    EXPECT_THROW(Image::load("/no/such/picture.png"), Error);
    EXPECT_THROW(Image::decode("not a picture"), Error);
    try {
        Image::fromSvg("", 8, 8, "icons/empty.svg");
        ADD_FAILURE() << "an empty drawing was read";
    } catch (const Error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("cannot read icons/empty.svg"))
            << error.what();
    }
    EXPECT_THROW(Image(2, 2).savePng("/no/such/picture.png"), Error);
}
