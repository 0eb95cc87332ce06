// Word lookups of the publisher layer's table manager by an id given as text, its error-code texts, and
// its release, which passes on to the configuration loader.
#pragma once

#include <optional>
#include <string>

#include "game/legacy/publisher/xml_config_tables.h"
#include "online/publisher/data_table_manager.h"

namespace legacy::publisher {

struct TableLookups {
    /// A text that is no number is looked up as -1.
    static std::string GetWordText(const online::publisher::DataTableManager& manager,
                                   const std::string& wordID);
    /// In the manager's language; the empty text when the table did not load or lacks the code.
    static std::optional<std::string> GetErrorCodeText(const online::publisher::DataTableManager& manager,
                                                       int wordID);
    /// The loader keeps nothing to release.
    static void Dispose(online::publisher::DataTableManager&) {}
    /// The error-code table and the other tables of this layer, read on first use.
    static ConfigTables& Tables();
};

}  // namespace legacy::publisher
