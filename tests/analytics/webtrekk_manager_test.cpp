/*
 * Checks which requests WebtrekkManager sends, by running it against a local demo host. The
 * fixture supplies network, settings, saved ids and a clock set to a chosen date; Pixel, Page and
 * Click build the expected text for the two kinds of request. A test calls a tracking method and
 * then ExpectSent, which compares everything that has arrived since the last check.
 */
#include "analytics/webtrekk_manager.h"

#include <thread>

#include <gmock/gmock.h>

#include "analytics/analytics_settings.h"
#include "demo/host.h"
#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/temp_folder.h"

namespace kiro {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::UnorderedElementsAreArray;

struct Analytics : testing::Test {
    Analytics() {
        network.Set(Reachability::WIFI);
        network.trustedCertificates = host.Certificate();
        analyticsSettings = {host.Authority(), "123456789012345", host.Authority(), "654321"};
        // Exactly 19 characters long, so the service keeps it. The test on misshapen ids uses one
        // that is a character shorter.
        preferences.SetString("tr_eid", "nineteen-characters");
        preferences.SetString("tr_pa_guid", "client");
    }
    // Clears what outlives a scene, so that one test does not see the values of another.
    ~Analytics() override { ResetLasting(); }

    // Get alone only creates the service; the stage has to start it before it sends anything.
    WebtrekkManager& Started() {
        WebtrekkManager& service = WebtrekkManager::Get();
        stage.StartNewComponents();
        return service;
    }

    /// What has reached the host since the last call.
    std::vector<std::string> Sent() {
        // Delivers until no request is under way, so that the list read afterwards is complete.
        for (; http.Busy(); std::this_thread::yield()) http.Deliver();
        const auto all = host.Requests();
        // The exchange moves the mark to the new total and yields the old one: with 3 requests
        // seen and 5 in all, the last two are returned.
        return {all.begin() + std::exchange(seen, all.size()), all.end()};
    }

    // The groups come ready encoded and with their leading "&". The time is the clock's seconds
    // with three zeros added, which gives milliseconds.
    std::string Pixel(const std::string& pageId, const std::string& groups) const {
        return "/123456789012345/wt?p=326,Vantor_Fernsehen_Kinder_KiroApp_" + pageId +
               "&cg1=Vantor&cg2=Fernsehen&cg3=Kinder&cg4=KiroApp" + groups +
               "&eid=nineteen-characters&t=" + std::to_string(clock.UnixSeconds()) + "000";
    }

    // The chapters are spliced into the JSON right after the platform's value. They must begin
    // with the quote that closes it and leave their own last value open, since the closing quote
    // and brackets follow here.
    static std::string Event(const std::string& name, const std::string& chapters) {
        return "/event?s=654321&idclient=client&events=%5B%7B%22name%22%3A%22" + name +
               "%22%2C%22data%22%3A%7B%22site_level2%22%3A%22DieKiro+App%22%2C%22brand%22%3A%22Die+Kiro"
               "%22%2C%22platform%22%3A%22App" +
               chapters + "%22%7D%7D%5D";
    }

    // Chapters that are left out are still expected in the request, as empty strings.
    static std::string Page(const std::string& first, const std::string& second = "",
                            const std::string& third = "") {
        return Event("page.display", "%22%2C%22page_chapter1%22%3A%22" + first +
                                         "%22%2C%22page_chapter2%22%3A%22" + second +
                                         "%22%2C%22page_chapter3%22%3A%22" + third);
    }

    static std::string Click(const std::string& kind, const std::string& text, const std::string& first,
                             const std::string& second) {
        return Event("click." + kind, "%22%2C%22click%22%3A%22" + text + "%22%2C%22click_chapter1%22%3A%22" +
                                          first + "%22%2C%22click_chapter2%22%3A%22" + second +
                                          "%22%2C%22click_chapter3%22%3A%22");
    }

    // The order of arrival does not matter, but a missing or surplus request fails. As Sent moves
    // its mark, the next check starts afresh.
    void ExpectSent(const std::vector<std::string>& requests) {
        EXPECT_THAT(Sent(), UnorderedElementsAreArray(requests));
    }

    // Members are built in this order: the host and the data folder both need the folder's root,
    // so it must come first.
    TempFolder folder;
    demo::Host host{folder.Root()};
    DataFolder data{folder.Root()};
    Preferences preferences;
    Clock clock{DateTime{2040, 1, 2}};
    Chance chance;
    Network network;
    Http http;
    Stage stage;
    std::size_t seen = 0;
};

TEST_F(Analytics, EachFamilySendsItsRequests) {
    auto& service = Started();
    service.TrackAppStart();
    ExpectSent(
        {Pixel("Appstart", "&cg5=Appstart"), Pixel("Appstart201", "&cg5=Appstart201"), Page("AppStart")});
    service.TrackVoegel();
    ExpectSent({Pixel("Gimmicks", "&cg5=Gimmicks&ct=Voegel"),
                Click("action", "V%c3%b6gel+im+Baum", "Welt", "Gimmicks")});
    service.TrackFledermaus();
    ExpectSent({Pixel("Gimmicks", "&cg5=Gimmicks&ct=Fledermaus"), Page("Welt", "Gimmicks")});
    service.TrackNavigationSpiele();
    ExpectSent({Pixel("Navigation", "&cg5=Navigation&ct=spiel"),
                Click("navigation", "Spiele", "Navigation", "Startseite"),
                Page("Navigation", "Spiele", "Startseite")});
    service.Track123Spiel();
    ExpectSent({Pixel("Spiele_123Spiel_", "&cg5=Spiele&cg6=123Spiel&cg7="), Page("Spiele", "123Spiel")});
    // Only a page event is expected; a pixel request would fail the check as surplus.
    service.TrackPlakatWandVideo("Eis");
    ExpectSent({Page("Welt", "Plakatwand", "Video+Eis")});
}

TEST_F(Analytics, NamesTakeTheFormOfTheirEvent) {
    auto& service = Started();
    service.TrackMediathekVideo("A b");
    // The pixel encodes the given text twice: its space becomes %20 and then %2520, while the
    // space after "Video" is encoded once. The event writes spaces as "+".
    ExpectSent({Pixel("Trovellen_Video%20A%2520b", "&cg5=Trovellen&cg6=Video%20A%2520b"),
                Page("Zum+Sehen", "Trovellen", "Video+A+b")});
    service.TrackHolodeckThemaVideo("A b+", "Mond");
    // Here the title is encoded only once in the pixel, unlike in the call above.
    ExpectSent({Pixel("Holodeck_Video%20A%20b%2b", "&cg5=Holodeck&cg6=Video%20A%20b%2b"),
                Page("Themen", "Thema+Mond", "Video+A+b%2b")});
    service.TrackZeitmaschineTagButton("Wie so?!");
    // The pixel drops the punctuation at the end, while the event keeps it in encoded form.
    ExpectSent({Pixel("Zeitmaschine_Startseite", "&cg5=Zeitmaschine&cg6=Startseite&ct=TagButton_Wie%2520so"),
                Click("action", "Tag+Button+Wie+so%3f%21", "Zeitmaschine", "Startseite")});
}

TEST_F(Analytics, OutsideTextBreaksNeitherQueryNorJson) {
    // The text mixes characters with a meaning in a query, in JSON or in both. In the event, quote
    // and backslash are first escaped for JSON and then encoded, so a quote arrives as %5c%22. The
    // pixel leaves "=", quote and backslash as they are but encodes "&", "#" and "%".
    Started().TrackPlakatWandAppLink("a=b &#%ü\"\\");
    ExpectSent(
        {Pixel("Extras_PlakatWand", "&cg5=Extras&cg6=PlakatWand&ct=AppLink_=a=b%20%26%23%25%c3%bc\"\\"),
         Click("action", "In+App+Link+a%3db+%26%23%25%c3%bc%5c%22%5c%5c", "Welt", "Plakatwand")});
}

TEST_F(Analytics, NothingIsSentBeforeTheStartOrWithTrackingOffOrWithoutHosts) {
    // Called before the stage has started the service. The empty check further down covers this
    // call as well as the one with tracking off.
    WebtrekkManager::Get().TrackWelt();
    auto& service = Started();
    preferences.SetInt("se_tr_ng", 1);
    service.TrackWelt();
    EXPECT_THAT(Sent(), IsEmpty());

    preferences.SetInt("se_tr_ng", 0);
    // Without its host the pixel falls away, but the page event must still go out.
    analyticsSettings->pixelHost.clear();
    service.TrackWelt();
    ExpectSent({Page("Welt")});
}

TEST_F(Analytics, MissingOrMisshapenIdsAreMadeAndSaved) {
    preferences.SetString("tr_eid", "eighteen-character");
    preferences.DeleteKey("tr_pa_guid");
    Started().TrackKiroPodcastVideo("x");

    const std::string eid = preferences.GetString("tr_eid");
    const std::string guid = preferences.GetString("tr_pa_guid");
    // The fixed 5 digits and 14 more make up the 19 characters that a valid id needs.
    EXPECT_THAT(eid, MatchesRegex("22209[0-9]{14}"));
    EXPECT_THAT(guid, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // The "&" on both sides makes sure that the whole id was sent and not just a part of it.
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("&eid=" + eid + "&")));
    // Reads the file itself, which shows that the new ids were written to disk and are not just
    // held in memory.
    EXPECT_THAT(*ReadFile(folder / "preferences.json"), testing::AllOf(HasSubstr(eid), HasSubstr(guid)));
}

}  // namespace
}  // namespace kiro
