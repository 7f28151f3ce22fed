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

// Half an ending would hold the run for ever.
TEST_F(LateFiles, AnEndingThatCannotBeMadeEndsTheGameNamingTheFile) {
    maps.set_all_worlds(TestMap::flat(12));
    for (const char* path : {"images/end_pic2.png", "images/en_US/btn/skip.png"}) {
        break_picture(path);
        begin_run();
        EXPECT_THAT([&] { wait(40s); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(path), HasSubstr("it is no PNG"))));
        EXPECT_THAT(take_errors(), IsEmpty()) << path;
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
