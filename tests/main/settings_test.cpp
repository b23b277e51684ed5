/*
 * Writes a settings.toml into the test's folder, reads it back with ReadSettings, and checks
 * either the app started from the result or the message of the error. Good settings must be in
 * launch before Start.
 */
#include "support/app_test.h"

namespace kiro {
namespace {

using namespace engine;
using testing::HasSubstr;

class SettingsTest : public AppTest {
protected:
    Result<Settings> Read(const std::string& text) {
        EXPECT_TRUE(WriteFile(folder / "settings.toml", text));
        return ReadSettings(folder / "settings.toml");
    }
};

TEST_F(SettingsTest, AContentHostGivesTheOtherAddressesAndLeavesAnalyticsOff) {
    // Written before the settings are read, because naming a certificate file that is missing is
    // an error, as the gone.pem case shows. The relative name is looked up beside settings.toml.
    ASSERT_TRUE(WriteFile(folder / "ca.pem", "PEM"));
    launch.settings = *Read(R"([content]
host = "https://content.example/"
trusted_certificate = "ca.pem"
podcasts.radio = "https://radio.example/feed"
[device]
network = "mobile")");
    Start("HelpScene");

    EXPECT_EQ(addresses->holodeckIndex, "https://content.example/holodeck/holodeck.xml");
    EXPECT_EQ(addresses->radioFeed, "https://radio.example/feed");
    EXPECT_EQ(analyticsSettings->pixelHost + analyticsSettings->eventHost, "");
    EXPECT_EQ(Network::Get().trustedCertificates, "PEM");
    EXPECT_EQ(Network::Get().Reach(), Reachability::MOBILE);
}

TEST_F(SettingsTest, WhatWillNotDoIsNamed) {
    const std::pair<const char*, const char*> cases[]{
        {"[content.podcasts]\nnews = 'x'", "unknown key content.podcasts.news"},
        {"[sound]", "unknown key sound"},
        {"analytics.site = 5", "analytics.site must be a text"},
        {"device.camera = 'rear'", "device.camera cannot be \"rear\""},
        {"content.trusted_certificate = 'gone.pem'", "cannot be read"},
        {"\n[content", "line 2"},
    };
    for (const auto& [text, error] : cases) EXPECT_THAT(Read(text).Error(), HasSubstr(error));
}

}  // namespace
}  // namespace kiro
