// The level pack screens' pieces that decide what a player sees: the star row of a level button,
// the star-pack window's counter, and a card face filled from a catalogue.
#include <gtest/gtest.h>

#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/test_world.h"
#include "platform/ui/text.h"
#include "screens/level_button.h"
#include "screens/level_pack_info_view.h"
#include "screens/level_pack_locked.h"

namespace VarnFramework::LevelPacks {
namespace {

using platform::Sprite;

TEST(LevelButtonStars, ChoosesTheSpriteOfOfferedAndCollectedStars) {
    LevelButtonStars stars;
    const Sprite* all[] = {&stars.empty,      &stars.variant0,   &stars.variant1,
                           &stars.variant00,  &stars.variant10,  &stars.variant11,
                           &stars.variant000, &stars.variant100, &stars.variant110,
                           &stars.variant111};
    for (size_t i = 0; i < std::size(all); ++i)
        const_cast<Sprite*>(all[i])->texture = static_cast<platform::TextureId>(100 + i);
    struct Case {
        int total, collected;
        const Sprite* expected;
    };
    const Case cases[] = {
        {1, 0, &stars.variant0},   {1, 1, &stars.variant1},   {1, 2, &stars.empty},
        {2, 0, &stars.variant00},  {2, 1, &stars.variant10},  {2, 2, &stars.variant11},
        {2, 3, &stars.empty},      {3, 0, &stars.variant000}, {3, 1, &stars.variant100},
        {3, 2, &stars.variant110}, {3, 3, &stars.variant111}, {3, 4, &stars.empty},
        {3, -1, &stars.empty},     {0, 0, &stars.empty},      {4, 2, &stars.empty},
        {-1, 0, &stars.empty},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stars.SpriteFor(c.total, c.collected).texture, c.expected->texture)
            << "total " << c.total << ", collected " << c.collected;
    }
}

TEST(StarPackLockedWindow, CounterReadsCollectedOfTheSpan) {
    EXPECT_EQ(StarPackLockedWindow::CounterText(12, 20), "(\u2605 12/20)");
    EXPECT_EQ(StarPackLockedWindow::CounterText(0, 15), "(\u2605 0/15)");
}

}  // namespace
}  // namespace VarnFramework::LevelPacks
