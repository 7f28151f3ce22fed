// The game's closed sets, and the texts that stand for their members in files, in requests and in keys.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zephra {

enum class Locale { en_US, ko_KR, ja_JP };

enum class Currency { gold, gem };

// In the order of the character shop.
enum class Character { zephra, dure, vivo, master, davo_riz, zi_ruza, zephra_b, dure_v };

// "No pet" is an empty std::optional<Pet>.
enum class Pet {
    dragon_gold,
    dasic,
    nin_v,
    dragon_red,
    dragon_blue,
    poong,
    butter_horang,
    pig_gold,
    pig_hell,
    wopa,
    chungdan,
    dog_bird,
    boson,
    butter_yellow,
    hongdan,
    pig,
    pig_black,
    octo,
    toad,
    snail_non,
    snail,
    badok,
    anian,
    tororo,
    turtler,
};

enum class PetClass { s, a, b, c };

// In the order of the item shop.
enum class RunItem { time_bonus, headstart, bunsin, buddha_hands, relay, revival };

// In the order of the skill shop.
enum class Skill {
    max_time,
    bonus_gold,
    bonus_score,
    fever_time,
    magnet_time,
    magnet_range,
    decrease_damage,
    training,
};

// What a chain of missions measures.
enum class Division {
    accrue_playtime,
    accrue_distance,
    accrue_score,
    accrue_gold,
    accrue_zephra_time,
    accrue_gold_use,
    accrue_gem_use,
    accrue_gacha_use,
    pet_level,
    character_level,
    stage_num,
    high_zephra_time,
    distance,
    score,
    gold,
    review,
};

enum class MissionStatus { ing, complete, ended };

// `ok` is gems.
enum class RewardType { gold, ok, star, ticket, item, character_lock, character };

// A set joins in by specialising this with one text for each member, in the members' order.
template <class Id>
inline constexpr std::array<std::string_view, 0> id_texts{};

template <class... Texts>
constexpr auto texts(Texts... each) {
    return std::array<std::string_view, sizeof...(Texts)>{each...};
}

template <>
inline constexpr auto id_texts<Locale> = texts("en_US", "ko_KR", "ja_JP");
template <>
inline constexpr auto id_texts<Currency> = texts("gold", "gem");
template <>
inline constexpr auto id_texts<Character> = texts("zephra", "dure", "vivo", "master", "davo_riz", "zi_ruza",
                                                  "zephra_b", "dure_v");
template <>
inline constexpr auto id_texts<Pet> = texts("dragon_gold", "dasic", "nin_v", "dragon_red", "dragon_blue",
                                            "poong", "butter_horang", "pig_gold", "pig_hell", "wopa",
                                            "chungdan", "dog_bird", "boson", "butter_yellow", "hongdan",
                                            "pig", "pig_black", "octo", "toad", "snail_non", "snail", "badok",
                                            "anian", "tororo", "turtler");
template <>
inline constexpr auto id_texts<PetClass> = texts("s", "a", "b", "c");
template <>
inline constexpr auto id_texts<RunItem> = texts("time_bonus", "headstart", "bunsin", "buddha_hands", "relay",
                                                "revival");
template <>
inline constexpr auto id_texts<Skill> = texts("skill_max_time", "skill_bonus_gold", "skill_bonus_score",
                                              "skill_fever_time", "skill_magnet_time", "skill_magnet_range",
                                              "skill_decrease_damage", "skill_training");
template <>
inline constexpr auto id_texts<Division> = texts("accrue_playtime", "accrue_distance", "accrue_score",
                                                 "accrue_gold", "accrue_zephra_time", "accrue_gold_use",
                                                 "accrue_gem_use", "accrue_gacha_use", "pet_level",
                                                 "character_level", "stage_num", "high_zephra_time",
                                                 "distance", "score", "gold", "review");
template <>
inline constexpr auto id_texts<MissionStatus> = texts("ing", "complete", "ended");
template <>
inline constexpr auto id_texts<RewardType> = texts("gold", "ok", "star", "ticket", "item", "character_lock",
                                                   "character");

template <class Id>
inline constexpr std::size_t id_count = id_texts<Id>.size();

template <class Id>
concept ClosedSet = id_count<Id> >
0;

template <ClosedSet Id>
constexpr std::string_view text_of(Id id) {
    return id_texts<Id>[static_cast<std::size_t>(id)];
}

// The one door through which a text from a file or a peer becomes a member.
template <ClosedSet Id>
constexpr std::optional<Id> parse_id(std::string_view text) {
    for (std::size_t i = 0; i < id_count<Id>; ++i) {
        if (id_texts<Id>[i] == text) return static_cast<Id>(i);
    }
    return std::nullopt;
}

template <ClosedSet Id>
inline constexpr auto all_ids = [] {
    std::array<Id, id_count<Id>> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<Id>(i);
    return ids;
}();

// One value for each member of a set, in the members' order.
template <ClosedSet Id, class Value>
struct ById {
    std::array<Value, id_count<Id>> values{};

    static constexpr ById filled(const Value& value) {
        ById table;
        table.values.fill(value);
        return table;
    }

    constexpr Value& operator[](Id id) { return values[static_cast<std::size_t>(id)]; }
    constexpr const Value& operator[](Id id) const { return values[static_cast<std::size_t>(id)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const ById&) const = default;
};

}  // namespace zephra
