/*
 * Parses XML with pugixml and copies the result into XmlElement values, which own their strings
 * and outlive the pugixml document. Parse finds the root and Convert walks down from it; the
 * lookups then scan in document order.
 */
#include "platform/xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Recurses once per level of nesting, so the depth of the document is the depth of the stack.
XmlElement Convert(const pugi::xml_node& node) {
    XmlElement element{node.name(), {}, {}};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    return element;
}

int LineOf(std::string_view text, ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

std::optional<std::string> XmlElement::GetAttribute(std::string_view name) const {
    // Names match exactly, case included, and the first of several equal ones wins.
    for (const auto& [key, value] : attributes) {
        if (key == name) return value;
    }
    return std::nullopt;
}

const XmlElement* XmlElement::FindChild(std::string_view childTag) const {
    for (const XmlElement& child : children) {
        if (child.tag == childTag) return &child;
    }
    return nullptr;
}

XmlElement XmlElement::Parse(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw std::runtime_error("XML line " + std::to_string(LineOf(text, result.offset)) + ": " +
                                 result.description());
    }
    const pugi::xml_node root = document.document_element();
    if (!root) throw std::runtime_error("XML: the text holds no element");
    return Convert(root);
}

}  // namespace platform
