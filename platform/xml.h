#pragma once

// The small XML reader: a document becomes a tree of elements, each with its tag, its attributes by name
// and its child elements in order. Text and comments are left out.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct XmlElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// Nothing when the element has no attribute of that name.
    std::optional<std::string> GetAttribute(std::string_view name) const;
    /// The first child of that tag, or null.
    const XmlElement* FindChild(std::string_view childTag) const;

    /// The root element; throws std::runtime_error naming the line and the reason when the text is not XML.
    static XmlElement Parse(std::string_view text);
};

}  // namespace platform
