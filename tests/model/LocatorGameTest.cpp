/*
 * Checks a static locator that hands out callbacks: before anything is provided it already yields
 * a runnable one, and a later provision replaces the earlier one, so each counter below rises
 * exactly once.
 */
#include <gtest/gtest.h>

#include "glimmerfolds/LocatorGame.hpp"

using glimmerfolds::LocatorGame;
using AwardGold = LocatorGame::AwardGoldCallback;

TEST(LocatorGameTest, PublishesAndReplaces) {
    EXPECT_EQ(LocatorGame::getRival(), nullptr);
    EXPECT_NE(LocatorGame::getAwardGoldCallback(), nullptr);
    LocatorGame::getAwardGoldCallback()->run(nullptr);  // the do-nothing callback
    int first = 0, second = 0;
    LocatorGame::provideAwardGoldCallback(AwardGold::of([&](auto) { ++first; }));
    LocatorGame::getAwardGoldCallback()->run(nullptr);
    LocatorGame::provideAwardGoldCallback(AwardGold::of([&](auto) { ++second; }));
    LocatorGame::getAwardGoldCallback()->run(nullptr);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Null does not leave a null behind: a runnable callback is still returned, and second stays
    // at 1.
    LocatorGame::provideAwardGoldCallback(nullptr);
    LocatorGame::getAwardGoldCallback()->run(nullptr);
    EXPECT_EQ(second, 1);
    LocatorGame::provideBlockBrokenCallback(nullptr);
    EXPECT_EQ(LocatorGame::getBlockBrokenCallback(), LocatorGame::BlockBrokenCallback::NONE());
}
