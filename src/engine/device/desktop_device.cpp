/*
 * Stands in for a phone on Linux with SDL sensors, video devices, `xdg-open` and the pictures
 * folder. `Step` does the frame's work: it turns the gyroscope's rate into an attitude, applies
 * the sleep setting and collects the ended processes that `Open` started. A sensor that is absent
 * reads as zero.
 */
#include "engine/device/desktop_device.h"

#include <array>
#include <cstring>
#include <fstream>
#include <regex>

#include <SDL.h>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int MOST_VIDEO_DEVICES = 16;

Path FolderFromEnvironment(const char* variable, const Path& fallback) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value ? Path(value) : fallback;
}

/// The desktop keeps the folder's name, which differs by language, in user-dirs.dirs.
Path PicturesFolder() {
    const Path home = FolderFromEnvironment("HOME", ".");
    std::ifstream folders(FolderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    // The first group swallows "$HOME/", so the second is relative to home: "$HOME/Bilder" gives
    // the folder Bilder in it.
    const std::regex entry(R"re(XDG_PICTURES_DIR="(\$HOME/)?(.*)")re");
    std::smatch match;
    for (std::string line; std::getline(folders, line);) {
        if (std::regex_match(line, match, entry)) return home / match.str(2);
    }
    return home / "Pictures";
}

std::optional<CameraDevice> CameraAt(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    v4l2_capability device{};
    const bool answered = ioctl(descriptor, VIDIOC_QUERYCAP, &device) == 0;
    close(descriptor);
    // `device_caps` describes this node alone, so a camera's extra nodes, such as one for
    // metadata, are left out.
    if (!answered || !(device.device_caps & V4L2_CAP_VIDEO_CAPTURE)) return std::nullopt;
    // A computer's camera looks at its user.
    return CameraDevice{reinterpret_cast<const char*>(device.card), true, file};
}

SDL_Sensor* OpenSensor(SDL_SensorType type) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == type) return SDL_SensorOpen(i);
    }
    return nullptr;
}

Vec3 Read(SDL_Sensor* sensor) {
    std::array<float, 3> values{};
    if (sensor) SDL_SensorGetData(sensor, values.data(), values.size());
    return {values[0], values[1], values[2]};
}

}  // namespace

// Fields are initialised in the order of declaration, so the subsystem must stay first: the
// sensors are looked up in it. The destructor goes the other way and closes them before the
// subsystem ends.
struct DesktopDevice::Sensors {
    ~Sensors() {
        if (gyroscope) SDL_SensorClose(gyroscope);
        if (accelerometer) SDL_SensorClose(accelerometer);
        if (running) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

    bool running = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    SDL_Sensor* gyroscope = OpenSensor(SDL_SENSOR_GYRO);
    SDL_Sensor* accelerometer = OpenSensor(SDL_SENSOR_ACCEL);
};

DesktopDevice::DesktopDevice(DeviceSettings chosen)
    : StandInDevice(std::move(chosen)), sensors(std::make_unique<Sensors>()) {}

// Defined here because `unique_ptr` needs the complete `Sensors` to delete it.
DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::Step(float seconds) {
    stereoViewer.Step();
    if (gyroscopeEnabled) FollowGyroscope(seconds);
    // Set on each step, so a change of `sleepTimeout` takes effect with the next one.
    if (sleepTimeout == SleepTimeout::NEVER) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    // `waitpid` gives 0 while the process runs. Its id, once it has ended, or -1 on an error takes
    // it off the list.
    std::erase_if(openers, [](int process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

void DesktopDevice::FollowGyroscope(float seconds) {
    gyroscope.rotationRate = Read(sensors->gyroscope);
    // Radians a second times seconds: a rate of 0.5 over 0.02 s is 0.01 radians, about 0.57
    // degrees.
    const float angle = glm::length(gyroscope.rotationRate) * seconds;
    // Without rotation there is no axis, and normalizing a zero vector would put NaN into the
    // attitude for good.
    if (angle == 0) return;
    gyroscope.attitude =
        glm::normalize(gyroscope.attitude * AngleAxis(glm::degrees(angle), gyroscope.rotationRate));
}

bool DesktopDevice::HasGyroscope() const {
    return sensors->gyroscope != nullptr;
}

Vec3 DesktopDevice::Acceleration() const {
    // SDL reports about +9.8 on y for a device at rest upright, so the divisor is negative to give
    // -1.
    return Read(sensors->accelerometer) / -SDL_STANDARD_GRAVITY;
}

void DesktopDevice::Open(const std::string&, const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    // The arguments must be mutable and end with a null pointer, hence the local copies. No shell
    // splits the address.
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t process = 0;
    // The error number is the return value; `errno` is not used.
    if (const int error =
            posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        LogWarning("{} cannot be opened, since {} does not start: {}", url, program, std::strerror(error));
        return;
    }
    openers.push_back(process);
}

void DesktopDevice::Tell(const std::string& method, const std::string& text) {
    Log("{}: {}", method, text);
}

Result<std::string> DesktopDevice::AddToGallery(const std::string& title, const std::string& png) {
    const Path folder = PicturesFolder();
    Path file = folder / SafeFileName(title + ".png");
    // Counts up to the first free name, so no picture is overwritten: after Photo.png comes
    // Photo_2.png.
    for (int copy = 2; FileExists(file); ++copy)
        file = folder / SafeFileName(fmt::format("{}_{}.png", title, copy));
    if (const auto written = WriteFile(file, png); !written) return Failure{written.Error()};
    return "file://" + file.string();
}

std::vector<CameraDevice> DesktopDevice::RealCameras() {
    std::vector<CameraDevice> cameras;
    // Numbers may have gaps, so a missing device does not end the search through 0 to 15.
    for (int i = 0; i < MOST_VIDEO_DEVICES; ++i) {
        if (const auto camera = CameraAt(fmt::format("/dev/video{}", i))) cameras.push_back(*camera);
    }
    return cameras;
}

}  // namespace engine
