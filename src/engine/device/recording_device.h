#pragma once

#include "engine/device/stand_in_device.h"

namespace engine {

/// The device of the driver and the tests: it notes what it is handed, and its sensors say what they are fed.
class RecordingDevice : public StandInDevice {
public:
    struct HandOver {
        std::string to;  ///< the Android method's name, or "OpenURL"
        std::string what;

        bool operator==(const HandOver&) const = default;
    };

    using StandInDevice::StandInDevice;

    void Step(float) override { stereoViewer.Step(); }
    bool HasGyroscope() const override { return gyroscope.has_value(); }
    void EnableGyroscope() override { gyroscopeEnabled = true; }
    GyroReading Gyroscope() const override {
        return gyroscopeEnabled && gyroscope ? *gyroscope : GyroReading{};
    }
    Vec3 Acceleration() const override { return acceleration; }

    std::vector<HandOver> handedOver;
    /// The PNG files that went to the gallery; their titles are in `handedOver`.
    std::vector<std::string> gallery;
    bool galleryIsFull = false;

    std::vector<CameraDevice> cameras;
    std::optional<GyroReading> gyroscope;
    Vec3 acceleration;

private:
    void Open(const std::string& method, const std::string& url) override { Tell(method, url); }
    void Tell(const std::string& method, const std::string& text) override {
        handedOver.push_back({method, text});
    }
    std::vector<CameraDevice> RealCameras() override { return cameras; }

    Result<std::string> AddToGallery(const std::string& title, const std::string& png) override {
        if (galleryIsFull) return Failure{"the gallery is full"};
        Tell("insertImage", title);
        gallery.push_back(png);
        return "content://media/external/images/media/" + std::to_string(gallery.size());
    }

    bool gyroscopeEnabled = false;
};

}  // namespace engine
