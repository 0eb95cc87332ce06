// The loading screen, and the loader thread behind it. It runs again after a change of language.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/shell/my_form_base.h"

namespace game {

class BootForm : public MyFormBase {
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

    // The screen: boot_form.cpp
    BootForm();
    ~BootForm() override;
    bool Init() override;
    bool Update() override;
    void Draw(Graphics& g) override;
    bool Finish() override;
    int GetTouchValue(int type, int index) override;
    void SetTouchValue(int type, int value) override;
    std::string ToString() const override;
    /// How many of the ring's six steps are lit at `cnt` of `num`.
    static int LitSteps(int cnt, int num);

    // The first start: first_start.cpp
    /// What became of the settings and high scores when the system save was opened.
    enum class SystemSave { Read, Damaged, Missing };
    /// Reads the system save, or makes one when it is missing or damaged. Missing or Damaged only when a
    /// game save shows that there was one: a first start finds none. A damaged one is kept aside before the
    /// defaults are written, and `keptAs` is given the copy's name, or nothing when it could not be kept:
    /// then the file is not written over.
    static SystemSave OpenSystemSave(std::optional<std::string>* keptAs = nullptr);
    /// Copies the damaged system save aside and answers the copy's name; nothing when it cannot.
    static std::optional<std::string> KeepDamagedSystemSave();
    /// The name of the system save's file, "0000".
    static std::string SystemSaveFile();
    /// Whether any game-save record holds data.
    static bool HasGameSave();
    /// Creates the records that are missing and writes a default system save that lists the game saves.
    static void InitApp();

    // The loader: boot_loader.cpp
    void Run();
    /// Reads the master tables and the resource packs.
    void Load();
    /// Links the loaded tables to each other.
    static void Setting();

    static inline int64_t time_loadCal = 0;  ///< Milliseconds that the last load took.

    // Shared with the loader thread
    std::atomic<int> state_ = STATE_BOOT;
    std::atomic<int> loadMax_ = 0;
    std::atomic<int> loadCnt_ = 0;

private:
    void ChangeState(int state);
    void AnimateDots();
    /// Whether the maker's service has named a later version than this one.
    bool IsOutdated() const;

    void LoadPictures();
    void CreateBackground();
    void HandOver();
    bool ReportError();
    bool DynamicRender(Graphics& g, Offscreen& offscreen);
    void Draw_back(Graphics& g);
    void SmartBeginPaint(Graphics& g);
    void LoadBox(Graphics& g, const std::string& str, int cnt, int num);
    Image* Picture(int id) const;

    void CountDownRegistration();
    void Register();
    void LoadAndCountStart();
    void Pause();
    void LoadPacks();
    void LoadResource(int rsId);
    void LoadSounds();

    std::atomic<bool> loaderRuns_ = false;
    /// The game's own windows can be shown.
    std::atomic<bool> packsLoaded_ = false;
    std::atomic<int> bowWait_ = 0;    ///< Steps left of the closing pause.
    std::atomic<int> frame_wait = 0;  ///< Animates the dots.
    // The loader writes these two before the state that has them read.
    std::optional<int> latestVersion_;
    std::string error_;

    static inline bool isStartOffscreenDraw = false;
    std::unique_ptr<ResourceManager> resLoad_;
    std::shared_ptr<Offscreen> offscreen_;
    SystemSave systemSave_ = SystemSave::Read;
    /// Where a damaged system save was kept.
    std::optional<std::string> systemSaveKeptAs_;
    int frame_main = 0;
    int select_ = 0;
};

}  // namespace game
