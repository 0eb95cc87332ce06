#include "online/cloud/gaoji_change.h"

#include "online/publisher/globals.h"

namespace online::cloud {

namespace {

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::string TovikGaojiChange::GetChangeToStr(const std::string& from) {
    publisher::DataTableManager* tables = publisher::Globals::Instance().MDataTableManager;
    const publisher::changegaoji* table = tables ? tables->GetConfig<publisher::changegaoji>() : nullptr;
    if (!table) return from;
    return GetChangeToStr(from, table->_mTaskObjectDic);
}

std::string TovikGaojiChange::GetChangeToStr(
    const std::string& from, const std::map<int, publisher::changegaoji::changegaojiObject>& rows) {
    const std::string wanted = Trim(from);
    for (const auto& [id, row] : rows) {
        if (Trim(row.from) == wanted) return row.to;
    }
    std::string result = from;
    for (const auto& [id, row] : rows) {
        // A row with no text to look for cannot replace anything.
        const std::string text = Trim(row.from);
        if (!text.empty()) result = ReplaceAll(result, text, Trim(row.to));
    }
    return result;
}

}  // namespace online::cloud
