#include "engine/graphics/texture.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/background.h"
#include "engine/core/clock.h"
#include "engine/core/lasting.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/screen.h"

namespace engine {
namespace {

// Atlases leave a border between their sprites that lasts for this many halvings.
constexpr int SMALLEST_MIPMAP = 3;
std::atomic<std::size_t> bytesInUse = 0;

// Pictures are decoded on any thread.
std::mutex waitingMutex;
std::deque<std::weak_ptr<Texture>> waiting;

double Now() {
    return Clock::Exists() ? Clock::Get().RealTime() : 0;
}

// Every living texture that may let go of its texels; only the main loop touches it.
std::vector<Texture*> letGoers;
// Those made ahead for a scene built behind the running one, which go to the card strip by strip as their
// texels arrive, and large pictures sent ahead of their first drawing; only the main loop touches it.
std::vector<Texture*> toCardAhead;
/// What goes to the card ahead of need in a frame: a whole atlas at once took longer than a frame.
constexpr std::size_t STRIP_BYTES = std::size_t{1} << 20;
// Drawn frames, counted, and the time from the last to this one.
std::uint64_t framesDrawn = 0;
double lastFrameTime = 0;
double frameGap = 0;
// Where frames are this far apart, nobody watches them flow: texels are made at once, not in the background.
constexpr double STILL_GAP = 0.1;

// What a texture shows while its texels are being made again.
Lasting<std::shared_ptr<Texture>> transparent;

unsigned Transparent() {
    if (!*transparent) transparent = std::make_shared<Texture>(IVec2{1, 1}, Texture::Format{});
    return (*transparent)->Handle();
}

}  // namespace

/// Texels made ahead of need on another thread. Whoever comes first makes them, so that the main loop never
/// waits behind other work, at most for the rest of a making that has begun.
class Texture::Early {
public:
    explicit Early(Maker maker) : make(std::move(maker)) {}

    /// Returns whether this call made them.
    bool Make() {
        if (claimed.test_and_set()) return false;
        try {
            made.set_value(make());
        } catch (...) {
            failed = true;
            made.set_exception(std::current_exception());
        }
        return true;
    }

    Made Take() {
        Make();
        return result.get();
    }

    /// Whether they are there, made without a fault.
    bool Ready() const {
        return result.wait_for(std::chrono::seconds{0}) == std::future_status::ready && !failed;
    }

private:
    Maker make;
    std::atomic_flag claimed;
    std::atomic<bool> failed = false;
    std::promise<Made> made;
    std::future<Made> result = made.get_future();
};

namespace {

// Whether texels went to the card or were let go since the C library last gave its free pages back.
bool texelsFreed = false;
Lasting<bool> givingBack;

/// The C library keeps the pages of freed texels for the next allocation, and a decoded atlas is larger than
/// most that follow: they go back to the system, beside the main loop.
void GiveBackFreedPages() {
#ifdef __GLIBC__
    if (!texelsFreed || *givingBack || !Background::Exists()) return;
    texelsFreed = false;
    givingBack = true;
    Background::Get().RunWhenIdle([] { malloc_trim(0); }, [] { givingBack = false; });
#endif
}

/// Returns whether every texel was opaque.
bool Premultiply(Texture::Texels& texels) {
    bool opaque = true;
    for (std::size_t i = 0; i < texels.size(); i += 4) {
        const unsigned alpha = texels[i + 3];
        if (alpha == 255) continue;
        opaque = false;
        for (std::size_t channel = i; channel < i + 3; ++channel)
            texels[channel] = texels[channel] * alpha / 255;
    }
    return opaque;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPicture(Picture picture, bool mipmaps) {
    const bool opaque = Premultiply(picture.rgba) && !picture.rgba.empty();
    const auto texture =
        std::make_shared<Texture>(IVec2{picture.width, picture.height}, Format{.mipmaps = mipmaps},
                                  [texels = std::move(picture.rgba)]() mutable { return std::move(texels); });
    texture->opaque = opaque;
    const std::lock_guard lock(waitingMutex);
    std::erase_if(waiting, [](const auto& each) { return each.expired(); });
    waiting.push_back(texture);
    return texture;
}

void Texture::UploadOneAhead() {
    std::shared_ptr<Texture> next;
    for (const std::lock_guard lock(waitingMutex); !waiting.empty() && (!next || next->handle);
         waiting.pop_front()) {
        next = waiting.front().lock();
    }
    if (!next) return;
    // A large one goes in strips, so that no frame carries all of it; its mipmaps come with the last.
    if (next->loadTexels && next->Bytes() > STRIP_BYTES) {
        next->Create({}, false);
        next->inStrips = Made{next->size, next->format, std::exchange(next->loadTexels, {})()};
        next->rowsSent = 0;
        toCardAhead.push_back(next.get());
        return;
    }
    next->Handle();
}

std::shared_ptr<Texture> Texture::Target(IVec2 size) {
    return std::make_shared<Texture>(size, Format{.frames = true});
}

Texture::Texture(IVec2 texelCount, Format texelFormat, std::function<Texels()> load)
    : size(texelCount), format(texelFormat), loadTexels(std::move(load)) {
    Count(true);
}

Texture::~Texture() {
    Count(false);
    if (maker) std::erase(letGoers, this);
    std::erase(toCardAhead, this);
    Destroy();
}

void Texture::Count(bool resident) {
    if (resident != counted) bytesInUse += resident ? Bytes() : -Bytes();
    counted = resident;
}

void Texture::Destroy() {
    if (!handle) return;
    if (Screen::Exists()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &handle);
        // Where no frame is drawn, the driver would otherwise hold on to its memory.
        glFlush();
    }
    handle = framebuffer = 0;
    texelsFreed = true;
    inStrips.reset();
}

void Texture::MayLetGo(Maker made) {
    if (!maker) letGoers.push_back(this);
    maker = std::move(made);
}

void Texture::Remake(Maker made) {
    MayLetGo(std::move(made));
    if (!handle) {
        // Not drawn yet, or let go: it is made when it is next drawn.
        loadTexels = {};
        arriving.reset();
        early.reset();
        Count(false);
    } else {
        StartMaking(false);
    }
}

void Texture::MakeAhead() {
    if (!StartEarly()) return;
    madeAhead = Screen::Exists() && Screen::Get().BeforeFirstPicture();
    // The first picture takes its texels at once; a scene built behind has frames to spare.
    if (!madeAhead) toCardAhead.push_back(this);
}

void Texture::SendStripsAhead() {
    std::erase_if(toCardAhead, [](const Texture* texture) { return !texture->early && !texture->inStrips; });
    std::size_t budget = STRIP_BYTES;
    for (Texture* texture : toCardAhead) {
        if (budget == 0) break;
        if (!texture->inStrips) {
            if (!texture->early->Ready()) continue;
            Made made = std::exchange(texture->early, {})->Take();
            texture->Count(false);
            texture->size = made.size;
            texture->format = made.format;
            texture->Count(true);
            // Not drawn yet: the texels go to the card, but nothing else changes.
            texture->Create({}, false);
            texture->inStrips = std::move(made);
            texture->rowsSent = 0;
        }
        budget -= std::min(budget, texture->SendStrip(budget));
    }
}

std::size_t Texture::SendStrip(std::size_t bytes) {
    const std::size_t row = inStrips->texels.size() / static_cast<std::size_t>(size.y);
    const int rows = std::clamp(static_cast<int>(bytes / row), 1, size.y - rowsSent);
    const auto first = inStrips->texels.begin() + static_cast<std::ptrdiff_t>(row * rowsSent);
    Upload({0, rowsSent}, {size.x, rows}, {first, row * rows});
    rowsSent += rows;
    if (rowsSent == size.y) {
        if (format.mipmaps || format.halfMipmap) glGenerateMipmap(GL_TEXTURE_2D);
        inStrips.reset();
        texelsFreed = true;
        ++version;
    }
    return row * rows;
}

bool Texture::StartEarly() {
    if (handle || early || arriving || !Background::Exists()) return false;
    Maker make;
    if (loadTexels) {
        make = [load = std::exchange(loadTexels, {}), texels = size, texelFormat = format] {
            return Made{texels, texelFormat, load()};
        };
    } else if (maker && !drawnBefore) {
        make = maker;
    } else {
        return false;
    }
    early = std::make_shared<Early>(std::move(make));
    Count(true);
    lastDrawn = Now();
    // Texels that nobody waits for any more are not made.
    Background::Get().Run(
        [weak = std::weak_ptr(early)] {
            const auto texels = weak.lock();
            return texels && texels->Make();
        },
        [](bool) {});
    return true;
}

void Texture::StartMaking(bool here) {
    auto into = std::make_shared<std::optional<Made>>();
    arriving = into;
    if (here || !Background::Exists()) {
        into->emplace(maker());
        return;
    }
    Background::Get().Run(maker, [into](Made made) { into->emplace(std::move(made)); });
}

void Texture::TakeMade() {
    Take(std::move(**std::exchange(arriving, {})));
}

void Texture::Take(Made made) {
    Count(false);
    Destroy();
    size = made.size;
    format = made.format;
    Count(true);
    Create(made.texels);
    ++version;
}

void Texture::LetGoOfUnused(double seconds) {
    const double now = Now();
    frameGap = now - std::exchange(lastFrameTime, now);
    ++framesDrawn;
    const bool pictureShown = !Screen::Exists() || !Screen::Get().BeforeFirstPicture();
    // The graphics driver frees a texture's texels as it is let go, page by page: a scene's sheets, left
    // undrawn together, go one a frame.
    bool letGoOfOne = false;
    for (Texture* texture : letGoers) {
        const bool paintedLast = texture->paintedInFrame + 1 >= framesDrawn;
        // Painted in the last drawn frame, it is in use however long ago that was.
        const bool unused = !paintedLast && now - texture->lastDrawn > seconds;
        // Texels made ahead that the first picture neither took nor painted near the screen are let go with
        // it, and made when first painted like those of any new texture: a scene holds much art that it does
        // not show at once. Others made ahead are kept as long as drawn ones are.
        const bool notShown = pictureShown && texture->madeAhead && !paintedLast;
        if (texture->early && (notShown || unused)) {
            texture->early.reset();
            texture->Count(false);
        }
        if (pictureShown) texture->madeAhead = false;
        // Texels made for it meanwhile, for another screen or after it let go, go too: it makes them again
        // when it is next painted.
        if (unused) texture->arriving.reset();
        if (texture->handle && unused && !std::exchange(letGoOfOne, true)) {
            texture->Destroy();
            texture->Count(false);
        }
    }
    GiveBackFreedPages();
}

std::size_t Texture::Bytes() const {
    return static_cast<std::size_t>(size.x) * size.y * (format.coverageOnly ? 1 : 4);
}

std::size_t Texture::BytesInUse() {
    return bytesInUse;
}

void Texture::Painted() {
    lastDrawn = Now();
    paintedInFrame = framesDrawn;
    if (arriving && arriving->has_value()) TakeMade();
    // Painted near the screen after it let go: made again in the background before it comes into view.
    const bool flowing = drawnBefore && frameGap <= STILL_GAP;
    if (!handle && maker && !loadTexels && !early && !arriving && flowing) StartMaking(false);
}

unsigned Texture::Handle() {
    lastDrawn = Now();
    paintedInFrame = framesDrawn;
    if (arriving && arriving->has_value()) TakeMade();
    if (inStrips) SendStrip(inStrips->texels.size());
    if (!handle && early) Take(std::exchange(early, {})->Take());
    if (!handle && maker && !loadTexels) {
        // What was never on the screen is made at once, like any new texture.
        if (!arriving) StartMaking(!drawnBefore || frameGap > STILL_GAP);
        if (!arriving->has_value()) return Transparent();
        TakeMade();
    }
    // A frame that fills it whole needs no blank texels first.
    const bool filledWhole = !pending.empty() && pendingPlace == std::pair{IVec2{0, 0}, size};
    if (!handle)
        Create(loadTexels ? std::exchange(loadTexels, {})() : filledWhole ? Texels{} : Texels(Bytes()));
    if (!pending.empty()) Upload(pendingPlace.first, pendingPlace.second, std::exchange(pending, {}));
    return handle;
}

void Texture::Create(const Texels& texels, bool drawing) {
    Screen::Get().RequireGl();
    Count(true);
    drawnBefore = drawnBefore || drawing;
    // Its caller frees them once they are on the card.
    if (!texels.empty()) texelsFreed = true;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format.coverageOnly ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                 format.coverageOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool mipmapped = format.mipmaps || format.halfMipmap;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (format.coverageOnly) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    if (mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, format.mipmaps ? SMALLEST_MIPMAP : 1);
        if (drawing) glGenerateMipmap(GL_TEXTURE_2D);
    }
}

unsigned Texture::Framebuffer() {
    ++version;
    if (framebuffer) return framebuffer;
    const unsigned texture = Handle();
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return framebuffer;
}

void Texture::Write(IVec2 topLeft, IVec2 extent, std::span<const std::uint8_t> texels) {
    Handle();
    opaque = false;
    ++version;
    Upload(topLeft, extent, texels);
}

void Texture::Upload(IVec2 topLeft, IVec2 extent, std::span<const std::uint8_t> texels) {
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, extent.x, extent.y,
                    format.coverageOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

}  // namespace engine
