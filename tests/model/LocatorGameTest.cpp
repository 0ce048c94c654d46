#include <gtest/gtest.h>

#include "glimmerfolds/LocatorGame.hpp"

using glimmerfolds::LocatorGame;
using tarvox::extra::SimpleCallback;

TEST(LocatorGameTest, PublishesAndReplaces) {
    EXPECT_EQ(LocatorGame::getRival(), nullptr);
    EXPECT_NE(LocatorGame::getAwardGoldCallback(), nullptr);
    LocatorGame::getAwardGoldCallback()->run(std::any());  // the do-nothing callback
    int first = 0, second = 0;
    LocatorGame::provideAwardGoldCallback(SimpleCallback::of([&] { ++first; }));
    LocatorGame::getAwardGoldCallback()->run(std::any());
    LocatorGame::provideAwardGoldCallback(SimpleCallback::of([&] { ++second; }));
    LocatorGame::getAwardGoldCallback()->run(std::any());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    LocatorGame::provideAwardGoldCallback(nullptr);
    LocatorGame::getAwardGoldCallback()->run(std::any());
    EXPECT_EQ(second, 1);
    LocatorGame::provideBlockBrokenCallback(nullptr);
    EXPECT_EQ(LocatorGame::getBlockBrokenCallback(), SimpleCallback::NONE());
}
