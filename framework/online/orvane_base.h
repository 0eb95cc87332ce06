// The client of the maker's web services: scrambled request addresses, the login, counters, queued
// requests, the game-data table, the purchase tally, language packs, the house adverts' requests and the
// maker's app list. The game derives its service object from it and registers that as the instance.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "framework/base/array.h"
#include "framework/base/bytes.h"
#include "framework/base/j_thread.h"
#include "framework/base/vector.h"
#include "framework/io/secure_int.h"
#include "framework/io/secure_string.h"
#include "framework/online/game_appli.h"
#include "framework/online/game_data_record.h"
#include "framework/online/http.h"
#include "framework/online/payment_data_record.h"

namespace framework {

class InputStream;
class OutputStream;

class OrvaneBase {
public:
    static constexpr int RESERVE_NONE = 0;
    static constexpr int RESERVE_SAVE = 1;
    static constexpr int RESERVE_SAVE_ALL = 2;
    static constexpr int STATE_VERSION = 0;
    static constexpr int ACCOUNT_UNDECIDED = -1;
    static constexpr int ACCOUNT_DEBUG = 0;
    static constexpr int ACCOUNT_PRODUCTION = 1;
    static constexpr int ACCESS_COUNTER = 0;
    static constexpr int USER_COUNTER = 1;
    static constexpr int DEFAULT_LOG_LEVEL = 222;
    /// The state record keeps a counter list's length in one byte.
    static constexpr int MAX_COUNTERS = 255;
    /// A queued request's limits of days and attempts.
    static constexpr int MAX_TASK_LIMIT = 100;
    /// GetValue of a column that holds nothing, and a search without a value.
    static constexpr int64_t NO_VALUE = INT64_MIN;

    /// What the start-up step takes from the installation's settings.
    struct Settings {
        std::string host;          ///< the CGI host, ending in "/"; empty: the service sends nothing
        std::string commonServer;  ///< language packs and absolute addresses; the host when empty
        std::string paymentHost;   ///< the purchase tally; the host when empty
        int appliVersion = 0;
        int networkLevel = 0;  ///< how a failed login is reported
    };

    /// A named counter; its text form is the name, "+" for a value of 0 or more, and the value.
    struct AccessCount {
        std::string name_;
        int64_t value_ = 0;
        std::string ToString() const;
    };

    /// A request that must reach the server eventually, kept in the state record until it has.
    struct ConnectTask {
        SecureString url_;
        std::optional<Bytes> send_;
        int64_t time_ = 0;   ///< game-clock time when queued
        int count_ = 0;      ///< attempts made
        int dayMax_ = -1;    ///< dropped after a failure once this many whole days old; -1: never
        int countMax_ = -1;  ///< dropped after this many failed attempts; -1: never

        void Serialize(OutputStream& stream) const;
        static ConnectTask Deserialize(InputStream& stream);
    };

    /// A connection scope: while it lives, the thread that opened it sends through this runner, which
    /// never offers the retry dialog. Dropping it closes the scope.
    class ConnectObject : public HttpObject {
    public:
        explicit ConnectObject(OrvaneBase* base) : HttpObject(false), base_(base) {}
        ~ConnectObject() override { Dispose(); }
        void Dispose();

    private:
        OrvaneBase* base_;
        std::atomic<bool> disposed_ = false;
    };

    /// A request seen while batching is on, with the reply prepared for it.
    struct ConnectCommand {
        std::string url_;
        std::string decodeUrl_;
        std::optional<Bytes> send_;
        std::optional<Bytes> result_;
        bool Equals(const std::string& url, const std::optional<Bytes>& send) const;
    };

    OrvaneBase();
    virtual ~OrvaneBase();
    OrvaneBase(const OrvaneBase&) = delete;
    OrvaneBase& operator=(const OrvaneBase&) = delete;

    /// The registered service object; until there is one, a stand-in that saves nothing.
    static OrvaneBase& GetInstance();
    static bool HasInstance() { return instance_ != nullptr; }

    // Hooks of the game's service object.
    virtual void OnInit() {}
    virtual void OnStart() {}
    virtual void OnLoad(InputStream& /*stream*/) {}
    virtual void OnWrite(OutputStream& /*stream*/) {}
    virtual void OnNewGame(bool /*take*/) {}
    virtual void OnLoadGame(InputStream& /*stream*/) {}
    virtual void OnWriteGame(OutputStream& /*stream*/) {}
    virtual void Finish() { start_ = false; }
    virtual bool ConnectLogin(bool enforce, bool retry);
    virtual void ConnectAccessCounter();
    /// Runs after every service call made with the automatic login.
    virtual void Connected(const std::optional<std::string>& cgi, const std::optional<Bytes>& send,
                           bool split);
    virtual void Update() {}
    /// Writes the service's state; SaveAll writes the game saves too. Either may throw.
    virtual void Save() = 0;
    virtual void SaveAll() = 0;
    virtual void OnSaveGameBegin() {}
    virtual void OnSaveGameEnd() {}
    virtual std::string Proc_changeUrl(const std::string& url, const std::string& /*cgi*/) { return url; }

    // The start-up step (service_start.cpp).
    /// Takes the settings, runs OnInit, reads back the state record that Write made (none or empty: a new
    /// state) and marks the state initialised. Call before the first save.
    void Initialize(const Settings& settings, const std::optional<Bytes>& record);
    /// On a worker thread after Initialize: logs in when a host is set, runs OnStart and marks the service
    /// started. Failures are logged.
    void StartService();
    /// The reverse of Write; OnLoad reads the rest. Throws on a damaged record.
    void Load(ByteView record);
    /// The state record; empty until initialised.
    Bytes Write();
    bool IsInit() const { return init_; }
    bool IsStart() const { return start_; }
    bool HasHost() const;

    // Requests (orvane_requests.cpp).
    static std::string MakeQuery(const std::string& query, const std::optional<std::string>& param);
    static std::string MakeQuery(const std::string& query, int64_t param);
    std::string MakeUrl(const std::string& cgi, const std::optional<Bytes>& send = std::nullopt);
    /// The readable, canonical form of a request address.
    static std::string DecodeUrl(const std::string& url);
    std::string GetCommonServer();
    std::string GetPaymentHost() const;
    Bytes HttpConnect(const std::string& url, const std::optional<Bytes>& send, bool check);
    Vector<Bytes> HttpConnect(const std::string& url, const std::optional<Bytes>& send, bool check,
                              bool split);
    static std::optional<Bytes> Connect(const std::optional<std::string>& cgi);
    static Vector<Bytes> Connect(const std::optional<std::string>& cgi, bool split);
    static std::optional<Bytes> Connect(const std::optional<std::string>& cgi,
                                        const std::optional<Bytes>& send);
    static Vector<Bytes> Connect(const std::optional<std::string>& cgi, const std::optional<Bytes>& send,
                                 bool split, bool autoLogin);
    /// The error code of the calling thread's latest request, from its scope's runner when it has one.
    int GetLastErrorCode();
    std::string GetLastErrorText();
    /// The key that scrambles request queries, 3 bytes by default; a setting, which the services share.
    static void SetScrambleKey(Bytes key);
    /// Six hexadecimal digits, as the installations write the key; throws on anything else.
    static Bytes ParseScrambleKey(const std::string& hex);
    static Bytes GetScrambleKey();

    // State, login, time and counters (orvane_base.cpp).
    bool IsLogin() const { return login_; }
    bool CheckUserId() const;
    std::string GetUserId() const;
    std::string GetFriendId() const;
    int GetPkgId() const { return pkgId_; }
    /// What a login reply says: the latest version, the server's time, the ids, the package and the
    /// arguments.
    struct LoginReply {
        int latestVersion = 0;
        int64_t serverTime = 0;
        std::string userId;
        std::string friendId;
        int pkgId = -1;
        /// None when the reply has no line of arguments: the last ones stay.
        std::optional<Vector<std::string>> arguments;
        Vector<int> argumentsInt;
    };
    /// Reads the lines of a login reply; one short of a line or with a number that is none throws.
    static LoginReply ReadLoginReply(const Vector<std::string>& lines);
    Vector<std::string> CgiLogin(const std::string& userid, const std::string& c, const std::string& pkg,
                                 const std::string& r);
    bool CheckNetwork() const;
    void SetSystemStartProgress(int progress);
    int GetSystemStartProgress() const { return prgStart_[0]; }
    void ConnectTime();
    std::string CgiTime();
    void AccessCounter(int type, const std::string& name);
    void AccessCounter(int type, const std::string& name, int up, bool save);
    Vector<AccessCount> GetAccessCounters(int type);
    bool Check(int bit) const;
    void On(int bit);
    /// Asks for a save at the end of the form manager's step; never lowers what is reserved.
    void SetReserveSave(bool all);
    void SetReserveSaveEnable(bool enable) { reserveSaveEnable = enable; }
    /// Local notifications are cancelled when play starts and scheduled when it ends.
    void SetGameState(bool playing);
    bool IsGamePlaying() const { return isPlaying_; }
    void ConnectNotificationRegist(const std::string& gcmId);
    int GetLatestVersion() const;
    int GetAppliVersion() const { return appliVersion_; }
    Vector<std::string> GetArguments() const;
    Vector<int> GetArgumentsInt() const;

    // Queued requests, connection scopes and batching (orvane_async.cpp).
    static void ConnectAsync(const std::string& cgi, const std::optional<Bytes>& send, int count, int day);
    void ExecuteConnectTask();
    /// Sends the pending asynchronous requests once, when logged in; swallows every failure.
    static void ExecuteAsyncConnects();
    int GetAsyncConnectNum();
    Vector<ConnectTask> GetConnectTasks();
    std::shared_ptr<ConnectObject> ReadyConnection();
    std::optional<Bytes> RegistConnectBatching(const std::string& url, const std::optional<Bytes>& send,
                                               bool check);
    std::optional<Vector<Bytes>> RegistConnectBatching(const std::string& url,
                                                       const std::optional<Bytes>& send, bool check,
                                                       bool split);
    static void StartConnectBatching(bool start);
    static void AddConnectBatchingPattern(int kind, const std::string& pattern);
    static void AddConnectBatchingResult(const std::string& url, const std::optional<Bytes>& send,
                                         Bytes result);
    static Vector<std::string> GetConnectBatchingLog();
    static Vector<ConnectCommand> GetConnectBatchingRecorded();

    // The game-data table (orvane_game_data.cpp).
    GameDataRecord ConnectGameData(const GameDataRecord& gameData);
    GameDataRecord ConnectGameData(const std::optional<std::string>& tbname, const GameDataRecord& gameData);
    Vector<GameDataRecord> ConnectGameData(const Vector<GameDataRecord>& dataList);
    Vector<GameDataRecord> ConnectGameData(const std::optional<std::string>& tbname,
                                           const Vector<GameDataRecord>& dataList);
    Vector<GameDataRecord> ConnectGameDataSearch(const std::optional<std::string>& tbname,
                                                 const std::optional<std::string>& get,
                                                 const std::optional<std::string>& where,
                                                 const std::optional<std::string>& order,
                                                 const std::optional<std::string>& column, int64_t value,
                                                 int64_t low, int64_t high,
                                                 const std::optional<std::string>& count, int logic);
    /// Two groups; a group that the reply lacks is absent.
    Array<std::optional<Vector<GameDataRecord>>, 2> ConnectGameDataRanking(
        const std::optional<std::string>& tbname, const std::optional<std::string>& friendId,
        const std::optional<std::string>& get, const std::optional<std::string>& where,
        const std::optional<std::string>& column, const std::optional<std::string>& top, bool self,
        const std::optional<std::string>& order);
    /// The groups of a ranking reply whose rows hold the columns of `get`; a damaged reply throws.
    static Array<std::optional<Vector<GameDataRecord>>, 2> ReadRanking(const Vector<Bytes>& reply,
                                                                       const std::string& get);
    static int GetColumnType(const std::optional<std::string>& table,
                             const std::optional<std::string>& column);
    static std::optional<Bytes> ToDBValue(const std::string& table, const std::string& name,
                                          const std::optional<Bytes>& value);
    static std::optional<Bytes> FromDBValue(const std::string& table, const std::string& name,
                                            const std::optional<Bytes>& value);
    static std::optional<std::string> CorrectGetGameData(const std::optional<std::string>& get);
    static std::optional<std::string> CorrectWhereGameData(const std::optional<std::string>& where);

    // The purchase tally (orvane_payment.cpp).
    static constexpr int PAYMENT_MODE_TOTAL = 1;
    static constexpr int PAYMENT_MODE_ADD = 2;
    /// The user's paid total, or -1 on failure.
    int GetPaymentMoney();
    /// Registers one purchase; true when the tally took it, or when it was queued on request.
    bool AddPaymentMoney(const std::string& product_id, const std::string& order_code,
                         const std::string& purchaseToken, int amount, int action, bool async);
    int ConnectPaymemtMoney(int mode, const Vector<PaymentDataRecord>& paymemtListData, bool async);

    // Language packs (orvane_lang_pack.cpp).
    bool ConnectLangPackCheck(const std::string& file, int ver, int hash);
    void ConnectLangPackSet(const std::string& file, int ver, int hash, const std::string& data);
    void ConnectLangPackWeb(const std::string& file, const std::optional<std::string>& copyFile);
    /// The shared library of translated framework texts.
    Vector<Bytes> ConnectLangPackLib();

    // House adverts (lineup_manager.cpp).
    std::optional<Vector<Bytes>> ConnectLineupList(const std::string& time);
    Vector<Bytes> ConnectLineupImage(const std::string& files);

    // The maker's app list (orvane_app_list.cpp).
    void LoadAppList();
    /// Parses one block; `date` receives its date, -1 for empty data.
    static Vector<GameAppli> LoadAppList(ByteView data, int& date);
    /// The maker's applications, loaded on first use.
    Vector<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);

    std::atomic<int> reserveSave = RESERVE_NONE;
    std::atomic<bool> reserveSaveEnable = true;

protected:
    static inline OrvaneBase* instance_ = nullptr;
    static inline OrvaneBase* dummy_ = nullptr;

    void ReadState(InputStream& stream);
    void WriteState(OutputStream& stream);
    ConnectObject* CurrentScope();
    void Unscope(const ConnectObject* scope);

    mutable std::mutex stateLock_;  ///< guards the ids, arguments and the flag word
    std::mutex loginLock_;          ///< held by the login that is running
    SecureString host_;
    std::string commonServer_;
    std::string paymentHost_;
    int appliVersion_ = 0;
    std::atomic<int> latestVersion_ = 0;
    SecureString userId_;
    SecureString friendId_;
    std::atomic<int> pkgId_ = -1;
    int networkLevel_ = 0;
    std::atomic<bool> login_ = false;
    int startCount_ = 0;
    SecureInt flag_;
    std::atomic<bool> init_ = false;
    std::atomic<bool> start_ = false;
    std::mutex counterLock_;
    Vector<AccessCount> accessCounter_;
    Vector<AccessCount> userCounter_;
    int accountType_ = ACCOUNT_DEBUG;
    Vector<std::string> arguments_;
    Vector<int> argumentsInt_;
    std::optional<std::string> gcmId_;
    std::atomic<bool> isPlaying_ = false;
    std::map<std::string, int> cgiLogLevel_;
    std::mutex taskLock_;  ///< guards the queue; never held while a request runs
    std::mutex passLock_;  ///< one pass over the queue at a time
    Vector<ConnectTask> connectTaskList_;
    std::mutex appListLock_;
    Vector<GameAppli> appList_;
    int appListDate_ = 0;
    std::mutex commonServerLock_;
    std::optional<std::string> COMMON_SERVER;
    Array<int, 2> prgStart_{0, 0};
    std::mutex scopeLock_;
    Vector<std::pair<JThread, ConnectObject*>> connects_;  ///< innermost last
    std::mutex paymentLock_;
    Vector<std::string> connectPaymemtMoneyResponse_;
};

}  // namespace framework
