// The friends screens: one form whose type chooses the screen. Nickname entry and change, the friend list,
// search, request, approval, refusal and deletion, the error form, the explanation and the bonus screens.
// Each request runs on a worker of the screen's own; the screen takes no input and draws nothing until
// the worker has ended.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/graphics/rectangle.h"
#include "framework/graphics/text_layout.h"
#include "framework/io/resource_manager.h"
#include "game/shell/my_form_base.h"
#include "game/ui/shape_kit.h"
#include "online/social/friend.h"

namespace online::social {

using framework::Graphics;
using framework::Rectangle;

class FriendData;

class FriendForm : public game::MyFormBase, public game::ShapeKit<double> {
public:
    static constexpr int FORMID_FRIEND = 901;
    static constexpr int PLAY_BONUS_END_FRAME = 24;
    static constexpr int PLAY_BONUS2_END_FRAME = 50;
    static constexpr int FRIEND_LIST_MAX = 5;
    /// The explanation of friends is laid out in an area this tall.
    static constexpr int ABOUT_HEIGHT = 128;

    static constexpr int TYPE_INPUT_NAME = 0;
    static constexpr int TYPE_RENAME = 1;
    static constexpr int TYPE_FRIEND_LIST = 2;
    static constexpr int TYPE_SEARCH = 3;
    static constexpr int TYPE_APPLY = 4;
    static constexpr int TYPE_APPLY_CONFIRM = 5;
    static constexpr int TYPE_APPROVE = 6;
    static constexpr int TYPE_APPROVE2 = 7;
    static constexpr int TYPE_REFUSE = 8;
    static constexpr int TYPE_REFUSE2 = 9;
    static constexpr int TYPE_ERROR_MSG = 10;
    static constexpr int TYPE_ABOUT_FRIEND = 11;
    static constexpr int TYPE_PLAY_BONUS1 = 12;
    static constexpr int TYPE_PLAY_BONUS2 = 13;
    static constexpr int TYPE_NEW_FRIEND_BONUS1 = 14;
    static constexpr int TYPE_NEW_FRIEND_BONUS2 = 15;
    static constexpr int TYPE_END = 16;

    /// The touch kind of the own-id box of the search screen.
    static constexpr int VALUE_MAIL = 1000 << 16;

    static constexpr int COLOR_WHITE = Graphics::GetColorOfRGB(255, 255, 255);
    static constexpr int COLOR_BLACK = Graphics::GetColorOfRGB(0, 0, 0);
    static constexpr int COLOR_RED = Graphics::GetColorOfRGB(255, 0, 0);
    static constexpr int COLOR_GREEN = Graphics::GetColorOfRGB(0, 255, 0);
    static constexpr int COLOR_BLUE = Graphics::GetColorOfRGB(0, 0, 255);
    static constexpr int COLOR_AQUA = Graphics::GetColorOfRGB(0, 128, 255);

    FriendForm();
    explicit FriendForm(int type);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    bool OnTouchEvent(const framework::TouchEvent& /*e*/) override { return true; }
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    std::string ToString() const override;

    /// Loads the screens' pictures once; a failure leaves them out.
    static void LoadResource();
    /// The form that shows a failure: a plain dialog, or the two-line error form when the message has "&".
    std::shared_ptr<game::FormBase> MakeErrorDialog(const std::optional<std::string>& msg = std::nullopt,
                                                    const std::optional<std::string>& args = std::nullopt);
    static std::shared_ptr<FriendForm> MakeErrorMsgForm(const std::string& msg, const std::string& msgSub);
    void SetSoftLabel(int left, int right);

    bool IsBonusScreen() const { return type_ >= TYPE_PLAY_BONUS1; }
    bool IsWorking() const { return working_; }
    int Type() const { return type_; }

    /// The random suggestion's panel, for a screen that offers it; none without pictures or a suggestion.
    static std::optional<Rectangle> DrawRandomFriend(Graphics& g, int center, int top);

    // The drawing kit, beside the shapes of ShapeKit
    static void DrawBonusObi(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3);
    static void DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y, int padding = 0,
                             int anchor = Graphics::ANCHOR_LEFT);
    Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                          int margin, bool cursor);
    Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, bool active, bool cursor) {
        return DrawCommand(g, str, x, y, 0, active, 1, cursor);
    }
    Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                          bool cursor) {
        return DrawCommand(g, str, x, y, anchor, active, 1, cursor);
    }
    Rectangle DrawCommand(Graphics& g, const std::string& str, int x, int y, int w, int anchor, bool active,
                          bool cursor);

    int type_ = TYPE_INPUT_NAME;
    int frame_ = 0;
    int select_ = 0;
    int select2_ = 0;
    int page_ = 0;
    int value1_ = 0;
    std::shared_ptr<FriendForm> next_;
    std::string text_;
    std::string text2_;
    framework::TextLayout textLay_;
    FriendData* friendData_ = nullptr;
    FriendPtr friend_;

    static inline std::unique_ptr<framework::ResourceManager> resFriend_;

private:
    using Work = void (FriendForm::*)();

    bool UpdateType();
    void UpdateName();
    void UpdateList();
    void UpdateSearch();
    void UpdateTwoCommands();
    void UpdateApprove();
    void UpdateApprove2();
    void UpdateBonusOffer();
    void UpdateBonusResult();
    bool Back();
    bool Decided();
    void OpenPanel(bool nickname);
    void SendInvitation();
    /// Opens the player's mail program on a new mail, or tells the player that none could be opened.
    void SendMail(const std::string& subject, const std::string& text);
    void ShowTypeSoftLabels();
    int RequestSlot() const;

    void StartWorker(Work work, const std::string& name);
    void PushError(const std::optional<std::string>& msg, const std::optional<std::string>& args);
    static std::optional<std::string> ServerText();
    void WorkListStart();
    void WorkRegister();
    void WorkRename();
    void WorkSearch();
    void WorkApply();
    void WorkApprove();
    void WorkAfterApproval();
    void WorkRefuse();

    void DrawType(Graphics& g);
    void DrawPanel(Graphics& g);
    void DrawEntryBox(Graphics& g, int y, const std::string& hint);
    void DrawNameScreen(Graphics& g, bool rename);
    void DrawList(Graphics& g);
    void DrawSearch(Graphics& g);
    void DrawConfirmation(Graphics& g);
    void DrawAbout(Graphics& g);
    void DrawFriendHeader(Graphics& g, int top);
    void DrawBonusWindow(Graphics& g);
    void DrawBonusBand(Graphics& g);
    void DrawDimming(Graphics& g);

    std::atomic<bool> working_ = false;
};

}  // namespace online::social
