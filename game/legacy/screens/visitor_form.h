// The visitor screens over the maker's online game-data table, where every player's save is a row: the
// window "全国の旅館" offers three players of about the same level to visit (a visit downloads that player's
// save and counts it on the service), and "訪問者ランキング" shows the most visited players. The network work
// runs on a worker of the form, which publishes its results whole and its state last; the screen polls it
// once a frame.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/bytes.h"
#include "framework/graphics/rectangle.h"
#include "game/shell/my_form_base.h"

namespace framework {
class GameDataRecord;
class Image;
}  // namespace framework

namespace legacy::screens {

class MatchForm : public game::MyFormBase {
public:
    static constexpr int FORMID_MATCH = 904;
    static constexpr int TYPE_MATCHING = 0;
    static constexpr int TYPE_RANKING = 1;
    static constexpr int THTYPE_MATCHING = 0;
    static constexpr int THTYPE_RANKING = 1;
    static constexpr int THTYPE_DOWNLOAD = 2;
    static constexpr int THSTATE_NONE = 0;
    static constexpr int THSTATE_RUN = 1;
    static constexpr int THSTATE_SUCCESS = 2;
    static constexpr int THSTATE_FAILURE = 3;
    static constexpr int USER_MAX = 3;
    static constexpr int TOPRANK_MAX = 7;
    /// Where a visited save is kept in the system store: after the player's own manual and automatic
    /// saves (records 1 to 4), never over one of them.
    static constexpr int VISITED_SAVE_RECORD = 5;
    /// How far the level of an offered player may lie from the player's own.
    static constexpr int LEVEL_SPAN = 5;

    /// One other player, as a row of the table describes them.
    struct UserRecord {
        int rank_ = 0;
        int friendId_ = 0;
        int number_ = 0;
        int visitor_ = 0;
        std::string innName_;
        int year_ = 0;
        int month_ = 0;
        int week_ = 0;
        int64_t money_ = 0;
        std::string country_;
        std::string name_;
        /// None when the player has uploaded no readable picture.
        std::shared_ptr<framework::Image> image_;
    };

    /// What the worker needs of the game in play, taken on the main thread when it starts.
    struct GameFacts {
        int year = 0;
        int month = 0;
        int week = 0;
        int64_t money = 0;
        std::string name;
        /// The current manual save as stored.
        framework::Bytes save;
    };

    MatchForm() : MatchForm(TYPE_MATCHING) {}
    explicit MatchForm(int type);

    bool Init() override;
    bool Update() override;
    void Draw(framework::Graphics& g) override;
    bool Resume() override;
    bool Finish() override;
    bool CheckMainWindow() override { return false; }
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    std::string ToString() const override { return "MatchForm:" + std::to_string(type_); }

    /// Starts the worker of `type`; only while none runs.
    void ThreadStart(int type);
    int ThreadState() const { return work_->state.load(std::memory_order_acquire); }
    void SetSoftlabel();
    framework::Rectangle DrawCommand(framework::Graphics& g, const std::string& str, int x, int y, int anchor,
                                     bool active, int margin, bool cursor);

    /// A picture to send with the player's own row by the next worker of any kind.
    static void SetUpload(framework::Bytes picture);
    static bool HasUpload();

    int type_ = TYPE_MATCHING;
    bool untilActiveHide_ = true;
    int select_ = 0;
    int command_ = 0;
    int x_ = 0;
    int y_ = 0;
    bool draw_ = false;
    /// The players offered for a visit, replaced as a whole by a successful search.
    std::vector<UserRecord> userList_;
    /// [0] the top of the ranking, [1] the player's own entry.
    std::array<std::vector<UserRecord>, 2> rankList_;
    std::optional<UserRecord> dlUser_;
    int threadType_ = THTYPE_MATCHING;
    std::string error_;

private:
    /// Shared with the worker, which outlives a form closed early. The worker fills the results under the
    /// lock and sets the state last; the form takes them once it sees the state.
    struct Work {
        std::mutex lock;
        std::optional<std::vector<UserRecord>> userList;
        std::array<std::optional<std::vector<UserRecord>>, 2> rankList;
        std::string error;
        std::atomic<int> state{THSTATE_NONE};
    };
    static void Run(const std::shared_ptr<Work>& work, int type, const std::optional<UserRecord>& dlUser,
                    const GameFacts& facts);
    static void SendUpload(const GameFacts& facts);
    static void Visit(const UserRecord& user);
    static std::array<std::optional<std::vector<UserRecord>>, 2> FetchRanking();
    static std::vector<UserRecord> SearchPlayers(const GameFacts& facts);
    static UserRecord FromRow(const framework::GameDataRecord& row, const char* visitorColumn);
    GameFacts TakeFacts() const;
    /// Takes a finished worker's results; false while it runs.
    bool TakeResults();

    bool _update();
    void _draw(framework::Graphics& g);
    void DrawRanking(framework::Graphics& g);
    void DrawMatching(framework::Graphics& g);

    std::shared_ptr<Work> work_ = std::make_shared<Work>();
    static inline std::mutex uploadLock_;
    static inline std::optional<framework::Bytes> upload_;
};

}  // namespace legacy::screens
