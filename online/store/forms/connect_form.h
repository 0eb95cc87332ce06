// The "通信中" overlay that covers the time in which pending purchases are applied.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "framework/io/resource_manager.h"
#include "game/shell/my_form_base.h"
#include "online/store/store_forward.h"

namespace online::store {

/// Pushed by the service object while its thread applies purchases; closes on the first update after
/// that thread raises close_. The coin shop also draws and steps one shared instance without pushing it.
class ConnectForm : public game::MyFormBase {
public:
    static constexpr int FORMID_CONNECT = 902;
    static constexpr int DOT_FRAMES = 4;  ///< updates per added dot
    static constexpr int MOST_DOTS = 4;   ///< 0 to 3 dots
    static constexpr int STEP_SLEEP_MS = 50;

    ConnectForm() : MyFormBase(FORMID_CONNECT) {}

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    std::string ToString() const override { return "ConnectForm"; }

    /// Draws and steps the shop's shared overlay; never closes it, and swallows every failure.
    static void DrawConnect(Graphics& g, const FormBase* billingForm);
    /// "通信中" in the current language with its dots.
    static std::string Caption(int frame);

    static inline std::atomic<int> frame_ = 0;
    static inline std::atomic<bool> close_ = false;

private:
    void DrawOverlay(Graphics& g);
    static void Step();

    static inline std::shared_ptr<ConnectForm> form_;
    static inline std::unique_ptr<ResourceManager> resConnect_;
};

}  // namespace online::store
