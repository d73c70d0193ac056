#pragma once

#include "engine/core/service.h"
#include "gamedata/save/data_base.h"
#include "platform/storage/sqlite_settings.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace test {

// An engine with real stored settings in a folder of their own. The folder is a base, so that it outlives the engine.
class StoredTest : protected TempFolder, public EngineTest {
 protected:
  StoredTest() { OpenSettings(); }

  void OpenSettings() {
    engine::Provide<engine::Settings>(std::make_unique<platform::SqliteSettings>(Path(), DataBase::roleDataKey));
  }
};

}  // namespace test
