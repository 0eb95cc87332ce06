// An application without forms, for code that only needs a UI thread: the one that creates it.
#pragma once

#include "framework/app/application.h"
#include "framework/io/asset_reader.h"
#include "framework/io/config.h"
#include "framework/io/encrypter.h"

namespace framework {

class IdleApplication : public IApplication {
public:
    IdleApplication() {
        Config::PRINT = false;
        Config::EDITOR = false;
        // The framework's pack is read plain, as at start-up: the game sets the records' key after it.
        AssetReader::SetSecurity({}, false);
        Encrypter::SetEncryptionKey(Bytes{0});
        Init(this);
        IApplication::EngineAwake();
    }

    void OnUpdate() override {}
    void OnDraw() override {}
    FormManagerBase* GetFormManager() override { return nullptr; }
};

}  // namespace framework
