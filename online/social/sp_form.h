// The hidden support screen: it sends a save, or the whole save store, to the support service, and takes
// back a prepared one by the inquiry code that support staff hand out. Holding the web button over the
// title screen opens it.
#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "game/shell/my_form_base.h"
#include "online/social/save_restore.h"
#include "online/social/save_transfer.h"

namespace online::social {

using framework::Graphics;

class SpForm : public game::MyFormBase {
public:
    static constexpr int FORM_ID = 2;
    static constexpr int STATE_MAIN = 0;
    static constexpr int STATE_SEND = 1;
    static constexpr int STATE_RECV = 2;

    // Slots of a menu row
    static constexpr int CMD_ID = 0;
    static constexpr int CMD_LABEL = 1;
    static constexpr int CMD_SIZE = 2;
    static constexpr int CMD_NAME = 3;
    /// A row with fewer parts is an empty save slot.
    static constexpr int CMD_USABLE = 3;

    SpForm();
    /// The report of a failure that ended the game, sent for the support user `uid`.
    SpForm(const std::exception& failure, const std::string& uid);

    /// Closes every screen and runs this report screen until it is closed.
    static bool Show(const std::exception& failure);

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Resume() override { return true; }
    bool Finish() override { return true; }
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    std::string ToString() const override;

    void AddCommand(int id, const std::string& label);
    void ChangeState(int state);
    void SetSoftLabel();

    /// The upload's report and package for the row at send_; reads the save store.
    void MakeSendDataTask();
    /// The worker: one upload or download attempt, resuming where a failed one stopped.
    void Run();

    int State() const { return state_; }
    const Vector<Vector<std::string>>& Commands() const { return commands_; }
    int select_ = 0;

private:
    using Uploads = std::deque<UploadPiece>;
    using Downloads = std::deque<DownloadPiece>;

    bool UpdateDialogAnswer();
    bool UpdateTransferEnd();
    bool ApplyDownload();
    /// Before a download writes over the device's saves: names each, with its date and money, and where it
    /// is kept. True when the player agrees, or when nothing is written over.
    bool AskToReplace(const SaveRestore& restore) const;
    bool UpdateMenu();
    void Decide();
    void AskInquiryCode();
    void StartWorker();
    void ShowDialog(const std::string& message, const std::string& buttons);

    void Upload();
    void Download();
    std::string UploadUrl(const UploadPiece& piece) const;
    std::string DownloadUrl() const;
    std::string MakeInfo(int kind, const std::string& readFailure) const;
    int Progress() const;

    void DrawBody(Graphics& g);
    void DrawMenu(Graphics& g, const WindowMetrics& box);
    void DrawTransfer(Graphics& g, const WindowMetrics& box);

    int frame_ = 0;
    std::optional<std::string> text_;
    std::string date_;
    std::atomic<bool> succeed_ = false;
    int state_ = STATE_MAIN;
    Vector<Vector<std::string>> commands_;
    int send_ = 0;
    std::string recvDataId_;
    /// Set by the main thread before a worker starts, cleared by the worker as its last step.
    std::atomic<bool> working_ = false;
    std::optional<Uploads> uploads_;
    std::optional<Downloads> downloads_;
    /// The progress is drawn from both while the worker builds the list and sends it.
    std::atomic<int> remaining_ = 0;
    std::atomic<int> taskMax_ = 0;
    Bytes recv_;
    std::optional<std::string> str_uid_;
    bool is_forceStopError_ = false;
};

}  // namespace online::social
