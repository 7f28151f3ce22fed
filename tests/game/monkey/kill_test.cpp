// The real process, killed in the middle of everything that it saves.
#include <climits>

#include "app/wallet.hpp"
#include "support/game_test.hpp"
#include "victim.hpp"

namespace zephra {
namespace {

namespace fs = std::filesystem;

constexpr int kills_per_errand = 20;

// `dx` is added to the x of the centre of what `locate` finds for `what`, so {"50"} is tapped in
// its middle and {"btn_chracter.png", -25} 25 to the left of its middle.
struct Tap {
    const char* what;
    double dx = 0;
};

struct Errand {
    const char* label;
    std::vector<Tap> taps;  // the last one does it
    // What the wallet loses once the errand is done, so a gain is negative: `claim` has gold =
    // -1500 and must leave 9000 + 1500 = 10500.
    WalletChange price;
    const char* goods;  // a query that gives 0 before and more after; null for a setting
};

constexpr const char* belongings = "SELECT count(*) FROM item";

// The queries on `skill_max_time` and `level` take off 1 because those columns stand at 1 before
// the errand, while `goods` has to give 0 until it is done.
const Errand errands[] = {
    {"item", {{"ready_start.png"}, {"market/btn.png"}}, {.gold = 600}, belongings},
    {"skill", {{"menu/shop.png"}, {"market/btn.png"}}, {.gold = 2000}, "SELECT skill_max_time - 1 FROM user"},
    {"stars", {{"MAX"}, {"market/btn.png"}, {"btn_check.png"}}, {.gem = 5}, "SELECT plus_star FROM user"},
    {"ninja", {{"btn_chracter.png", -25}, {"50"}, {"btn_check.png"}}, {.gem = 50}, belongings},
    {"level", {{"menu/profile.png", -15}, {"level_up.png"}}, {.gold = 1000}, "SELECT level - 1 FROM user"},
    {"pet",
     {{"menu/ninjamon.png"}, {"btn/collection.png"}, {"Nin-V"}, {"pay_btn.png"}},
     {.gem = 99},
     belongings},
    {"gold_draw", {{"menu/ninjamon.png"}, {"btn_gold.png"}}, {.gold = 5000}, belongings},
    {"gem_draw", {{"menu/ninjamon.png"}, {"btn_gem.png"}}, {.gem = 20}, belongings},
    {"claim",
     {{"menu/mission.png", -15}, {"receive_reward_mission.png"}},
     {.gold = -1500},
     "SELECT count(*) FROM mission WHERE status = 'ended'"},
    {"setting", {{"btn_option.png"}, {"btn/language.png"}, {"language_ko.png"}}, {}, nullptr},
};

class Killed : public support::GameTest, public testing::WithParamInterface<Errand> {
protected:
    // Enough for the dearest errand in either currency, 5000 gold or 99 gems, so that none of them
    // is turned away for want of money.
    static constexpr double gold = 9000, gems = 300;
    const Errand& errand = GetParam();

    // Plays the errand here, to learn where `drive` has to tap.
    void rehearse() {
        set_player(join("gold = ", gold, ", gem = ", gems));
        sql("UPDATE mission SET status = 'complete' WHERE id = 1");
        to_lobby();
        // The copy is taken in the lobby, before the first tap, so it holds a player who has done
        // nothing yet. Every kill starts from it.
        fs::copy(documents(), pristine_.path());
        script_ = "wait 2000\n";
        for (const Tap& next : errand.taps) {
            const engine::Vec2 at = locate(next.what).box.center() + engine::Vec2{next.dx, 0};
            script_ += join("wait 1000\npress ", at.x, " ", at.y, "\nrelease ", at.x, " ", at.y, "\n");
            // The tap is made here as well as written down, because the next thing to locate is on
            // the screen only after it.
            tap(at);
            wait(1s);
        }
    }

    // Returns the steps that it lived for, with the game started again on what it left.
    int kill_after(int steps) {
        // Puts back what the game and the last victim have changed, so that each kill meets the
        // same unfinished errand.
        fs::copy(pristine_.path(), documents(),
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        {
            // The inner scope ends the victim before `start` below: its destructor returns only
            // when the process is gone, and so two games never have the same documents open.
            Victim victim{{"--documents", documents(), "--resources", setup.options.resources}};
            // The script ends with the release of the last tap, and the saving falls into the wait
            // that follows. That wait is the part counted in steps.
            victim.obey(script_);
            steps = victim.obey_for("wait 100\n", steps);
        }
        start();
        EXPECT_TRUE(wait_until([&] { return shows("ready_start.png"); }, 5s));
        return steps;
    }

    bool has_goods() {
        // The setting has no query and counts as done when the game started again has come up in
        // Korean.
        return errand.goods ? stored(errand.goods) > 0 : game().dataTable.language == Locale::ko_KR;
    }

    // Returns whether the errand was done.
    bool expect_all_or_nothing() {
        const bool done = has_goods();
        // `done` counts as 0 or 1. For `stars` the gems must be 300 - 1 * 5 = 295 with the goods
        // and 300 without, and any other pair is a half-saved errand.
        EXPECT_EQ(game().wallet_gold(), gold - done * errand.price.gold);
        EXPECT_EQ(game().wallet_gem(), gems - done * errand.price.gem);
        EXPECT_EQ(game().userInfo.accrue_gem_use, done * errand.price.gem);
        EXPECT_TRUE(game().dataTable.tutorial) << "the settings are lost";
        return done;
    }

private:
    harness::TempDirectory pristine_;
    std::string script_;
};

TEST_P(Killed, AtAnyMomentLeavesPriceAndGoodsInAgreement) {
    rehearse();
    // The two ends come first: no step must leave the errand undone, and running until the answer
    // must leave it done. Otherwise the moments between them would not span the change, and the
    // kills would prove nothing.
    kill_after(0);
    ASSERT_FALSE(expect_all_or_nothing());
    const int steps = kill_after(INT_MAX);
    ASSERT_TRUE(expect_all_or_nothing());

    // One random moment from each twentieth of the work.
    engine::Random dice{1};
    for (int kill = 0; kill < kills_per_errand; ++kill) {
        // With 400 steps and `kill` 3, a fraction of 0.5 gives 3.5 * 400 / 20 = 70, which lies in
        // the fourth twentieth, from 60 to 80.
        const int moment = static_cast<int>((kill + dice.fraction()) * steps / kills_per_errand);
        SCOPED_TRACE(join("step ", moment, " of ", steps));
        kill_after(moment);
        expect_all_or_nothing();
    }
}

INSTANTIATE_TEST_SUITE_P(Errands, Killed, testing::ValuesIn(errands),
                         [](const auto& instance) { return instance.param.label; });

}  // namespace
}  // namespace zephra
