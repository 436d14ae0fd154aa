/*
 * Checks waiting for a click on one button or on several, started either from the awaiter objects
 * or through the extension functions. The tests start waits, press buttons from code and then
 * inspect both the promise and the listener counts, because a finished or terminated wait must not
 * stay attached to its buttons. The last test drives ButtonCallback directly, with two callbacks
 * feeding one completion source.
 */
#include "ui/utils/ButtonAsyncExtension.h"
#include "ui/utils/ButtonCallback.h"
#include "ui/utils/ButtonClickAwaiter.h"
#include "ui/utils/ButtonsClickAwaiter.h"

#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::UI::Button;
using Halvo::Core::Asyncs::Promise;

class ButtonAwaitersTest : public ::testing::Test {
protected:
    template <class T> static bool IsDone(const Promise<T>& promise) { return promise.GetAwaiter()->IsCompleted(); }

    // Declared before the buttons because members initialise in declaration order, so the world
    // exists when their initialisers create scene objects.
    Halvo::Testing::TestWorld world;
    Button* ok = Engine::SceneObject::Create("ok")->AddComponent<Button>();
    Button* cancel = Engine::SceneObject::Create("cancel")->AddComponent<Button>();
};

} // namespace

TEST_F(ButtonAwaitersTest, OneButtonsWaitCompletesOnTheClickAndLetsGo) {
    // Both passes use the same button, so a listener left behind by the first would still be
    // counted in the second.
    for (bool throughExtension : {false, true}) {
        auto wait = throughExtension ? UI::Utils::ButtonAsyncExtension::WaitClickAsync(*ok)
                                     : UI::Utils::ButtonClickAwaiter(*ok).WaitClickAsync();
        EXPECT_FALSE(IsDone(wait));
        cancel->Click();
        EXPECT_FALSE(IsDone(wait)) << "another button";
        EXPECT_TRUE(ok->Click());
        EXPECT_TRUE(IsDone(wait));
        EXPECT_EQ(ok->onClick().listenerCount(), 0u);
    }
}

TEST_F(ButtonAwaitersTest, ATerminatedWaitLetsGoOfItsButtons) {
    auto one = UI::Utils::ButtonClickAwaiter(*ok).WaitClickAsync();
    auto several = UI::Utils::ButtonsClickAwaiter({ok, cancel}).WaitClickAsync();
    // One listener belongs to the single wait and one to the group, so both attach as soon as they
    // are started.
    EXPECT_EQ(ok->onClick().listenerCount(), 2u);
    one.Terminate();
    several.Terminate();
    EXPECT_EQ(ok->onClick().listenerCount(), 0u);
    EXPECT_EQ(cancel->onClick().listenerCount(), 0u);
    EXPECT_TRUE(ok->Click()) << "nothing is left to resume";
}

TEST_F(ButtonAwaitersTest, TheFirstOfSeveralButtonsDecides) {
    for (bool throughExtension : {false, true}) {
        auto wait = throughExtension ? UI::Utils::ButtonAsyncExtension::WaitClickAsync({ok, cancel})
                                     : UI::Utils::ButtonsClickAwaiter({ok, cancel}).WaitClickAsync();
        // The button listed second is pressed first, so the result shows that click order decides
        // and that the later click on ok does not replace it.
        cancel->Click();
        ok->Click();
        ASSERT_TRUE(IsDone(wait));
        EXPECT_EQ(wait.GetAwaiter()->GetResult(), cancel);
        EXPECT_EQ(ok->onClick().listenerCount(), 0u);
        EXPECT_EQ(cancel->onClick().listenerCount(), 0u);
    }
}

TEST_F(ButtonAwaitersTest, ADestroyedButtonCannotBeAwaited) {
    // Built while the button still exists, so the throw comes from starting the wait and not from
    // the constructor.
    UI::Utils::ButtonClickAwaiter awaiter(*ok);
    Engine::Object::DestroyImmediate(&ok->sceneObject());
    EXPECT_THROW(awaiter.WaitClickAsync(), std::logic_error);
    // A null entry is reported differently: the call itself returns, and the already completed
    // promise throws when its result is read.
    auto several = UI::Utils::ButtonsClickAwaiter({cancel, nullptr}).WaitClickAsync();
    ASSERT_TRUE(IsDone(several));
    EXPECT_THROW(several.GetAwaiter()->GetResult(), std::invalid_argument) << "a null button fails the wait";
}

TEST_F(ButtonAwaitersTest, AButtonCallbackCompletesTheSharedCompletionOnlyWhileSubscribed) {
    Halvo::Core::Asyncs::PromiseCompletionSource<Button*> completion;
    UI::Utils::ButtonCallback okCallback(*ok, completion);
    UI::Utils::ButtonCallback cancelCallback(*cancel, completion);
    auto clicked = completion.promise();

    okCallback.Subscribe();
    okCallback.Subscribe();
    EXPECT_EQ(ok->onClick().listenerCount(), 1u) << "subscribing twice listens once";
    cancel->Click();
    EXPECT_FALSE(IsDone(clicked)) << "not subscribed";
    okCallback.UnSubscribe();
    EXPECT_EQ(ok->onClick().listenerCount(), 0u);
    ok->Click();
    EXPECT_FALSE(IsDone(clicked));

    cancelCallback.Subscribe();
    cancel->Click();
    ASSERT_TRUE(IsDone(clicked));
    EXPECT_EQ(clicked.GetAwaiter()->GetResult(), cancel);
    okCallback.OnClick(); // once completed, later clicks change nothing
    EXPECT_EQ(clicked.GetAwaiter()->GetResult(), cancel);
}
