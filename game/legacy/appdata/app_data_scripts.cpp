// Script-line records, short forms of the script interpreter and the depth-sorted scene, the popup-script
// buffer and the queries on the popup messages.
#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/shell/app_data.h"
#include "game/ui/popup_message.h"
#include "game/ui/scene_object.h"

namespace legacy::appdata {

using framework::StreamUtil;

namespace {

// The size of one value in the stream, and so also the least that a whole line can take: an empty
// line is just its length.
constexpr int INT_BYTES = 4;

/// A count read from `is` that its remaining bytes can hold, at `width` bytes an entry.
int ReadCount(framework::InputStream& is, int width) {
    const int n = StreamUtil::ReadInt(is);
    // The product is formed in 64 bits because a large count times 4 would overflow an int. With
    // 36 bytes left, a count of 10 needs 40 and throws. A stream that cannot seek is not checked,
    // and a negative count passes through for the caller to judge.
    if (n > 0 && is.CanSeek() && int64_t{n} * width > is.Available()) {
        throw framework::EOFException("script record: " + std::to_string(n) + " entries in " +
                                      std::to_string(is.Available()) + " bytes");
    }
    return n;
}

}  // namespace

void AppDataExtension::SerializeScripts(framework::OutputStream& os,
                                        const framework::Vector<game::ScriptLine>& scripts) {
    // DeserializeScripts reads in this same order, so both must change together. The lines {5, 7}
    // and {} are written as 2, 2, 5, 7, 0, which is 20 bytes.
    StreamUtil::WriteInt(os, scripts.Size());
    for (const game::ScriptLine& line : scripts) {
        StreamUtil::WriteInt(os, line.Size());
        for (const int value : line) StreamUtil::WriteInt(os, value);
    }
}

framework::Vector<game::ScriptLine> AppDataExtension::DeserializeScripts(framework::InputStream& is) {
    framework::Vector<game::ScriptLine> scripts;
    // Every line takes its length at least.
    for (int n = ReadCount(is, INT_BYTES); n > 0; --n) {
        // Checked against the bytes left at this point, so each line must fit into what the
        // earlier ones did not use.
        const int length = ReadCount(is, INT_BYTES);
        // Without this test a negative length would skip the loop below and pass for an empty
        // line.
        if (length < 0)
            throw framework::IllegalFileException("script record: a line of length " +
                                                  std::to_string(length));
        game::ScriptLine line;
        for (int i = 0; i < length; ++i) line.Add(StreamUtil::ReadInt(is));
        scripts.Add(std::move(line));
    }
    return scripts;
}

std::shared_ptr<game::SubForm> AppDataExtension::ExecuteScript(const game::Script& script, bool popup,
                                                               const std::optional<std::string>& args,
                                                               const framework::Vector<int>& argi, int line) {
    // The short form fixes the last three arguments of the live interpreter; `line` is handed on
    // as given.
    return apdat_.ExecuteScript(script, popup, args, argi, line, 0, -1, 0);
}

std::shared_ptr<game::SubForm> AppDataExtension::ExecuteScript(const game::ScriptLine& scr, bool /*popup*/,
                                                               const std::optional<std::string>& args,
                                                               const framework::Vector<int>& argi) {
    return apdat_.ExecuteScript(scr, false, args, argi);
}

void AppDataExtension::clearZSortObjects(int listId) {
    // `listId` is used as an index directly, so it must name an existing list.
    apdat_.gameObjects_[listId].Clear();
}

void AppDataExtension::InsertGameObject(int type, int id, int depth, int seb, int frame, int x, int y) {
    // The forms without `img` pass -1 in its place.
    InsertGameObject(type, id, depth, -1, seb, frame, x, y);
}

void AppDataExtension::InsertGameObject(int type, int id, int depth, int img, int seb, int frame, int x,
                                        int y) {
    // All the short forms end here, and the last three arguments are the same for each of them.
    apdat_.InsertGameObject(type, id, depth, img, seb, frame, x, y, 0, -1, 255);
}

// Only a real bool as last argument selects this form. An int there selects the eight-int form
// instead, which would take `seb` as `img` and shift the values after it.
void AppDataExtension::InsertGameObject(int type, int id, int depth, int seb, int frame, int x, int y,
                                        bool /*dark*/) {
    InsertGameObject(type, id, depth, seb, frame, x, y);
}

void AppDataExtension::InsertGameObject(int type, int id, int depth, int img, int seb, int frame, int x,
                                        int y, bool /*dark*/) {
    InsertGameObject(type, id, depth, img, seb, frame, x, y);
}

void AppDataExtension::drawZSortObjects(framework::Graphics& g, bool /*temp*/) {
    // `temp` has no influence: the list is always ZLIST_TMP, and no object type is filtered out.
    apdat_.DrawZSortObjects(g, game::SceneObjectTypes::ZLIST_TMP, game::SceneObjectTypes::GOBJTYPEBITS_ALL);
}

void AppDataExtension::AddPopupScriptBuffer(const std::optional<std::vector<int>>& script, int popId,
                                            const std::optional<std::string>& popMsg) {
    // An absent script or message is stored as an empty one, so the two cases can no longer be
    // told apart in the buffer.
    popupScriptBuffer_.push_back({script.value_or(std::vector<int>()), popId, popMsg.value_or("")});
}

void AppDataExtension::RemovePopupMessages(int id) {
    auto& messages = apdat_.popupMessages_;
    // Runs backwards because a removal moves the later entries down; going forwards, the second of
    // two neighbouring matches would be skipped.
    for (int i = messages.Size() - 1; i >= 0; --i) {
        if (messages[i].id == id) messages.RemoveElementAt(i);
    }
}

const game::PopupMessage* AppDataExtension::GetPopupMessage(int key) const {
    const auto& messages = apdat_.popupMessages_;
    for (int i = messages.Size() - 1; i >= 0; --i) {
        // The pointer leads into the live list, so use it before popups are added or removed.
        if (messages[i].charaId == key) return &messages[i];
    }
    return nullptr;
}

bool AppDataExtension::ChExistPopup(int id) const {
    return GetExistPopupNum(id) > 0;
}

int AppDataExtension::GetExistPopupNum(int id) const {
    int count = 0;
    // Several popups may share an id, and each one counts; ChExistPopup only asks whether the sum
    // is above 0.
    for (const game::PopupMessage& message : apdat_.popupMessages_) count += message.id == id ? 1 : 0;
    return count;
}

}  // namespace legacy::appdata
