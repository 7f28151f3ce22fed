/*
 * Turns the settings into one line of text and back. `each_key` is the one list that pairs keys
 * with members, and both directions walk it, so a key added there is read and written alike.
 * Parsing first puts every pair into `others`, then moves the known keys out into their members
 * through the `read` overloads. What stays behind is unknown and is written back after the known
 * keys.
 */
#include "app/storage/data_table.hpp"

#include <algorithm>

#include "app/text.hpp"

namespace zephra {

namespace {

// Calls `visit(key, member)` for every known key.
void each_key(auto& table, auto visit) {
    visit("language", table.language);
    visit("level", table.level);
    visit("music_vol", table.music_vol);
    visit("sound_vol", table.sound_vol);
    visit("play_time", table.play_time);
    visit("ranking_time", table.ranking_time);
    // These keys are built from the ids' texts. If such a text changed, the value saved under the
    // old key would end up in `others` and the member would keep its default.
    for (const auto item : all_ids<RunItem>) {
        visit(join("item_num_", text_of(item)), table.item_num[item]);
        visit(join("item_flag_", text_of(item)), table.item_flag[item]);
    }
    // The prefix is the same as for run items, so the two sets must not share an id text: parsing
    // takes each key out once, and the second member would find nothing.
    for (const auto item : all_ids<UnsoldItem>)
        visit(join("item_num_", text_of(item)), table.unsold_item_num[item]);
    // A skill's key is its bare text, which therefore must differ from all the other keys.
    for (const auto skill : all_ids<Skill>) visit(join(text_of(skill)), table.skills[skill]);
    visit("equip_pet", table.equip_pet);
    visit("pet_level", table.pet_level);
    visit("kakao_id", table.kakao_id);
    visit("tutorial", table.tutorial);
    visit("music", table.music);
    visit("sound", table.sound);
    visit("vibrate", table.vibrate);
    visit("receive_push", table.receive_push);
    visit("host", table.host);
    visit("equip_character", table.equip_character);
    visit("guest_play", table.guest_play);
    visit("reverse", table.reverse);
}

// Each reader leaves the member alone, and answers false, when the text is no value of its type.
bool read(std::string_view text, std::string& member) {
    member = text;
    return true;
}

bool read(std::string_view text, int& member) {
    const auto number = parse_number(text);
    if (number) member = to_count(*number);
    return number.has_value();
}

bool read(std::string_view text, bool& member) {
    // Only these two exact words count; "1" or "TRUE" leaves the member at its default.
    if (text != "true" && text != "false") return false;
    member = text == "true";
    return true;
}

// The first member of a set is its fallback.
template <ClosedSet Id>
bool read(std::string_view text, Id& member) {
    // This reader has a value for any text, so an optional member with an unknown id becomes set
    // to the first id and does not stay empty.
    member = parse_id<Id>(text).value_or(Id{});
    return true;
}

template <class T>
void read(std::string_view text, std::optional<T>& member) {
    // Reads into a temporary first, so that a text of the wrong kind does not leave the optional
    // set.
    if (T value{}; read(text, value)) member = value;
}

std::string_view up_to_separator(std::string_view text) {
    // Without a separator the search gives `npos`, and `substr` then takes the whole text.
    return text.substr(0, text.find_first_of(",="));
}

template <class T>
std::string entry(std::string_view key, const T& value) {
    // An empty optional writes nothing at all; a set one comes round again with its plain value.
    if constexpr (requires { value.has_value(); }) {
        return value ? entry(key, *value) : "";
    } else if constexpr (std::same_as<T, bool>) {
        return entry(key, value ? "true" : "false");
    } else if constexpr (ClosedSet<T>) {
        return entry(key, text_of(value));
    } else {
        // A host of "a,level=9" is written as `host=a,`, so it cannot set the level at the next
        // read.
        return join(up_to_separator(key), "=", up_to_separator(join(value)), ",");
    }
}

}  // namespace

DataTable parse_data_table(std::string_view text) {
    DataTable table;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(','));
        // The last piece may lack its comma. For "level=5" the piece is 7 long and 8 would be
        // removed, which is undefined for a view of 7, hence the `min`.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
        const auto equals = piece.find('=');
        if (equals == std::string_view::npos) continue;
        // When a key is repeated, the last one wins.
        table.others[std::string(piece.substr(0, equals))] = up_to_separator(piece.substr(equals + 1));
    }
    each_key(table, [&](const std::string& key, auto& member) {
        // `extract` also removes the pair from `others`, or the key would be written twice.
        if (const auto stored = table.others.extract(key)) read(stored.mapped(), member);
    });
    // A stored 250 becomes 100 and -5 becomes 0.
    table.music_vol = std::clamp(table.music_vol, 0, 100);
    table.sound_vol = std::clamp(table.sound_vol, 0, 100);
    return table;
}

std::string data_table_text(const DataTable& table) {
    std::string text;
    each_key(table, [&](const std::string& key, const auto& member) { text += entry(key, member); });
    for (const auto& [key, value] : table.others) text += entry(key, value);
    return text;
}

}  // namespace zephra
