/*
 * Holds the language files, the built-in missions and the pet cards to rules that the compiler
 * cannot check. English is the reference: Korean and Japanese must match it key by key, and the
 * keys that the code asks for are looked up in English alone, so the two tests together vouch for
 * all three. Placeholders are compared by reducing a text to its marks, for the files and the
 * cards alike. The tests share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "app/storage/mission_list.hpp"
#include "game/progression/pet_card_table.hpp"
#include "lang/language_file.hpp"

namespace zephra::test {
namespace {

// In order, because arguments are taken in order.
std::string placeholders(const std::string& text) {
    // Takes %s, %d and a word in braces, so "{num} of %d, 50%" gives "{num}%d". The pattern is
    // built once, as this runs for every text.
    static const std::regex mark(R"(%[sd]|\{\w+\})");
    std::string found;
    for (std::sregex_iterator it(text.begin(), text.end(), mark), end; it != end; ++it) found += it->str();
    return found;
}

// Keys that the game puts together from ids, which no search of the code would find.
std::vector<std::string> built_keys() {
    std::vector<std::string> keys;
    const auto add = [&](std::initializer_list<std::string> prefixes, std::string_view id) {
        for (const std::string& prefix : prefixes) keys.push_back(prefix + std::string(id));
    };
    for (Character id : all_ids<Character>)
        add({"character_", "desc_", "abil_", "abil_s_", "unlock_"}, text_of(id));
    for (Pet id : all_ids<Pet>) add({"nm_name_"}, text_of(id));
    for (RunItem id : all_ids<RunItem>) add({"item_", "item_desc_"}, text_of(id));
    for (Currency id : all_ids<Currency>) add({"purchase_question_amount_"}, text_of(id));
    for (Skill id : all_ids<Skill>) {
        // Keeps the id from its first underscore on: an id ending in "_3" after a word without one
        // gives "skill_3", "skill_desc_3" and "skill_desc_short_3". An id with no underscore would
        // make substr throw.
        add({"skill", "skill_desc", "skill_desc_short"}, text_of(id).substr(text_of(id).find('_')));
    }
    for (int line = 1; line <= 26; ++line) add({"tutorial_"}, std::to_string(line));
    for (int tip = 1; tip <= 7; ++tip) add({"start_tip_", "gacha_desc_"}, std::to_string(tip));
    // These keys are made from the division and the amount, not from the mission's id.
    for (const MissionDefinition& mission : built_in_missions()) {
        const std::string division(text_of(mission.division));
        add({division + "_name_", division + "_description_"}, std::to_string(mission.amount));
    }
    return keys;
}

TEST(Languages, HaveTheSameKeysWithTheSamePlaceholders) {
    const Texts english = read_texts(Locale::en_US);
    for (Locale locale : {Locale::ko_KR, Locale::ja_JP}) {
        SCOPED_TRACE(text_of(locale));
        Texts other = read_texts(locale);
        for (const auto& [key, text] : english) {
            // Taking each English key out of the other language leaves behind just the keys that
            // English lacks. The ASSERT has to come before mapped(), which must not be called on
            // an empty node.
            const auto entry = other.extract(key);
            ASSERT_TRUE(entry) << key;
            EXPECT_EQ(placeholders(entry.mapped()), placeholders(text)) << key;
        }
        EXPECT_THAT(other, testing::IsEmpty()) << "missing in English";
    }
}

TEST(Languages, HoldEveryKeyThatTheGameAsksFor) {
    const Texts english = read_texts(Locale::en_US);
    for (const std::string& key : built_keys()) EXPECT_TRUE(english.contains(key)) << key;

    // Finds a call of _s with a literal key, with or without one plain argument before it. The key
    // must be followed by a comma or a bracket, so a literal that is joined to something else is
    // passed over; built_keys() is there for those. The raw string needs its own delimiter because
    // the pattern itself contains a bracket followed by a quote.
    const std::regex lookup(R"re(\b_s\((?:[\w.]+, )?"([^"]+)"[,)])re");
    for (const std::string& line : source_lines_with_literals()) {
        for (std::sregex_iterator it(line.begin(), line.end(), lookup), end; it != end; ++it) {
            EXPECT_TRUE(english.contains(it->str(1))) << line;
        }
    }
}

TEST(MissionList, ChainsAreUnbrokenAndRising) {
    std::set<int> ids;
    // The latest mission seen of each division. An untouched entry has priority 0, so every chain
    // must begin at 1, and missions of different divisions may be mixed in the list.
    ById<Division, MissionDefinition> last;
    for (const MissionDefinition& mission : built_in_missions()) {
        SCOPED_TRACE(mission.id);
        EXPECT_TRUE(ids.insert(mission.id).second);
        EXPECT_EQ(mission.priority, last[mission.division].priority + 1);
        EXPECT_GT(mission.amount, last[mission.division].amount);
        last[mission.division] = mission;
    }
    for (Division division : all_ids<Division>) {
        // Nothing feeds accrue_zephra_time, so a mission there could never be finished.
        if (division == Division::accrue_zephra_time) {
            EXPECT_EQ(last[division].priority, 0);
        } else {
            // As priorities rise by one from 1, the last one is also the number of missions in the
            // division.
            EXPECT_GE(last[division].priority, division == Division::review ? 1 : 4) << text_of(division);
        }
    }
}

TEST(MissionList, RewardsExistAndPayEnoughGems) {
    int gems = 0;
    for (const MissionDefinition& mission : built_in_missions()) {
        SCOPED_TRACE(mission.id);
        switch (mission.reward_type) {
            case RewardType::item: EXPECT_TRUE(parse_id<RunItem>(mission.reward_item_id)); break;
            case RewardType::character: EXPECT_TRUE(parse_id<Character>(mission.reward_item_id)); break;
            // Gems from the review division are left out, so the total has to be reached without
            // them.
            case RewardType::ok: gems += mission.division == Division::review ? 0 : mission.reward; break;
            default: break;
        }
    }
    EXPECT_GE(gems, 1000);
}

TEST(PetCards, AreCompleteInEveryLanguage) {
    for (Locale locale : all_ids<Locale>) {
        ById<PetClass, int> class_sizes;
        for (const PetCardRow& card : pet_card_table(locale)) {
            SCOPED_TRACE(std::string(text_of(locale)) + " " + std::string(text_of(card.id)));
            ++class_sizes[card.pet_class];
            EXPECT_FALSE(card.point.empty() || card.desc.empty());
            // A card without a second point has no numbers to fill in.
            if (card.point2.empty()) continue;
            EXPECT_EQ(placeholders(std::string(card.point2)), "{num}");
            // The present value comes before the next one, in every language.
            EXPECT_EQ(placeholders(std::string(card.point2_next)), "{num}{num_next}");
        }
        // Checks every class, so one that no card belongs to fails as well.
        EXPECT_THAT(class_sizes.values, testing::Each(testing::Ge(4)));
    }
}

}  // namespace
}  // namespace zephra::test
