/*
 * Turns a pet's balance numbers into card text in the current language. Both skill lines branch on
 * the row's point2: if it is empty the value is a number of seconds, otherwise the text is a
 * template to fill in.
 */
#include "game/progression/pet_texts.hpp"

namespace zephra {

namespace {

// A card's own line speaks of the pet's second value where it has one.
std::string filled(std::string_view line, const PetBalance& skill, int level) {
    const bool second = skill.has_second_value();
    const double value = second ? skill.value2(level) : skill.value(level);
    const double step = second ? skill.rate2 : skill.rate;
    // The closing brace keeps "{num}" from matching inside "{num_next}", so the order of the two
    // replacements does not matter.
    return replace_all(replace_all(std::string(line), "{num}", number_text(value)), "{num_next}",
                       number_text(step));
}

std::string in_seconds(const App& app, double value) {
    return join(value, app._s("unit_second"));
}

}  // namespace

const PetCardRow& get_card(const App& app, Pet id) {
    return pet_card_table(app.localization.locale())[static_cast<std::size_t>(id)];
}

std::string pet_name(const App& app, Pet id) {
    return app._s(join("nm_name_", text_of(id)));
}

std::string current_skill_line(const App& app, Pet id, int level) {
    const PetCardRow& card = get_card(app, id);
    const PetBalance& skill = balance.ninjamon[id];
    return card.point2.empty() ? in_seconds(app, skill.value(level)) : filled(card.point2, skill, level);
}

std::string next_skill_line(const App& app, Pet id, int level) {
    const PetCardRow& card = get_card(app, id);
    const PetBalance& skill = balance.ninjamon[id];
    if (card.point2.empty()) {
        // The step keeps its own sign and gets no plus: a next value of 28 with a rate of -2 reads
        // as 28 (-2), each with its unit.
        return join(in_seconds(app, skill.value(level + 1)), " (", in_seconds(app, skill.rate), ")");
    }
    return filled(card.point2_next.empty() ? card.point2 : card.point2_next, skill, level + 1);
}

}  // namespace zephra
