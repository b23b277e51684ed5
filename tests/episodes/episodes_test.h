#pragma once

#include "app/frame/basics.h"
#include "app/services/parent_switches.h"
#include "engine/net/network.h"
#include "support/app_test.h"

namespace kiro::episodes {

/// The whole app, with what the tests of episodes and news all ask of it.
class EpisodesTest : public AppTest {
protected:
    /// Starts a scene in which films go to the phone's player, and waits until all has arrived.
    void Open(
        const std::string& scene, const std::function<void()>& prepare = [] {}) {
        Start(scene, [&] {
            if (!EXTERNAL_PLAYER.IsOn()) EXTERNAL_PLAYER.Toggle();
            prepare();
        });
        Settle();
    }
    void Settle() {
        driver->Frames(2);
        driver->UntilIdle();
        driver->Wait(0.6f);
    }
    static void GoOffline() { Network::Get().Set(Reachability::NONE); }

    static std::vector<std::string> Played() {
        std::vector<std::string> streams;
        for (const auto& handed : Phone().handedOver) {
            if (handed.to == "PlayVideo") streams.push_back(handed.what);
        }
        return streams;
    }
    template <class T>
    static std::vector<T*> All() {
        return Stage::Get().Scene().FindAllBelow<T>();
    }
};

}  // namespace kiro::episodes
