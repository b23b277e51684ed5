#pragma once

#include "app/widgets/kit.h"
#include "engine/core/chance.h"
#include "media/library/library_menu.h"

// What both libraries' scenes are put together from.
namespace kiro::media {

/// The room to the left and right of the wall that the controls need, in canvas units.
inline constexpr float LIBRARY_SIDE = 250;

/// Hangs the wall, with its pager and page dots, into `room`, where one slide is shown as large as it fits.
/// `view` is what there is to see of a slide, in the holder's units. Returns the box of that view.
Object& AddWall(Object& room, LibraryWall& wall, LibraryPager& pager);

/// Back, the filter button and the favourites button at the canvas's edges, the effect sounds, and all that a
/// playback needs. The wall must know its filter panel.
void AddLibraryControls(Object& scene, Object& canvas, LibraryMenu& menu, LibraryWall& wall);

/// The button of a view, in the n-th place of the column at the right edge. It has a canvas group and two
/// faces, `off` and `on`.
struct ViewButton {
    Button& button;
    CanvasGroup& group;
    Object& off;
    Object& on;
};
ViewButton AddViewButton(Object& canvas, std::string name, const Sprite& symbol, int place);

/// How often a second the libraries' slow ornaments take a new pose: each takes only so many, and all take
/// them on the engine's shared beat.
inline constexpr float ORNAMENT_POSES = 10;

/// Lets a star of the sky rest, and now and then twinkle, out of step with the others: only a few change at a
/// time.
Object& Twinkling(Object& star, Random& random);

}  // namespace kiro::media
