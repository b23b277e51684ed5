#pragma once

#include "engine/core/lasting.h"
#include "engine/ui/label.h"

namespace kiro::world {

/// The pivot of the space station's orbit. It counts down to the next pass overhead.
class ISSHolder : public engine::Component {
public:
    /// The pivot's angle, so that the station goes on where it was at the last visit.
    static inline engine::Lasting<float> saveRot;

    /// Degrees a second.
    float speed = 2;
    engine::Ref<engine::Object> ISS;
    engine::Ref<engine::Label> Countdown;

    /// Makes it race to its next pass.
    void SpeedUpISS() { speedUp = true; }

    /// What the countdown shows at an angle of the orbit; nothing while the station is overhead.
    static std::optional<std::string> CountdownAt(float angle);

private:
    void OnFrame() override;

    float speedMod = 1;
    bool speedUp = false;
};

}  // namespace kiro::world
