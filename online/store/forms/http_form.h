// A screen that runs one blocking HTTP job on a worker behind a spinning "Transmission" mark, then its
// result step on the UI thread.
#pragma once

#include <any>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "game/shell/my_form_base.h"
#include "online/store/store_forward.h"

namespace online::store {

class HttpForm : public game::MyFormBase {
public:
    static constexpr int FORMID_HTTP = 909;
    static constexpr int THSTATE_NONE = 0;
    static constexpr int THSTATE_RUN = 1;
    static constexpr int THSTATE_SUCCESS = 2;
    static constexpr int THSTATE_FAILURE = 3;

    /// What the job produced, handed to both steps.
    class ResultData {
    public:
        void Add(const std::string& key, std::any value) { data_[key] = std::move(value); }
        /// Empty when the key is absent.
        std::any Get(const std::string& key) const;
        bool HasKey(const std::string& key) const { return data_.contains(key); }
        const std::map<std::string, std::any>& Entries() const { return data_; }

        std::exception_ptr Exception;
        std::optional<std::string> Error;
        bool Succeed = false;

    private:
        std::map<std::string, std::any> data_;
    };

    using HttpMethod = std::function<void(HttpForm& form, ResultData& result)>;

    HttpForm(HttpMethod connectMethod, HttpMethod resultMethod)
        : MyFormBase(FORMID_HTTP),
          connectMethod_(std::move(connectMethod)),
          resultMethod_(std::move(resultMethod)) {}

    void SetConnectMethod(HttpMethod method) { connectMethod_ = std::move(method); }
    void SetResultMethod(HttpMethod method) { resultMethod_ = std::move(method); }
    bool GetProcessError() const { return processError_; }
    void SetProcessError(bool processError) { processError_ = processError; }
    bool GetIsCancelable() const { return isCancelable_; }
    void SetIsCancelable(bool cancelable) { isCancelable_ = cancelable; }

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool CheckMainWindow() override { return false; }
    std::string ToString() const override { return "HttpForm"; }

    /// The worker's body.
    void Run();
    /// The spinning wait mark; swallows every failure.
    static void DrawConnect(Graphics& g);
    int GetThreadState() const { return threadState_; }

    std::map<std::string, std::any> commonData_;

private:
    HttpMethod connectMethod_;
    HttpMethod resultMethod_;
    /// Stored last by the worker, so that the result is whole once the UI thread sees the final state.
    std::atomic<int> threadState_ = THSTATE_NONE;
    ResultData resultData_;
    bool processError_ = true;
    bool isCancelable_ = false;
};

}  // namespace online::store
