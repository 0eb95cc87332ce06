// The publisher log's plain level, which keeps nothing. The settings readers report there; a capture lets a
// reader of the code (and a test) see what they would have said.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace legacy::publisher {

void PlainLog(std::string_view text);

/// Collects the plain lines of its lifetime, on any thread. Captures do not nest.
class PlainLogCapture {
public:
    PlainLogCapture();
    ~PlainLogCapture();
    PlainLogCapture(const PlainLogCapture&) = delete;
    PlainLogCapture& operator=(const PlainLogCapture&) = delete;

    std::vector<std::string> Lines() const;
};

}  // namespace legacy::publisher
