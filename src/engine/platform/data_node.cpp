/*
 * Turns JSON text into nodes, each of which holds a shared document, a pointer to one value inside
 * it and the path that led there. Indexing makes further nodes without copying any JSON, and an
 * absent field or item gives a node with a null value, which is reported only when something needs
 * to read it. The readers check the type through `Reader::expect`, and complaints about a node go
 * through `fail`, which puts the file name and path in front. Text that does not parse has no path
 * yet, so `parse` throws its own `Error` with the file name alone.
 */
#include "engine/platform/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/data_folder.h"
#include "engine/platform/error.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Nodes point straight into `root`, so each shares ownership of this, and it stays const: a change
// to the JSON could move the values they point at.
struct DataNode::Document {
    std::string fileName;
    Json root;
};

/// The operations that need the JSON type, which the header keeps to itself.
struct DataNode::Reader {
    using Test = bool (Json::*)() const noexcept;

    // An absent node gives false here instead of an error, which lets `isNumber` probe freely.
    // `exists` has to come first, as the test is called through the pointer.
    static bool is(const DataNode& node, Test test) {
        return node.exists() && (static_cast<const Json*>(node.value_)->*test)();
    }

    // `is` is false for absent and mistyped values alike, so absence is tested first to get a
    // message of its own. `fail` does not return, so the last line has a value of the right type.
    static const Json& expect(const DataNode& node, Test test, std::string_view kind) {
        if (!node.exists()) node.fail(fmt::format("is missing; expected {}", kind));
        if (!is(node, test)) node.fail(fmt::format("expected {}", kind));
        return *static_cast<const Json*>(node.value_);
    }
};

DataNode::DataNode(std::shared_ptr<const Document> document, const void* value, std::string path)
    : document_(std::move(document)), value_(value), path_(std::move(path)) {}

DataNode DataNode::load(std::string_view name) {
    return parse(dataFolder().read(name), name);
}

DataNode DataNode::parse(std::string_view text, std::string_view fileName) {
    try {
        const auto document = std::make_shared<const Document>(Document{
            std::string(fileName), Json::parse(text, nullptr, true, /*ignore_comments=*/true)});
        return {document, &document->root, ""};
    } catch (const Json::exception& failure) {
        const std::string_view message = failure.what();
        throw Error("{}: {}", fileName, message.substr(message.find("] ") + 2));
    }
}

DataNode DataNode::operator[](std::string_view field) const {
    const Json* value = nullptr;
    // An absent node yields another absent one, so a chain of look-ups can run through a gap. A
    // value that is present but is no object fails at once.
    if (exists()) {
        const Json& object = Reader::expect(*this, &Json::is_object, "an object");
        if (const auto found = object.find(field); found != object.end()) value = &*found;
    }
    // The path grows even when nothing was found, so that a later error can name the gap. Only the
    // root has an empty path, and its fields get no leading dot.
    return {document_, value, fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", field)};
}

DataNode DataNode::operator[](std::size_t index) const {
    const Json* value = nullptr;
    if (exists()) {
        const Json& list = Reader::expect(*this, &Json::is_array, "a list");
        if (index < list.size()) value = &list[index];
    }
    return {document_, value, fmt::format("{}[{}]", path_, index)};
}

bool DataNode::isNumber() const {
    return Reader::is(*this, &Json::is_number);
}
float DataNode::number() const {
    return numberIn(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

int DataNode::integer() const {
    return integerIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

bool DataNode::boolean() const {
    return Reader::expect(*this, &Json::is_boolean, "true or false").get<bool>();
}

std::string DataNode::text() const {
    return Reader::expect(*this, &Json::is_string, "a text").get<std::string>();
}

Vec2 DataNode::vec2() const {
    // Items are read through their own nodes, so a bad second one is reported under a path that
    // ends in `[1]`.
    if (Reader::expect(*this, &Json::is_array, "[x, y]").size() != 2) fail("expected [x, y]");
    return {(*this)[0].number(), (*this)[1].number()};
}

Vec3 DataNode::vec3() const {
    if (Reader::expect(*this, &Json::is_array, "[x, y, z]").size() != 3) fail("expected [x, y, z]");
    return {(*this)[0].number(), (*this)[1].number(), (*this)[2].number()};
}

Color DataNode::color() const {
    const std::string code = text();
    const char* end = code.data() + code.size();
    std::uint32_t hex = 0;
    // The length is checked before the characters are touched. Parsing must also reach the end:
    // "#12345g" stops at the g and is refused.
    if (code.size() != 7 || code[0] != '#' || std::from_chars(&code[1], end, hex, 16).ptr != end) {
        fail("expected a colour such as \"#c2a36b\"");
    }
    return rgb(hex);
}

float DataNode::numberIn(float lowest, float highest) const {
    const auto value = Reader::expect(*this, &Json::is_number, "a number").get<float>();
    if (value < lowest || value > highest) {
        fail(fmt::format("{} is not from {} to {}", value, lowest, highest));
    }
    return value;
}

int DataNode::integerIn(int lowest, int highest) const {
    // Compared as a double, which holds every int exactly, so that 3000000000 is refused by the
    // bounds before the cast could overflow. A number written as 2.0 is not a whole number to this
    // test.
    const auto value =
        Reader::expect(*this, &Json::is_number_integer, "a whole number").get<double>();
    if (value < lowest || value > highest) {
        fail(fmt::format("{} is not from {} to {}", value, lowest, highest));
    }
    return static_cast<int>(value);
}

std::vector<DataNode> DataNode::items() const {
    const std::size_t count = Reader::expect(*this, &Json::is_array, "a list").size();
    std::vector<DataNode> nodes;
    for (std::size_t i = 0; i < count; ++i) nodes.push_back((*this)[i]);
    return nodes;
}

std::vector<DataNode> DataNode::itemsOrNone() const {
    return exists() ? items() : std::vector<DataNode>{};
}

std::vector<std::pair<std::string, DataNode>> DataNode::fields() const {
    std::vector<std::pair<std::string, DataNode>> nodes;
    for (const auto& entry : Reader::expect(*this, &Json::is_object, "an object").items()) {
        // Looked up again through `operator[]`, which gives the node its path.
        nodes.emplace_back(entry.key(), (*this)[entry.key()]);
    }
    return nodes;
}

DataNode DataNode::allowOnly(std::initializer_list<std::string_view> known) const {
    if (!exists()) return *this;
    for (const auto& [name, node] : fields()) {
        if (std::ranges::find(known, name) != known.end()) continue;
        // Called on the unknown field's node, not on this one, so that the message names the
        // misspelt field.
        node.fail(fmt::format("unknown field; expected one of {}", fmt::join(known, ", ")));
    }
    return *this;
}

void DataNode::fail(std::string_view problem) const {
    throw Error("{}: {}{}{}", document_->fileName, path_, path_.empty() ? "" : ": ", problem);
}

// The position matches the order of `choices` in `choice`, which uses it as an index; with a
// repeated name the first one wins.
std::size_t DataNode::indexAmong(const std::vector<std::string_view>& names) const {
    const std::string name = text();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
    }
    return static_cast<std::size_t>(found - names.begin());
}

}  // namespace engine
