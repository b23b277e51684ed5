#pragma once

#include "engine/device/stand_in_device.h"

namespace engine {

/// A Linux computer in a phone's place: the system's opener plays and opens, the pictures folder is the
/// gallery.
class DesktopDevice : public StandInDevice {
public:
    explicit DesktopDevice(DeviceSettings settings);
    ~DesktopDevice() override;

    void Step(float seconds) override;
    bool HasGyroscope() const override;
    void EnableGyroscope() override { gyroscopeEnabled = true; }
    GyroReading Gyroscope() const override { return gyroscope; }
    Vec3 Acceleration() const override;

private:
    void Open(const std::string& method, const std::string& url) override;
    void Tell(const std::string& method, const std::string& text) override;
    Result<std::string> AddToGallery(const std::string& title, const std::string& png) override;
    std::vector<CameraDevice> RealCameras() override;

    void FollowGyroscope(float seconds);

    struct Sensors;
    std::unique_ptr<Sensors> sensors;
    GyroReading gyroscope;
    bool gyroscopeEnabled = false;
    std::vector<int> openers;  ///< processes that have not been seen to end
};

}  // namespace engine
