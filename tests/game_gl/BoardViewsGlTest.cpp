// The board views drawn with the staged "board" atlas: a fixture board with every cell state, the
// six colours and every trigger icon, and a 15 x 15 battle board, read back from the frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gdx/backend/HeadlessWindow.hpp"
#include "gdx/graphics/OrthographicCamera.hpp"
#include "gdx/graphics/Pixmap.hpp"
#include "gdx/graphics/ScreenUtils.hpp"
#include "gdx/graphics/SpriteBatch.hpp"
#include "gdx/graphics/g2d/ParticleEffect.hpp"
#include "gdx/graphics/g2d/TextureAtlas.hpp"
#include "glimmerfolds/boards/Board.hpp"
#include "glimmerfolds/boards/PlayChain.hpp"
#include "glimmerfolds/boards/Shape.hpp"
#include "glimmerfolds/boards/lock/LockTable.hpp"
#include "glimmerfolds/boards/triggers/Trigger.hpp"
#include "glimmerfolds/boards/views/BoardView.hpp"
#include "glimmerfolds/boards/views/HexagonPlayChainView.hpp"
#include "glimmerfolds/boards/views/HexagonViewDimensions.hpp"
#include "glimmerfolds/boards/views/PlayChainView.hpp"

namespace {

using namespace glimmerfolds::boards;
using namespace glimmerfolds::boards::views;
using glimmerfolds::boards::triggers::Trigger;
using K = ScaleKind;
using Dim = HexagonViewDimensions;

constexpr int W = 1920, H = 1200;
// The backdrop the board is drawn on: a colour no cell art uses.
constexpr float BG[] = {0.05f, 0.3f, 0.3f};

std::shared_ptr<Board> fullBoard(int rows, int cols, std::vector<ScaleKind> chainKinds) {
    auto chain = std::make_shared<PlayChain>(static_cast<int>(chainKinds.size()), chainKinds);
    chain->setGenerateFixedMode(true);
    chain->generateFixed(chainKinds);
    return std::make_shared<Board>(std::make_shared<Shape>(rows, cols), std::make_shared<Target>(),
                                   std::make_shared<Combination>(3), std::make_shared<ScaleSet>(), chain);
}

// Colour of a pixel at stage point (x, y), as 0..255 channels.
struct Rgb {
    int r, g, b;
};
Rgb pixelAt(const gdx::Pixmap& frame, float x, float y) {
    // The pixmap is upright: its top row is the frame's top.
    const std::uint32_t p = frame.getPixel(static_cast<int>(x), H - 1 - static_cast<int>(y));
    return {static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
}
bool isBackdrop(const Rgb& c) {
    return std::abs(c.r - static_cast<int>(BG[0] * 255)) < 6 && std::abs(c.g - static_cast<int>(BG[1] * 255)) < 6 &&
           std::abs(c.b - static_cast<int>(BG[2] * 255)) < 6;
}

class BoardViewsGl : public ::testing::Test {
protected:
    BoardViewsGl() : gl(W, H) {}

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        std::string error;
        atlas = gdx::TextureAtlas::load(std::string(GLIMMER_ASSETS_DIR) + "/textures/board/board.atlas", &error);
        ASSERT_TRUE(atlas) << error;
        auto lookup = [this](const std::string& name) -> HexagonView::RegionPtr {
            const gdx::AtlasRegion* region = atlas->findRegion(name);
            if (!region) {
                missing.push_back(name);
                return nullptr;
            }
            return std::make_shared<gdx::TextureRegion>(*region);
        };
        HexagonView::useRegions(lookup);
        HexagonPlayChainView::useRegions(lookup);
        lock::LockTable::clear();
        camera.setToOrtho(false, W, H);
        camera.update();
        batch = std::make_unique<gdx::SpriteBatch>();
        batch->setProjectionMatrix(camera.combined);
    }
    void TearDown() override {
        HexagonView::regions() = {};
        HexagonPlayChainView::regions() = {};
        Dim::reset();
    }

    // Draws the actors over the backdrop and reads the frame back; also writes it as a PNG next
    // to the build for a look.
    std::unique_ptr<gdx::Pixmap> frame(const std::vector<gdx::Actor*>& actors, const std::string& png) {
        gdx::ScreenUtils::clear(BG[0], BG[1], BG[2], 1);
        batch->begin();
        for (gdx::Actor* a : actors) a->draw(*batch, 1);
        batch->end();
        auto pixels = gdx::ScreenUtils::getFrameBufferPixmap();
        gdx::ScreenUtils::writeFrameBufferPng(std::string(GLIMMER_BINARY_DIR) + "/" + png);
        return pixels;
    }

    gdx::HeadlessWindow gl;
    std::unique_ptr<gdx::TextureAtlas> atlas;
    std::unique_ptr<gdx::SpriteBatch> batch;
    gdx::OrthographicCamera camera;
    std::vector<std::string> missing;
};

TEST_F(BoardViewsGl, EveryCellStateColourAndIconIsDrawnWhereTheGeometrySays) {
    EXPECT_TRUE(missing.empty()) << "first missing region: " << (missing.empty() ? "" : missing.front());
    auto board = fullBoard(9, 13, {K::RED, K::BLUE, K::GREEN, K::MAGENTA, K::ORANGE});
    const std::vector<K> colours = {K::RED, K::BLUE, K::GREEN, K::MAGENTA, K::ORANGE, K::PINK};
    // Rows 0 and 2: the scales on cells, plain and as capture goals; rows 4 and 6: restricted
    // cells, empty and holding their colour; row 8: free, next-move, cover goals, a hidden cell and
    // the six trigger icons (on odd rows between them: free cells).
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int c = 2 * static_cast<int>(i);
        board->getHexagon(0, c)->take(colours[i]);
        board->getHexagon(2, c)->take(colours[i]);
        board->getHexagon(2, c)->setAsCaptureGoal();
        board->getHexagon(4, c)->setRestricted(colours[i]);
        board->getHexagon(6, c)->setRestricted(colours[i]);
        board->getHexagon(6, c)->take(colours[i]);
    }
    board->getHexagon(8, 2)->setAdjacent(true);
    board->getHexagon(8, 4)->setAsCoverGoal();
    board->getHexagon(8, 6)->setAsCoverGoal();
    board->getHexagon(8, 6)->take(K::BLUE);
    board->getHexagon(8, 8)->setVisible(false);
    const char* icons[] = {"CHEST", "BOMB", "POTION_RIVAL", "COLUMN_UP", "COLUMN_DOWN", "BLOCK"};
    for (int i = 0; i < 6; ++i) {
        const int r = 1 + 2 * (i / 3 % 2) + 4 * (i / 6), c = 1 + 2 * (i % 3) + 6;
        board->getHexagon(r, c)->setTrigger(Trigger::create({icons[i], r, c}));
    }
    board->getHexagon(1, 7)->take(K::GREEN);  // an icon over a scale

    auto view = std::make_shared<BoardView>(board);
    view->autocenter();
    auto row = std::make_shared<PlayChainView>();
    row->allowSlideAppear(false);
    board->getPlayChain().attachView(row.get());
    row->setPosition(960 - row->getVisualWidth() / 2, 120);
    row->updateHighlighter();
    row->act(1.0f);

    auto pixels = frame({view.get(), row.get()}, "board-views-states.png");
    ASSERT_TRUE(pixels);

    // The board band is covered by cells: every cell's centre shows the art, the corners of the
    // band beyond the board stay backdrop.
    int drawn = 0;
    for (const auto& cell : view->getCells()) {
        const float cx = cell->getX() + Dim::iconWidth / 2, cy = cell->getY() + Dim::iconHeight / 2;
        if (!cell->getModel()->isVisible()) {
            EXPECT_TRUE(isBackdrop(pixelAt(*pixels, cx, cy))) << "a hidden cell draws nothing";
            continue;
        }
        drawn += !isBackdrop(pixelAt(*pixels, cx, cy));
    }
    EXPECT_EQ(drawn, static_cast<int>(view->getCells().size()) - 1);
    EXPECT_TRUE(isBackdrop(pixelAt(*pixels, view->getVisualX() - 6, view->getVisualY() + 50)));
    EXPECT_TRUE(isBackdrop(pixelAt(*pixels, view->getVisualX() + view->getVisualWidth() + 6, view->getVisualY() + 50)));

    // Each colour shows on its jewel, left of its emblem.
    auto jewel = [&](int r, int c) {
        HexagonView* cell = view->viewOf(board->getHexagon(r, c));
        return pixelAt(*pixels, cell->getX() + Dim::iconWidth * 0.3f, cell->getY() + Dim::iconHeight * 0.45f);
    };
    const Rgb red = jewel(0, 0), blue = jewel(0, 2), green = jewel(0, 4), violet = jewel(0, 6), orange = jewel(0, 8),
              pink = jewel(0, 10);
    EXPECT_GT(red.r, red.g + 60) << "red";
    EXPECT_GT(blue.b, blue.r + 60) << "blue";
    EXPECT_GT(green.g, green.r + 40) << "green";
    EXPECT_GT(violet.b, violet.g + 30) << "violet";
    EXPECT_GT(violet.r, violet.g) << "violet";
    EXPECT_GT(orange.r, orange.b + 80) << "orange";
    EXPECT_GT(orange.g, orange.b + 30) << "orange";
    EXPECT_GT(pink.r, pink.g + 30) << "pink";
    EXPECT_GT(pink.b, pink.g) << "pink";
    // The six differ in lightness too: violet darkest, pink lightest.
    auto light = [](const Rgb& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; };
    EXPECT_LT(light(violet), light(red));
    EXPECT_LT(light(blue), light(green));
    EXPECT_LT(light(orange), light(pink));

    // The offered scales sit in their row.
    for (int i = 0; i < 5; ++i) {
        const float x = row->getX() + row->getHexagonX(i) + HexagonPlayChainView::imageWidth / 2;
        EXPECT_FALSE(isBackdrop(pixelAt(*pixels, x, row->getY() + HexagonPlayChainView::imageHeight / 2))) << i;
    }
}

TEST_F(BoardViewsGl, TheLargestBattleBoardFillsItsBandAndStillShowsEveryColour) {
    auto board = fullBoard(15, 15, {K::RED, K::BLUE, K::GREEN, K::MAGENTA, K::ORANGE});
    const std::vector<K> colours = {K::RED, K::BLUE, K::GREEN, K::MAGENTA, K::ORANGE, K::PINK};
    int n = 0;
    for (Hexagon* cell : board->getNetHexagons()) {
        if (n % 5 != 4) cell->take(colours[static_cast<std::size_t>((n + n / 8) % 6)]);
        if (n % 17 == 5) cell->setAsCaptureGoal();
        if (n % 23 == 11) cell->setTrigger(Trigger::create({"CHEST", cell->getRow(), cell->getCol()}));
        ++n;
    }
    auto view = std::make_shared<BoardView>(board);
    view->autocenter();
    EXPECT_LT(Dim::cellWidth, 62.0f);
    auto pixels = frame({view.get()}, "board-views-15x15.png");
    ASSERT_TRUE(pixels);
    // The band from 290 to 970 is filled across the board: sample the middle of every cell.
    for (const auto& cell : view->getCells()) {
        const float cx = cell->getX() + Dim::iconWidth / 2, cy = cell->getY() + Dim::iconHeight / 2;
        ASSERT_FALSE(isBackdrop(pixelAt(*pixels, cx, cy))) << cell->getModel()->getRow() << "," << cell->getModel()->getCol();
    }
    EXPECT_GE(view->getVisualY(), 290.0f);
    EXPECT_LE(view->getVisualY() + view->getVisualHeight(), 970.0f);
}

TEST_F(BoardViewsGl, TheTrailAndHaloEffectsGlowWhereTheyArePlaced) {
    // The trail behind a flying scale, the trail of a captured scale and the chest halo, each
    // moved along (the trails) or kept in place (the halo) for a moment, then drawn.
    const std::string folder = std::string(GLIMMER_ASSETS_DIR) + "/particles";
    struct Case {
        const char* name;
        float x, y, dx;
    };
    const Case cases[] = {{"hex_trail_to_board", 300, 600, 8}, {"hex_trail", 900, 600, 8}, {"coins_bag_halo", 1500, 600, 0}};
    std::vector<std::unique_ptr<gdx::ParticleEffect>> effects;
    for (const Case& c : cases) {
        auto effect = std::make_unique<gdx::ParticleEffect>();
        ASSERT_NO_THROW(effect->load(folder + "/" + c.name + ".fx", folder)) << c.name;
        effect->setPosition(c.x, c.y);
        effect->start();
        for (int i = 0; i < 20; ++i) {
            effect->setPosition(c.x + c.dx * static_cast<float>(i), c.y);
            effect->update(1.0f / 60);
        }
        effects.push_back(std::move(effect));
    }
    gdx::ScreenUtils::clear(BG[0], BG[1], BG[2], 1);
    batch->begin();
    for (const auto& e : effects) e->draw(*batch);
    batch->end();
    auto pixels = gdx::ScreenUtils::getFrameBufferPixmap();
    gdx::ScreenUtils::writeFrameBufferPng(std::string(GLIMMER_BINARY_DIR) + "/board-views-effects.png");
    for (const Case& c : cases) {
        int lit = 0;
        for (int dx = -40; dx <= 200; dx += 4)
            for (int dy = -40; dy <= 40; dy += 4) lit += !isBackdrop(pixelAt(*pixels, c.x + static_cast<float>(dx), c.y + static_cast<float>(dy)));
        EXPECT_GT(lit, 10) << c.name;
    }
}

}  // namespace
