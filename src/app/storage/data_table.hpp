// The settings, and their form in data.txt: `key=value,` for each, on one line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/ids.hpp"

namespace zephra {

// Run items that no shop sells. Their counts are carried all the same.
enum class UnsoldItem { shield, magnet, bless };
template <>
inline constexpr auto id_texts<UnsoldItem> = texts("shield", "magnet", "bless");

// An optional member is left out of the file until it is set.
struct DataTable {
    std::optional<Locale> language;
    int level = 1;
    int music_vol = 100;  // percent
    int sound_vol = 100;
    int play_time = 0;
    std::string ranking_time = "0";

    // Mirrors of the database, which is the authority.
    ById<RunItem, int> item_num;
    ById<UnsoldItem, int> unsold_item_num;
    ById<Skill, std::optional<int>> skills;
    std::optional<std::string> equip_pet;
    std::optional<int> pet_level;

    ById<RunItem, bool> item_flag = ById<RunItem, bool>::filled(true);  // ticked for the next run
    std::string kakao_id;
    bool tutorial = false;  // played or declined
    bool music = true;
    bool sound = true;
    bool vibrate = true;
    bool receive_push = true;
    std::string host;
    std::optional<Character> equip_character;
    std::optional<bool> guest_play;
    std::optional<bool> reverse;  // mirrors the field

    // Keys that this version does not know, kept as they were read.
    std::map<std::string, std::string> others;
};

// Never fails: what is missing or makes no sense gets its default.
DataTable parse_data_table(std::string_view text);

// A value is cut at its first "," or "=", so that it cannot plant other keys.
std::string data_table_text(const DataTable& table);

}  // namespace zephra
