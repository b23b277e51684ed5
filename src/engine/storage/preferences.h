#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/service.h"
#include "engine/storage/files.h"

namespace engine {

class FileWriter;

/// The persistent store of integers and texts by key. A key of the other kind reads as the fallback.
class Preferences : public Service<Preferences> {
public:
    /// Reads the store of the running `DataFolder`. One that cannot be read is set aside.
    Preferences();
    /// Waits for the last save to reach the disk.
    ~Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const { return values.contains(key); }
    void DeleteKey(std::string_view key);

    /// Writes the store now, on a thread of its own: the disk may take a tenth of a second to confirm it.
    /// A failure is logged, and the next `SaveIfChanged` tries again.
    void Save();
    /// For the engine, at a scene change and at quit.
    void SaveIfChanged();

private:
    using Value = std::variant<int, std::string>;

    Result<> Load();
    void Set(std::string_view key, Value value);
    template <class T>
    const T* Find(std::string_view key) const;

    Path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    std::unique_ptr<FileWriter> writer;
};

}  // namespace engine
