#include <gtest/gtest.h>

#include "fixtures/BoardFixture.hpp"
#include "glimmerfolds/modelview/ObjectModel.hpp"

using namespace glimmerfolds::modelview;
using fixtures::RecordingView;

namespace {
enum class TestOp { A, B, C };
}

TEST(ModelViewTest, NotifiesInAttachmentOrderWithTheSamePayload) {
    ObjectModel model;
    std::vector<std::string> log;
    RecordingView<TestOp> a("a", &log), b("b", &log), c("c", &log);
    model.attachView(&a);
    model.attachView(&b);
    model.attachView(&c);
    model.notifyView(TestOp::C, Payload{7, std::string("x")});
    EXPECT_EQ(log, (std::vector<std::string>{"aattach", "battach", "cattach", "a2:2", "b2:2", "c2:2"}));
    EXPECT_EQ(std::any_cast<int>(c.payloads[0][0]), 7);
    model.notifyView(TestOp::A);
    EXPECT_EQ(a.payloads.back().size(), 0u) << "an operation without payload hands an empty array";
}

TEST(ModelViewTest, DuplicateAttachmentAndDetachByIdentity) {
    ObjectModel model;
    RecordingView<TestOp> v, stranger;
    model.attachView(&v);
    model.attachView(&v);
    model.notifyView(TestOp::B);
    EXPECT_EQ(v.ops.size(), 2u);
    model.detachView(&v);
    EXPECT_EQ(std::count(v.events.begin(), v.events.end(), "detach"), 1);
    ASSERT_EQ(model.getViews().size(), 1u);
    model.detachView(&stranger);
    EXPECT_EQ(stranger.events, std::vector<std::string>{"detach"});
    EXPECT_EQ(model.getViews().size(), 1u);
}

TEST(ModelViewTest, DetachAllTellsEveryViewInOrderAndKeepsTheLiveList) {
    ObjectModel model;
    std::vector<std::string> log;
    RecordingView<TestOp> a("a", &log), b("b", &log), c("c", &log), d("d", &log);
    for (auto* v : {&a, &b, &c, &d}) model.attachView(v);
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
