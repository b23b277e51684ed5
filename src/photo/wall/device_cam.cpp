#include "photo/wall/device_cam.h"

#include <set>

#include "app/frame/menu_sound_manager.h"
#include "app/services/preference_keys.h"
#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/graphics/texture.h"
#include "engine/storage/preferences.h"

namespace kiro::photo {

using namespace engine;

namespace {

Path Folder() {
    return DataFolder::Get().Resolve("/aktuelleSendung");
}

std::string SlotKey(int slot) {
    return fmt::format("{}_{}", PreferenceKeys::AKTUELLE_SENDUNG_RAHMEN, slot);
}

std::string PathOf(int slot) {
    return Preferences::Get().GetString(SlotKey(slot));
}

/// The local time in units of 100 ns since the year 1 began.
std::int64_t LocalTicks() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const DateTime now = Clock::Get().LocalNow();
    const auto wholeDays = sys_days{year{now.year} / now.month / now.day} - sys_days{year{1} / 1 / 1};
    const auto fraction = duration_cast<Ticks>(Clock::Get().UtcNow().time_since_epoch() % seconds{1});
    return (Ticks{wholeDays} + hours{now.hour} + minutes{now.minute} + seconds{now.second} + fraction)
        .count();
}

Picture AtStoredSize(Picture photo) {
    constexpr int WIDEST = 640;
    constexpr std::size_t PIXEL_BYTES = 4;
    if (photo.width <= WIDEST) return photo;
    // An odd last column or row is dropped.
    Picture even{photo.width / 2 * 2, photo.height / 2 * 2};
    for (int y = 0; y < even.height; ++y) {
        const std::uint8_t* row = &photo.rgba[PIXEL_BYTES * y * photo.width];
        even.rgba.insert(even.rgba.end(), row, row + PIXEL_BYTES * even.width);
    }
    return even.Halved();
}

constexpr std::string_view PHOTO_PREFIX = "bilderrahmen_";

/// When a photo was taken, for ordering: its name holds the time.
std::pair<std::size_t, std::string> TakenAt(const Path& file) {
    const std::string name = file.stem().string();
    return {name.size(), name};
}

/// Finds the photos that no slot lists, which a kill or a full disk between a photo's file and the store
/// leaves behind. One newer than the newest listed joins the wall as it would have; an older one had left
/// it already and is deleted.
void AdoptUnlistedPhotos() {
    std::set<Path> listed;
    for (int slot = 0; slot < DeviceCam::SLOTS; ++slot) listed.insert(Path{PathOf(slot)}.filename());
    std::vector<Path> unlisted;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator{Folder(), error}) {
        const Path& file = entry.path();
        if (file.filename().string().starts_with(PHOTO_PREFIX) && file.extension() == ".png" &&
            !listed.contains(file.filename()))
            unlisted.push_back(file);
    }
    if (unlisted.empty()) return;

    std::ranges::sort(unlisted, {}, TakenAt);
    for (const Path& file : unlisted) {
        const Path newest = PathOf(0);
        if (!FileExists(newest) || TakenAt(newest) < TakenAt(file)) {
            Log("Found a photo that was not on the wall: {}", file.filename().string());
            DeviceCam::UpdateFrame(0, file.string());
        } else if (DeleteFile(file)) {
            Log("Deleted an unlisted photo: {}", file.filename().string());
        }
    }
    Preferences::Get().Save();
}

}  // namespace

void DeviceCam::OnStart() {
    FrontCameraView::OnStart();
    // Only the first room of a run sweeps: later ones may start while a photo of this run is being written.
    if (!*s_swept) {
        s_swept = true;
        AdoptUnlistedPhotos();
    }
    if (CamAvailable()) LoadSlots(0);
}

void DeviceCam::TogglePhoto() {
    if (!CamAvailable()) return;
    MenuSoundManager::PlayButtonPressed();
    cameraUsed = true;
    savedImage->SetEnabled(false);
    if (auto photo = Toggle()) {
        // The frozen picture looks much like the live one: the flash says that it was taken.
        flash->SetTrigger("Flash");
        SaveImageToFile(std::move(*photo));
    }
}

void DeviceCam::LoadSlots(int first) {
    for (int slot = first; slot < SLOTS; ++slot) LoadImageFromFile(slot);
}

void DeviceCam::LoadImageFromFile(int slot) {
    const std::string path = PathOf(slot);
    const auto load = [path]() -> Result<Picture> {
        const auto bytes = ReadFile(path);
        return bytes ? DecodePicture(*bytes) : Failure{bytes.Error()};
    };
    Background::Get().Run(load, Bind(*this, &DeviceCam::Show, slot, path));
}

void DeviceCam::Show(int slot, const std::string& path, Result<Picture> photo) {
    Image& view = *allSavedImages.at(slot);
    const bool overtaken = path != PathOf(slot) || (cameraUsed && &view == savedImage.Get());
    if (overtaken) return;
    view.SetEnabled(static_cast<bool>(photo));
    if (!photo) return;
    Log("Loaded Photo with dim: {}x{}", photo->width, photo->height);
    view.Owner().size = {photo->width, photo->height};
    view.sprite = Texture::FromPicture(std::move(*photo));
}

void DeviceCam::SaveImageToFile(Picture photo) {
    const Path file = Folder() / fmt::format("{}{}.png", PHOTO_PREFIX, LocalTicks());
    const auto write = [file, photo = std::move(photo)]() mutable -> Result<> {
        const Picture stored = AtStoredSize(std::move(photo));
        Log("Save Photo with dim: {}x{}", stored.width, stored.height);
        const auto png = EncodePng(stored);
        return png ? WriteFile(file, *png) : Failure{png.Error()};
    };
    // The photo joins the wall even if the room has been left by then.
    Background::Get().Run(write,
                          [file, showOlder = Bind(*this, &DeviceCam::LoadSlots, 1)](const Result<>& written) {
                              if (!written)
                                  return LogWarning("The photo was not written: {}", written.Error());
                              UpdateFrame(0, file.string());
                              Preferences::Get().Save();
                              showOlder();
                          });
}

void DeviceCam::UpdateFrame(int slot, const std::string& path) {
    if (const Path previous = PathOf(slot); FileExists(previous)) {
        if (slot + 1 < SLOTS) {
            UpdateFrame(slot + 1, previous.string());
        } else if (previous.parent_path() == Folder()) {
            DeleteFile(previous);
        }
    }
    Preferences::Get().SetString(SlotKey(slot), path);
}

}  // namespace kiro::photo
