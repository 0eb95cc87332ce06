// The fixture of the game's tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "game/shell/app_data.h"
#include "tests/support/framework/record_key_scope.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace game {

/// A game without screens: the product's settings in Japanese, the virtual clock, an empty data folder, and
/// an AppData with empty tables, the default system save and a game in April of its first year with 7,000 in
/// hand. There are no forms, surfaces or camera. Singletons last for the process, so each test needs its own.
class GameTest : public virtual testing::Test {
protected:
    GameTest();

    /// Appends a blank row whose id is its position.
    template <typename Row>
    static Row& AddRow(Table<Row>& table) {
        table.Add(std::make_unique<Row>());
        Row& row = table[table.Size() - 1];
        row.id_ = table.Size() - 1;
        return row;
    }
    /// Appends rows parsed from tab-separated lines.
    template <typename Row>
    static void AddRows(Table<Row>& table, std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) table.Add(std::make_unique<Row>(line));
    }

    /// Appends the rows of one table that the game ships with, split into lines as the game splits them.
    template <typename Row>
    static void AddShippedRows(Table<Row>& table, const char* entry) {
        for (const std::string& line : ShippedLines(entry)) table.Add(std::make_unique<Row>(line));
    }
    static Vector<std::string> ShippedLines(const char* entry);
    /// Loads and links the tables that the game ships with.
    void LoadShippedTables();
    /// With the shipped tables, a new game named Hilltop in `slot`, on the school's form.
    void StartShippedGame(int slot);
    /// Loads one shipped pack, given as an AppData::RSRES_ number.
    void LoadShippedPack(int rsId);
    /// The common pictures and the packs a standing figure is drawn from: bodies, heads and clothes.
    void LoadFigurePacks();

    /// `month` counts from 0 for January.
    void SetDate(int year, int month, int week = 0);
    /// One draw of GameUtil::Random below `bound`, from `least` to `most`.
    struct Draw {
        Draw(int bound, int value) : Draw(bound, value, value) {}
        Draw(int bound, int least, int most) : bound(bound), least(least), most(most) {}
        int bound, least, most;
    };
    /// Restarts chance at the first moment of the virtual clock from which the next draws, in the order the
    /// rule makes them, give these values.
    static void SetNextDraws(std::initializer_list<Draw> draws);
    int64_t& Money() { return apdat.Save().lngs[AppData::SAVEL_MONEY]; }

    /// The key that the storage set-up below sets goes with the test.
    const RecordKeyScope recordKey_{};
    const platform::ScratchDataFolder dataFolder;
    AppData& apdat;

private:
    /// Runs no frames; it makes the test's thread the UI thread, which keys and the form stack need.
    std::shared_ptr<IApplication> application_;
};

}  // namespace game
