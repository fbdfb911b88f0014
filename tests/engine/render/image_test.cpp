#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/error.h"

using namespace engine;

TEST(ImageTest, AnSvgKeepsItsProportionsAndSurvivesAsPng) {
    const Image drawn = Image::fromSvg(
        R"(<svg width="4" height="2" viewBox="0 0 4 2"><rect width="4" height="1" fill="#f00"/></svg>)",
        40, 40, "a red bar");
    ASSERT_EQ(drawn.width(), 40);
    ASSERT_EQ(drawn.height(), 20);
    EXPECT_EQ(drawn.at(20, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(drawn.at(20, 17).a, 0);

    const std::string path = testing::TempDir() + "dustline-image-test.png";
    drawn.savePng(path);
    EXPECT_EQ(Image::load(path), drawn);
    std::filesystem::remove(path);
}

TEST(ImageTest, WhatCannotBeReadOrWrittenIsAnError) {
    EXPECT_THROW(Image::load("/no/such/picture.png"), Error);
    EXPECT_THROW(Image::decode("not a picture"), Error);
    EXPECT_THROW(Image::fromSvg("", 8, 8, "nothing"), Error);
    EXPECT_THROW(Image(2, 2).savePng("/no/such/picture.png"), Error);
    try {
        Image::fromSvg("<svg width=", 8, 8, "icons/torn.svg");
        ADD_FAILURE() << "a torn drawing was read";
    } catch (const Error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("cannot read icons/torn.svg"))
            << error.what();
    }
}
