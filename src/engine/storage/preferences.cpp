/*
 * Keeps integers and texts in memory and mirrors them in a JSON file. The constructor loads the
 * file, the setters work on the map and note in a flag that a save is due, and Save turns the map
 * into text for a FileWriter.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/file_writer.h"

namespace engine {

Preferences::Preferences() : file(DataFolder::Get().Resolve("preferences.json")) {
    if (!FileExists(file)) return;
    if (const auto loaded = Load(); !loaded) {
        // Load fills the map entry by entry, so a failure half way leaves some behind.
        values.clear();
        SetAside(file, loaded.Error());
    }
}

// Defined here because the header only declares FileWriter, and unique_ptr needs the full type to
// delete it.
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
    // try_emplace leaves an existing entry alone, so the old value can still be compared. Writing
    // 5 over 5 makes no save due.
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
    if (!writer) writer = std::make_unique<FileWriter>(file);
    // Invalid UTF-8 in a text is replaced; by default dump would throw.
    writer->Write(json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    // Cleared before the disk has confirmed: a later failure shows in the writer, where
    // SaveIfChanged looks for it.
    changed = false;
}

void Preferences::SaveIfChanged() {
    if (changed || (writer && writer->Failed())) Save();
}

}  // namespace engine
