// The lobby's menu tabs stand half off the screen, so their captions have little room in any language.
#include <array>

#include "art/baked.hpp"

namespace baker {
namespace {

constexpr double density = 3;

struct Tab {
    const char* name;
    double showing;  // units of the picture on the screen, the least of resting and chosen
};

// The lobby centres the tabs 10, 20, 0 and 0 units short of the screen's edge, at a scale of 0.9 or 1.1.
constexpr Tab tabs[] = {{"shop", 103.9}, {"ninjamon", 113}, {"mission", 94.8}, {"profile", 94.8}};
constexpr std::array locales{"en_US", "ko_KR", "ja_JP"};

bool is_dark(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return static_cast<int>(pixel >> shift & 0xff); };
    return channel(24) > 128 && channel(16) + channel(8) + channel(0) < 3 * 128;
}

// A tab differs by language only in its caption, so the caption is what one locale inks and another does not.
Rect caption_of(const std::array<Bitmap, 3>& tab, std::size_t locale) {
    const Bitmap& own = tab[locale];
    int left = own.width, right = -1, top = own.height, bottom = -1;
    for (int y = 0; y < own.height; ++y) {
        for (int x = 0; x < own.width; ++x) {
            const bool others_too =
                is_dark(tab[(locale + 1) % 3].at(x, y)) && is_dark(tab[(locale + 2) % 3].at(x, y));
            if (!is_dark(own.at(x, y)) || others_too) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The emblem's outline, met going left from the caption along its middle.
int emblem_edge(const Bitmap& tab, const Rect& caption) {
    int x = caption.x - 1;
    while (x > 0 && !is_dark(tab.at(x, caption.y + caption.height / 2))) --x;
    return x;
}

TEST(MenuTabs, EveryCaptionStandsClearOfItsEmblemAndTheScreensEdgeAtAReadableSize) {
    for (const Tab& tab : tabs) {
        std::array<Bitmap, 3> pictures;
        for (std::size_t i = 0; i < locales.size(); ++i) {
            pictures[i] =
                read_png(resources / "images" / locales[i] / "menu" / (std::string{tab.name} + ".png"));
        }
        for (std::size_t i = 0; i < locales.size(); ++i) {
            SCOPED_TRACE(std::string{tab.name} + " in " + locales[i]);
            const Rect caption = caption_of(pictures, i);
            ASSERT_GT(caption.width, 0);
            EXPECT_GE((caption.x - emblem_edge(pictures[i], caption)) / density, 3.5);
            EXPECT_LE((caption.x + caption.width) / density, tab.showing - 3.5);
            EXPECT_GE(caption.height / density, 9);
        }
    }
}

}  // namespace
}  // namespace baker
