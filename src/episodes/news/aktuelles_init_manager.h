#pragma once

#include "engine/scene/scene_singleton.h"
#include "episodes/shared/downloads.h"

namespace kiro::episodes {

/// Fetches the configuration file for the billboards and the news scene, and the billboards' pictures ahead.
class AktuellesInitManager : public SceneSingleton<AktuellesInitManager> {
public:
    /// Whether the last loader has got the file. Its text outlives the loader's scene.
    static bool isInitialized() { return m_data->has_value(); }
    static const std::string& GetData() { return m_data->value(); }

private:
    void OnWake() override;
    void OnStart() override;
    Result<> DownloadCallback(const std::string& text);
    /// Takes the next billboard. The walk ends at the first that has nothing to fetch.
    void PreloadImages();

    static inline Lasting<std::optional<std::string>> m_data;
    std::size_t objectIDIndex = 0;
};

}  // namespace kiro::episodes
