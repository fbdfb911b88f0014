/*
 * Parses the text with pugixml, then copies its tree depth first into `XmlNode`s that own their
 * strings.
 */
#include "engine/platform/xml.h"

#include <pugixml.hpp>

#include "engine/platform/error.h"

namespace engine {

namespace {

/// Keeps a hostile document from exhausting the stack.
constexpr int deepestNesting = 64;

XmlNode convert(pugi::xml_node source, int depth) {
    // The document is at depth 0, so a node at depth 64 passes and one at 65 throws.
    if (depth > deepestNesting) throw Error("XML is nested more than {} deep", deepestNesting);
    XmlNode node{.name = source.name(), .text = source.value()};
    for (const pugi::xml_node child : source.children()) {
        node.children.push_back(convert(child, depth + 1));
        // The child's text is complete by now: `<a>x<b>y</b>z</a>` gives `a` "xyz".
        node.text += node.children.back().text;
    }
    return node;
}

}  // namespace

XmlNode parseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw Error("malformed XML at byte {}: {}", result.offset, result.description());
    return convert(document, 0);
}

}  // namespace engine
