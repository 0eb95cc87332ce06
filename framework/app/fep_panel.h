// A native text-entry panel, described by a caption, a text field and two buttons.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/native/string_list.h"

namespace framework {

class Component {
public:
    virtual ~Component() = default;
};

class Label : public Component {
public:
    explicit Label(const std::string& text);

    std::string text_;
};

class TextBox : public Component {
public:
    /// The input mode that accepts any text.
    static constexpr int MODE_TEXT = 2;

    explicit TextBox(const std::string& text);

    void SetInputMode(int mode) { mode_ = mode; }
    void SetMaxLength(int length) { maxLength_ = length; }
    const std::string& GetText() const { return text_; }

    std::string text_;
    int mode_ = MODE_TEXT;
    int maxLength_ = 0;
};

class Button : public Component {
public:
    explicit Button(const std::string& text);

    std::string label_;
};

/// A started panel keeps itself alive until it is answered, so it must be owned by a shared_ptr.
class FepPanel : public std::enable_shared_from_this<FepPanel> {
public:
    static constexpr int BUTTON_PRESSED = 1;
    /// Follows an entered text to keep it from being translated.
    static constexpr char END_MARK = '\b';

    virtual ~FepPanel() = default;

    /// The panel whose started input is running, or null.
    static std::shared_ptr<FepPanel> Current() { return current_; }

    /// The first button added decides, the second goes back.
    void Add(const std::shared_ptr<Component>& component);
    /// Blocks until the user answers.
    void Show();
    /// Opens the panel and returns; the form manager then polls Update.
    void Start();
    /// True on the step in which the input finishes.
    bool Update();
    virtual void ComponentAction(Component* c, int type, int param) = 0;

    /// Width units: 1 for printable ASCII and half-width kana, else 2.
    static int GetStringLength(const std::string& s);
    static bool IsSimpleChara(char16_t ch);

private:
    void Answer(const std::optional<StringList>& result);

    static inline std::shared_ptr<FepPanel> current_;

    std::shared_ptr<Label> label_;
    std::shared_ptr<TextBox> text_;
    std::shared_ptr<Button> btn1_;
    std::shared_ptr<Button> btn2_;
};

}  // namespace framework
