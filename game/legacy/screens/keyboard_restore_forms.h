// Two forms pushed for one job each: one asks for a text on the name-entry panel and keeps the answer for
// whoever pushed it; the other restores earlier store purchases on a worker while the screen below stays as
// it was, then hands over to a follow-up form and shows the store's message.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/my_form_base.h"

namespace legacy::screens {

class KeyboardForm : public game::MyFormBase {
public:
    static constexpr int FORMID_KEYBOARD = 910;

    KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}
    static std::shared_ptr<KeyboardForm> MakeKeyboardForm(int inputID, const std::string& title,
                                                          const std::string& text, int maxLength);

    bool Init() override;
    /// Runs the panel to its end on the first update, then closes the form.
    bool Update() override;
    bool Finish() override;
    std::string ToString() const override { return "KeyboardForm"; }

    int frame_ = 0;
    int inputID_ = -1;
    std::string title_;
    std::string text_;
    int maxLength_ = 0;
    /// The answer once the entry has run: the confirmed text, or text_ when none was confirmed.
    std::optional<std::string> resultText_;
    bool isChange_ = false;
};

class RestoreForm : public game::MyFormBase {
public:
    static constexpr int FORMID_RESTORE = 906;

    explicit RestoreForm(std::shared_ptr<FormBase> next)
        : MyFormBase(FORMID_RESTORE), next_(std::move(next)) {}

    bool Init() override;
    bool Update() override;
    bool CheckMainWindow() override { return false; }
    std::string ToString() const override { return "RestoreForm"; }

    /// -1 while the restore runs, then 1 for success or 0 for failure.
    int Result() const { return work_->result.load(std::memory_order_acquire); }
    /// The store's completion message or error text; read it once Result has left -1.
    const std::optional<std::string>& Message() const { return work_->message; }

    std::shared_ptr<FormBase> next_;

private:
    /// Shared with the worker, which outlives a form closed early. The message is written before the
    /// result is released.
    struct Work {
        std::optional<std::string> message;
        std::atomic<int> result{-1};
    };
    std::shared_ptr<Work> work_ = std::make_shared<Work>();
};

}  // namespace legacy::screens
