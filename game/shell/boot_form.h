#pragma once

#include <atomic>
#include <cstdint>

#include "framework/base/j_thread.h"
#include "game/shell/my_form_base.h"

namespace game {

/// The loading screen, and the loader thread behind it.
class BootForm : public MyFormBase, public JRunnable {
public:
    static constexpr int STATE_BOOT = 0;
    static constexpr int STATE_DOWNLOAD = 1;
    static constexpr int STATE_LOAD = 2;
    static constexpr int STATE_REGIST = 3;
    static constexpr int STATE_ERROR = 4;
    static constexpr int STATE_FINISH = 5;
    static constexpr int STATE_VERSIONUP = 6;
    static constexpr int STATE_CM = 7;
    static constexpr int STATE_FRIEND_INPUT_NAME = 8;
    /// Frames per step of the dots.
    static constexpr int WAIT = 8;

    BootForm();

    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    /// The loader.
    void Run() override;

    /// Reads the master tables and the resource packs.
    void Load();
    /// Links the loaded tables to each other.
    static void Setting();

    static inline int64_t time_loadCal = 0;  ///< Milliseconds that the last load took.

    // Shared with the loader thread
    std::atomic<int> state_ = STATE_BOOT;
    std::atomic<int> loadMax_ = 0;
    std::atomic<int> loadCnt_ = 0;
};

}  // namespace game
