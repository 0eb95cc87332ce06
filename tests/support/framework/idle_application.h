// An application without forms, for code that only needs a UI thread: the one that creates it.
#pragma once

#include "framework/app/application.h"
#include "framework/io/config.h"

namespace framework {

class IdleApplication : public IApplication {
public:
    IdleApplication() {
        Config::PRINT = false;
        Config::EDITOR = false;
        Init(this);
        IApplication::EngineAwake();
    }

    void OnUpdate() override {}
    void OnDraw() override {}
    FormManagerBase* GetFormManager() override { return nullptr; }
};

}  // namespace framework
