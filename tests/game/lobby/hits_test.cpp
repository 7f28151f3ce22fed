/*
 * Checks what the game reports to its analytics host, by pointing that host at a loopback server
 * and reading the HTTP events the harness records. Taking the hits empties the record, so a test
 * discards the earlier ones, acts, and then compares what has come in since.
 */
#include "lobby_test.hpp"
#include "support/loopback_server.hpp"
#include "support/test_maps.hpp"

namespace zephra {
namespace {

using namespace testing;

class Hits : public LobbyTest {
protected:
    Hits() { setup.options.analytics_host = server.address(); }

    // What each hit since the last call reports, without the fields that all of them share.
    std::vector<std::string> take_hits() {
        std::vector<std::string> hits = take_events(harness::Event::Kind::http);
        // Cuts up to the & before cd= or ec=, whichever comes first. A hit with neither stays
        // whole, since npos + 1 wraps to 0 and nothing is erased.
        for (std::string& hit : hits) hit.erase(0, std::min(hit.find("&cd="), hit.find("&ec=")) + 1);
        return hits;
    }

    support::LoopbackServer server;
};

TEST_F(Hits, TheShopsReportEachScreenQuestionAndPurchase) {
    set_player("gem = 4");
    to_lobby();
    take_hits();
    choose("ready_start.png");
    choose("market/btn.png");
    EXPECT_THAT(take_hits(), ElementsAre("cd=shop%5Fitem", "ec=shop&ea=buy%2Fitem&el=" +
                                                               urlencode(game()._s("item_time_bonus"))));

    // The purchase is reported although the gems then fall short.
    tap_counter(game().elements.txt_star);
    // Four gems against a price of five: the first check answers the question, the second the
    // notice that gems are short, which opens the gem shop.
    for (const char* button : {"market/btn.png", "btn_check.png", "btn_check.png"}) choose(button);
    EXPECT_THAT(take_hits(), ElementsAre("cd=shop%5Fstar", "ec=shop&ea=ask%2Fstar&el=5+Stars",
                                         "ec=shop&ea=buy%2Fstar&el=5+Stars&ev=5", "cd=shop%5Fcoin"));

    // So is a menu that is refused.
    game().state.block_touch = true;
    choose("menu/profile.png");
    EXPECT_THAT(take_hits(), ElementsAre("cd=profile"));
    EXPECT_EQ(game().selected_menu, Menu::shop_coin);
}

TEST_F(Hits, TheAnswerToTheTutorialsOfferIsReported) {
    for (const auto& [button, hit] :
         {std::pair{"btn_check.png", "cd=tut%5Fyes"}, {"btn_cancel.png", "cd=tut%5Fno"}}) {
        start();
        wait(2500ms);
        take_hits();
        choose(button);
        EXPECT_THAT(take_hits(), Contains(hit));
    }
}

TEST_F(Hits, ARunReportsItsStartItsHitsItsEndAndALevelUpItCannotPayFor) {
    support::TestMaps maps{setup};
    maps.set_world(1, support::TestMap::flat(190).put(41, ObjectType::shuriken, 4));
    set_player("gold = 0");
    to_lobby();
    start_run();
    EXPECT_THAT(take_hits(), IsSupersetOf({"ec=game&ea=start", "cd=game"}));

    // Read during the run, because both the damage and the end hit carry this stage in their
    // label.
    const std::string stage = urlencode(game().state.current_stage);
    // Leaves time to run into the shuriken before the run ends, as the damage hit has to precede
    // the end hit.
    game().state.game_time = 12;
    ASSERT_TRUE(wait_until([&] { return shows("btn/level_up.png"); }));
    wait(500ms);
    choose("btn/level_up.png");
    EXPECT_THAT(take_hits(),
                ElementsAre("ec=game&ea=dmg&el=" + stage + "%2F2%2F150", "ec=game&ea=end&el=" + stage,
                            "ec=shop&ea=buy%2Flevelup&el=character"));
}

}  // namespace
}  // namespace zephra
