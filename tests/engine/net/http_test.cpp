/*
 * Runs the web client and the address helpers against small hosts that the tests start themselves.
 * Most tests script an answer with Override, send a request through Finished and check the status,
 * headers, body or error text that comes back. Waiting means calling Deliver again and again until
 * a condition holds. The fixture trusts the certificate of one host only, which the tests of
 * refused connections build on. The last tests need no host and feed address strings straight to
 * the parsing and escaping functions.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include "demo/host.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "engine/storage/temp_folder.h"
#include "support/loaded_libraries.h"
#include "support/real_time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// The web client against a demo host that serves a tiny site.
class HttpTest : public testing::Test {
protected:
    // Every test starts online and trusting the main host. A test that wants a refusal or a lost
    // network changes these settings on the client that is already running.
    HttpTest() {
        network.Set(Reachability::WIFI);
        network.trustedCertificates = host.Certificate();
    }

    // ASSERT_TRUE needs a function that returns void. When it fails it leaves only this helper, so
    // the caller carries on with its next line.
    void DeliverUntil(const std::function<bool()>& reached) {
        ASSERT_TRUE(test::StepUntil([this] { http.Deliver(); }, reached));
    }

    // No request may be done when Fetch returns, not even one whose address is refused without a
    // connection. Callers can therefore count on seeing an outcome only after they have called
    // Deliver.
    WebRequest Finished(std::string url, FetchOptions options = {}) {
        WebRequest request = http.Fetch(std::move(url), std::move(options));
        EXPECT_FALSE(request.Done());
        DeliverUntil([&] { return request.Done(); });
        return request;
    }

    // Members are destroyed in reverse order, so the client ends first, while the network, the
    // hosts and the folder it downloads into still exist.
    const TempFolder folder;
    demo::Host host{"demo/site"};
    /// Where a hostile host would send the app, to leave https.
    demo::Host plain{"demo/site", demo::Host::Security::PLAIN};
    Network network;
    Http http;
};

TEST_F(HttpTest, FetchesDocumentsByPathQueryAndAlias) {
    const WebRequest list = Finished(host.Url("/list.xml?t=5"));
    EXPECT_EQ(list.Error(), "");
    EXPECT_EQ(list.Body(), "<list>" + host.Url("/a.mp3") + "</list>\n");
    EXPECT_EQ(list.Header("content-LENGTH"), std::to_string(list.Body().size()));
    EXPECT_EQ(Finished(host.Url("/list.xml?p=1")).Body(), "<short/>\n");
    // The address holds a raw space, which must reach the host as part of the path.
    EXPECT_EQ(Finished(host.Url("/films/7/blue whale.js")).Body(), "film 7 is blue whale\n");
    EXPECT_EQ(Finished(host.Url("/000/wt?p=326")).Status(), 204);
    // The log keeps the order of arrival and the query. The pattern leaves out the film and the
    // 204 request made above.
    EXPECT_THAT(host.Requests("/list*"), ElementsAre("/list.xml?t=5", "/list.xml?p=1"));
}

// It and what it needs cost the start of the program more than the first picture takes to draw.
TEST_F(HttpTest, TheWebClientsLibraryIsOpenedByTheFirstRequest) {
    // In a process of its own, so that no other test has asked for it yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program again and runs this test up to here, so the
    // fixture, client included, already exists when the library is looked for. The exit code is 0
    // only if it was absent before the request, the fetch succeeded and it is present afterwards.
    EXPECT_EXIT(
        {
            const bool atFirst = test::LibraryLoaded("libcurl");
            const bool fetched = Finished(host.Url("/list.xml?p=1")).Body() == "<short/>\n";
            std::exit(!atFirst && fetched && test::LibraryLoaded("libcurl") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(HttpTest, EveryKindOfFailureHasAnErrorText) {
    host.Override("/broken", {.status = 500, .body = "sorry"});
    host.Override("/half", {.body = "0123456789", .cutOff = true});
    host.Override("/away", {.redirect = "file:///etc/passwd"});
    // Each address is paired with a part of the error text to expect. Decoded, the second path
    // climbs out of the site folder and back in to a file that exists, and the host must still
    // answer 404.
    const std::pair<std::string, std::string> cases[] = {{host.Url("/missing"), "404 Not Found"},
                                                         {host.Url("/%2e%2e/site/list.xml"), "404"},
                                                         {host.Url("/broken"), "500"},
                                                         {host.Url("/half"), ""},
                                                         {host.Url("/away"), "protocol"},
                                                         {"file:///etc/passwd", "Not a web address"},
                                                         {"", "Not a web address"}};
    for (const auto& [url, error] : cases) {
        const WebRequest request = Finished(url);
        EXPECT_TRUE(request.Failed()) << url;
        EXPECT_THAT(request.Error(), HasSubstr(error)) << url;
        EXPECT_EQ(request.Body(), "") << url;
    }
}

// The second host serves the same site, but its certificate is not the one that the fixture
// trusts.
TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
    const demo::Host stranger("demo/site");
    EXPECT_THAT(Finished(stranger.Url("/list.xml")).Error(), HasSubstr("certificate"));
    // The client has already made a request by now, so this shows that trust is not fixed at its
    // first use.
    network.trustedCertificates.clear();
    EXPECT_THAT(Finished(host.Url("/list.xml")).Error(), HasSubstr("certificate"));
}

TEST_F(HttpTest, ASilentHostEndsInTheTimeLimitAnAbortOrTheLossOfTheNetwork) {
    host.Override("*", {.never = true});
    EXPECT_EQ(Finished(host.Url("/list.xml"), {.timeLimit = 0.1f}).Error(), "timeout");
    {
        // Letting go of the last handle aborts the request: the client is idle right after the
        // scope ends, without a call to Deliver.
        const WebRequest dropped = http.Fetch(host.Url("/list.xml"));
        EXPECT_TRUE(http.Busy());
    }
    EXPECT_FALSE(http.Busy());

    std::string error;
    // No handle is kept here, yet the request goes on, because Send reports to the callback
    // instead. The loss of the network reaches it within the single Deliver below.
    http.Send(host.Url("/list.xml"), [&](const WebRequest& request) { error = request.Error(); });
    network.Set(Reachability::NONE);
    http.Deliver();
    EXPECT_EQ(error, Network::OFFLINE);
}

TEST_F(HttpTest, AFileAppearsOnlyWhenItIsWholeAndKept) {
    const fs::path file = folder / "song.mp3";
    host.Override("/half", {.body = "0123456789", .cutOff = true});
    EXPECT_FALSE(Finished(host.Url("/half"), {.file = file}).KeepFile());
    // A complete download that is aborted instead of kept must leave nothing behind. Its remains
    // may take a moment to go, hence the wait for an empty folder.
    Finished(host.Url("/short.xml"), {.file = file}).Abort();
    DeliverUntil([&] { return fs::is_empty(folder.Root()); });

    EXPECT_TRUE(Finished(host.Url("/short.xml"), {.file = file}).KeepFile());
    // The path is relative, so the tests have to run from the folder that holds demo.
    EXPECT_EQ(fs::file_size(file), fs::file_size("demo/site/short.xml"));
}

TEST_F(HttpTest, ARedirectLeadsOnlyToHttps) {
    host.Override("/plain", {.redirect = plain.Url("/list.xml")});
    host.Override("/secure", {.redirect = host.Url("/short.xml")});
    EXPECT_THAT(Finished(host.Url("/plain")).Error(), HasSubstr("protocol"));
    // The redirect is refused before anything is sent to the plain host, not after its answer.
    EXPECT_THAT(plain.Requests(), testing::IsEmpty());

    EXPECT_EQ(Finished(host.Url("/secure")).Body(), "<short/>\n");
    // FollowRedirects yields the final address instead of a body. It is given the certificate as
    // an argument and must keep to the same rule about https as the client.
    EXPECT_EQ(*FollowRedirects(host.Url("/secure"), host.Certificate(), "Kiro", 5, {}),
              host.Url("/short.xml"));
    EXPECT_THAT(FollowRedirects(host.Url("/plain"), host.Certificate(), "Kiro", 5, {}).Error(),
                HasSubstr("protocol"));
    // An address that is itself plain may be asked for, but may not be sent on.
    plain.Override("/on", {.redirect = plain.Url("/list.xml")});
    EXPECT_EQ(Finished(plain.Url("/short.xml")).Body(), "<short/>\n");
    EXPECT_THAT(Finished(plain.Url("/on")).Error(), HasSubstr("protocol"));
}

TEST_F(HttpTest, AnAnswerBeyondItsLimitFailsAndLeavesNoFile) {
    const fs::path file = folder / "song.mp3";
    host.Override("/endless.mp3", {.body = std::string(1000, 'x'), .endless = true});
    host.Override("/large.mp3", {.body = std::string(20'000, 'x')});
    // libcurl would keep every trailer.
    host.Override("/trailers.mp3", {.body = std::string(1000, 'x'), .endlessTrailers = true});
    // The body of the trailers case has 1,000 bytes, far below the limit of 10,000, so the
    // trailers have to count towards it. Each answer is fetched once into memory and once into a
    // file, as both ways must stop.
    for (const char* path : {"/endless.mp3", "/large.mp3", "/trailers.mp3"}) {
        EXPECT_EQ(Finished(host.Url(path), {.largestBody = 10'000}).Error(), Http::TOO_LARGE) << path;
        WebRequest download = Finished(host.Url(path), {.file = file, .largestBody = 10'000});
        EXPECT_EQ(download.Error(), Http::TOO_LARGE) << path;
        EXPECT_FALSE(download.KeepFile());
        EXPECT_TRUE(fs::is_empty(folder.Root())) << path;
    }
    // The limit is inclusive: 20,000 bytes pass a limit of 20,000.
    EXPECT_EQ(Finished(host.Url("/large.mp3"), {.file = file, .largestBody = 20'000}).Error(), "");
}

TEST_F(HttpTest, TellsTheMediaTypeWithoutParametersOrCase) {
    host.Override("/page", {.body = "<html/>", .type = "Text/HTML; charset=utf-8"});
    EXPECT_EQ(Finished(host.Url("/page")).MediaType(), "text/html");
    EXPECT_EQ(Finished(host.Url("/list.xml")).MediaType(), "application/xml");
}

TEST(Url, ReadsTheHostAsTheWebClientDoes) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://Example.ORG/a", "example.org"},
        {"HTTP://example.org:8080?q", "example.org"},
        {"https://user:pw@example.org:1/", "example.org"},
        {"https://localhost:1@other.host/", "other.host"},
        {"https://127.0.0.1#@other.host/", "127.0.0.1"},
        {"https://[::1]:8080/a", "[::1]"},
        {"https://[::1/a", std::nullopt},
        {"https://a@b@localhost/", std::nullopt},
        {"file://localhost/etc/passwd", std::nullopt},
    };
    for (const auto& [url, host] : cases) EXPECT_EQ(HostOf(url), host) << url;

    for (const char* url :
         {"https://127.0.0.1:5/x", "http://LOCALHOST/", "https://[::1]/", "https://u@localhost/"})
        EXPECT_TRUE(IsLoopbackAddress(url)) << url;
    for (const char* url : {"https://localhost:1@other.host/", "https://localhost.other.host/",
                            "https://127.0.0.1.other.host/", "https://other.host/?localhost", "localhost"})
        EXPECT_FALSE(IsLoopbackAddress(url)) << url;
}

// A space becomes a plus and each UTF-8 byte is escaped by itself in lower-case hex, so ü gives
// %c3%bc. The percent sign is escaped too, which turns %20 into %2520 instead of passing as a
// space.
TEST(Url, EscapesLikeAForm) {
    EXPECT_EQ(EscapeUrl("Zurück zu %20 a-b_(c)*.~&/"), "Zur%c3%bcck+zu+%2520+a-b_(c)*.~%26%2f");
}

}  // namespace
}  // namespace engine
