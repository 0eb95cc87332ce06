/*
 * Copies, builds and searches the node trees, matching a path against child names one level at a
 * time.
 */
#include "online/cloud/asset_objects.h"

#include <algorithm>
#include <cctype>

namespace online::cloud {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string_view Trimmed(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

}  // namespace

std::shared_ptr<AssetObject> Node::Clone() const {
    auto copy = std::make_shared<Node>(*this);
    // Copying the node copied pointers to the original's children, so each is replaced by a clone.
    // Materials and clips stay shared with the original.
    for (auto& child : copy->children) child = std::static_pointer_cast<Node>(child->Clone());
    return copy;
}

Node& Node::AddChild(const std::string& childName) {
    auto child = std::make_shared<Node>();
    child->name = childName;
    children.push_back(child);
    return *child;
}

Node* Node::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // The first child of that name decides; a later sibling of the same name is not tried.
    for (const auto& child : children) {
        if (child->name == first) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Node::GetTransFromRoot(std::string_view path) {
    std::string unified(path);
    std::replace(unified.begin(), unified.end(), '\\', '/');
    const std::string_view trimmed = Trimmed(unified);
    const size_t slash = trimmed.find('/');
    // The root's name is lowered but the path is not: for a root "Hero", "\hero\Arm" finds its
    // child "Arm", while "Hero/Arm" gives null.
    const std::string rootName = Lower(name);
    if (slash == std::string_view::npos) return trimmed == rootName ? this : nullptr;
    if (trimmed.substr(0, slash) != rootName) return nullptr;
    return FindChild(trimmed.substr(slash + 1));
}

}  // namespace online::cloud
