#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/services/save_codec.h"
#include "engine/core/lasting.h"

// A save file holds one record, whole, as an MS-NRBF stream in the data folder. A record says how it is
// stored:
//
//     static constexpr std::string_view CLASS_NAME = "PipeGameSave";
//     static void Members(auto& self, auto&& visit) { visit("FinishedLevels", self.FinishedLevels); }
//
// A member is an int, bool, string or time point, a vector of ints or records, a map from int to bool,
// another record, or a shared pointer to one. What is null or missing in a file keeps its default.
namespace kiro {

namespace save {
/// Hands the file to `read`, if it is there. One that cannot be read is set aside.
void Load(std::string_view name, const std::function<void(Source&, const Value& root)>& read);
/// Writes the file on a thread of its own: a `Load` of it waits until it is written. A failure is logged.
void Write(std::string_view name, const Graph& graph);
}  // namespace save

/// The record in a file such as "/MTSave.gd"; a new one if the file is missing or damaged.
template <save::Record T>
T LoadSaveFile(std::string_view name) {
    T record;
    save::Load(name, [&](save::Source& source, const save::Value& root) {
        record = save::Codec<T>::Read(source, root);
    });
    return record;
}

/// Replaces the file in one step. A failure is logged and leaves the old file.
template <save::Record T>
void WriteSaveFile(std::string_view name, const T& record) {
    save::Graph graph;
    graph.root = save::Codec<T>::Write(graph, record);
    save::Write(name, graph);
}

/// The stateless loader and saver of a record that names its file as `FILE_NAME`.
template <save::Record T>
struct SaveFileController {
    static T Load() { return LoadSaveFile<T>(T::FILE_NAME); }
    static void Save(const T& record) { WriteSaveFile(T::FILE_NAME, record); }
};

/// Base of a record of which the run keeps one, which `Controller` loads on first use and saves on `flush`.
/// Change it, then `flush`.
template <class T, class Controller>
class SavedRecord {
public:
    /// The record of this run, loaded on first use.
    static T& Get() {
        // Held here, where the record is whole.
        static engine::Lasting<std::optional<T>> current;
        if (!*current) current = Controller::Load();
        return **current;
    }
    /// Writes the record of this run to its file.
    static void flush() { Controller::Save(Get()); }
};

}  // namespace kiro
