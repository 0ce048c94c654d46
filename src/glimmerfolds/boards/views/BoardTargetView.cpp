/*
 * Shows a Target's goals as a panel of rows, with a symbol, a progress bar, a label and a
 * checkmark for a goal. onAttach() builds the rows from the configuration's prototypes, and
 * update() then queues delayed changes to label, bar and mark. resetGroups() plays the entrance
 * and raises inReset, which mutes update() until a closing step brings the rows up to date and
 * runs the after-reset callback. Rows are found by the goal's address, so the goals must outlive
 * them.
 */
#include "glimmerfolds/boards/views/BoardTargetView.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "KORVEL2/actors/widgets/QEVAnimation.hpp"
#include "KORVEL2/actors/widgets/QEVImage.hpp"
#include "KORVEL2/actors/widgets/QEVLabel.hpp"
#include "KORVEL2/actors/widgets/QEVParticles.hpp"
#include "gdx/core/Log.hpp"
#include "gdx/graphics/ShaderProgram.hpp"
#include "gdx/math/Interpolation.hpp"
#include "gdx/scenes/scene2d/Touchable.hpp"
#include "gdx/scenes/scene2d/actions/Actions.hpp"
#include "gdx/utils/Align.hpp"
#include "glimmerfolds/boards/GoalCapture.hpp"
#include "glimmerfolds/boards/GoalCollect.hpp"
#include "glimmerfolds/boards/GoalCover.hpp"
#include "glimmerfolds/boards/views/CroppedFill.hpp"
#include "glimmerfolds/boards/views/sfx/PoolParticles.hpp"
#include "tarvox/actors/ShaderFill.hpp"
#include "tarvox/actors/WidthAction.hpp"

namespace glimmerfolds::boards::views {

using gdx::Actions;
using KORVEL2::actors::widgets::QEVAnimation;
using KORVEL2::actors::widgets::QEVGroup;
using KORVEL2::actors::widgets::QEVImage;
using KORVEL2::actors::widgets::QEVLabel;
using KORVEL2::actors::widgets::QEVParticles;
using tarvox::actors::WidthAction;

namespace {

constexpr const char* TAG = "BoardTargetView";
// The bar's right cap (in the fill shader's units) that stretching leaves as it is.
constexpr float KEEP_COLUMNS_AT_RIGHT = 14;
// Turns a region's pixel height into the bar's height: 32 pixels become 32 / 0.64 = 50 units.
constexpr float TEXEL_SCALE = 0.64f;

// The format must take exactly one int. Results longer than 63 characters are cut off.
std::string numbered(const char* format, int n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

// Clones a prototype into the parent. The result is null when there is no prototype or the clone
// is not a T.
template <class T>
std::shared_ptr<T> copyOf(const std::shared_ptr<T>& prototype, gdx::Group& parent) {
    if (!prototype) return nullptr;
    return std::dynamic_pointer_cast<T>(prototype->cloneWidget(parent));
}

}  // namespace

BoardTargetView::BoardTargetView(const BoardTargetViewConfiguration& configuration)
    : config(configuration),
      shader(std::make_shared<gdx::ShaderProgram>(tarvox::actors::ShaderFill::VERTEX_SHADER,
                                                  tarvox::actors::ShaderFill::FRAGMENT_SHADER)) {
    // A shader log can hold mere warnings, so it is reported but does not decide how bars are
    // drawn; isCompiled() does.
    if (!shader->getLog().empty()) gdx::Log::error(TAG, "Fill shader: " + shader->getLog());
    if (!shader->isCompiled()) gdx::Log::error(TAG, "The fill shader did not compile; the bars are drawn as cropped images");
    setPosition(0, 0);
}

BoardTargetView::~BoardTargetView() = default;

bool BoardTargetView::isShaderCompiled() const { return shader && shader->isCompiled(); }

// Null becomes the NONE callback, so the end of resetGroups() can run it without a check.
void BoardTargetView::setAfterResetCallback(tarvox::extra::SimpleCallbackPtr callback) {
    afterResetCallback = callback ? std::move(callback) : tarvox::extra::SimpleCallback::NONE();
}

// Rebuilds the panel from nothing, so attaching again leaves no old rows behind. With a model that
// is no Target the panel stays empty.
void BoardTargetView::onAttach(modelview::ObjectModel& model) {
    clearActions();
    clearListeners();
    clearChildren();
    rows.clear();
    target = dynamic_cast<Target*>(&model);
    // createRow() moves this position on, so it must go back to the start before new rows are
    // made.
    nextActorX = startX;
    nextActorY = startY;
    if (!target) {
        gdx::Log::error(TAG, "The goal panel watches a Target only");
        return;
    }
    for (const auto& goal : target->getGoals()) {
        if (!goal) continue;
        switch (goal->getKind()) {
            case Goal::Kind::COVER: createActorForGoalCover(goal); break;
            case Goal::Kind::COLLECT: createActorForGoalCollect(goal); break;
            case Goal::Kind::CAPTURE: createActorForGoalCapture(goal); break;
        }
    }
}

void BoardTargetView::createActorForGoalCover(const std::shared_ptr<Goal>& goal) {
    createRow(goal, config.baseForGoalCover, config.shaderForegroundGoalCoverTextureRegion);
}

// The goal's scale kind picks the symbol and the bar colour; a goal that is no GoalCollect counts
// as ANY. A kind without an entry gives null, and createRow() then logs it and skips the goal.
void BoardTargetView::createActorForGoalCollect(const std::shared_ptr<Goal>& goal) {
    const auto* collect = dynamic_cast<const GoalCollect*>(goal.get());
    const ScaleKind kind = collect ? collect->getScaleKind() : ScaleKind::ANY;
    auto symbol = config.baseForGoalCollect.count(kind) ? config.baseForGoalCollect.at(kind) : nullptr;
    auto fill = config.actorMapForGoalCoverForeground.count(kind) ? config.actorMapForGoalCoverForeground.at(kind) : nullptr;
    createRow(goal, symbol, fill);
}

// Works as for collect goals, with its own symbols but the same map of bar fills.
void BoardTargetView::createActorForGoalCapture(const std::shared_ptr<Goal>& goal) {
    const auto* capture = dynamic_cast<const GoalCapture*>(goal.get());
    const ScaleKind kind = capture ? capture->getScaleKind() : ScaleKind::ANY;
    auto symbol = config.baseForGoalCapture.count(kind) ? config.baseForGoalCapture.at(kind) : nullptr;
    auto fill = config.actorMapForGoalCoverForeground.count(kind) ? config.actorMapForGoalCoverForeground.at(kind) : nullptr;
    createRow(goal, symbol, fill);
}

// Makes one bar part at the given width. The shader version needs its height set here from the
// region, while the cropped image is left with the height it has.
std::shared_ptr<gdx::Actor> BoardTargetView::makeFill(const BoardTargetViewConfiguration::Region& region, float width) {
    if (!region) return nullptr;
    std::shared_ptr<gdx::Actor> fill;
    if (isShaderCompiled()) {
        fill = std::make_shared<tarvox::actors::ShaderFill>(shader, *region, KEEP_COLUMNS_AT_RIGHT);
        fill->setHeight(static_cast<float>(region->getRegionHeight()) / TEXEL_SCALE);
    } else {
        fill = std::make_shared<CroppedFill>(*region, width);
    }
    fill->setWidth(width);
    fill->setTouchable(gdx::Touchable::disabled);
    return fill;
}

void BoardTargetView::createRow(const std::shared_ptr<Goal>& goal,
                                const std::shared_ptr<BoardTargetViewConfiguration::Image>& symbolPrototype,
                                const BoardTargetViewConfiguration::Region& fillRegion) {
    // Everything is checked before the first actor is made, so a goal gets a whole row or none.
    if (!symbolPrototype || !fillRegion || !config.shaderFillBackgroundTextureRegion || !config.baseForLabelValue ||
        !config.baseForCheckmarkAnimation) {
        gdx::Log::error(TAG, "A prototype or bar region of the goal panel is missing; the goal gets no row");
        return;
    }
    const float f = config.scale;
    Row row;
    row.group = std::make_shared<QEVGroup>();
    row.group->setName("");
    row.group->setTouchable(gdx::Touchable::childrenOnly);
    addActor(row.group);
    gdx::Group& g = *row.group;

    const float barWidth = BoardTargetViewConfiguration::BAR_BASE_WIDTH * f;
    row.background = makeFill(config.shaderFillBackgroundTextureRegion, barWidth);
    row.foreground = makeFill(fillRegion, barWidth);
    // The bar starts empty; updateActorForGoal() or resetGroups() widens it later. The label, by
    // contrast, shows the goal's progress from the start.
    row.foreground->setWidth(0);

    auto symbol = copyOf(symbolPrototype, g);
    // Symbols and checkmarks draw numbers from one counter, so if a row takes 0 and 1, the next
    // takes 2 and 3. The counter runs on when another model is attached.
    symbol->setName(numbered("imageForGoalScale%d", glyphCounter++));
    symbol->setSize(symbolPrototype->getWidth() * f, symbolPrototype->getHeight() * f);
    symbol->setPosition(SYMBOL_CENTRE_X, SYMBOL_CENTRE_Y, gdx::Align::center);
    symbol->setOrigin(gdx::Align::center);
    symbol->setTouchable(gdx::Touchable::disabled);
    symbol->setVisible(true);
    row.symbol = symbol;

    // The bar hangs 2 units below the symbol, so the symbol must be placed first: with the symbol
    // at y 60 and a bar 50 high, the bar goes to y 8. Both parts share the left edge, so the
    // foreground grows to the right.
    const float barHeight = row.background->getHeight();
    const float barX = SYMBOL_CENTRE_X - barWidth / 2;
    const float barY = symbol->getY() - barHeight - 2;
    row.background->setPosition(barX, barY);
    row.foreground->setPosition(barX, barY);
    g.addActor(row.background);
    g.addActor(row.foreground);

    row.label = copyOf(config.baseForLabelValue, g);
    row.label->setName("labelValue");
    row.label->setTouchable(gdx::Touchable::disabled);
    row.label->setText(goal->getFormatedProgress());
    centreLabelOnBar(row);

    row.checkmark = copyOf(config.baseForCheckmarkAnimation, g);
    row.checkmark->setName(numbered("imageForGoalCheckmarkBase%d", glyphCounter++));
    row.checkmark->setFrameDuration(checkMarkAnimationFPS);
    row.checkmark->setLoop(false);
    row.checkmark->setScale(f, f);
    row.checkmark->setTouchable(gdx::Touchable::disabled);
    row.checkmark->setVisible(false);

    // The symbol over the bar's end, the checkmark over both.
    symbol->toFront();
    row.checkmark->toFront();

    row.group->setPosition(nextActorX, nextActorY);
    // Moves on only when a row was really made, so a skipped goal leaves no gap.
    nextActorX += nextActorXOffset;
    // The list holds its own shared pointers, so these actors live on until dispose() even if
    // onAttach() has dropped their row. It must be filled before the row is moved from below.
    for (const auto& part : {std::static_pointer_cast<gdx::Actor>(row.group), row.background, row.foreground,
                             std::static_pointer_cast<gdx::Actor>(row.label), row.symbol,
                             std::static_pointer_cast<gdx::Actor>(row.checkmark)})
        disposableActors.push_back(part);
    rows.emplace_back(goal.get(), std::move(row));
}

void BoardTargetView::centreLabelOnBar(Row& row) const {
    // In gdx, alignment 1 is the centre. The label gets the bar's own bounds, so its text stays in
    // the middle however wide the fill is.
    row.label->setAlign(1);
    row.label->setBounds(row.background->getX(), row.background->getY(), row.background->getWidth(),
                         row.background->getHeight());
}

// Searches the rows in order and gives null for a goal without one. The pointer leads into rows,
// so do not keep it across onAttach().
const BoardTargetView::Row* BoardTargetView::rowOf(const Goal* goal) const {
    for (const auto& [g, row] : rows)
        if (g == goal) return &row;
    return nullptr;
}

BoardTargetView::Row* BoardTargetView::rowOf(const Goal* goal) {
    for (auto& [g, row] : rows)
        if (g == goal) return &row;
    return nullptr;
}

// Nothing passes during the entrance, whose last step catches up by itself. With ignorePlay set,
// plays are skipped but other operations still refresh the panel.
void BoardTargetView::update(Target::Operation operation) {
    if (inReset) return;
    if (operation == Target::Operation::PLAY && ignorePlay) return;
    updateActors();
}

void BoardTargetView::updateActors() {
    for (const auto& [goal, row] : rows) updateActorForGoal(*goal, 1.5f);
}

void BoardTargetView::updateActor(const Goal* goal, float delay) {
    if (goal && rowOf(goal)) updateActorForGoal(*goal, delay);
}

// Progress and text are read now and shown after the delay, so the row shows the state at the time
// of this call. With delay 1.5 the text changes at about 1.5 s, the bar moves from 1.65 to 1.85 s
// and a new checkmark starts at 1.5 s. Actions are added to those already waiting, so an earlier
// update still plays.
void BoardTargetView::updateActorForGoal(const Goal& goal, float delay) {
    Row* row = rowOf(&goal);
    if (!row) return;
    // Progress beyond the goal fills the bar and no more. At 0.4 a background 300 wide gives a
    // fill of 120.
    const float p = std::clamp(goal.getProgress(), 0.0f, 1.0f);
    const std::string text = goal.getFormatedProgress();
    std::weak_ptr<QEVLabel> label = row->label;
    row->label->addAction(Actions::sequence(Actions::delay(delay), Actions::run([label, text] {
                                                if (auto l = label.lock()) l->setText(text);
                                            })));
    row->foreground->addAction(
        Actions::sequence(Actions::delay(delay + 0.15f), WidthAction::widthTo(p * row->background->getWidth(), 0.2f)));
    if (goal.reached()) {
        // The stamped flag lets the mark play once, however many updates follow after the goal is
        // reached.
        if (!row->stamped) stamp(*row, delay);
    } else if (row->stamped) {
        // Taken back below its goal (a restored play): the mark goes.
        row->stamped = false;
        row->checkmark->clearActions();
        row->checkmark->setVisible(false);
    }
}

void BoardTargetView::stamp(Row& row, float delay) {
    row.stamped = true;
    auto& check = *row.checkmark;
    check.setPosition(row.background->getX() + row.background->getWidth() - 25, row.background->getY() - 16);
    check.toFront();
    // The animation is rewound, stopped and hidden first, and an earlier stamp's actions are
    // dropped, so the mark starts from its first frame when the delay is over.
    check.reset();
    check.setActive(false);
    check.setStayInLastFrame(true);
    check.setVisible(false);
    check.clearActions();
    const float f = config.scale;
    // The particles are placed in the panel and not in the row, so the row's position is added.
    // With the row at x 400, the mark at 200, frames 100 wide and scale 0.5, the centre is 400 +
    // 200 + 25 = 625.
    const float cx = row.group->getX() + check.getX() + check.getMaxFrameWidth() * f / 2;
    const float cy = row.group->getY() + check.getY() + check.getMaxFrameHeight() * f / 2;
    std::weak_ptr<QEVAnimation> weakCheck = row.checkmark;
    auto stampStep = [this, cx, cy] {
        // The pool is made by the first stamp that needs it and kept for later ones. Without a
        // particle prototype the step just plays the sound.
        if (!particleCheckmarkPool && config.baseForCheckmarkParticles) {
            auto me = std::static_pointer_cast<gdx::Group>(sharedHandle());
            if (me) particleCheckmarkPool = std::make_shared<sfx::PoolParticles>(config.baseForCheckmarkParticles, me);
        }
        if (particleCheckmarkPool) {
            if (auto copy = particleCheckmarkPool->obtain()) {
                copy->setPosition(cx, cy);
                copy->toFront();
                copy->setLoop(false);
                copy->setActive(true);
                copy->setVisible(true);
                // The action belongs to the copy itself, so a strong pointer here would make the
                // copy keep itself alive. After 3.5 s the copy is hidden and goes back to the
                // pool, if both still exist.
                std::weak_ptr<QEVParticles> weakCopy = copy;
                std::weak_ptr<sfx::PoolParticles> pool = particleCheckmarkPool;
                copy->addAction(Actions::sequence(Actions::delay(3.5f), Actions::hide(), Actions::run([weakCopy, pool] {
                                                      auto c = weakCopy.lock();
                                                      auto p = pool.lock();
                                                      if (c && p) p->free(c);
                                                  })));
            }
        }
        config.sound->run(std::string(STAMP_SOUND));
    };
    // The mark appears after the delay; particles and sound follow half a second later.
    check.addAction(Actions::sequence(Actions::delay(delay), Actions::run([weakCheck] {
                                          if (auto c = weakCheck.lock()) {
                                              c->reset();
                                              c->setActive(true);
                                              c->setVisible(true);
                                          }
                                      }),
                                      Actions::delay(0.5f), Actions::run(stampStep)));
}

// Plays the entrance: rows slide in from x 2500 between 1.0 and 1.5 s, bars fill from 0.5 to 0.9 s
// and labels show at 1.5 s. The closing step at 1.6 s must stay later than these.
void BoardTargetView::resetGroups() {
    inReset = true;
    const int n = static_cast<int>(rows.size());
    // Rows move closer as their number grows, with 500 as the widest step: two rows get min(660,
    // 500) = 500, three get 410 and four get 285. The check on n avoids dividing by zero.
    const float spacing = n > 0 ? std::min(1500.0f / static_cast<float>(n) - 90.0f, 500.0f) : 0.0f;
    for (int i = 0; i < n; ++i) {
        const Goal* goal = rows[static_cast<std::size_t>(i)].first;
        Row& row = rows[static_cast<std::size_t>(i)].second;
        row.group->clearActions();
        row.group->setPosition(2500, startY);
        row.group->addAction(Actions::sequence(Actions::delay(1.0f),
                                               Actions::moveTo(startX + static_cast<float>(i) * spacing, startY, 0.5f,
                                                               gdx::Interpolation::circleOut)));
        // Waiting updates are dropped first, or an old width or text could appear in the middle of
        // the entrance.
        row.foreground->clearActions();
        row.foreground->setWidth(0);
        std::weak_ptr<gdx::Actor> fill = row.foreground;
        std::weak_ptr<gdx::Actor> background = row.background;
        // The progress is read when the step runs and not when it is queued, so a play made in
        // that half second is already counted.
        row.foreground->addAction(Actions::sequence(Actions::delay(0.5f), Actions::run([fill, background, goal] {
                                                        auto f = fill.lock();
                                                        auto b = background.lock();
                                                        if (!f || !b) return;
                                                        const float p = std::clamp(goal->getProgress(), 0.0f, 1.0f);
                                                        f->addAction(WidthAction::widthTo(p * b->getWidth(), 0.4f));
                                                    })));
        row.label->clearActions();
        row.label->setVisible(false);
        std::weak_ptr<QEVLabel> label = row.label;
        row.label->addAction(Actions::sequence(Actions::delay(1.5f), Actions::run([label, goal] {
                                                   if (auto l = label.lock()) l->setText(goal->getFormatedProgress());
                                               }),
                                               Actions::show()));
        // Clearing the flag lets the closing step stamp goals again that are already reached.
        row.stamped = false;
        row.checkmark->clearActions();
        row.checkmark->setVisible(false);
    }
    // This step sits on the panel and not on a row, so it runs even when there are no rows.
    addAction(Actions::sequence(Actions::delay(1.6f), Actions::run([this] {
                                    // Lowered before the callback, so updates that the callback
                                    // sets off are let through.
                                    inReset = false;
                                    // Plays made during the entrance count: every row shows the
                                    // progress of this moment.
                                    for (const auto& [goal, row] : rows) updateActorForGoal(*goal, 0);
                                    afterResetCallback->run({});
                                })));
}

// The symbol swells to 1.9 times its size and returns within 0.45 s after the delay. Its size was
// set with setSize(), so scale 1 is its resting state whatever config.scale is.
void BoardTargetView::jumpHighlight(const Goal* goal, float delay) {
    Row* row = rowOf(goal);
    if (!row) return;
    row->symbol->setOrigin(gdx::Align::center);
    row->symbol->addAction(Actions::sequence(Actions::delay(delay), Actions::scaleTo(1.9f, 1.9f, 0.35f),
                                             Actions::scaleTo(1, 1, 0.1f)));
}

gdx::Vector2 BoardTargetView::getTargetCoordinates(const Goal* goal) const {
    gdx::Vector2 point;
    getTargetCoordinates(goal, point);
    return point;
}

// Leaves the point as it was when the goal has no row. The position is the row's current one in
// the panel, so during the entrance it is still on the move.
void BoardTargetView::getTargetCoordinates(const Goal* goal, gdx::Vector2& point) const {
    if (const Row* row = rowOf(goal)) point.set(row->group->getX(), row->group->getY());
}

// Adds or overwrites entries for the goals with a row; other entries in the map stay.
void BoardTargetView::getTargetCoordinates(std::map<const Goal*, gdx::Vector2>& into) const {
    for (const auto& [goal, row] : rows) into[goal] = gdx::Vector2(row.group->getX(), row.group->getY());
}

// This and the getters below give null for a goal without a row. The panel keeps ownership of the
// actors.
gdx::Group* BoardTargetView::getBaseActor(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->group.get() : nullptr;
}

gdx::Actor* BoardTargetView::getBaseScale(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->symbol.get() : nullptr;
}

gdx::Label* BoardTargetView::getLabel(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->label.get() : nullptr;
}

// The fill's width is the progress as drawn, which lags behind the goal while delayed actions
// wait.
gdx::Actor* BoardTargetView::getFill(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->foreground.get() : nullptr;
}

gdx::Actor* BoardTargetView::getBackground(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->background.get() : nullptr;
}

gdx::Actor* BoardTargetView::getCheckmark(const Goal* goal) const {
    const Row* row = rowOf(goal);
    return row ? row->checkmark.get() : nullptr;
}

void BoardTargetView::dispose() {
    if (shader) shader->dispose();
    // Covers the rows of earlier attachments too, as onAttach() does not empty this list. Plain
    // actors with nothing to dispose fail the cast and are passed over.
    for (auto& actor : disposableActors)
        if (auto* widget = dynamic_cast<KORVEL2::actors::QEVDisposableActor*>(actor.get())) widget->dispose();
    disposableActors.clear();
    if (particleCheckmarkPool) particleCheckmarkPool->dispose();
}

}  // namespace glimmerfolds::boards::views
