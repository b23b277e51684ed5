/*
 * Restarts the app on one lasting temporary folder and gives tests a way to script it and to look
 * at the files it leaves.
 */
#include "support/app_test.h"

#include <sstream>

#include "drive/script.h"

namespace kiro {

void AppTest::Start(const std::string& scene, const std::function<void()>& prepare) {
    // The driver works on the app's engine, so it has to go before the app does.
    driver.reset();
    app.reset();
    launch.scene = scene;
    launch.dataFolder = folder.Root();
    app.emplace(launch, engine::EngineOptions{
                            .device = std::make_unique<engine::RecordingDevice>(launch.settings.device),
                            .date = date,
                            .seed = seed});
    driver.emplace(app->Engine());
    app->Open(prepare);
}

std::vector<engine::Path> AppTest::CachedFiles(std::string_view cacheFolder,
                                               std::string_view readable) const {
    std::vector<engine::Path> files;
    std::error_code missing;
    // relative_path drops the leading slash; joined as it is, "/holodeck/" would replace the root
    // instead of extending it.
    const engine::Path place = folder.Root() / engine::Path{cacheFolder}.relative_path();
    // With an error code, a folder that does not exist yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator{place, missing}) {
        if (entry.path().filename().string().starts_with(std::string{readable} + ".")) files.push_back(entry);
    }
    // Directory order is unspecified, so sorting keeps the results comparable.
    std::ranges::sort(files);
    return files;
}

void AppTest::Play(const std::string& script) {
    std::istringstream commands{script};
    std::ostringstream answers;
    if (!drive::RunScript(*driver, commands, answers)) {
        // Searches from the end, so the message begins at the last answer that reports a failure.
        throw std::runtime_error(answers.str().substr(answers.str().rfind("{\"ok\":false")));
    }
}

std::vector<engine::Path> AppTest::Downloads() const {
    std::vector<engine::Path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator{folder.Root() / "audio", missing})
        files.push_back(entry);
    return files;
}

}  // namespace kiro
