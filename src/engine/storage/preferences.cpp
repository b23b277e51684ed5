#include "engine/storage/preferences.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

/// Writes the store's text to its file, one version after another; of those still waiting, only the newest.
/// A write waits until the disk has it, which another program's writes can make take long.
class Preferences::Writer {
public:
    explicit Writer(Path target)
        : file(std::move(target)), thread([this](std::stop_token end) { Run(end); }) {}

    void Write(std::string text) {
        {
            const std::lock_guard lock(mutex);
            waiting = std::move(text);
        }
        wake.notify_one();
    }

    /// Whether a write has failed since this was last asked.
    bool Failed() { return failed.exchange(false); }

private:
    /// Ends only when nothing waits.
    void Run(const std::stop_token& end) {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, end, [this] { return waiting.has_value(); })) {
            const std::string text = *std::exchange(waiting, std::nullopt);
            lock.unlock();
            const auto written = WriteFile(file, text);
            if (!written) {
                LogError("{}", written.Error());
                failed = true;
            }
            lock.lock();
        }
    }

    const Path file;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::optional<std::string> waiting;
    std::atomic<bool> failed = false;
    std::jthread thread;
};

Preferences::Preferences() : file(DataFolder::Get().Resolve("preferences.json")) {
    if (!FileExists(file)) return;
    if (const auto loaded = Load(); !loaded) {
        values.clear();
        SetAside(file, loaded.Error());
    }
}

Preferences::~Preferences() = default;

Result<> Preferences::Load() {
    const auto text = ReadFile(file, LARGEST_RECORD);
    if (!text) return Failure{text.Error()};
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return Failure{"not a JSON object"};

    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
            values[key] = value.get<int>();
        } else {
            return Failure{fmt::format("\"{}\" is neither an integer nor a text", key)};
        }
    }
    return {};
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Preferences::Save() {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    if (!writer) writer = std::make_unique<Writer>(file);
    writer->Write(json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    changed = false;
}

void Preferences::SaveIfChanged() {
    if (changed || (writer && writer->Failed())) Save();
}

}  // namespace engine
