/*
 * Turns a compact list of zone ids, grouped by the offset they share, into a map from id to
 * milliseconds. The list is constant: a row holds one signed offset in minutes and one text with
 * the ids that belong to it. CreateUtcOffsetTable walks the rows, cuts each text at its spaces and
 * enters every id with the offset of its row, scaled to milliseconds. It builds a new map at each
 * call and keeps no state, so a caller that looks up zones often should hold on to the result.
 */
#include "framework/native/utc_offset_table.h"

#include <string_view>

namespace framework {
namespace {

// The rows count in minutes and the map in milliseconds. The product fits an int with room to
// spare: the highest offset, 14 hours, is 840 minutes or 50,400,000 ms, and the lowest, 12 hours
// behind, is -43,200,000 ms.
constexpr int MILLIS_PER_MINUTE = 60'000;

// Expects both parts to be non-negative; a zone west of UTC negates the whole result. -Minutes(9,
// 30) is -570, nine and a half hours behind. Minutes(-9, 30) would give -510, which is eight and a
// half hours, because the minutes would pull the sum back towards zero.
constexpr int Minutes(int hours, int minutes) {
    return hours * 60 + minutes;
}

// Rows run from the lowest offset to the highest, one row to an offset; keep that order when
// adding one. The sign in the Etc ids is the reverse of the offset's, as the tz database defines
// them: Etc/GMT+12 belongs to 12 hours behind and Etc/GMT-14 to 14 hours ahead. Old and new names
// of a place, such as Asia/Calcutta and Asia/Kolkata, are separate ids, since nothing here
// resolves aliases. If a zone moves to another row, its other names have to move with it.
constexpr struct {
    // Positive east of UTC. This is standard time all year round: America/New_York stays at -300
    // in summer, when its clocks run at -240. A whole minute is the finest step, so an offset with
    // seconds can be entered only rounded.
    int minutes;
    // The space is the end mark of an id, for the last one in a row too. Neighbouring literals are
    // joined with nothing between them, so a line without its final space would fuse two ids into
    // one, such as Pacific/RarotongaPacific/Tahiti, and neither could be found. At the end of a
    // row a missing space would drop the last id, because the loop below stops when it finds no
    // more spaces. A doubled space would enter an empty id.
    std::string_view ids;  ///< each followed by a space
} ZONES[] = {
    {-Minutes(12, 0), "Etc/GMT+12 "},
    {-Minutes(11, 0), "Etc/GMT+11 Pacific/Midway Pacific/Niue Pacific/Pago_Pago Pacific/Samoa US/Samoa "},
    {-Minutes(10, 0),
     "America/Adak America/Atka Etc/GMT+10 HST Pacific/Honolulu Pacific/Johnston Pacific/Rarotonga "
     "Pacific/Tahiti SystemV/HST10 US/Aleutian US/Hawaii "},
    {-Minutes(9, 30), "Pacific/Marquesas "},
    {-Minutes(9, 0),
     "AST America/Anchorage America/Juneau America/Nome America/Sitka America/Yakutat Etc/GMT+9 "
     "Pacific/Gambier SystemV/YST9 SystemV/YST9YDT US/Alaska "},
    {-Minutes(8, 0),
     "America/Dawson America/Ensenada America/Los_Angeles America/Metlakatla America/Santa_Isabel "
     "America/Tijuana America/Vancouver America/Whitehorse Canada/Pacific Canada/Yukon Etc/GMT+8 "
     "Mexico/BajaNorte PST PST8PDT Pacific/Pitcairn SystemV/PST8 SystemV/PST8PDT US/Pacific US/Pacific-New "},
    {-Minutes(7, 0),
     "America/Boise America/Cambridge_Bay America/Chihuahua America/Creston America/Dawson_Creek "
     "America/Denver America/Edmonton America/Hermosillo America/Inuvik America/Mazatlan America/Ojinaga "
     "America/Phoenix America/Shiprock America/Yellowknife Canada/Mountain Etc/GMT+7 MST MST7MDT "
     "Mexico/BajaSur Navajo PNT SystemV/MST7 SystemV/MST7MDT US/Arizona US/Mountain "},
    {-Minutes(6, 0),
     "America/Bahia_Banderas America/Belize America/Chicago America/Costa_Rica America/El_Salvador "
     "America/Guatemala America/Indiana/Knox America/Indiana/Tell_City America/Knox_IN America/Managua "
     "America/Matamoros America/Menominee America/Merida America/Mexico_City America/Monterrey "
     "America/North_Dakota/Beulah America/North_Dakota/Center America/North_Dakota/New_Salem "
     "America/Rainy_River America/Rankin_Inlet America/Regina America/Resolute America/Swift_Current "
     "America/Tegucigalpa America/Winnipeg CST CST6CDT Canada/Central Canada/East-Saskatchewan "
     "Canada/Saskatchewan Etc/GMT+6 Mexico/General Pacific/Galapagos SystemV/CST6 SystemV/CST6CDT "
     "US/Central US/Indiana-Starke "},
    {-Minutes(5, 0),
     "America/Atikokan America/Bogota America/Cancun America/Cayman America/Coral_Harbour America/Detroit "
     "America/Eirunepe America/Fort_Wayne America/Guayaquil America/Havana America/Indiana/Indianapolis "
     "America/Indiana/Marengo America/Indiana/Petersburg America/Indiana/Vevay America/Indiana/Vincennes "
     "America/Indiana/Winamac America/Indianapolis America/Iqaluit America/Jamaica "
     "America/Kentucky/Louisville America/Kentucky/Monticello America/Lima America/Louisville "
     "America/Montreal America/Nassau America/New_York America/Nipigon America/Panama America/Pangnirtung "
     "America/Port-au-Prince America/Porto_Acre America/Rio_Branco America/Thunder_Bay America/Toronto "
     "Brazil/Acre Canada/Eastern Chile/EasterIsland Cuba EST EST5EDT Etc/GMT+5 IET Jamaica Pacific/Easter "
     "SystemV/EST5 SystemV/EST5EDT US/East-Indiana US/Eastern US/Michigan "},
    {-Minutes(4, 30), "America/Caracas "},
    {-Minutes(4, 0),
     "America/Anguilla America/Antigua America/Aruba America/Asuncion America/Barbados "
     "America/Blanc-Sablon America/Boa_Vista America/Campo_Grande America/Cuiaba America/Curacao "
     "America/Dominica America/Glace_Bay America/Goose_Bay America/Grand_Turk America/Grenada "
     "America/Guadeloupe America/Guyana America/Halifax America/Kralendijk America/La_Paz "
     "America/Lower_Princes America/Manaus America/Marigot America/Martinique America/Moncton "
     "America/Montserrat America/Port_of_Spain America/Porto_Velho America/Puerto_Rico "
     "America/Santo_Domingo America/St_Barthelemy America/St_Kitts America/St_Lucia America/St_Thomas "
     "America/St_Vincent America/Thule America/Tortola America/Virgin Atlantic/Bermuda Brazil/West "
     "Canada/Atlantic Etc/GMT+4 PRT SystemV/AST4 SystemV/AST4ADT "},
    {-Minutes(3, 30), "America/St_Johns CNT Canada/Newfoundland "},
    {-Minutes(3, 0),
     "AGT America/Araguaina America/Argentina/Buenos_Aires America/Argentina/Catamarca "
     "America/Argentina/ComodRivadavia America/Argentina/Cordoba America/Argentina/Jujuy "
     "America/Argentina/La_Rioja America/Argentina/Mendoza America/Argentina/Rio_Gallegos "
     "America/Argentina/Salta America/Argentina/San_Juan America/Argentina/San_Luis "
     "America/Argentina/Tucuman America/Argentina/Ushuaia America/Bahia America/Belem America/Buenos_Aires "
     "America/Catamarca America/Cayenne America/Cordoba America/Fortaleza America/Godthab America/Jujuy "
     "America/Maceio America/Mendoza America/Miquelon America/Montevideo America/Paramaribo America/Recife "
     "America/Rosario America/Santarem America/Santiago America/Sao_Paulo Antarctica/Palmer "
     "Antarctica/Rothera Atlantic/Stanley BET Brazil/East Chile/Continental Etc/GMT+3 "},
    {-Minutes(2, 0), "America/Noronha Atlantic/South_Georgia Brazil/DeNoronha Etc/GMT+2 "},
    {-Minutes(1, 0), "America/Scoresbysund Atlantic/Azores Atlantic/Cape_Verde Etc/GMT+1 "},
    {Minutes(0, 0),
     "Africa/Abidjan Africa/Accra Africa/Bamako Africa/Banjul Africa/Bissau Africa/Casablanca "
     "Africa/Conakry Africa/Dakar Africa/El_Aaiun Africa/Freetown Africa/Lome Africa/Monrovia "
     "Africa/Nouakchott Africa/Ouagadougou Africa/Sao_Tome Africa/Timbuktu America/Danmarkshavn "
     "Antarctica/Troll Atlantic/Canary Atlantic/Faeroe Atlantic/Faroe Atlantic/Madeira Atlantic/Reykjavik "
     "Atlantic/St_Helena Eire Etc/GMT Etc/GMT+0 Etc/GMT-0 Etc/GMT0 Etc/Greenwich Etc/UCT Etc/UTC "
     "Etc/Universal Etc/Zulu Europe/Belfast Europe/Dublin Europe/Guernsey Europe/Isle_of_Man Europe/Jersey "
     "Europe/Lisbon Europe/London GB GB-Eire GMT GMT0 Greenwich Iceland Portugal UCT UTC Universal WET "
     "Zulu "},
    {Minutes(1, 0),
     "Africa/Algiers Africa/Bangui Africa/Brazzaville Africa/Ceuta Africa/Douala Africa/Kinshasa "
     "Africa/Lagos Africa/Libreville Africa/Luanda Africa/Malabo Africa/Ndjamena Africa/Niamey "
     "Africa/Porto-Novo Africa/Tunis Africa/Windhoek Arctic/Longyearbyen Atlantic/Jan_Mayen CET ECT "
     "Etc/GMT-1 Europe/Amsterdam Europe/Andorra Europe/Belgrade Europe/Berlin Europe/Bratislava "
     "Europe/Brussels Europe/Budapest Europe/Busingen Europe/Copenhagen Europe/Gibraltar Europe/Ljubljana "
     "Europe/Luxembourg Europe/Madrid Europe/Malta Europe/Monaco Europe/Oslo Europe/Paris Europe/Podgorica "
     "Europe/Prague Europe/Rome Europe/San_Marino Europe/Sarajevo Europe/Skopje Europe/Stockholm "
     "Europe/Tirane Europe/Vaduz Europe/Vatican Europe/Vienna Europe/Warsaw Europe/Zagreb Europe/Zurich "
     "MET Poland "},
    {Minutes(2, 0),
     "ART Africa/Blantyre Africa/Bujumbura Africa/Cairo Africa/Gaborone Africa/Harare Africa/Johannesburg "
     "Africa/Kigali Africa/Lubumbashi Africa/Lusaka Africa/Maputo Africa/Maseru Africa/Mbabane "
     "Africa/Tripoli Asia/Amman Asia/Beirut Asia/Damascus Asia/Gaza Asia/Hebron Asia/Istanbul "
     "Asia/Jerusalem Asia/Nicosia Asia/Tel_Aviv CAT EET Egypt Etc/GMT-2 Europe/Athens Europe/Bucharest "
     "Europe/Chisinau Europe/Helsinki Europe/Istanbul Europe/Kaliningrad Europe/Kiev Europe/Mariehamn "
     "Europe/Nicosia Europe/Riga Europe/Sofia Europe/Tallinn Europe/Tiraspol Europe/Uzhgorod "
     "Europe/Vilnius Europe/Zaporozhye Israel Libya Turkey "},
    {Minutes(3, 0),
     "Africa/Addis_Ababa Africa/Asmara Africa/Asmera Africa/Dar_es_Salaam Africa/Djibouti Africa/Juba "
     "Africa/Kampala Africa/Khartoum Africa/Mogadishu Africa/Nairobi Antarctica/Syowa Asia/Aden "
     "Asia/Baghdad Asia/Bahrain Asia/Kuwait Asia/Qatar Asia/Riyadh EAT Etc/GMT-3 Europe/Minsk "
     "Europe/Moscow Europe/Simferopol Europe/Volgograd Indian/Antananarivo Indian/Comoro Indian/Mayotte "
     "W-SU "},
    {Minutes(3, 7),
     "Asia/Riyadh87 Asia/Riyadh88 Asia/Riyadh89 Mideast/Riyadh87 Mideast/Riyadh88 Mideast/Riyadh89 "},
    {Minutes(3, 30), "Asia/Tehran Iran "},
    {Minutes(4, 0),
     "Asia/Baku Asia/Dubai Asia/Muscat Asia/Tbilisi Asia/Yerevan Etc/GMT-4 Europe/Samara Indian/Mahe "
     "Indian/Mauritius Indian/Reunion NET "},
    {Minutes(4, 30), "Asia/Kabul "},
    {Minutes(5, 0),
     "Antarctica/Mawson Asia/Aqtau Asia/Aqtobe Asia/Ashgabat Asia/Ashkhabad Asia/Dushanbe Asia/Karachi "
     "Asia/Oral Asia/Samarkand Asia/Tashkent Asia/Yekaterinburg Etc/GMT-5 Indian/Kerguelen Indian/Maldives "
     "PLT "},
    {Minutes(5, 30), "Asia/Calcutta Asia/Colombo Asia/Kolkata IST "},
    {Minutes(5, 45), "Asia/Kathmandu Asia/Katmandu "},
    {Minutes(6, 0),
     "Antarctica/Vostok Asia/Almaty Asia/Bishkek Asia/Dacca Asia/Dhaka Asia/Kashgar Asia/Novosibirsk "
     "Asia/Omsk Asia/Qyzylorda Asia/Thimbu Asia/Thimphu Asia/Urumqi BST Etc/GMT-6 Indian/Chagos "},
    {Minutes(6, 30), "Asia/Rangoon Indian/Cocos "},
    {Minutes(7, 0),
     "Antarctica/Davis Asia/Bangkok Asia/Ho_Chi_Minh Asia/Hovd Asia/Jakarta Asia/Krasnoyarsk "
     "Asia/Novokuznetsk Asia/Phnom_Penh Asia/Pontianak Asia/Saigon Asia/Vientiane Etc/GMT-7 "
     "Indian/Christmas VST "},
    {Minutes(8, 0),
     "Antarctica/Casey Asia/Brunei Asia/Chita Asia/Choibalsan Asia/Chongqing Asia/Chungking Asia/Harbin "
     "Asia/Hong_Kong Asia/Irkutsk Asia/Kuala_Lumpur Asia/Kuching Asia/Macao Asia/Macau Asia/Makassar "
     "Asia/Manila Asia/Shanghai Asia/Singapore Asia/Taipei Asia/Ujung_Pandang Asia/Ulaanbaatar "
     "Asia/Ulan_Bator Australia/Perth Australia/West CTT Etc/GMT-8 Hongkong PRC Singapore "},
    {Minutes(8, 45), "Australia/Eucla "},
    {Minutes(9, 0),
     "Asia/Dili Asia/Jayapura Asia/Khandyga Asia/Pyongyang Asia/Seoul Asia/Tokyo Asia/Yakutsk Etc/GMT-9 "
     "JST Japan Pacific/Palau ROK "},
    {Minutes(9, 30),
     "ACT Australia/Adelaide Australia/Broken_Hill Australia/Darwin Australia/North Australia/South "
     "Australia/Yancowinna "},
    {Minutes(10, 0),
     "AET Antarctica/DumontDUrville Asia/Magadan Asia/Sakhalin Asia/Ust-Nera Asia/Vladivostok "
     "Australia/ACT Australia/Brisbane Australia/Canberra Australia/Currie Australia/Hobart "
     "Australia/Lindeman Australia/Melbourne Australia/NSW Australia/Queensland Australia/Sydney "
     "Australia/Tasmania Australia/Victoria Etc/GMT-10 Pacific/Chuuk Pacific/Guam Pacific/Port_Moresby "
     "Pacific/Saipan Pacific/Truk Pacific/Yap "},
    {Minutes(10, 30), "Australia/LHI Australia/Lord_Howe "},
    {Minutes(11, 0),
     "Antarctica/Macquarie Asia/Srednekolymsk Etc/GMT-11 Pacific/Bougainville Pacific/Efate "
     "Pacific/Guadalcanal Pacific/Kosrae Pacific/Noumea Pacific/Pohnpei Pacific/Ponape SST "},
    {Minutes(11, 30), "Pacific/Norfolk "},
    {Minutes(12, 0),
     "Antarctica/McMurdo Antarctica/South_Pole Asia/Anadyr Asia/Kamchatka Etc/GMT-12 Kwajalein NST NZ "
     "Pacific/Auckland Pacific/Fiji Pacific/Funafuti Pacific/Kwajalein Pacific/Majuro Pacific/Nauru "
     "Pacific/Tarawa Pacific/Wake Pacific/Wallis "},
    {Minutes(12, 45), "NZ-CHAT Pacific/Chatham "},
    {Minutes(13, 0), "Etc/GMT-13 MIT Pacific/Apia Pacific/Enderbury Pacific/Fakaofo Pacific/Tongatapu "},
    {Minutes(14, 0), "Etc/GMT-14 Pacific/Kiritimati "},
};

}  // namespace

// The keys are copies, so the map does not depend on the rows. Matching is exact and
// case-sensitive. Look ids up with find or at: operator[] on an unknown id would add it with 0,
// which reads as UTC. A short id has one meaning here, which may not be the expected one: BST is
// listed with Asia/Dhaka at 6 hours, not as British Summer Time, and IST with Asia/Kolkata at
// 5:30.
UtcOffsetTable CreateUtcOffsetTable() {
    UtcOffsetTable table;
    // Each row is taken by value because the inner loop shortens ids as it goes, and the rows
    // themselves are constant. Only the view is copied, not the text behind it.
    for (auto [minutes, ids] : ZONES) {
        // Cuts one id off the front per round. For "NZ-CHAT Pacific/Chatham " the first space is
        // at 7, so NZ-CHAT is entered and 8 characters go; the next space is at 15,
        // Pacific/Chatham is entered and the view is empty. find then gives npos and the row is
        // done. Removing end + 1 characters takes the space along; with end alone the same space
        // would be found at 0 for ever.
        for (size_t end; (end = ids.find(' ')) != ids.npos; ids.remove_prefix(end + 1)) {
            // With 765 minutes for Pacific/Chatham the value is 45,900,000. emplace leaves an
            // existing entry untouched, so an id listed under two offsets would keep the one from
            // the earlier row, which is the lower, without any sign of the second.
            table.emplace(ids.substr(0, end), minutes * MILLIS_PER_MINUTE);
        }
    }
    return table;
}

}  // namespace framework
