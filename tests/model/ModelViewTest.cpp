/*
 * Checks how a model tells its attached views about operations. Recording views note what they
 * receive, and a log shared between them shows the order across views. The tests cover payload
 * matching, views attached twice, detaching one or all, and copying a model, where the list of
 * views must not be carried over.
 */
#include <gtest/gtest.h>

#include "fixtures/BoardFixture.hpp"
#include "glimmerfolds/modelview/ObjectModel.hpp"

using namespace glimmerfolds::modelview;
using fixtures::RecordingView;

namespace {
enum class TestOp { A, B, C };

struct Note {
    int value = 0;
    std::string text;
};

// A model whose notifications carry a Note, as a cell's carry its notice.
class NotingModel : public ObjectModel {
public:
    // The default argument gives an empty note, so views still receive a payload when the caller
    // passes none.
    void notifyView(TestOp op, const Note& note = {}) { notifyViews(op, note); }
};
}  // namespace

TEST(ModelViewTest, NotifiesInAttachmentOrderWithTheSamePayload) {
    NotingModel model;
    std::vector<std::string> log;
    RecordingView<TestOp, Note> a("a", &log), b("b", &log), c("c", &log);
    model.attachView(&a);
    model.attachView(&b);
    model.attachView(&c);
    model.notifyView(TestOp::C, Note{7, "x"});
    // Attaching is itself reported to the view, hence the first three entries; the 2 is the
    // numeric value of TestOp::C.
    EXPECT_EQ(log, (std::vector<std::string>{"aattach", "battach", "cattach", "a2", "b2", "c2"}));
    ASSERT_EQ(c.payloads.size(), 1u);
    EXPECT_EQ(c.payloads[0].value, 7);
    EXPECT_EQ(c.payloads[0].text, "x");
    model.notifyView(TestOp::A);
    EXPECT_EQ(a.payloads.back().value, 0) << "an operation without payload hands an empty note";
}

TEST(ModelViewTest, OnlyViewsOfTheModelsOwnKindAreTold) {
    NotingModel model;
    RecordingView<TestOp, Note> noting;
    RecordingView<TestOp> plain;
    model.attachView(&plain);
    model.attachView(&noting);
    model.notifyView(TestOp::B, Note{1, ""});
    EXPECT_TRUE(plain.ops.empty()) << "a view expecting no payload never sees one it cannot read";
    EXPECT_EQ(noting.ops, std::vector<TestOp>{TestOp::B});
}

TEST(ModelViewTest, DuplicateAttachmentAndDetachByIdentity) {
    ObjectModel model;
    RecordingView<TestOp> v, stranger;
    model.attachView(&v);
    model.attachView(&v);
    model.notifyView(TestOp::B);
    EXPECT_EQ(v.ops.size(), 2u);
    // Detaching removes a single entry, so a view attached twice is told once and stays attached
    // once.
    model.detachView(&v);
    EXPECT_EQ(std::count(v.events.begin(), v.events.end(), "detach"), 1);
    ASSERT_EQ(model.getViews().size(), 1u);
    // A view that was never attached still receives its detach event, while the model's list is
    // left as it was.
    model.detachView(&stranger);
    EXPECT_EQ(stranger.events, std::vector<std::string>{"detach"});
    EXPECT_EQ(model.getViews().size(), 1u);
}

TEST(ModelViewTest, DetachAllTellsEveryViewInOrderAndKeepsTheLiveList) {
    ObjectModel model;
    std::vector<std::string> log;
    RecordingView<TestOp> a("a", &log), b("b", &log), c("c", &log), d("d", &log);
    for (auto* v : {&a, &b, &c, &d}) model.attachView(v);
    // Keep the list's address: detaching all must empty this same list in place, so that
    // references handed out earlier stay valid.
    auto* list = &model.getViews();
    log.clear();
    model.detachAllViews();
    EXPECT_EQ(log, (std::vector<std::string>{"adetach", "bdetach", "cdetach", "ddetach"}));
    EXPECT_TRUE(model.getViews().empty());
    EXPECT_EQ(list, &model.getViews());
    model.notifyView(TestOp::A);
    EXPECT_TRUE(a.ops.empty()) << "a model without views notifies nobody";
}

TEST(ModelViewTest, CopiedModelStartsWithoutViews) {
    ObjectModel model;
    RecordingView<TestOp> v;
    model.attachView(&v);
    ObjectModel copy(model);
    EXPECT_TRUE(copy.getViews().empty());
}
