/*
 * Binds libmpv at run time instead of linking against it. Each pointer takes its type from mpv's
 * own headers through `decltype` and its address from a lookup by name, so the type and the name
 * in a line must belong to the same function. Callers reach the table through `Mpv()`.
 */
#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

#include "engine/core/loaded_library.h"

namespace engine {

/// The functions of libmpv. It is loaded on first use, since it costs 100 ms and 35 MB that most screens
/// never need.
struct MpvLibrary {
    // Members are initialized in the order of their declaration, so this one has to stay first:
    // the lookups below use it. The shift keeps the major version: 2.3 is encoded as 131075, which
    // gives "libmpv.so.2".
    const LoadedLibrary library{"libmpv.so." + std::to_string(MPV_CLIENT_API_VERSION >> 16),
                                "The player's library libmpv is not installed"};
    decltype(&mpv_create) create = library.Find("mpv_create");
    decltype(&mpv_initialize) initialize = library.Find("mpv_initialize");
    decltype(&mpv_terminate_destroy) terminateDestroy = library.Find("mpv_terminate_destroy");
    decltype(&mpv_error_string) errorString = library.Find("mpv_error_string");
    decltype(&mpv_set_option_string) setOption = library.Find("mpv_set_option_string");
    decltype(&mpv_set_property_string) setProperty = library.Find("mpv_set_property_string");
    decltype(&mpv_get_property) getProperty = library.Find("mpv_get_property");
    decltype(&mpv_command) command = library.Find("mpv_command");
    decltype(&mpv_wait_event) waitEvent = library.Find("mpv_wait_event");
    decltype(&mpv_render_context_create) createRenderer = library.Find("mpv_render_context_create");
    decltype(&mpv_render_context_free) freeRenderer = library.Find("mpv_render_context_free");
    decltype(&mpv_render_context_set_update_callback) onUpdate =
        library.Find("mpv_render_context_set_update_callback");
    decltype(&mpv_render_context_update) update = library.Find("mpv_render_context_update");
    decltype(&mpv_render_context_render) render = library.Find("mpv_render_context_render");
};

inline const MpvLibrary& Mpv() {
    return Loaded<MpvLibrary>();
}

}  // namespace engine
