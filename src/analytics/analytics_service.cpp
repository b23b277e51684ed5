/*
 * Turns reports into request addresses and hands them to Http. Send goes through a report in
 * order; pixels pass through SendPixel and CompletePixel, events through SendPiano, and both paths
 * end early when tracking is off or their host is empty. OnStart has to run first, because it
 * loads or creates the two visitor ids and sets the flags that both paths test. Pixel texts go
 * into the address as they come, apart from their blanks, while event texts are encoded here.
 */
#include "analytics/analytics_service.h"

#include "analytics/analytics_settings.h"
#include "analytics/native_bridges.h"
#include "analytics/tracking_keys.h"
#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

namespace kiro {

using namespace engine;

namespace {

constexpr std::string_view SITE_LEVEL_2 = "DieKiro App";
constexpr std::string_view BRAND = "Die Kiro";
constexpr int FIRST_OWN_GROUP = 5;

// Any stored value but zero switches tracking off. It is read anew for each request that gets this
// far, so a change takes effect with the next one.
bool TrackingIsOn() {
    return Preferences::Get().GetInt(TrackingKeys::TRACKING_DISABLED) == 0;
}

// Saves right after the write, so that a new id does not wait for some later save.
void Store(std::string_view key, std::string_view id) {
    Preferences::Get().SetString(key, id);
    Preferences::Get().Save();
}

/// "name":"value", percent-encoded. The punctuation's digits are upper case, those in a value lower case.
std::string EncodedMember(std::string_view name, std::string_view value) {
    // The name goes in as it is, so it must need no escaping. JsonQuoted supplies the value's
    // quotation marks, which EscapeUrl then encodes with the rest.
    return fmt::format("%22{}%22%3A{}", name, EscapeUrl(JsonQuoted(value)));
}

/// [{"name":event,"data":{...}}], percent-encoded.
std::string EncodedEvent(std::string_view event, const AnalyticsService::Chapters& chapters,
                         std::string_view click) {
    const bool isPage = event == AnalyticsService::PAGE;
    std::vector data{EncodedMember("site_level2", SITE_LEVEL_2), EncodedMember("brand", BRAND),
                     EncodedMember("platform", "App")};
    // A page event has no click member, so a click text given with PAGE shows up only in
    // SendPiano's log.
    if (!isPage) data.push_back(EncodedMember("click", click));
    // All three chapters are sent, empty ones too: {"Welt"} on a page gives page_chapter1 "Welt",
    // then an empty page_chapter2 and page_chapter3.
    for (int number = 1; const std::string& chapter : chapters) {
        data.push_back(
            EncodedMember(fmt::format("{}_chapter{}", isPage ? "page" : "click", number++), chapter));
    }
    return fmt::format("%5B%7B{}%2C%22data%22%3A%7B{}%7D%7D%5D", EncodedMember("name", event),
                       fmt::join(data, "%2C"));
}

}  // namespace

std::int64_t AnalyticsService::GetTimestampUnix() {
    return Clock::Get().UnixSeconds();
}

void AnalyticsService::OnStart() {
    s_EID = Preferences::Get().GetString(TrackingKeys::TRACKING_EID);
    // A stored id that is not exactly 19 UTF-16 units long is replaced by a new one.
    s_EIDinitialized = ToUtf16(s_EID).size() == DIGIT_VALIDATION_NUMBER;
    if (!s_EIDinitialized) {
        // Clearing the stored id first means that, if generation fails, the next start finds an
        // empty id and tries again.
        ResetEID();
        s_EID = GenerateNewEID();
    }

    s_PA_GUID = Preferences::Get().GetString(TrackingKeys::TRACKING_PA_GUID);
    // Unlike the EID, any text that is not empty is accepted here, whatever its length.
    if (s_PA_GUID.empty()) {
        s_PA_GUID = Chance::Get().NewGuid();
        Store(TrackingKeys::TRACKING_PA_GUID, s_PA_GUID);
    }
    s_PA_GUIDinitialized = true;
}

void AnalyticsService::ResetEID() {
    Store(TrackingKeys::TRACKING_EID, "");
}

std::string AnalyticsService::GenerateNewEID() {
    const std::int64_t seconds = GetTimestampUnix();
    // A leading 2, ten digits of seconds and eight random digits make 19: 1700000000 and 12345678
    // give 2170000000012345678. A clock before 1970 adds a minus sign and one past 9999999999 an
    // eleventh digit; either makes 20 characters and fails the check below.
    const std::string eid = fmt::format("2{}{:010}{}", seconds < 0 ? "-" : "", std::abs(seconds),
                                        RandomInt(10'000'000, 99'999'999));
    s_EIDinitialized = eid.size() == DIGIT_VALIDATION_NUMBER;
    if (s_EIDinitialized) {
        Store(TrackingKeys::TRACKING_EID, eid);
    } else {
        // The failed id is not stored, and the flag stays false, so CompletePixel drops every
        // pixel until OnStart runs again.
        LogError("Tracking EID validation failed: {}", eid);
    }
    return eid;
}

AnalyticsService::Report AnalyticsService::Page(Groups groups, Chapters chapters) {
    // The pixel's click is nullopt, which leaves out the ct parameter; an empty string would still
    // add "&ct=".
    return {Pixel{std::move(groups), {}}, Piano{PAGE, std::move(chapters), {}}};
}

AnalyticsService::Report AnalyticsService::Click(const Section& section, std::string pixelClick,
                                                 std::string pianoClick) {
    return {Pixel{section.groups, std::move(pixelClick)},
            Piano{section.clickEvent, section.chapters, std::move(pianoClick)}};
}

void AnalyticsService::Send(const Report& report) {
    for (const auto& request : report) {
        if (const auto* pixel = std::get_if<Pixel>(&request)) {
            SendPixel(pixel->groups, pixel->click);
        } else {
            // Whatever is not a Pixel is taken for a Piano. With a third kind in the variant,
            // std::get would throw here.
            const auto& piano = std::get<Piano>(request);
            SendPiano(piano.event, piano.chapters, piano.click);
        }
    }
}

void AnalyticsService::SendPixel(const Groups& groups, std::optional<std::string_view> click) {
    if (analyticsSettings->pixelHost.empty()) return;
    // Groups are used twice: "Aktuelles" and "Startseite" end the page name in
    // KiroApp_Aktuelles_Startseite and add &cg5=Aktuelles&cg6=Startseite. Neither groups nor click
    // are encoded here, so callers pass them ready for a query.
    std::string pixel = fmt::format(
        "https://{}/{}/"
        "wt?p=326,Vantor_Fernsehen_Kinder_KiroApp_{}&cg1=Vantor&cg2=Fernsehen&cg3=Kinder&cg4=KiroApp",
        analyticsSettings->pixelHost, analyticsSettings->account, fmt::join(groups, "_"));
    for (int number = FIRST_OWN_GROUP; const std::string& group : groups)
        pixel += fmt::format("&cg{}={}", number++, group);
    if (click) pixel += fmt::format("&ct={}", *click);
    CompletePixel(pixel);
}

void AnalyticsService::CompletePixel(const std::string& pixel) {
    if (!s_EIDinitialized || !TrackingIsOn()) return;
    // The three zeros turn seconds into milliseconds: 1700000000 becomes 1700000000000.
    SendCompletePixel(fmt::format("{}&eid={}&t={}000", pixel, s_EID, GetTimestampUnix()));
    NativeInfOnline::NativeInfOnlineTrackPixel();
}

void AnalyticsService::SendCompletePixel(std::string_view completePixel) {
    // Encodes the blanks that QuerySafe leaves in a click label.
    Http::Get().Send(Replace(completePixel, " ", "%20"), [](const WebRequest& request) {
        if (request.Failed()) Log("{}", request.Error());
    });
}

// Reaches Piano alone, without a pixel, as do the two click variants below.
void AnalyticsService::CompletePianoAnalyticsPixel(std::string cg5, std::string cg6, std::string cg7,
                                                   std::string_view ct) {
    SendPiano(PAGE, {std::move(cg5), std::move(cg6), std::move(cg7)}, ct);
}

void AnalyticsService::CompletePianoAnalyticsClickActionPixel(std::string cg5, std::string cg6,
                                                              std::string cg7, std::string_view ct) {
    SendPiano(ACTION, {std::move(cg5), std::move(cg6), std::move(cg7)}, ct);
}

void AnalyticsService::CompletePianoAnalyticsNavigationPixel(std::string cg5, std::string cg6,
                                                             std::string cg7, std::string_view ct) {
    SendPiano(NAVIGATION, {std::move(cg5), std::move(cg6), std::move(cg7)}, ct);
}

void AnalyticsService::SendPiano(std::string_view event, const Chapters& chapters, std::string_view click) {
    if (!s_PA_GUIDinitialized || !TrackingIsOn() || analyticsSettings->eventHost.empty()) return;
    Log("{}: {} : {}", event, fmt::join(chapters, " -> "), click);
    SendPianoAnalyticsPixel(fmt::format("https://{}/event?s={}&idclient={}&events={}",
                                        analyticsSettings->eventHost, analyticsSettings->site, s_PA_GUID,
                                        EncodedEvent(event, chapters, click)));
}

void AnalyticsService::SendPianoAnalyticsPixel(std::string completePixel) {
    Http::Get().Send(std::move(completePixel), [](const WebRequest& request) {
        // Only a status of zero is logged; an answer with an error status, such as 404, leaves no
        // trace in the log.
        if (request.Status() == 0) Log(": Error: {}", request.Error());
    });
}

}  // namespace kiro
