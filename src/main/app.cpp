/*
 * Brings up one run of the app. The constructor puts the launch's folder, size and scene list into
 * the platform's options, creates the engine from them and then applies the settings. Open is a
 * separate, later call that picks the first scene and opens it by name.
 */
#include "main/app.h"

#include "app/frame/furniture.h"
#include "engine/core/assets.h"
#include "main/catalogue.h"

namespace kiro {
namespace {

/// How the app's requests name it.
constexpr const char* USER_AGENT = "Kiro";

}  // namespace

App::App(const Launch& launch, EngineOptions platform) : firstScene(launch.scene) {
    platform.dataFolder = launch.dataFolder;
    platform.screen.size = launch.size;
    platform.screen.title = "Kiro";
    platform.scenes = AllScenes();
    engine.emplace(std::move(platform));
    Apply(launch.settings);
}

void App::Open(const std::function<void()>& prepare) {
    const SceneCatalogue& scenes = Stage::Get().Catalogue();
    const SceneEntry* splash = scenes.Find(0);
    const SceneEntry* first = firstScene.empty() ? splash : scenes.Find(firstScene);
    if (!first) throw std::runtime_error("there is no scene " + firstScene);
    // A start past the splash adds the lasting services here, and starts them before either
    // preparation runs.
    if (first != splash) {
        Stage::Get().Instantiate(AddLastingServices);
        Stage::Get().StartNewComponents();
    }
    if (first->prepareStart) first->prepareStart();
    if (prepare) prepare();
    engine->Open(first->name);
}

void App::Apply(Settings settings) {
    // With no content host set, the demo host's address takes its place before Completed derives
    // the other addresses from it.
    if (settings.addresses.contentHost.empty()) {
        host.emplace(AssetPath("demo"));
        settings.addresses.contentHost = host->Url();
        for (std::string* service : {&settings.analytics.pixelHost, &settings.analytics.eventHost}) {
            if (service->empty()) *service = host->Authority();
        }
        // The newline keeps this certificate apart from those that the settings already hold.
        settings.trustedCertificates += '\n' + host->Certificate();
        settings.network = settings.network.value_or(Reachability::WIFI);
    }
    addresses = Completed(settings.addresses);
    analyticsSettings = settings.analytics;
    Network::Get().Set(settings.network);
    Network::Get().trustedCertificates = settings.trustedCertificates;
    Network::Get().userAgent = USER_AGENT;
}

}  // namespace kiro
