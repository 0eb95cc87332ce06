// The ids of the game's keys. A key's bit in a key set is 1 << its id.
#pragma once

namespace framework {

// Gives each key a distinct small number, so that a set of keys fits into one integer.
struct KeyIds {
    static constexpr int KEYID_0 = 0;
    static constexpr int KEYID_1 = 1;
    static constexpr int KEYID_2 = 2;
    static constexpr int KEYID_3 = 3;
    static constexpr int KEYID_4 = 4;
    static constexpr int KEYID_5 = 5;
    static constexpr int KEYID_6 = 6;
    static constexpr int KEYID_7 = 7;
    static constexpr int KEYID_8 = 8;
    static constexpr int KEYID_9 = 9;
    // The digits' ids equal their values, so the other keys start at 10.
    static constexpr int KEYID_ASTERISK = 10;
    static constexpr int KEYID_POUND = 11;
    // Ids 12 to 15 are unassigned here; this key's bit is 1 << 16 = 65536.
    static constexpr int KEYID_LEFT = 16;
    static constexpr int KEYID_UP = 17;
    static constexpr int KEYID_RIGHT = 18;
    static constexpr int KEYID_DOWN = 19;
    static constexpr int KEYID_SELECT = 20;
    static constexpr int KEYID_SOFT1 = 21;
    static constexpr int KEYID_SOFT2 = 22;
    static constexpr int KEYID_SOFT3 = 23;
    static constexpr int KEYID_SOFT4 = 24;
    static constexpr int KEYID_USER1 = 25;
    static constexpr int KEYID_USER2 = 26;
    static constexpr int KEYID_USER3 = 27;
    static constexpr int KEYID_USER4 = 28;
    static constexpr int KEYID_USER5 = 29;
    // Id 30 is the last whose bit stays clear of the sign of a 32-bit int.
    static constexpr int KEYID_USER6 = 30;
};

}  // namespace framework
