/*
 * Exercises JavaClass and JavaObject against the host environment: how members are looked up, how
 * references are counted, and how null differs from disposed. Calls start from the player class,
 * whose static field yields the activity that further objects come from. The environment keeps one
 * count of live references, which SetUp resets and TearDown expects back at zero. A test must
 * therefore let go of its wrappers before its body ends.
 */
#include "platform/android/JavaObject.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/android/JavaClass.h"
#include "platform/engine/Application.h"

#include <functional>
#include <gtest/gtest.h>

using Engine::Android::HostJavaEnvironment;
using Engine::Android::JavaClass;
using Engine::Android::JavaException;
using Engine::Android::JavaObject;

namespace {

// Serves both as the name to look up and as the name that className() is expected to return.
constexpr auto Player = HostJavaEnvironment::PlayerActivityClass;

class JavaBridge : public testing::Test {
protected:
    void SetUp() override { HostJavaEnvironment::Reset(); }
    void TearDown() override {
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u) << "a Java reference was not released";
        HostJavaEnvironment::Reset();
    }

    // Each call yields a new reference that is counted on its own, even though the activity is the
    // same, and the returned wrapper releases it.
    static JavaObject Activity(const JavaClass& player) { return player.GetStatic<JavaObject>("currentActivity"); }

    Engine::TestDataRoot _root;
};

TEST_F(JavaBridge, MembersMustMatchByNameArgumentsAndResult) {
    // An unknown name gives a short message, while a known name used with the wrong types gives
    // the full signature. That signature comes from the C++ call: Call<int> with no arguments ends
    // in "()I", a call without a result in "()V", and a JavaObject result in "Ljava/lang/Object;".
    // The lambdas take auto parameters, so member templates need the template keyword.
    struct Case {
        const char* what;
        std::function<void(const JavaClass& player, const JavaObject& activity)> call;
        const char* message;
    } cases[] = {
        {"unknown method", [](auto&, auto& activity) { activity.template Call<JavaObject>("getFilesDirx"); },
         "java.lang.NoSuchMethodError: getFilesDirx"},
        {"unknown class", [](auto&, auto&) { JavaClass("com.halvo.player.Missing"); },
         "java.lang.ClassNotFoundException: com.halvo.player.Missing"},
        {"unknown static field", [](auto& player, auto&) { player.template GetStatic<JavaObject>("currentActivityx"); },
         "java.lang.NoSuchFieldError: currentActivityx"},
        {"method read as a field", [](auto&, auto& activity) { activity.template Get<JavaObject>("getFilesDir"); },
         "java.lang.NoSuchFieldError: getFilesDir"},
        {"argument of another type",
         [](auto&, auto& activity) { activity.template Call<JavaObject>("getExternalFilesDir", 5); },
         "java.lang.NoSuchMethodError: no non-static method "
         "\"Lcom/halvo/player/GameActivity;.getExternalFilesDir(I)Ljava/lang/Object;\""},
        {"argument missing",
         [](auto&, auto& activity) {
             // The call with one argument fails although the name exists. The same method with an
             // added 0 succeeds in the last case of the table.
             activity.template Call<JavaObject>("getPackageManager")
                 .template Call<JavaObject>("getPackageInfo", "com.halvo.game");
         },
         "java.lang.NoSuchMethodError: no non-static method "
         "\"Landroid/app/ApplicationPackageManager;.getPackageInfo(Ljava/lang/String;)Ljava/lang/Object;\""},
        {"result of another type", [](auto&, auto& activity) { activity.template Call<int>("getPackageName"); },
         "java.lang.NoSuchMethodError: no non-static method \"Lcom/halvo/player/GameActivity;.getPackageName()I\""},
        {"void result of an object method", [](auto&, auto& activity) { activity.Call("getFilesDir"); },
         "java.lang.NoSuchMethodError: no non-static method \"Lcom/halvo/player/GameActivity;.getFilesDir()V\""},
        {"object of a class the method does not take",
         [](auto&, auto& activity) {
             // An object argument enters the signature under its runtime class, here java/io/File.
             // The local reference is released when the exception unwinds the lambda.
             JavaObject file = activity.template Call<JavaObject>("getFilesDir");
             JavaClass(HostJavaEnvironment::AdvertisingIdClientClass)
                 .template CallStatic<JavaObject>("getAdvertisingIdInfo", file);
         },
         "java.lang.NoSuchMethodError: no static method "
         "\"Lcom/google/android/gms/ads/identifier/AdvertisingIdClient;.getAdvertisingIdInfo(Ljava/io/File;)"
         "Ljava/lang/Object;\""},
        {"instance method asked of the class",
         [](auto& player, auto&) { player.template CallStatic<JavaObject>("getFilesDir"); },
         "java.lang.NoSuchMethodError: no static method \"Lcom/halvo/player/GameActivity;.getFilesDir()"
         "Ljava/lang/Object;\""},
        {"static field read from an instance",
         [](auto&, auto& activity) { activity.template Get<JavaObject>("currentActivity"); },
         "java.lang.NoSuchFieldError: no \"Ljava/lang/Object;\" field \"currentActivity\" in class "
         "\"Lcom/halvo/player/GameActivity;\" or its superclasses"},
        {"field of another type",
         [](auto&, auto& activity) {
             // The steps up to applicationInfo must succeed, so that only the int read of dataDir
             // fails.
             activity.template Call<JavaObject>("getPackageManager")
                 .template Call<JavaObject>("getPackageInfo", "com.halvo.game", 0)
                 .template Get<JavaObject>("applicationInfo")
                 .template Get<int>("dataDir");
         },
         "java.lang.NoSuchFieldError: no \"I\" field \"dataDir\" in class \"Landroid/content/pm/ApplicationInfo;\" "
         "or its superclasses"},
    };
    // These two references stay open during the whole loop and make up the 2 expected after every
    // case.
    JavaClass player(Player);
    JavaObject activity = Activity(player);
    for (const Case& c : cases) {
        try {
            c.call(player, activity);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const JavaException& error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        // Counted after the handler, when unwinding has already destroyed the temporaries of the
        // failed call.
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 2u) << c.what << ": only the class and activity stay";
    }
}

TEST_F(JavaBridge, EveryReferenceIsCountedUntilReleased) {
    {
        JavaClass player(Player);
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 1u);
        JavaObject activity = Activity(player);
        JavaObject again = Activity(player);
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 3u);
        // A move hands over the reference without taking a new one, so the count stays at 3 and
        // the source becomes null.
        JavaObject moved = std::move(again);
        EXPECT_TRUE(again.IsNull());
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 3u);
        moved.Dispose();
        // The second Dispose has no effect: the count goes from 3 to 2, not to 1.
        moved.Dispose();
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 2u);
        // The new reference adds one and the replaced activity gives one back, leaving the class
        // and the cache directory.
        activity = activity.Call<JavaObject>("getCacheDir");
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 2u) << "assigning releases the reference it replaces";
        // An object obtained through a class does not depend on that class staying open.
        player.Dispose();
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 1u);
    }
    EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u);
}

TEST_F(JavaBridge, NullObjectRaisesJavaNullPointerButDisposedObjectIsAProgrammingError) {
    // A default-constructed object stands for a Java null: its class name is empty, and calling it
    // raises the exception Java would, naming the method. A disposed wrapper raises
    // std::logic_error instead, so handlers for JavaException do not hide it.
    JavaObject null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(null.className(), "");
    try {
        null.Call<std::string>("getAbsolutePath");
        ADD_FAILURE() << "no exception";
    } catch (const JavaException& error) {
        EXPECT_STREQ(error.what(), "java.lang.NullPointerException: Attempt to invoke method 'getAbsolutePath' on a "
                                   "null object reference");
    }

    JavaClass player(Player);
    JavaObject activity = Activity(player);
    activity.Dispose();
    EXPECT_THROW(activity.Call<JavaObject>("getFilesDir"), std::logic_error);
    player.Dispose();
    EXPECT_THROW(player.GetStatic<JavaObject>("currentActivity"), std::logic_error);
}

TEST_F(JavaBridge, ClassesTellTheirNames) {
    JavaClass player(Player);
    EXPECT_EQ(player.className(), Player);
    // The temporary activity is released at the end of the statement, so it does not reach the
    // count in TearDown.
    EXPECT_EQ(Activity(player).className(), Player);
    EXPECT_EQ(JavaClass("java.io.File").className(), "java.io.File");
}

} // namespace
