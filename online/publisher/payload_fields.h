#pragma once

// The SDK's flat payloads: texts split at every single separator character and read by position.

#include <stdexcept>
#include <string>
#include <vector>

namespace online::publisher {

/// Every piece between separators, empty ones included; one piece for a text without a separator.
inline std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces{""};
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

/// Pieces read by position: a missing one throws, which ends the callback that reads it.
class PayloadFields {
public:
    PayloadFields(const std::string& text, char separator) : pieces_(SplitAt(text, separator)) {}
    const std::string& operator[](size_t index) const {
        if (index >= pieces_.size())
            throw std::out_of_range("the payload has no field " + std::to_string(index + 1));
        return pieces_[index];
    }
    size_t Size() const { return pieces_.size(); }

private:
    std::vector<std::string> pieces_;
};

}  // namespace online::publisher
