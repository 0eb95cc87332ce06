/*
 * Answers word lookups through the given manager and error-code lookups through its own
 * configuration tables, where a table that cannot be loaded ends as an empty text instead of an
 * exception.
 */
#include "game/legacy/publisher/text_lookups.h"

#include "game/legacy/publisher/text_values.h"

namespace legacy::publisher {

std::string TableLookups::GetWordText(const online::publisher::DataTableManager& manager,
                                      const std::string& wordID) {
    return manager.GetWordText(text_values::ParseDecInt(wordID, -1));
}

std::optional<std::string> TableLookups::GetErrorCodeText(const online::publisher::DataTableManager& manager,
                                                          int wordID) {
    const ErrorCodeConfig* table = nullptr;
    try {
        table = Tables().Get<ErrorCodeConfig>();
    } catch (const std::exception&) {
        // Reported by the loader; the lookup finds nothing.
    }
    if (!table) return "";
    return table->GetWordByID(wordID, manager.MCurrentLanguage);
}

ConfigTables& TableLookups::Tables() {
    // Built on the first call and kept until the program ends, so later lookups share the tables
    // already parsed.
    static ConfigTables tables;
    return tables;
}

}  // namespace legacy::publisher
