#pragma once

#include <string>

namespace engine {

/// A shared library opened on first use rather than before the program starts, for one that costs the
/// start more than it gives the first picture.
class LoadedLibrary {
public:
    /// The address of a function, as whatever type it is assigned to.
    struct Symbol {
        void* address;

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }
    };

    /// `missing` is what a function that cannot be found throws.
    LoadedLibrary(const std::string& file, std::string missing);

    Symbol Find(const char* name) const;

private:
    void* const library;
    const std::string missing;
};

/// The one table of a library's functions: a struct that holds its `LoadedLibrary` first and then a pointer
/// for each function that it calls, found in it. It is made with its first use, by whichever thread comes
/// first while any other waits, and throws if the library is not installed.
template <class Table>
const Table& Loaded() {
    static const Table table;
    return table;
}

}  // namespace engine
