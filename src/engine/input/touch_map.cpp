/*
 * Lists the touch areas of a display list, topmost first, and answers from that list. `At` returns
 * the first area that contains the pixel, even one that does not answer, so that it shields what
 * lies below. `Targets` puts every area to the same test at its own centre. The entries point into
 * `list` and live no longer than the map.
 */
#include "engine/input/touch_map.h"

#include "engine/graphics/camera.h"

namespace engine {
namespace {

Rect PixelsOf(const TouchArea& area, const View& view, Mat4 matrix) {
    if (area.radius > 0) {
        // A ball looks the same from every side.
        const Mat4 facing = glm::mat4_cast(view.facing) * glm::length(matrix[0]);
        // The scale is the length of the x axis alone, and the fourth column keeps the object's
        // position.
        matrix = {facing[0], facing[1], facing[2], matrix[3]};
    }
    return view.ToPixels(matrix, area.Extent());
}

void SortForReading(std::vector<TouchMap::Target>& targets) {
    std::ranges::stable_sort(targets, {}, [](const auto& target) { return -target.pixels.Centre().y; });
    for (auto row = targets.begin(); row != targets.end();) {
        // Each is measured against the row's first, not its neighbour, so a slowly sinking line
        // breaks up. With heights of 40, centres at 100 and 90 share a row; one at 70 opens the
        // next.
        const auto end = std::find_if(row, targets.end(), [&](const auto& target) {
            const float height = std::min(row->pixels.Size().y, target.pixels.Size().y);
            return row->pixels.Centre().y - target.pixels.Centre().y > height / 2;
        });
        std::ranges::stable_sort(row, end, {}, [](const auto& target) { return target.pixels.Centre().x; });
        row = end;
    }
}

}  // namespace

TouchMap::TouchMap() {
    for (const DisplayList::Pass& pass : list.passes) {
        if (pass.camera && pass.camera->target) continue;
        for (const DisplayList::Item* item : pass.items) {
            if (item->graphic || !item->state.blocksTouches) continue;
            if (auto* area = dynamic_cast<const TouchArea*>(item->what)) {
                entries.push_back({const_cast<TouchArea*>(area), &pass, item});
            }
        }
    }
    // The last drawn lies on top, and `At` takes the first that fits.
    std::ranges::reverse(entries);
}

TouchMap::Hit TouchMap::At(Vec2 pixel, const Object* ignored) const {
    for (const auto& [area, pass, item] : entries) {
        if (ignored && area->Owner().IsWithin(*ignored)) continue;
        if (pass->Window(*item).Contains(pixel) &&
            area->Contains(pass->view, area->Owner().WorldMatrix(), pixel)) {
            return {area, area->interactable && item->state.interactable, !pass->camera, pass->view};
        }
    }
    return {};
}

std::vector<TouchMap::Target> TouchMap::Targets() const {
    std::vector<Target> targets;
    for (const auto& [area, pass, item] : entries) {
        const Rect pixels =
            PixelsOf(*area, pass->view, area->Owner().WorldMatrix()).Intersection(pass->Window(*item));
        // Put as a negation, the test also drops sizes that are not numbers.
        if (!area->IsTarget() || !(pixels.Size().x >= 2 && pixels.Size().y >= 2)) continue;
        const Hit hit = At(glm::round(pixels.Centre()));
        if (hit.area.Get() == area && hit.answers) targets.push_back({area->Owner(), pixels});
    }
    SortForReading(targets);
    return targets;
}

}  // namespace engine
