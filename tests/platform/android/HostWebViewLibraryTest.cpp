/*
 * Calls the installer class through JavaClass static methods and checks what HostWebViewLibrary
 * recorded and reported back. A call reaches the library, which notes it and answers through the
 * registered proxies, and these keep the calls as text. The library object outlives a single test,
 * so the fixture resets the environment before and after each one.
 */
#include "platform/android/HostWebViewLibrary.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/android/JavaClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using Engine::Android::HostJavaEnvironment;
using Engine::Android::HostWebViewLibrary;
using Engine::Android::JavaClass;
using Engine::Android::JavaException;
using Engine::Android::JavaProxy;

namespace {

// Records what Java asks of it.
class RecordingProxy final : public JavaProxy {
public:
    using JavaProxy::JavaProxy;
    // Joins the method name and its arguments with spaces, so one string compare covers both:
    // method "invoke" with argument "u" is stored as "invoke u", and with no arguments as plain
    // "invoke".
    void Invoke(std::string_view method, const std::vector<std::string>& args) override {
        std::string call(method);
        for (const std::string& arg : args)
            call += " " + arg;
        calls.push_back(call);
    }
    std::vector<std::string> calls;
};

// The interface name given to the proxy decides which setter signature it fits, so load and error
// listeners share this helper and the close listener needs its own.
std::shared_ptr<RecordingProxy> Listener() {
    return std::make_shared<RecordingProxy>(std::string(HostWebViewLibrary::ListenerInterface));
}
std::shared_ptr<RecordingProxy> CloseListener() {
    return std::make_shared<RecordingProxy>(std::string(HostWebViewLibrary::CloseListenerInterface));
}

class HostWebViewLibraryTest : public testing::Test {
protected:
    void SetUp() override { HostJavaEnvironment::Reset(); }
    // The count is read before Reset. The library may still hold registered proxies here, and
    // those must not count as live Java references.
    void TearDown() override {
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u) << "a Java reference was not released";
        HostJavaEnvironment::Reset();
    }

    // Bound before SetUp runs and used again after a Reset, so the tests rely on Reset clearing
    // this same object in place.
    HostWebViewLibrary& library = HostWebViewLibrary::Current();
    std::shared_ptr<RecordingProxy> load = Listener();
    std::shared_ptr<RecordingProxy> error = Listener();
    std::shared_ptr<RecordingProxy> close = CloseListener();

    // The installer reference is released on return, so the registrations have to outlast the
    // JavaClass that made them.
    void Register() {
        JavaClass installer(HostWebViewLibrary::InstallerClass);
        installer.CallStatic("setEngineActivity");
        installer.CallStatic("setOnLoadListener", load);
        installer.CallStatic("setOnErrorListener", error);
        installer.CallStatic("setOnCloseListener", close);
    }
};

TEST_F(HostWebViewLibraryTest, RecordsRegistrationsAndReportsThroughThemByDefault) {
    Register();
    EXPECT_TRUE(library.engineActivitySet);
    EXPECT_EQ(library.loadListener, load);
    EXPECT_EQ(library.errorListener, error);
    EXPECT_EQ(library.closeListener, close);

    JavaClass installer(HostWebViewLibrary::InstallerClass);
    installer.CallStatic("startWebViewActivity", "https://example.test/a");
    installer.CallStatic("closeWebViewActivity");
    EXPECT_EQ(library.started, std::vector<std::string>{"https://example.test/a"});
    EXPECT_EQ(library.closeRequests, 1);
    EXPECT_EQ(load->calls, std::vector<std::string>{"invoke https://example.test/a"});
    EXPECT_EQ(close->calls, std::vector<std::string>{"invoke"});
    EXPECT_TRUE(error->calls.empty());
}

TEST_F(HostWebViewLibraryTest, ScriptedBehaviourReplacesTheDefaultsAndResetRestoresThem) {
    Register();
    library.onStart = [](HostWebViewLibrary& self, const std::string& url) {
        self.ReportError("net::ERR_FAILED " + url);
        self.ReportClose();
    };
    // An empty onClose makes a close request report nothing. The single close call expected below
    // therefore comes from ReportClose inside onStart.
    library.onClose = nullptr;
    JavaClass installer(HostWebViewLibrary::InstallerClass);
    installer.CallStatic("startWebViewActivity", "u");
    installer.CallStatic("closeWebViewActivity");
    EXPECT_TRUE(load->calls.empty());
    EXPECT_EQ(error->calls, std::vector<std::string>{"invoke net::ERR_FAILED u"});
    EXPECT_EQ(close->calls, std::vector<std::string>{"invoke"});

    HostJavaEnvironment::Reset();
    EXPECT_FALSE(library.loadListener || library.errorListener || library.closeListener);
    EXPECT_TRUE(library.started.empty());
    installer.CallStatic("startWebViewActivity", "v"); // defaults again, with nobody registered
    // The default start reports a load, but Reset dropped the listener, so the proxy still held by
    // the fixture hears nothing.
    EXPECT_EQ(load->calls.size(), 0u);
}

TEST_F(HostWebViewLibraryTest, ProxyMustImplementTheDeclaredInterface) {
    JavaClass installer(HostWebViewLibrary::InstallerClass);
    try {
        // The signature looked up is built from the proxy's own interface, so a wrong listener
        // shows up as a method that does not exist.
        installer.CallStatic("setOnCloseListener", Listener());
        FAIL() << "a load listener passed for a close listener";
    } catch (const JavaException& raised) {
        EXPECT_STREQ(raised.what(),
                     "java.lang.NoSuchMethodError: no static method \"Lru/pirrel/webuilib/WebViewActivityInstaller;"
                     ".setOnCloseListener(Lru/pirrel/webuilib/IWebViewListener;)V\"");
    }
    EXPECT_FALSE(library.closeListener);
    EXPECT_THROW(installer.CallStatic("setOnLoadListener", std::shared_ptr<JavaProxy>()), std::invalid_argument);
}

TEST_F(HostWebViewLibraryTest, ScriptedFailureThrowsBeforeAnythingHappens) {
    Register();
    HostJavaEnvironment::Script().FailOn("startWebViewActivity", "java.lang.IllegalStateException: no activity");
    JavaClass installer(HostWebViewLibrary::InstallerClass);
    // EXPECT_THROW checks only the type, so the inner handler compares the text and then rethrows.
    EXPECT_THROW(
        {
            try {
                installer.CallStatic("startWebViewActivity", "https://example.test/a");
            } catch (const JavaException& raised) {
                EXPECT_STREQ(raised.what(), "java.lang.IllegalStateException: no activity");
                throw;
            }
        },
        JavaException);
    EXPECT_TRUE(library.started.empty());
    EXPECT_TRUE(load->calls.empty());
}

} // namespace
