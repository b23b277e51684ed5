#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"
#include "engine/core/service.h"
#include "engine/device/java.h"
#include "engine/device/stereo_viewer.h"

namespace engine {

enum class Platform { ANDROID, OTHER };
enum class CameraChoice { AUTO, DEMO, NONE };
enum class SleepTimeout { SYSTEM_SETTING, NEVER };

struct DeviceSettings {
    Platform platform = Platform::ANDROID;
    CameraChoice camera = CameraChoice::AUTO;
    /// The full name of the app's plugin class, whose players and speech a stand-in device provides.
    std::string pluginClass;
};

/// A camera that `LiveCamera` can open.
struct CameraDevice {
    std::string name;
    bool isFrontFacing = false;
    /// Its device file; none for the demo picture.
    std::string file;
};

/// What the gyroscope says. Its axes are the screen's: x right, y up, z towards the viewer (right-handed).
struct GyroReading {
    /// No rotation is the device held upright, facing the horizon.
    Quat attitude{1, 0, 0, 0};
    Vec3 rotationRate;  ///< radians a second
};

/// All that only a phone has.
class Device : public Service<Device> {
public:
    explicit Device(DeviceSettings chosen) : settings(std::move(chosen)) {}
    virtual ~Device() = default;

    const DeviceSettings& Settings() const { return settings; }
    bool IsAndroid() const { return settings.platform == Platform::ANDROID; }

    /// Once a frame, before the scene's steps.
    virtual void Step(float seconds) = 0;

    // Calls into Android by name. One that does not exist, or gets the wrong arguments, fails.
    virtual Result<JavaValue> CallStatic(const JavaClass& type, const std::string& method,
                                         const JavaArguments& arguments) = 0;
    virtual Result<JavaValue> Call(const JavaObject& object, const std::string& method,
                                   const JavaArguments& arguments) = 0;
    virtual Result<JavaValue> StaticField(const JavaClass& type, const std::string& field) = 0;
    virtual Result<JavaObject> NewObject(const JavaClass& type) = 0;
    virtual JavaObject CurrentActivity() = 0;

    /// Opens a web page or a mail link outside the app. Any other address is refused with a line in the log.
    virtual void OpenURL(const std::string& url) = 0;

    virtual std::vector<CameraDevice> Cameras() = 0;

    virtual bool HasGyroscope() const = 0;
    virtual void EnableGyroscope() = 0;
    /// At rest until the gyroscope is enabled.
    virtual GyroReading Gyroscope() const = 0;
    /// In g, along the screen's axes: (0, -1, 0) when held upright, and zero without an accelerometer.
    virtual Vec3 Acceleration() const = 0;

    StereoViewer stereoViewer;
    SleepTimeout sleepTimeout = SleepTimeout::SYSTEM_SETTING;
    /// Frames a second that the main loop does not exceed.
    int targetFrameRate = 60;

private:
    DeviceSettings settings;
};

}  // namespace engine
