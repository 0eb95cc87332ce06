// A developer's view of the purchase log in a native dialog, which can also empty the log.
#pragma once

#include <string>

namespace online::store {

class PurchaseLogView {
public:
    explicit PurchaseLogView(std::string title) : title_(std::move(title)) {}

    /// `log`: the text is the past history rather than the current state. "<br>" breaks the line.
    void SetLog(int num, const std::string& text, bool log);
    /// When the player asks for it, empties the log and saves the service state.
    void Show();

    const std::string& GetText() const { return text_; }

private:
    std::string title_;
    int num_ = 0;
    std::string text_;
    bool log_ = false;
};

}  // namespace online::store
