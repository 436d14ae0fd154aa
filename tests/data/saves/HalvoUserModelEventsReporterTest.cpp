/*
 * Drives the reporter that turns failures of the user model into feedback mails and analytics
 * events. Failures enter through the static exceptions handler, the mailer double keeps each mail
 * pending until the test answers it, and the recording back end collects the events. Answers take
 * effect over the following frames, so a test has to tick the world before it looks at the next
 * mail.
 */
#include "tests/data/saves/SavesTestSupport.h"

#include "data/saves/HalvoUserModelEventsReporter.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TaskCompletionSource.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Data::Testing {
namespace {

using Halvo::Users::HalvoUserModelExceptionArgs;
using Halvo::Users::HalvoUserModelExceptionsHandler;

// A mailer whose every mail waits for the test's answer.
class MailerDouble final : public Halvo::Support::FeedbackConfigBase {
public:
    std::vector<Halvo::Support::FeedbackArgs> received;
    // Runs parallel to the received mails: answer i belongs to mail i. As one mail is out at a
    // time, the last entry is the one in flight.
    std::vector<Engine::TaskCompletionSource<bool>> answers;

    Engine::Task<bool> Send(Halvo::Support::FeedbackArgs args) override {
        received.push_back(std::move(args));
        answers.emplace_back();
        return answers.back().Task();
    }
};

class ReporterTest : public ::testing::Test {
protected:
    ReporterTest() {
        Halvo::Users::UserFilesConfig userFiles;
        userFiles.files = {"SaveLoadData"};
        reporter = Engine::SceneObject::Create("Reporter")->AddComponent<HalvoUserModelEventsReporter>();
        reporter->SetFeedback(&mailer);
        reporter->SetUserFiles(userFiles);
    }
    // The reporter isn't named here: it has to hear of the failure through the static handler. The
    // index ends up in the exception's text, so Fail(2) can be recognised by "disk full 2" in a
    // mail's body.
    static void Fail(int index) {
        HalvoUserModelExceptionsHandler::ReportException(HalvoUserModelExceptionArgs(
            "Save", "SaveLoadData", std::make_exception_ptr(std::runtime_error("disk full " + std::to_string(index)))));
    }
    // Answers the mail in flight and lets the frames pass.
    void Answer(bool delivered) {
        // Needs at least one mail to have been sent, since back() of an empty vector is undefined.
        mailer.answers.back().TrySetResult(delivered);
        world.Tick();
        world.Tick();
    }
    std::size_t Reports() {
        // Gives pending events a frame to reach the recorder. The count runs from the start of the
        // test and skips events of other names.
        world.Tick();
        std::size_t count = 0;
        for (const Reported& event : *received) {
            count += event.name == "halvo_user_model_exception" ? 1 : 0;
        }
        return count;
    }

    // Declared first, so it is built before the other members and destroyed after them; the
    // reporter's scene object is created in a world that already exists.
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root;
    std::shared_ptr<std::vector<Reported>> received = RecordingBackEnd::Install();
    MailerDouble mailer;
    HalvoUserModelEventsReporter* reporter = nullptr;
};

TEST_F(ReporterTest, MailsOneAtATimeInOrder) {
    for (int i = 1; i <= 3; ++i) {
        Fail(i);
    }
    // No frame has passed yet: the first mail leaves during the report itself, and the other two
    // failures wait.
    ASSERT_EQ(mailer.received.size(), 1u);
    const Halvo::Support::FeedbackArgs& first = mailer.received[0];
    EXPECT_EQ(first.subject(), "automatic exception message");
    EXPECT_EQ(first.mail(), HalvoUserModelEventsReporter::ReplyAddress);
    EXPECT_EQ(first.body(), "methodName: Save\n\rfileName: SaveLoadData\n\rexception: disk full 1\n\rstackTrace: ");
    EXPECT_FALSE(first.attachment().dumpName.empty());
    world.Tick();
    EXPECT_EQ(mailer.received.size(), 1u) << "a second mail started while the first was out";
    Answer(true);
    ASSERT_EQ(mailer.received.size(), 2u);
    EXPECT_NE(mailer.received[1].body().find("disk full 2"), std::string::npos);
    // A failed delivery frees the way for the next mail just as a success does, and isn't retried:
    // the third mail carries "disk full 3", not 2 again.
    Answer(false);
    ASSERT_EQ(mailer.received.size(), 3u);
    EXPECT_NE(mailer.received[2].body().find("disk full 3"), std::string::npos);
    Answer(true);
    EXPECT_FALSE(reporter->isSending());
    EXPECT_EQ(Reports(), 3u);
}

// Every failure reaches analytics; only the first ten of the run are mailed, failed mails included.
TEST_F(ReporterTest, MailsAtMostTenARun) {
    for (int i = 1; i <= 12; ++i) {
        Fail(i);
        // Odd failures get a failed delivery, even ones a success, so five of the ten mails fail
        // and still use up the limit. For 11 and 12 no mail goes out, and the call addresses the
        // tenth again, which already has its answer.
        Answer(i % 2 == 0);
    }
    EXPECT_EQ(mailer.received.size(), 10u);
    EXPECT_EQ(reporter->mailsCount(), 10);
    EXPECT_EQ(Reports(), 12u);

    Fail(13);
    world.Tick();
    EXPECT_EQ(mailer.received.size(), 10u);
    EXPECT_EQ(Reports(), 13u);
}

TEST_F(ReporterTest, AMailThatOutlivesTheReporterTouchesNothing) {
    Fail(1);
    // The first mail is still unanswered here. The second failure then finds no reporter, and the
    // late answer must not start another mail. The reporter pointer is invalid from here on.
    Engine::Object::DestroyImmediate(&reporter->sceneObject());
    world.Tick();
    Fail(2);
    mailer.answers.back().TrySetResult(true);
    world.Tick();
    EXPECT_EQ(mailer.received.size(), 1u);
}

} // namespace
} // namespace Data::Testing
