/*
 * Reads the game's master tables from the text entries of an archive into AppData.
 * LoadMasterTables makes one TableReader, which splits an entry into lines or records, has them
 * parsed and adds the entry and position to the message of a failure. A row table is built
 * completely before it takes the place of the old one, which is kept alive. LinkMasterTables is a
 * separate pass over the row classes.
 */
#include "game/shell/master_data.h"
#include "framework/text/language_pack.h"

#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_util.h"
#include "framework/io/jar_inflater.h"
#include "game/shell/app_data.h"
#include "game/shell/master_rows.h"

namespace game {

namespace {

/// The tables of earlier boots. The game that was played last may still point at their rows.
constinit std::vector<std::shared_ptr<void>> retiredTables;

// The old table moves into a shared_ptr<void>, which remembers the real type's deleter, so one
// list can hold tables of different rows. An empty table, as on the first load, has nothing to
// keep.
template <typename Row>
void Replace(Table<Row>& table, Table<Row> loaded) {
    if (table.Size() > 0) retiredTables.push_back(std::make_shared<Table<Row>>(std::move(table)));
    table = std::move(loaded);
}

// Holds only references to the archive and the callback, so both must outlive the reader.
// LoadMasterTables meets this by making it a local variable.
class TableReader {
public:
    using Parse = std::function<void(const std::string& record)>;

    TableReader(const JarInflater& archive, const std::function<void()>& step)
        : archive_(archive), step_(step) {}

    template <typename Row>
    Vector<std::unique_ptr<Row>> Rows(const char* entry, bool dropEmptyLines = false) const {
        // A lambda, because it may run twice. Each run reads the entry again and starts with an
        // empty list, so rows from a failed first try are not mixed into the second.
        const auto parse = [&] {
            Vector<std::unique_ptr<Row>> rows;
            ParseEach(entry, "line", StringUtil::Split(Text(entry), "\n", false, dropEmptyLines),
                      [&](const std::string& line) { rows.Add(std::make_unique<Row>(line)); });
            return rows;
        };
        try {
            return parse();
        } catch (const std::exception&) {
            // A stored language pack that breaks a table would otherwise stop every later start.
            if (!Language::langPackLoaded_) throw;
            // Must be a named variable, so that it lasts through the second parse. If that fails
            // too, the exception goes to the caller.
            const Language::UnconvertedScope unconverted;
            return parse();
        }
    }

    template <typename Row>
    void Fill(Table<Row>& table, const char* entry, bool dropEmptyLines) const {
        // Filled apart from `table`, so an entry that is missing or fails to parse leaves the old
        // rows in place.
        Table<Row> loaded;
        for (auto& row : Rows<Row>(entry, dropEmptyLines)) loaded.Add(std::move(row));
        Replace(table, std::move(loaded));
    }

    template <typename Row>
    void Read(Table<Row>& table, const char* entry) const {
        // Called before the work, so the caller hears of the table even if reading it then fails.
        step_();
        Fill(table, entry, false);
    }

    // Neither calls the step callback nor parses anything; a missing entry still throws, through
    // Text.
    Vector<std::string> Lines(const char* entry) const { return StringUtil::Split(Text(entry), "\n", false); }

    /// The lines of the entry of exactly this name, as the pack holds it; none when there is no such entry.
    Vector<std::string> StoredLines(const std::string& entry) const {
        const auto data = archive_.GetStoredEntry(entry);
        return data ? StringUtil::Split(JString::New(*data), "\n", false) : Vector<std::string>();
    }

    /// Text tables hold records that are separated by "|" and may span lines.
    Vector<std::string> Records(const char* entry) const {
        // The step is called here, so ForEachRecord and those who take the records directly both
        // report exactly one.
        step_();
        return StringUtil::Split(Text(entry), "|");
    }

    void ForEachRecord(const char* entry,
                       const std::function<void(const Vector<std::string>& cells)>& parse) const {
        // A record is split into cells inside the parse callback, so an error there is also
        // reported with its record number.
        ParseEach(entry, "record", Records(entry),
                  [&](const std::string& record) { parse(StringUtil::Split(record, "\t")); });
    }

private:
    std::string Text(const char* entry) const {
        // A missing entry is an error here, while StoredLines answers it with an empty list.
        const auto data = archive_.GetData(entry);
        if (!data) throw IOException(fmt::format("{} is missing from the master data", entry));
        return JString::New(*data);
    }

    static void ParseEach(const char* entry, const char* unit, const Vector<std::string>& records,
                          const Parse& parse) {
        for (int i = 0; i < records.Size(); ++i) {
            try {
                parse(records[i]);
            } catch (const std::exception& e) {
                throw FormatException(fmt::format("{}, {} {}: {}", entry, unit, i + 1, e.what()));
            }
        }
    }

    const JarInflater& archive_;
    const std::function<void()>& step_;
};

/// Every school also knows its names in the languages that the game ships, which the tables of another
/// language hold in their own folder, and the Japanese ones at the top.
void ReadTeamNamesOfEveryLanguage(AppData& apdat, const TableReader& reader) {
    // Needs teamData_ to be filled already, since names are added to existing rows.
    constexpr const char* ENTRY = "teamData.txt";
    for (const std::string& entry :
         {std::string(ENTRY), std::string(Language::FOLDERS[Language::ENGLISH]) + "/" + ENTRY}) {
        const Vector<std::string> lines = reader.StoredLines(entry);
        // Lines and schools are matched by position alone, so a different count would give names
        // to the wrong schools. With 50 schools, a list of 49 lines is skipped whole, and so is a
        // missing entry, which gives 0 lines.
        if (lines.Size() != apdat.teamData_.Size()) continue;
        for (int row = 0; row < lines.Size(); ++row) {
            try {
                apdat.teamData_[row].Add_tableNames(lines[row]);
            } catch (const std::exception& e) {
                throw FormatException(fmt::format("{}, line {}: {}", entry, row + 1, e.what()));
            }
        }
    }
}

void ReadRowTables(AppData& apdat, const TableReader& reader) {
    // Uses Fill, not Read: this table drops empty lines and reports no step.
    reader.Fill(apdat.mapchipRodovoviMatchData_, "mapchip_rodovoviMatch.txt", true);
    reader.Read(apdat.playerData_, "playerData.txt");
    reader.Read(apdat.teamData_, "teamData.txt");
    ReadTeamNamesOfEveryLanguage(apdat, reader);
    reader.Read(apdat.throwBallData_, "throwBallData.txt");
    reader.Read(apdat.tenantData_, "tenantData.txt");
    reader.Read(apdat.yearScheduleData_, "yearScheduleData.txt");
    reader.Read(apdat.managerData_, "managerData.txt");
    reader.Read(apdat.extendData_, "extendData.txt");
    reader.Read(apdat.faceImgData_, "faceImgData.txt");
    reader.Read(apdat.schoolPointLvUpData_, "schoolPointLvUpData.txt");
    reader.Read(apdat.nameValueBonusData_, "nameValueBonusData.txt");
    reader.Read(apdat.areaData_, "areaData.txt");
    reader.Read(apdat.nameData_, "nameData.txt");
    apdat.nameReadings_.Load(reader.Lines("nameReadingData.txt"));
    reader.Read(apdat.associationCommentData_, "associationCommentData.txt");
    reader.Read(apdat.playerCommentData_, "playerCommentData.txt");
    reader.Read(apdat.playerPersonalityData_, "playerPersonalityData.txt");
    reader.Read(apdat.specialConnerData_, "specialConnerData.txt");
    reader.Read(apdat.trainingCombiData_, "trainingCombiData.txt");
    reader.Read(apdat.tutorialData_, "tutorialData.txt");
    reader.Read(apdat.mapchipMainData_, "mapchip_main.txt");
    reader.Read(apdat.stadiumData_, "stadiumData.txt");
    reader.Read(apdat.clubActivityData_, "fanActData.txt");
    reader.Read(apdat.sponsorData_, "sponsorData.txt");
    reader.Read(apdat.tournamentData_, "tournamentData.txt");
    reader.Read(apdat.trainingData_, "trainingData.txt");
    reader.Read(apdat.skillData_, "skill.txt");
    reader.Read(apdat.generationData_, "generation.txt");
    reader.Read(apdat.itemData_, "item.txt");
    reader.Read(apdat.dormitoryMealData_, "dormitoryMealData.txt");
    reader.Read(apdat.charaAnimeData_, "charaAnimeData.txt");
    reader.Read(apdat.charaAnimeSebData_, "charaAnimeSebData.txt");
    reader.Read(apdat.charaFaceSebData_, "charaFaceSebData.txt");
    reader.Read(apdat.trophyData_, "trophyData.txt");
}

void ReadManual(AppData& apdat, const TableReader& reader) {
    // Add appends, so without clearing, a second load would double the entries. Both lists grow by
    // one for each record, and the same index in both belongs to the same page.
    apdat.manualSpecialExplainType_.Clear();
    apdat.manualTexts_.Clear();
    reader.ForEachRecord("manual.txt", [&](const Vector<std::string>& cells) {
        apdat.manualSpecialExplainType_.Add(JInteger::ParseInt(cells[0]));
        apdat.manualTexts_.Add(cells[1]);
    });
}

void ReadNews(AppData& apdat, const TableReader& reader) {
    // Three parallel lists: index i gives the type, title and text of one news item, so they must
    // be cleared and filled together.
    apdat.newsTypes_.Clear();
    apdat.newsTitles_.Clear();
    apdat.newsTexts_.Clear();
    reader.ForEachRecord("news.txt", [&](const Vector<std::string>& cells) {
        apdat.newsTypes_.Add(JInteger::ParseInt(cells[0]));
        apdat.newsTitles_.Add(cells[1]);
        apdat.newsTexts_.Add(cells[2]);
    });
}

}  // namespace

// Tables are replaced one by one. If an entry fails, the exception leaves the earlier tables new
// and the later ones as they were.
void LoadMasterTables(AppData& apdat, const JarInflater& archive, const std::function<void()>& step) {
    const TableReader reader(archive, step);
    ReadRowTables(apdat, reader);
    TournamentData::CheckFields();
    ReadManual(apdat, reader);
    // Assigned as a whole, so it needs no clearing first; the records stay unsplit.
    AppData::talks_ = reader.Records("talk.txt");
    ReadNews(apdat, reader);
    apdat.eventMsgs_ = reader.Records("evtmsgs.txt");
    // Rows does not call the step callback, so the events report theirs here.
    step();
    // Read cannot be used, because AdjustDataList has to work on the loose rows before they become
    // the table.
    Replace(apdat.eventData_, AppData::AdjustDataList(reader.Rows<EventData>("events.txt")));
}

// The static Setting functions run in this fixed order, and an exception from one keeps those
// after it from running.
void LinkMasterTables() {
    MapchipMainData::Setting();
    ClubActivityData::Setting();
    ItemData::Setting();
    DormitoryMealData::Setting();
    TournamentData::Setting();
    AreaData::Setting();
    CharaAnimeData::Setting();
    CharaAnimeSebData::Setting();
    MapchipRodovoviMatchData::Setting();
    ThrowBallData::Setting();
    PlayerData::Setting();
    SkillData::Setting();
    TeamData::Setting();
    TrainingData::Setting();
    FaceImgData::Setting();
    TenantData::Setting();
}

}  // namespace game
