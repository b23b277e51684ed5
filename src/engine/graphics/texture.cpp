#include "engine/graphics/texture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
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
// Given room on the card or sent there by the main loop itself.
Lasting<std::size_t> bytesSentHere{0};

// Pictures are decoded on any thread.
std::mutex waitingMutex;
std::deque<std::weak_ptr<Texture>> waiting;

/// A new texture, bound, with those texels or, without them, undefined ones; with its mipmaps where `halve`.
unsigned NewTexture(IVec2 size, const Texture::Format& format, const std::uint8_t* texels, bool halve) {
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format.coverageOnly ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
                 format.coverageOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texels);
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
        if (halve) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return name;
}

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

/// Texels put on the card beside the frames, with their mipmaps. Whoever comes first makes the texture: the
/// main loop, when it needs it before the loader began, makes it itself rather than wait behind others.
class Texture::Loading {
public:
    Loading(Made texels, bool drawn) : made(std::move(texels)), drawing(drawn) {}

    /// On the loader's thread.
    void MakeThere() {
        {
            const std::lock_guard lock(mutex);
            // Not begun before nobody wanted it, or made by the main loop.
            if (claimed || abandoned) return;
            claimed = true;
        }
        unsigned there = NewTexture(made.size, made.format, made.texels.data(), true);
        made.texels = {};
        // Drawn from another context, it must be whole on the card first.
        glFinish();
        const std::lock_guard lock(mutex);
        if (abandoned) glDeleteTextures(1, &there);
        name = abandoned ? 0 : there;
        done = true;
        finished.notify_all();
    }

    /// Its name once it is done. `now`, it waits for one that is being made, and takes one that was not begun
    /// for the caller to make from `made`: then the name is 0.
    std::optional<unsigned> Take(bool now) {
        std::unique_lock lock(mutex);
        if (now && !claimed) {
            claimed = true;
            return 0;
        }
        if (now) finished.wait(lock, [&] { return done; });
        if (!done) return std::nullopt;
        return std::exchange(name, 0);
    }

    /// On the main loop: nobody takes it.
    void Abandon() {
        const std::lock_guard lock(mutex);
        abandoned = true;
        if (name && Screen::Exists()) glDeleteTextures(1, &name);
        name = 0;
    }

    Made made;
    /// It is made to be drawn, not only sent ahead.
    const bool drawing;

private:
    std::mutex mutex;
    std::condition_variable finished;
    bool claimed = false;
    bool done = false;
    bool abandoned = false;
    unsigned name = 0;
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
    // The first picture's own textures come first; what is sent ahead goes beside the frames after it.
    if (Screen::Exists() && Screen::Get().Presented() == 0) return;
    std::shared_ptr<Texture> next;
    for (const std::lock_guard lock(waitingMutex);
         !waiting.empty() && (!next || next->handle || next->loading); waiting.pop_front()) {
        next = waiting.front().lock();
    }
    if (!next) return;
    // A large one goes in strips, so that no frame carries all of it; its mipmaps come with the last.
    if (next->loadTexels && next->Bytes() > STRIP_BYTES) {
        Made made{next->size, next->format, std::exchange(next->loadTexels, {})()};
        toCardAhead.push_back(next.get());
        if (next->LoadBeside(made, false)) return;
        next->Create({}, false);
        next->inStrips = std::move(made);
        next->rowsSent = 0;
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
    if (loading) std::exchange(loading, {})->Abandon();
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
        if (loading) std::exchange(loading, {})->Abandon();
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
    std::erase_if(toCardAhead, [](const Texture* texture) {
        return !texture->early && !texture->inStrips && !texture->loading;
    });
    std::size_t budget = STRIP_BYTES;
    for (Texture* texture : toCardAhead) {
        if (texture->loading) {
            texture->TakeLoaded(false);
            continue;
        }
        if (budget == 0) continue;
        if (!texture->inStrips) {
            if (!texture->early->Ready()) continue;
            Made made = std::exchange(texture->early, {})->Take();
            texture->Count(false);
            texture->size = made.size;
            texture->format = made.format;
            texture->Count(true);
            // Not drawn yet: the texels go to the card, but nothing else changes.
            if (texture->LoadBeside(made, false)) continue;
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

void Texture::Take(Made made, bool drawing) {
    Count(false);
    Destroy();
    size = made.size;
    format = made.format;
    Count(true);
    Create(made.texels, drawing);
    ++version;
}

bool Texture::LoadBeside(Made& made, bool drawing) {
    // The driver makes one texture at a time, whichever context asks: the first picture's own would wait for
    // the loader's.
    if (!Screen::Exists() || Screen::Get().Presented() == 0) return false;
    auto load = std::make_shared<Loading>(std::move(made), drawing);
    if (!Screen::Get().Beside([load] { load->MakeThere(); })) {
        made = std::move(load->made);
        return false;
    }
    if (loading) loading->Abandon();
    loading = std::move(load);
    return true;
}

bool Texture::TakeLoaded(bool now) {
    const std::optional<unsigned> name = loading->Take(now);
    if (!name) return false;
    const std::shared_ptr<Loading> load = std::exchange(loading, {});
    if (*name == 0) {
        Take(std::move(load->made), load->drawing);
        return true;
    }
    Count(false);
    Destroy();
    size = load->made.size;
    format = load->made.format;
    Count(true);
    handle = *name;
    drawnBefore = drawnBefore || load->drawing;
    texelsFreed = true;
    ++version;
    return true;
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

std::size_t Texture::BytesSentHere() {
    return *bytesSentHere;
}

void Texture::Painted() {
    lastDrawn = Now();
    paintedInFrame = framesDrawn;
    if (loading) TakeLoaded(false);
    // Made again, it goes to the card beside the frames; until it is there, the old texels are drawn.
    if (arriving && arriving->has_value()) {
        Made made = std::move(**std::exchange(arriving, {}));
        if (!LoadBeside(made, true)) Take(std::move(made));
    }
    // Texels made ahead go to the card beside the frames as soon as they are there.
    if (!handle && !loading && early && early->Ready()) {
        Made made = std::exchange(early, {})->Take();
        if (!LoadBeside(made, true)) Take(std::move(made));
    }
    if (handle || loading || early || arriving || frameGap > STILL_GAP) return;
    // Painted near the screen for the first time, or after it let go: made in the background before it
    // comes into view. A small one costs its frame less than a change of its version would.
    if (loadTexels && Bytes() > STRIP_BYTES) {
        StartEarly();
    } else if (!loadTexels && maker && drawnBefore) {
        StartMaking(false);
    }
}

unsigned Texture::Handle() {
    lastDrawn = Now();
    paintedInFrame = framesDrawn;
    if (arriving && arriving->has_value()) TakeMade();
    // What has no texels yet waits for those on their way; others are drawn until the new ones are there.
    if (loading) TakeLoaded(!handle);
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
    bytesSentHere = *bytesSentHere + Bytes();
    // Texels sent in strips have their mipmaps made with the last.
    handle = NewTexture(size, format, texels.empty() ? nullptr : texels.data(), drawing || !texels.empty());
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
    bytesSentHere = *bytesSentHere + texels.size();
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, extent.x, extent.y,
                    format.coverageOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

}  // namespace engine
