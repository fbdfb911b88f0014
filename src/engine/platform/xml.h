#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An element, or a run of text (which has no name).
struct XmlNode {
    std::string name;
    std::string text;  ///< All the text within it, in order.
    std::vector<XmlNode> children;
};

/// The document, whose children are its top-level elements. Malformed text is an `Error`.
/// No entity is ever fetched from outside the text.
XmlNode parseXml(std::string_view text);

}  // namespace engine
