// Files that a run first reads at its end, long after the lobby was built.
#include <list>

#include "flow_test.hpp"
#include "support/broken_resources.hpp"

namespace zephra {
namespace {

using namespace testing;

class LateFiles : public FlowTest {
protected:
    // From the next start, that picture is broken.
    void break_picture(const char* path) {
        setup.options.resources = broken_.emplace_back(path, "not a picture", maps_root_).path();
    }

private:
    const std::filesystem::path maps_root_ = setup.options.resources;
    std::list<support::BrokenResources> broken_;  // the game that is still running reads the last
};

// Held half way, an ending would keep the run for ever; it plays on without what it cannot show.
TEST_F(LateFiles, AnEndingThatCannotReadAPictureNamesItAndPlaysOnToTheLobby) {
    maps.set_all_worlds(TestMap::flat(12));
    for (const char* path : {"images/end_pic2.png", "images/en_US/btn/skip.png"}) {
        break_picture(path);
        begin_run();
        ASSERT_TRUE(wait_until([&] { return shows("skip.png"); }, 60s)) << path;
        tap("skip.png");
        await_result();
        EXPECT_THAT(take_errors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr("it is no PNG")))) << path;
        tap("btn_main_result.png");
        expect_lobby();
    }
}

TEST_F(LateFiles, TheResultPlaysOnWithoutItsBadges) {
    break_picture("images/mask_cut/result_bar0.png");
    begin_run();
    finish_run();
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("result_bar0.png: it is no PNG")));
    tap("btn_main_result.png");
    expect_lobby();
}

}  // namespace
}  // namespace zephra
