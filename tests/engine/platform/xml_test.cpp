/*
 * Checks that parseXml() builds a tree of elements under a nameless document node and throws on
 * bad text.
 */
#include "engine/platform/xml.h"

#include <gtest/gtest.h>

#include "engine/platform/error.h"

namespace engine {
namespace {

TEST(XmlTest, ReadsElementsAndRejectsMalformedOrBottomlessText) {
    const XmlNode document =
        parseXml("<?xml version='1.0'?><file> <version>1<b>2</b></version> <x/> </file>");
    ASSERT_EQ(document.children.size(), 1u);
    EXPECT_EQ(document.children[0].children.at(0).name, "version");
    // An element's text takes in that of the elements inside it: "1" and "2" make "12".
    EXPECT_EQ(document.children[0].children.at(0).text, "12");

    std::string deep;
    // Well formed, but nested 100 deep, which is beyond what the parser accepts.
    for (int i = 0; i < 100; ++i) deep.insert(0, "<a>").append("</a>");
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep}) {
        EXPECT_THROW(parseXml(text), Error);
    }
}

}  // namespace
}  // namespace engine
