/*
 * Checks which addresses reach the browser, how variables are added to a query, and how a web view
 * and a network list answer to changes. The fixture installs a platform whose browser only records
 * its launches, so no real one starts. Its tests compare those records, the platform's trace and
 * the web view's callbacks with what each call should leave behind.
 */
#include <gtest/gtest.h>

#include "platform/Browser.h"
#include "platform/Platform.h"

namespace {

class Recorder : public pf::BrowserBackend {
public:
    void Launch(const std::string& url, const std::string& target) override { launched.push_back(url + " " + target); }
    std::vector<std::string> launched;
};

class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform_.browser = &recorder_;
        platform_.system.debugSink = [](const std::string&) {};
        pf::Install(&platform_);
    }
    // Uninstalls the platform while it still exists, since platform_ and recorder_ are destroyed
    // with the fixture right after.
    void TearDown() override { pf::Install(nullptr); }
    pf::Platform platform_;
    Recorder recorder_;
};

}  // namespace

TEST(WebAddress, OnlyAbsoluteHttpAndHttps) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"http://example.com/", true},
        {"https://example.com/a?b=c#d", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"ftp://example.com/", false},
        {"example.com", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(pf::IsWebAddress(c.url), c.web) << c.url;
}

TEST(WebAddress, VariablesAreEncodedIntoTheQuery) {
    // Escapes work on UTF-8 bytes, so é becomes the two escapes %C3%A9. A space becomes %20, not a
    // plus sign, and the tilde stays as it is.
    EXPECT_EQ(pf::UrlEncode("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
    EXPECT_EQ(pf::WithVariables("https://x.org/t", {{"status", "hi there"}, {"k", "1"}}),
              "https://x.org/t?status=hi%20there&k=1");
    // The joining character depends on the address: '?' when it has no query, '&' after an
    // existing one, and nothing more when it already ends in '?'. Variables go before a '#',
    // because what follows it is the fragment and not part of the query.
    EXPECT_EQ(pf::WithVariables("https://x.org/t?a=1", {{"b", "2"}}), "https://x.org/t?a=1&b=2");
    EXPECT_EQ(pf::WithVariables("https://x.org/t?", {{"b", "2"}}), "https://x.org/t?b=2");
    EXPECT_EQ(pf::WithVariables("https://x.org/t#top", {{"b", "2"}}), "https://x.org/t?b=2#top");
    EXPECT_EQ(pf::WithVariables("https://x.org/t", {}), "https://x.org/t");
}

TEST_F(BrowserTest, OpenUrlHandsWebAddressesOnAndTracesThem) {
    EXPECT_TRUE(pf::OpenUrl("https://example.com/a", "_self"));
    EXPECT_TRUE(pf::OpenUrl("http://example.com/b"));
    EXPECT_EQ(recorder_.launched, (std::vector<std::string>{"https://example.com/a _self", "http://example.com/b _blank"}));
    EXPECT_EQ(platform_.trace.Lines(),
              (std::vector<std::string>{"0 open https://example.com/a _self", "0 open http://example.com/b _blank"}));
}

TEST_F(BrowserTest, OpenUrlRefusesEverythingElse) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "xdg-open", "--help"})
        EXPECT_FALSE(pf::OpenUrl(url)) << url;
    // A refused address leaves neither a launch nor a trace line.
    EXPECT_TRUE(recorder_.launched.empty());
    EXPECT_TRUE(platform_.trace.Lines().empty());
}

TEST_F(BrowserTest, RecordingWebViewLoadsAndNavigates) {
    pf::RecordingWebView view;
    view.Load("https://ads.example/1");  // not created yet: nothing
    EXPECT_TRUE(platform_.trace.Lines().empty());
    view.Create({0, 0, 450, 100});
    view.Load("https://ads.example/1");
    EXPECT_EQ(platform_.trace.Lines().back(), "0 webview load https://ads.example/1");

    std::vector<std::string> seen;
    // Set after the first load, so seen holds only what the two Navigate calls report. The handler
    // vetoes addresses containing "stay".
    view.onLocationChanging = [&](const std::string& url, bool& cancel) {
        seen.push_back("changing " + url);
        cancel = url.find("stay") != std::string::npos;
    };
    view.onLocationChanged = [&](const std::string& url) { seen.push_back("changed " + url); };
    view.Navigate("https://ads.example/stay");
    // A cancelled navigation keeps the old location and never reaches onLocationChanged, which is
    // why seen has three entries and not four.
    EXPECT_EQ(view.Location(), "https://ads.example/1");
    view.Navigate("https://shop.example/");
    EXPECT_EQ(view.Location(), "https://shop.example/");
    EXPECT_EQ(seen, (std::vector<std::string>{"changing https://ads.example/stay", "changing https://shop.example/",
                                              "changed https://shop.example/"}));
    view.Dispose();
    EXPECT_FALSE(view.IsCreated());
}

TEST(Network, InterfacesFollowTheSwitch) {
    pf::Network net;
    // Stops the test here if the list is empty, before [0] is read. Switching up off keeps the
    // interface listed but inactive, while switching supported off empties the list.
    ASSERT_EQ(net.Interfaces().size(), 1u);
    EXPECT_TRUE(net.Interfaces()[0].active);
    net.up = false;
    EXPECT_FALSE(net.Interfaces()[0].active);
    net.supported = false;
    EXPECT_TRUE(net.Interfaces().empty());
}
