#include "game/lobby/offers.hpp"

namespace zephra {

namespace {

// Korean picks the particle by whether the name ends in a consonant, as the stars and one character do.
std::string_view object_particle(const Offer& offer) {
    return offer.tab == ShopTab::star || offer.name == "미스김" ? "을" : "를";
}

}  // namespace

std::string purchase_question(const App& app, const Offer& offer) {
    const std::string question = app._s("purchase_question");
    const std::string amount =
        app._s(join("purchase_question_amount_", text_of(offer.price.currency)), offer.price.amount);
    switch (app.localization.locale()) {
        case Locale::en_US: return join(question, " ", offer.name, " ", amount);
        case Locale::ko_KR: return join(amount, " ", offer.name, object_particle(offer), "\n", question);
        case Locale::ja_JP: break;
    }
    return join(amount, offer.name, question);
}

}  // namespace zephra
