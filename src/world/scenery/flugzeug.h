#pragma once

#include "engine/core/lasting.h"
#include "engine/scene/object.h"

namespace kiro::world {

/// The aeroplane with the news banner. It flies from right to left over a peak point and starts over; in the
/// next scene it goes on where it was.
class Flugzeug : public engine::Component {
public:
    /// Zero until it has flown.
    static inline engine::Lasting<engine::Vec3> s_lastPos;

    engine::Ref<engine::Object> Flieger;
    engine::Ref<engine::Object> StartPos;
    engine::Ref<engine::Object> PeakPos;
    engine::Ref<engine::Object> EndPos;
    /// Units a second.
    float speed = 1;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kiro::world
