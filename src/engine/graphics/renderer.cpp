#include "engine/graphics/renderer.h"

#include <numeric>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/guard.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

/// Beyond this many pieces, the changed pixels are drawn in fewer and larger ones.
constexpr std::size_t MOST_AREAS = 16;
/// The stencil's values, but 0.
constexpr int MOST_MARKS = 255;
/// Where a way of drawing is prepared while nothing else is drawn again.
constexpr Vec2 PREPARING_PIXELS{4, 2};
/// The share of the picture above which its changed pieces are drawn as one: the whole picture.
constexpr float MOSTLY_DRAWN_AGAIN = 0.75f;

float AreaOf(const Rect& rect) {
    return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

/// Pieces are joined, rather than cut apart, where the box round both costs at most this many more pixels
/// than they cover; and a piece is cut to what a cover leaves of it only where that spares more.
constexpr float SPARE_PIXELS = 32 * 32;

/// How often a piece may be cut by those that it overlaps, and its parts again: enough for the changes of a
/// busy scene to keep their own shapes, and an end to cutting where many lie over each other.
constexpr int MOST_CUTS = 6;

/// Puts an area among others that do not overlap. It is joined with one where the box around both costs
/// few pixels more than the two cover; otherwise what it shares with one is cut away, and its parts are put
/// in the same way. Joining all that overlap would let a few changes far apart, which overlap in a chain,
/// grow into one box around them all. Without `cuts` left, it is joined with all that it overlaps.
void Join(std::vector<Rect>& areas, Rect area, int cuts = MOST_CUTS) {
    // Most changed things lie within a piece already, which covers them as it is. It goes last, as a joined
    // piece does.
    for (auto other = areas.begin(); other != areas.end(); ++other) {
        if (other->Contains(area.min) && other->Contains(area.max)) {
            std::rotate(other, other + 1, areas.end());
            return;
        }
    }
    for (auto other = areas.begin(); other != areas.end();) {
        const Rect both = area.Union(*other);
        const float covered = AreaOf(area) + AreaOf(*other) - AreaOf(area.Intersection(*other));
        if ((cuts == 0 && area.Overlaps(*other)) || AreaOf(both) <= covered + SPARE_PIXELS) {
            area = both;
            areas.erase(other);
            other = areas.begin();
        } else {
            ++other;
        }
    }
    const auto overlapped =
        std::ranges::find_if(areas, [&](const Rect& other) { return other.Overlaps(area); });
    if (overlapped == areas.end()) return areas.push_back(area);
    const Rect hole = *overlapped;
    for (const Rect& part : Outside(area, hole)) Join(areas, part, cuts - 1);
}

/// Takes from the pieces what an opaque cover hides, which shows the same whatever lies beneath it: those
/// wholly under it are not drawn again, and those partly under it are cut to what shows, where that spares
/// enough pixels to pay for the further pieces.
void Hide(std::vector<Rect>& pieces, const Rect& cover) {
    constexpr std::size_t MOST_PIECES = 8;
    for (std::size_t i = 0; i < pieces.size();) {
        const Rect piece = pieces[i];
        const Rect hidden = piece.Intersection(cover);
        if (hidden == piece) {
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (AreaOf(hidden) > SPARE_PIXELS && pieces.size() < MOST_PIECES) {
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            for (const Rect& part : Outside(piece, cover)) pieces.push_back(part);
        } else {
            ++i;
        }
    }
}

/// Cuts out of the pieces what lies under a large opaque cover, where it spares that many pixels, so that
/// what is drawn before the cover is not drawn there.
void CutUnder(std::vector<Rect>& pieces, const Rect& cover) {
    constexpr float WORTH_A_CUT = 96 * 96;
    constexpr std::size_t MOST_PIECES = 3 * MOST_AREAS;
    for (std::size_t i = 0; i < pieces.size() && pieces.size() + 4 <= MOST_PIECES; ++i) {
        const Rect piece = pieces[i];
        const Rect hidden = piece.Intersection(cover);
        if (hidden == piece || AreaOf(hidden) < WORTH_A_CUT) continue;
        pieces[i] = hidden;
        for (const Rect& part : Outside(piece, cover)) pieces.push_back(part);
    }
}

/// The pieces of the picture that are drawn again for the changed pixels, which are whole. No two overlap,
/// for what is drawn twice is blended twice.
std::vector<Rect> Areas(const std::vector<Rect>& changed, IVec2 size) {
    std::vector<Rect> areas;
    for (const Rect& rect : changed) {
        const Rect area = rect.Intersection({{0, 0}, size});
        if (!area.Empty()) Join(areas, area);
    }
    while (areas.size() > MOST_AREAS) {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        float least = INFINITY;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float cost = AreaOf(areas[i].Union(areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
                if (cost < least) std::tie(least, cheapest) = std::pair{cost, std::pair{i, j}};
            }
        }
        const Rect both = areas[cheapest.first].Union(areas[cheapest.second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
        Join(areas, both, 0);
    }
    return areas;
}

/// Clears those buffers of a framebuffer, in those pixels where they are given.
void ClearBuffers(unsigned framebuffer, GLbitfield buffers, std::optional<Rect> pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (pixels) {
        const IVec2 corner{pixels->min}, size{pixels->Size()};
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
}

/// With `mark`, the stencil too, to the value set for it.
void Clear(unsigned framebuffer, Color color, std::optional<Rect> pixels = {}, bool mark = false) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    ClearBuffers(framebuffer, GL_COLOR_BUFFER_BIT | (mark ? GL_STENCIL_BUFFER_BIT : 0), pixels);
}

void ClearDepth(unsigned framebuffer, std::optional<Rect> pixels = {}) {
    ClearBuffers(framebuffer, GL_DEPTH_BUFFER_BIT, pixels);
}

/// For a pixel of solids. Nearly free on a graphics card; drawn in software, they more than double the cost
/// of a frame.
int Samples() {
    constexpr int CARD_SAMPLES = 4;
    static const bool inSoftware =
        Contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
    return std::max(Screen::Get().antiAliasing, inSoftware ? 0 : CARD_SAMPLES);
}

Mesh SkyMesh(float degreesAcross) {
    constexpr std::uint32_t COLUMNS = 64, ROWS = 32;
    Mesh mesh;
    for (std::uint32_t row = 0; row <= ROWS; ++row) {
        for (std::uint32_t column = 0; column <= COLUMNS; ++column) {
            const Vec2 uv = Vec2{column, row} / Vec2{COLUMNS, ROWS};
            const Vec3 direction = Euler({90 - uv.y * 180, (uv.x - 0.5f) * degreesAcross, 0}) * FORWARD;
            const auto at = static_cast<std::uint32_t>(mesh.vertices.size());
            const std::uint32_t below = at - COLUMNS - 1;
            mesh.vertices.push_back({direction, -direction, WHITE, uv});
            if (row > 0 && column > 0)
                mesh.indices.insert(mesh.indices.end(), {below - 1, at - 1, at, below - 1, at, below});
        }
    }
    return mesh;
}

}  // namespace

Renderer::DepthSurface::DepthSurface(IVec2 pixels, int sampleCount)
    : size(pixels), samples(sampleCount), resolved(Texture::Target(pixels)) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, buffers.data());
    const auto attach = [&](unsigned buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(buffers[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

Renderer::DepthSurface::~DepthSurface() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, buffers.data());
}

Renderer::Renderer() = default;

Renderer::~Renderer() {
    glDeleteFramebuffers(1, &canvas.framebuffer);
    glDeleteRenderbuffers(2, canvas.buffers.data());
}

void Renderer::PrepareCanvas(IVec2 size) {
    if (canvas.size == size) return;
    glDeleteFramebuffers(1, &canvas.framebuffer);
    glDeleteRenderbuffers(2, canvas.buffers.data());
    canvas.size = size;
    glGenFramebuffers(1, &canvas.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glGenRenderbuffers(2, canvas.buffers.data());
    for (const auto& [buffer, format, attachment] :
         {std::tuple{canvas.buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0},
          {canvas.buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }
    whole = true;
    mark = 0;
}

bool Renderer::DrawScene(IVec2 size) {
    if (!before.empty()) queue.PrepareFlatProgram();
    for (const auto& surface : surfaces) surface->used = false;
    Texture::UploadOneAhead();
    Texture::SendStripsAhead();
    MatchArtToScreen();
    PrepareCanvas(size);
    const int samples = Samples();
    const DisplayList list;

    std::vector<PassDrawing> now;
    // Of the passes drawn into the picture, in their order.
    std::vector<DrawQueue::Changes> passChanges;
    int targetCalls = 0;
    for (const DisplayList::Pass& pass : list.passes) {
        if (pass.view.pixels.Empty()) continue;
        PassDrawing& drawing = now.emplace_back(Queued(pass, samples));
        Texture* target = drawing.target;
        const bool withDepth = drawing.withDepth;

        const PassDrawing* then = now.size() <= before.size() ? &before[now.size() - 1] : nullptr;
        const bool sameFrame = then && then->SameFrame(drawing);
        const Rect viewport = withDepth ? Rect{{0, 0}, drawing.pixels.Size()} : drawing.pixels;
        DrawQueue::Changes changes =
            sameFrame ? drawing.contents.Differences(then->contents, viewport) : DrawQueue::Changes{};
        const bool same = sameFrame && changes.changed.empty();
        if (target) {
            // Drawn now, so that what shows the target sees that it changed.
            drawing.targetVersion = then ? then->targetVersion : 0;
            if (same && target->Version() == drawing.targetVersion) continue;
            targetCalls += DrawPass(drawing, {}, canvas.framebuffer);
            drawing.targetVersion = target->Version();
        } else if (!sameFrame) {
            whole = true;
        } else if (withDepth) {
            // Laid into the picture whole; what it covers is not known.
            const Rect reach{glm::floor(drawing.pixels.min) - 1.f, glm::ceil(drawing.pixels.max) + 1.f};
            const std::vector<DrawQueue::Changes::Change> all{{reach, 0}};
            passChanges.push_back({same ? std::vector<DrawQueue::Changes::Change>{} : all, {}});
        } else {
            passChanges.push_back(std::move(changes));
        }
    }
    // What a later pass, or a later draw of the same one, hides where it did not change itself, shows the
    // same however what lies beneath it changed. The changes of each pass, cut to what shows and as they are,
    // are gathered from the last pass back, and then joined in the order in which they are drawn.
    std::vector<std::vector<Rect>> shownOf(passChanges.size()), unhiddenOf(passChanges.size());
    std::vector<Rect> laterCovers;
    for (std::size_t p = passChanges.size(); p-- > 0;) {
        const DrawQueue::Changes& pass = passChanges[p];
        for (const DrawQueue::Changes::Change& change : pass.changed) {
            std::vector<Rect> shown{change.pixels};
            for (std::size_t i = change.coversBefore; i < pass.covers.size() && !shown.empty(); ++i)
                Hide(shown, pass.covers[i]);
            for (std::size_t i = 0; i < laterCovers.size() && !shown.empty(); ++i)
                Hide(shown, laterCovers[i]);
            shownOf[p].insert(shownOf[p].end(), shown.begin(), shown.end());
            unhiddenOf[p].push_back(change.pixels);
        }
        laterCovers.insert(laterCovers.end(), pass.covers.begin(), pass.covers.end());
    }
    std::vector<Rect> changed, unhidden;
    for (std::size_t p = 0; p < passChanges.size(); ++p) {
        changed.insert(changed.end(), shownOf[p].begin(), shownOf[p].end());
        unhidden.insert(unhidden.end(), unhiddenOf[p].begin(), unhiddenOf[p].end());
    }
    if (now.size() != before.size()) whole = true;

    const auto total = [](const std::vector<Rect>& pieces) {
        return std::accumulate(pieces.begin(), pieces.end(), 0.f,
                               [](float sum, const Rect& piece) { return sum + AreaOf(piece); });
    };
    std::vector<Rect> areas = whole ? std::vector{Rect{{0, 0}, size}} : Areas(changed, size);
    // Pieces are joined and cut where each comes, so that what is left of them may now and then be drawn in
    // larger ones than all would have been.
    if (!whole && changed != unhidden) {
        std::vector<Rect> asTheyAre = Areas(unhidden, size);
        if (total(asTheyAre) < total(areas)) areas = std::move(asTheyAre);
    }
    // Pieces over most of the picture cost more in their own calls and stencil than the pixels between them.
    if (areas.size() > 1 && total(areas) > MOSTLY_DRAWN_AGAIN * AreaOf(Rect{{0, 0}, size}))
        areas = {Rect{{0, 0}, size}};
    redrawnPixels = 0;
    for (const Rect& area : areas) redrawnPixels += AreaOf(area);
    // Software OpenGL compiles a pipeline for each way of drawing when it is first used, which takes longer
    // than a frame. The ways that later frames need are drawn one a frame into the picture itself, in a piece
    // that is cleared and drawn again after it, so that it stays as it was; while nothing changes, a corner
    // is drawn again for it, and nothing new is shown.
    const bool preparing =
        queue.WaysLeftToPrepare() && glm::all(glm::greaterThanEqual(Vec2{size}, PREPARING_PIXELS));
    std::vector<Rect> drawn =
        areas.empty() && preparing ? std::vector{Rect{{0, 0}, PREPARING_PIXELS}} : areas;
    if (preparing && glm::all(glm::greaterThanEqual(drawn.front().Size(), PREPARING_PIXELS)))
        queue.PrepareNextWayOfDrawing(canvas.framebuffer, size, drawn.front());
    if (!drawn.empty()) {
        // The largest first, for they spare the most. A picture drawn whole is left whole: it comes while
        // things scroll, and there, in many pieces, it would cost more calls than it spares.
        const bool drawnWhole = drawn.size() == 1 && drawn.front() == Rect{{0, 0}, size};
        std::vector<Rect> covers;
        for (const PassDrawing& drawing : now) {
            if (drawnWhole || drawing.target || drawing.withDepth) continue;
            std::ranges::copy(drawing.contents.Covers(), std::back_inserter(covers));
        }
        std::ranges::sort(covers, std::greater{}, AreaOf);
        for (const Rect& cover : covers) CutUnder(drawn, cover);
        int calls = targetCalls;
        // Several pieces get a mark in the stencil, new each time, so that a batch is drawn once over all
        // that it touches. A mark comes round again only after the old ones have been wiped.
        const bool marked = drawn.size() > 1;
        if (marked) {
            mark = mark % MOST_MARKS + 1;
            glClearStencil(0);
            if (mark == 1) ClearBuffers(canvas.framebuffer, GL_STENCIL_BUFFER_BIT, {});
            glClearStencil(mark);
        }
        // Where the first pass drawn into the picture has a background over all the pieces, its fill is the
        // only one that they need, and it marks them too; elsewhere they are black until a pass is drawn
        // there.
        const auto first = std::ranges::find_if(now, [](const PassDrawing& each) { return !each.target; });
        const bool underBackground =
            first != now.end() && first->background && std::ranges::all_of(drawn, [&](const Rect& area) {
                return first->pixels.Intersection(area) == area;
            });
        if (!underBackground && marked) {
            queue.Fill(canvas.framebuffer, size, drawn, BLACK, false, mark);
        } else if (!underBackground) {
            for (const Rect& area : drawn) Clear(canvas.framebuffer, BLACK, area);
        }
        // Drawn whole, each pass is kept off what the passes after it hide.
        std::vector<std::vector<Rect>> hiddenLater(now.size());
        for (std::size_t p = now.size(); drawnWhole && p-- > 1;) {
            hiddenLater[p - 1] = hiddenLater[p];
            if (!now[p].target && !now[p].hasSolids)
                std::ranges::copy(now[p].contents.Covers(), std::back_inserter(hiddenLater[p - 1]));
        }
        for (std::size_t p = 0; p < now.size(); ++p) {
            const PassDrawing& drawing = now[p];
            if (drawing.target) continue;
            const auto inOne = drawnWhole ? std::optional{DrawQueue::Whole{hiddenLater[p]}} : std::nullopt;
            calls +=
                DrawPass(drawing, drawn, canvas.framebuffer, underBackground && &drawing == &*first, inOne);
        }
        if (!areas.empty()) drawCalls = calls;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::erase_if(surfaces, [](const auto& surface) { return !surface->used; });
    before = std::move(now);
    whole = false;
    return !areas.empty();
}

void Renderer::Show() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, canvas.size.x, canvas.size.y, 0, 0, canvas.size.x, canvas.size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int Renderer::DrawWhole(unsigned framebuffer) {
    const int samples = Samples();
    const DisplayList list;
    Clear(framebuffer, BLACK);
    int calls = 0;
    for (const DisplayList::Pass& pass : list.passes) {
        if (!pass.view.pixels.Empty()) calls += DrawPass(Queued(pass, samples), {}, framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return calls;
}

Renderer::PassDrawing Renderer::Queued(const DisplayList::Pass& pass, int samples) {
    Texture* target = pass.camera ? pass.camera->target.get() : nullptr;
    // The window has depth of its own, but only one sample a pixel.
    const bool withDepth = pass.hasSolids && (target || samples > 0);
    if (withDepth) SurfaceFor(IVec2{pass.view.pixels.Size()}, samples);
    QueueItems(pass, withDepth ? -pass.view.pixels.min : Vec2{});
    return {.camera = pass.camera,
            .target = target,
            .pixels = pass.view.pixels,
            .background = pass.camera ? pass.camera->background : std::nullopt,
            .hasSolids = pass.hasSolids,
            .withDepth = withDepth,
            .samples = samples,
            .contents = queue.Take()};
}

Renderer::DepthSurface& Renderer::SurfaceFor(IVec2 size, int samples) {
    auto found = std::ranges::find_if(
        surfaces, [&](const auto& each) { return each->size == size && each->samples == samples; });
    DepthSurface& surface = found != surfaces.end()
                                ? **found
                                : *surfaces.emplace_back(std::make_unique<DepthSurface>(size, samples));
    surface.used = true;
    return surface;
}

int Renderer::DrawPass(const PassDrawing& drawing, std::span<const Rect> within, unsigned window,
                       bool marking, std::optional<DrawQueue::Whole> inOne) {
    Texture* target = drawing.target;
    const auto touches = [&](const Rect& area) { return area.Overlaps(drawing.pixels); };
    if (!within.empty() && std::ranges::none_of(within, touches)) return 0;
    const unsigned framebuffer = target ? target->Framebuffer() : window;
    if (drawing.background && target) Clear(framebuffer, *drawing.background);
    // Several pieces are filled at once: clearing each in turn costs a call for each.
    const bool pieces = within.size() > 1 && !target;
    const bool depthInPieces = pieces && drawing.hasSolids && !drawing.withDepth;
    if (pieces) {
        std::vector<Rect> seen;
        for (const Rect& area : within) seen.push_back(drawing.pixels.Intersection(area));
        const bool together = depthInPieces && std::ranges::equal(seen, within);
        if (drawing.background)
            queue.Fill(framebuffer, canvas.size, seen, drawing.background, together,
                       marking ? std::optional{mark} : std::nullopt);
        if (depthInPieces && !(together && drawing.background))
            queue.Fill(framebuffer, canvas.size, within, {}, true);
    }
    for (const Rect& area : within) {
        if (drawing.background && !pieces)
            Clear(framebuffer, *drawing.background, drawing.pixels.Intersection(area));
    }
    if (drawing.background && !target && within.empty())
        Clear(framebuffer, *drawing.background, drawing.pixels);

    int calls = 0;
    const DrawQueue::Contents* shown = &drawing.contents;
    DrawQueue::Contents composite;
    if (drawing.withDepth) {
        const IVec2 size{drawing.pixels.Size()};
        DepthSurface& surface = SurfaceFor(size, drawing.samples);
        Clear(surface.framebuffer, CLEAR);
        ClearDepth(surface.framebuffer);
        calls += queue.Flush(drawing.contents, surface.framebuffer, size.y, {{0, 0}, size}, true);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface.resolved->Framebuffer());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

        Painter painter{queue, View{.pixels = drawing.pixels}, false};
        painter.Begin(Mat4{1}, 1, drawing.pixels, false);
        painter.Picture(surface.resolved, {{-1, -1}, {1, 1}}, WHITE);
        composite = queue.Take();
        shown = &composite;
    } else if (drawing.hasSolids && within.empty()) {
        ClearDepth(framebuffer);
    } else if (drawing.hasSolids && !depthInPieces) {
        for (const Rect& area : within) ClearDepth(framebuffer, area);
    }
    return calls + queue.Flush(*shown, framebuffer, target ? target->Size().y : 0, drawing.pixels,
                               target != nullptr, within, mark, inOne);
}

void Renderer::QueueItems(const DisplayList::Pass& pass, Vec2 shift) {
    const auto shifted = [&](Rect pixels) { return Rect{pixels.min + shift, pixels.max + shift}; };
    View view = pass.view;
    view.pixels = shifted(view.pixels);

    if (pass.camera && pass.camera->sky && pass.camera->sky->picture) {
        const PanoramaSky& sky = *pass.camera->sky;
        const Mat4 around = glm::translate(Mat4{1}, view.eye) * glm::mat4_cast(AngleAxis(sky.turn, UP));
        Painter painter{queue, view, false};
        painter.Begin(glm::scale(around, Vec3{pass.camera->farPlane / 2}), 1, view.pixels, false);
        // Made once for each shape of sky, so that it stays on the graphics card.
        std::shared_ptr<const Mesh>& mesh = skies[sky.degreesAcross];
        if (!mesh) mesh = std::make_shared<const Mesh>(SkyMesh(sky.degreesAcross));
        painter.Solid(mesh, WHITE, sky.picture, 1, false);
    }

    Painter painter{queue, view, pass.hasSolids};
    for (const DisplayList::Item* item : pass.items) {
        if (!item->graphic || item->state.alpha * item->graphic->color.a <= 0) continue;
        const Rect window = pass.Window(*item);
        if (window.Empty()) continue;
        painter.Begin(item->state.matrix, item->state.alpha, shifted(window), item->graphic->additive);
        if (const auto& steps = item->state.steps) painter.InSteps(*steps);
        Guarded([&] { item->graphic->Paint(painter); });
    }
}

}  // namespace engine
