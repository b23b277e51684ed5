#pragma once

#include "engine/device/device.h"

namespace engine {

/// What the devices that are no phone have in common: a table of the few Android methods that the app calls,
/// and the choice of the camera. They differ in where things end up that leave the app.
class StandInDevice : public Device {
public:
    using Device::Device;

    Result<JavaValue> CallStatic(const JavaClass& type, const std::string& method,
                                 const JavaArguments& arguments) override;
    Result<JavaValue> Call(const JavaObject& object, const std::string& method,
                           const JavaArguments& arguments) override;
    Result<JavaValue> StaticField(const JavaClass& type, const std::string& field) override;
    Result<JavaObject> NewObject(const JavaClass& type) override;
    JavaObject CurrentActivity() override;
    void OpenURL(const std::string& url) override;
    std::vector<CameraDevice> Cameras() override;

protected:
    /// Opens a web or mail address, on behalf of the named method.
    virtual void Open(const std::string& method, const std::string& url) = 0;
    /// Takes a text for a service that only a phone has, such as speech.
    virtual void Tell(const std::string& method, const std::string& text) = 0;
    /// Gives the address of the gallery's new entry.
    virtual Result<std::string> AddToGallery(const std::string& title, const std::string& png) = 0;
    virtual std::vector<CameraDevice> RealCameras() = 0;

private:
    Result<JavaValue> CallPlugin(const std::string& method, const std::string& text);

    bool missedCamera = false;
};

}  // namespace engine
