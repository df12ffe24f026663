/*
 * Turns queued quads into pixels in one of two ways, chosen when a renderer is attached. With a
 * canvas surface, textures are texel arrays in memory and a PixelPainter writes the frame;
 * otherwise they are SDL textures and SDL draws them. Either way the queue is sorted, each quad is
 * placed on whole pixels, and parts drawn stretched or turned on several frames in a row get a
 * prepared copy. The copies share one byte budget and are aged by the frame counter, so anything
 * that changes or destroys a texture must also drop its copies.
 */
#include "platform/render/sdl_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <tuple>

#include "core/log.h"

namespace platform {
namespace {

// How long a copy that no draw asked for is kept: two seconds at 60 frames a second.
constexpr long KEEP_UNUSED_FRAMES = 120;
// A part, size and tint drawn on this many frames in a row gets a prepared copy.
constexpr int COPY_AFTER_FRAMES = 3;
// What all prepared copies together may take, in frames' worth of pixels (a backdrop stretched
// over the whole frame, and the tiles over it), and at least; past it, parts are drawn the slow
// way.
constexpr long COPY_BUDGET_FRAMES = 2;
// 4 MiB, which holds 1024 x 1024 pixels of 4 bytes.
constexpr long LEAST_COPY_BUDGET_BYTES = 4L << 20;
constexpr Uint32 WHITE = 0xffffffff;
// The texture format; SDL's software blitter blends it into 32-bit RGB surfaces on its fast path.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// Out-of-range channels are clamped before the conversion, and the result is rounded: 0.5 gives
// 127.5, hence 128.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Where `rect` lands when turned clockwise by quarter turns about `pivot` (relative to its corner).
SDL_FRect QuarterTurned(const SDL_FRect& rect, SDL_FPoint pivot, int quarterTurns) {
    const float px = rect.x + pivot.x, py = rect.y + pivot.y;
    auto turn = [&](float x, float y) {
        float dx = x - px, dy = y - py;
        for (int i = 0; i < quarterTurns; ++i) {
            const float t = dx;
            dx = -dy;
            dy = t;
        }
        return SDL_FPoint{px + dx, py + dy};
    };
    // Opposite corners stay opposite under quarter turns, so two of them give the new rectangle.
    // For {0, 0, 2, 1} about (1, 1), one turn takes (0, 0) to (2, 0) and (2, 1) to (1, 2): the
    // result is {1, 0, 1, 2}.
    const SDL_FPoint a = turn(rect.x, rect.y), b = turn(rect.x + rect.w, rect.y + rect.h);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Clockwise quarter turns, 0 to 3, of an angle that is a whole number of them; else 0.
int QuarterTurns(float angle) {
    // The second modulo brings negative angles into range: -90 is -1 turns, which becomes 3. An
    // angle of 45 gives 0 just as 0 and 360 do, so a result of 0 doesn't mean upright; callers
    // look at the angle itself for that.
    const float turns = angle / 90;
    return std::abs(turns - std::round(turns)) < 1e-4f
               ? (static_cast<int>(std::lround(turns)) % 4 + 4) % 4
               : 0;
}

// Red goes in the top byte and alpha in the lowest, as PixelQuad::tint wants it. Texels have alpha
// on top instead, so the two kinds of word must not be mixed.
Uint32 PackTint(Color tint) {
    return Uint32{ToByte(tint.r)} << 24 | Uint32{ToByte(tint.g)} << 16 |
           Uint32{ToByte(tint.b)} << 8 | ToByte(tint.a);
}

// SDL keeps these values on the texture until they are set again, so a draw that relies on a tint
// has to set it first, white included.
void SetTint(SDL_Texture* texture, Uint32 tint) {
    SDL_SetTextureColorMod(texture, tint >> 24, (tint >> 16) & 0xff, (tint >> 8) & 0xff);
    SDL_SetTextureAlphaMod(texture, tint & 0xff);
}

}  // namespace

// A null renderer throws with renderer_ left null, and DestroyRenderer() then has nothing to do.
// The canvas test decides whether textures made from here on hold texels or an SDL texture.
void SdlRenderer::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    if (!renderer_) {
        throw std::runtime_error(std::string("Cannot create an SDL renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    paintsPixels_ = Canvas() != nullptr;
}

SdlRenderer::~SdlRenderer() {
    DestroyRenderer();
}

void SdlRenderer::DestroyRenderer() {
    if (!renderer_) {
        return;
    }
    // Copies and textures go before the renderer: SDL_DestroyRenderer frees the textures made on
    // it, and destroying them afterwards would use dead pointers.
    for (Copy& copy : copies_) {
        Drop(copy);
    }
    copies_.clear();
    sortedCopies_ = 0;
    for (Texture& t : textures_) {
        if (t.sdl) {
            SDL_DestroyTexture(t.sdl);
        }
    }
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

std::vector<std::uint32_t> SdlRenderer::ReadTexels(const Texture& texture) {
    const auto [w, h] = texture.size;
    std::vector<std::uint32_t> texels(static_cast<size_t>(w) * h);
    // Pixels can be read back only from a render target. A target is read directly; any other
    // texture is first drawn into a temporary target of its size, which is destroyed again below.
    SDL_Texture* target = texture.target ? texture.sdl
                                         : SDL_CreateTexture(renderer_, TEXTURE_FORMAT,
                                                             SDL_TEXTUREACCESS_TARGET, w, h);
    bool read = target && SDL_SetRenderTarget(renderer_, target) == 0;
    if (read && !texture.target) {
        // With blending off and a white tint the texels arrive unchanged, alpha included. Blending
        // would mix them with whatever the new target holds. The usual blend mode is put back
        // right after.
        SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_NONE);
        SetTint(texture.sdl, WHITE);
        read = SDL_RenderCopy(renderer_, texture.sdl, nullptr, nullptr) == 0;
        SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_BLEND);
    }
    read =
        read && SDL_RenderReadPixels(renderer_, nullptr, TEXTURE_FORMAT, texels.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (target && !texture.target) {
        SDL_DestroyTexture(target);
    }
    if (!read) {
        throw std::runtime_error("Cannot read back a " + std::to_string(w) + " x " +
                                 std::to_string(h) + " texture: " + SDL_GetError());
    }
    return texels;
}

// Swaps the SDL renderer while every TextureId keeps its meaning. A null renderer is refused
// before anything is touched, so the old one stays in use.
void SdlRenderer::MoveTo(SDL_Renderer* renderer) {
    if (!renderer) {
        throw std::runtime_error(std::string("Cannot create an SDL renderer: ") + SDL_GetError());
    }
    if (paintsPixels_) {  // the textures are ours
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        Attach(renderer);
        return;
    }
    // Copies can be made again from their textures, so they are dropped instead of carried over.
    for (Copy& copy : copies_) {
        Drop(copy);
    }
    copies_.clear();
    sortedCopies_ = 0;
    std::vector<std::vector<std::uint32_t>> texels(textures_.size());
    // Reading needs the old renderer, so all texels are fetched before it goes. A failed read
    // throws while that renderer and its textures are still in place.
    for (size_t i = 0; i < textures_.size(); ++i) {
        if (textures_[i].sdl) {
            texels[i] = ReadTexels(textures_[i]);
        }
    }
    // The old renderer takes its textures with it; the slots keep their sizes and kinds.
    std::vector<Texture> moved = std::move(textures_);
    // `moved` keeps each slot at its index, free ones too, because ids are derived from the index.
    // With textures_ empty, DestroyRenderer() leaves the old textures to SDL.
    textures_.clear();
    DestroyRenderer();
    Attach(renderer);
    std::string failure;
    for (size_t i = 0; i < moved.size(); ++i) {
        Texture& texture = moved[i];
        if (!texture.sdl) {
            continue;
        }
        // After the first failure the remaining slots get null, since their old pointers died with
        // the old renderer. The list is stored back before the throw, so the object doesn't lose
        // its slots.
        texture.sdl = failure.empty() ? SDL_CreateTexture(renderer_, TEXTURE_FORMAT,
                                                          texture.target ? SDL_TEXTUREACCESS_TARGET
                                                                         : SDL_TEXTUREACCESS_STATIC,
                                                          texture.size.width, texture.size.height)
                                      : nullptr;
        if (texture.sdl && SDL_UpdateTexture(texture.sdl, nullptr, texels[i].data(),
                                             texture.size.width * 4) == 0) {
            SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture.sdl, SDL_ScaleModeLinear);
        } else if (failure.empty()) {
            failure = "Cannot move a " + std::to_string(texture.size.width) + " x " +
                      std::to_string(texture.size.height) + " texture: " + SDL_GetError();
        }
    }
    textures_ = std::move(moved);
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

PixelSize SdlRenderer::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

TextureId SdlRenderer::CreateTexture(const Bitmap& bitmap) {
    if (bitmap.Empty()) {
        throw std::runtime_error("Cannot make a texture from an empty bitmap");
    }
    std::vector<std::uint32_t> pixels(static_cast<size_t>(bitmap.Width()) * bitmap.Height());
    // Turns bytes in R, G, B, A order into 0xAARRGGBB words. The bitmap's pitch is used for the
    // output too, which fits the array only if the rows are packed at width * 4 bytes.
    SDL_ConvertPixels(bitmap.Width(), bitmap.Height(), SDL_PIXELFORMAT_RGBA32, bitmap.Data(),
                      bitmap.Pitch(), TEXTURE_FORMAT, pixels.data(), bitmap.Pitch());
    // Looked up once here, because painting asks for it on every draw: an opaque texture can be
    // copied without blending and can hide what lies beneath it.
    const bool opaque =
        std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >> 24 == 0xff; });
    const PixelSize size{bitmap.Width(), bitmap.Height()};
    if (paintsPixels_) {
        return Add({.size = size, .opaque = opaque, .texels = std::move(pixels)});
    }
    SDL_Texture* sdl = SDL_CreateTexture(renderer_, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.Width(), bitmap.Height());
    if (!sdl || SDL_UpdateTexture(sdl, nullptr, pixels.data(), bitmap.Pitch()) != 0) {
        // The message is copied before the cleanup, as a further SDL call could replace it.
        std::string reason = SDL_GetError();
        if (sdl) {
            SDL_DestroyTexture(sdl);
        }
        throw std::runtime_error("Cannot make a " + std::to_string(bitmap.Width()) + " x " +
                                 std::to_string(bitmap.Height()) + " texture: " + reason);
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    return Add({.sdl = sdl, .size = size, .opaque = opaque});
}

TextureId SdlRenderer::CreateRenderTarget(PixelSize size) {
    // No texels are allocated yet; Ready() makes them when the target is first shown. A size of
    // zero or less falls through to the throw below.
    if (paintsPixels_ && size.width > 0 && size.height > 0) {
        return Add({.size = size, .target = true});
    }
    SDL_Texture* sdl = size.width > 0 && size.height > 0
                           ? SDL_CreateTexture(renderer_, TEXTURE_FORMAT, SDL_TEXTUREACCESS_TARGET,
                                               size.width, size.height)
                           : nullptr;
    if (!sdl) {
        throw std::runtime_error("Cannot make a " + std::to_string(size.width) + " x " +
                                 std::to_string(size.height) + " render target: " + SDL_GetError());
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    return Add({.sdl = sdl, .size = size, .target = true});
}

TextureId SdlRenderer::Add(Texture texture) {
    // The first free slot is used again, otherwise the list grows. Ids are the index plus one,
    // which keeps 0 for "no texture"; the id of a destroyed texture can therefore come to name a
    // new one.
    auto free = std::find_if(textures_.begin(), textures_.end(),
                             [](const Texture& t) { return !t.Live(); });
    if (free != textures_.end()) {
        *free = std::move(texture);
        return static_cast<TextureId>(free - textures_.begin()) + 1;
    }
    textures_.push_back(std::move(texture));
    return static_cast<TextureId>(textures_.size());
}

// The pointer leads into textures_, so it must not be kept across a call that adds a texture and
// may move the list.
const SdlRenderer::Texture* SdlRenderer::Find(TextureId id) const {
    if (id <= 0 || id > static_cast<TextureId>(textures_.size()) || !textures_[id - 1].Live()) {
        return nullptr;
    }
    return &textures_[id - 1];
}

void SdlRenderer::DestroyTexture(TextureId id) {
    if (const Texture* t = Find(id)) {
        // Targets whose waiting quads show this texture are painted now, while its texels still
        // exist. Its copies must go as well, or a new texture given the same id would be shown
        // with the old picture.
        ReadyUsersOf(id);
        DropCopiesOf(id);
        if (t->sdl) {
            SDL_DestroyTexture(t->sdl);
        }
        textures_[id - 1] = {};
    }
}

PixelSize SdlRenderer::TextureSize(TextureId id) const {
    const Texture* t = Find(id);
    return t ? t->size : PixelSize{};
}

void SdlRenderer::Draw(const Quad& quad) {
    // The position in the queue is recorded because std::sort doesn't keep equal elements in
    // order; SortQueue() uses it as the last key.
    queue_.push_back({quad, static_cast<int>(queue_.size())});
}

// Copies count frames shown, not render-target paintings, which come and go with the scene.
void SdlRenderer::RenderFrame(Color background) {
    if (paintsPixels_) {
        PaintFrameSurface(background);
    } else {
        PaintQueue(background);
    }
    if (overlay_)
        overlay_(renderer_);
    // Counted before the sweep, so there a part drawn in this very frame has an age of 1, not 0.
    ++frame_;
    DropUnusedCopies();
}

void SdlRenderer::RenderToTexture(TextureId target, Color background) {
    const Texture* t = Find(target);
    if (!t || !t->target) {
        LogError("[Render] Texture " + std::to_string(target) +
                 " is not a render target; its quads are dropped.");
        queue_.clear();
        return;
    }
    Texture& texture = textures_[target - 1];
    // Blending over a background of full alpha leaves full alpha, whatever the quads are, so the
    // background alone decides.
    texture.opaque = background.a >= 1;
    // Copies of what it showed before would go on showing that.
    DropCopiesOf(target);
    if (paintsPixels_) {
        // Painting is put off until the target is shown, and painting it again before that simply
        // replaces the waiting quads. Other targets that are waiting to show it must first be
        // painted with its present content.
        ReadyUsersOf(target);
        std::swap(texture.pending, queue_);  // both keep their storage
        queue_.clear();
        texture.pendingBackground = background;
        texture.hasPending = true;
        return;
    }
    SDL_SetRenderTarget(renderer_, t->sdl);
    PaintQueue(background);
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderer::SortQueue(std::vector<Queued>& queue) {
    std::sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
        return std::tie(a.quad.layer, a.quad.order, a.place) <
               std::tie(b.quad.layer, b.quad.order, b.place);
    });
}

void SdlRenderer::PaintQueue(Color background) {
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g),
                           ToByte(background.b), ToByte(background.a));
    SDL_RenderClear(renderer_);
    SortQueue(queue_);
    for (const Queued& queued : queue_) {
        Paint(queued.quad);
    }
    queue_.clear();
}

void SdlRenderer::PaintFrameSurface(Color background) {
    // The canvas is asked for anew for each frame instead of being kept from Attach().
    SDL_Surface* canvas = Canvas();
    // What SDL was asked to paint before (an overlay) lands first.
    SDL_RenderFlush(renderer_);
    if (!canvas || SDL_LockSurface(canvas) != 0) {
        LogError(std::string("[Render] The frame cannot be painted: ") + SDL_GetError());
        queue_.clear();
        return;
    }
    // SDL gives the pitch in bytes, PixelSpan wants pixels of 4 bytes. The id 0 says that the
    // frame, not a texture, is being painted.
    PaintPixels(
        {static_cast<std::uint32_t*>(canvas->pixels), canvas->w, canvas->h, canvas->pitch / 4},
        queue_, background, 0);
    queue_.clear();
    SDL_UnlockSurface(canvas);
}

void SdlRenderer::PaintPixels(const PixelSpan& pixels, std::vector<Queued>& queue, Color background,
                              TextureId painting) {
    // `painting` is the texture that `pixels` belongs to. Quads showing it are skipped below, as
    // they would read the very pixels being written.
    SortQueue(queue);
    // What the last quad that hides every pixel (a full-screen backdrop or view) paints over
    // would never show: neither the clearing nor the quads before it are painted.
    auto first = queue.end();
    // Walks back until the quad just before `first` covers everything. With A, B, C where only B
    // covers, it stops at C and the step back below makes B the first one painted; A is never
    // looked at.
    while (first != queue.begin() && !CoversOpaquely(pixels, std::prev(first)->quad, painting)) {
        --first;
    }
    const bool covered = first != queue.begin();
    // Else the background, cleared as the first quad is painted when that lies over all of it.
    std::optional<Uint32> under;
    if (covered) {
        --first;
    } else {
        // A texel word with alpha on top, unlike the order PackTint() produces.
        under = Uint32{ToByte(background.a)} << 24 | Uint32{ToByte(background.r)} << 16 |
                Uint32{ToByte(background.g)} << 8 | ToByte(background.b);
    }
    for (auto queued = first; queued != queue.end(); ++queued) {
        const TextureId id = queued->quad.texture;
        // The pointer stays good through the nested painting below, since painting adds no
        // textures to the list.
        Texture* t = id > 0 && id != painting && Find(id) ? &textures_[id - 1] : nullptr;
        const std::optional<Placement> at = t ? Place(queued->quad, t->size) : std::nullopt;
        if (!at) {
            continue;
        }
        // The target's own quads go straight into `pixels`, which saves painting them into its
        // texels and then copying: for 1080 x 1920 that is 8,294,400 bytes. It is limited to the
        // covering quad at the bottom because the nested call paints its own background over
        // everything.
        if (covered && queued == first && t->hasPending &&
            ShowsWhole(pixels, *t, *at, queued->quad)) {
            // Its texels would be painted only to be copied here whole. Its quads stay, should
            // it be shown otherwise before it is painted again.
            std::vector<std::uint32_t>().swap(t->texels);
            t->hasPending = false;  // if it shows itself somewhere down its quads: as it is
            PaintPixels(pixels, t->pending, t->pendingBackground, id);
            t->hasPending = true;
            continue;
        }
        // Only the first quad painted can take over the clearing, and only if it is upright and
        // reaches every edge. A turned or smaller one would leave pixels uncleared, so the
        // background is filled in beforehand.
        if (under && !(queued->quad.angle == 0 && LiesOverAll(pixels, *at))) {
            PixelPainter::Fill(pixels, *under);
            under.reset();
        }
        // Must come before the texels are used: those of a target may be absent or out of date
        // until now.
        Ready(id);
        PaintTexels(pixels, id, *t, *at, queued->quad, under);
        under.reset();
    }
    if (under) {  // nothing was painted
        PixelPainter::Fill(pixels, *under);
    }
}

bool SdlRenderer::LiesOverAll(const PixelSpan& pixels, const Placement& at) {
    return at.dst.x <= 0 && at.dst.y <= 0 && at.dst.x + at.dst.w >= pixels.width &&
           at.dst.y + at.dst.h >= pixels.height;
}

bool SdlRenderer::ShowsWhole(const PixelSpan& pixels, const Texture& t, const Placement& at,
                             const Quad& quad) {
    // Each condition is needed for the target's texels to equal the result pixel for pixel: same
    // size, no shift, tint or turn, and full alpha so that nothing beneath shows through.
    return t.target && t.opaque && quad.angle == 0 && PackTint(quad.tint) == WHITE &&
           t.size.width == pixels.width && t.size.height == pixels.height && at.src.x == 0 &&
           at.src.y == 0 && at.src.w == t.size.width && at.src.h == t.size.height &&
           at.dst.x == 0 && at.dst.y == 0 && at.dst.w == pixels.width && at.dst.h == pixels.height;
}

// Brings a texture's texels up to date; the id must be a live one. Waiting quads may show other
// targets, which PaintPixels() readies in turn, so a chain of targets is painted from its far end.
// The flag is cleared before painting, which also ends the recursion when two targets show each
// other.
void SdlRenderer::Ready(TextureId id) {
    Texture& t = textures_[id - 1];
    const auto [w, h] = t.size;
    if (t.texels.empty()) {
        t.texels.assign(static_cast<size_t>(w) * h, 0);  // a new target is transparent
    }
    if (t.hasPending) {
        t.hasPending = false;  // also when it shows itself, somewhere down its quads
        PaintPixels({t.texels.data(), w, h, w}, t.pending, t.pendingBackground, id);
        t.pending.clear();
    }
}

void SdlRenderer::ReadyUsersOf(TextureId id) {
    // Looks through the quads of each waiting target, because they refer to textures by id only
    // and nothing records the users of a texture.
    for (size_t i = 0; i < textures_.size(); ++i) {
        const std::vector<Queued>& pending = textures_[i].pending;
        if (textures_[i].hasPending &&
            std::any_of(pending.begin(), pending.end(),
                        [id](const Queued& queued) { return queued.quad.texture == id; })) {
            Ready(static_cast<TextureId>(i) + 1);
        }
    }
}

SdlRenderer::Copy& SdlRenderer::Counted(const CopyKey& key) {
    // The first sortedCopies_ entries are in key order and searched by halving; the ones added
    // since the last sweep lie behind them and are searched one by one.
    const auto sorted = copies_.begin() + sortedCopies_;
    auto at = std::lower_bound(copies_.begin(), sorted, key,
                               [](const Copy& copy, const CopyKey& k) { return copy.key < k; });
    if (at == sorted || at->key != key) {
        // A part first drawn this frame: inserting each in order would move the entries after
        // it, hundreds of times a frame while tiles animate their size.
        at = std::find_if(sorted, copies_.end(), [&](const Copy& copy) { return copy.key == key; });
        if (at == copies_.end()) {
            copies_.push_back(Copy{key, nullptr, {}, frame_, 0});
            at = copies_.end() - 1;
        }
    }
    Copy& copy = *at;
    // Counts frames, not draws: a part drawn on frames 7, 8 and 9 reaches 3 on frame 9 however
    // often it appears in each, and a gap starts it at 1 again. A new entry arrives with this
    // frame and a count of 0, which the second branch makes 1.
    if (copy.lastFrame != frame_) {
        copy.framesInARow = copy.lastFrame == frame_ - 1 ? copy.framesInARow + 1 : 1;
        copy.lastFrame = frame_;
    } else if (copy.framesInARow == 0) {
        copy.framesInARow = 1;
    }
    // The reference is good only until the next new key, which may move the whole list.
    return copy;
}

bool SdlRenderer::Affordable(const CopyKey& key) const {
    const PixelSize frame = OutputSize();
    // At 1080 x 1920 the budget is 2 * 4 * 1080 * 1920 = 16,588,800 bytes. At 640 x 480 it would
    // be 2,457,600, so the lower limit of 4,194,304 applies.
    const long budget =
        std::max(COPY_BUDGET_FRAMES * 4L * frame.width * frame.height, LEAST_COPY_BUDGET_BYTES);
    return copyBytes_ + 4L * key.drawnW * key.drawnH <= budget;
}

SDL_Texture* SdlRenderer::PreparedCopy(const Texture& texture, const CopyKey& key) {
    Copy& copy = Counted(key);
    // Until the third frame, or when the copy cannot be made, the result is null and the caller
    // draws from the texture itself. A copy that failed is tried again on the next draw.
    if (!copy.sdl && copy.framesInARow >= COPY_AFTER_FRAMES) {
        copy.sdl = MakeCopy(texture, key);
        if (copy.sdl) {
            copyBytes_ += 4L * key.drawnW * key.drawnH;
        }
    }
    return copy.sdl;
}

const std::vector<std::uint32_t>* SdlRenderer::PreparedTexels(Texture& texture,
                                                              const CopyKey& key) {
    // The returned pointer leads into the list of copies, so it has to be used before another key
    // is counted or any copies are dropped.
    Copy& copy = Counted(key);
    if (copy.texels.empty() && copy.framesInARow >= COPY_AFTER_FRAMES && Affordable(key)) {
        MakeTexels(texture, key, copy.texels);
        copyBytes_ += 4L * key.drawnW * key.drawnH;
    }
    return copy.texels.empty() ? nullptr : &copy.texels;
}

void SdlRenderer::MakeTexels(Texture& texture, const CopyKey& key,
                             std::vector<std::uint32_t>& out) {
    const auto [w, h] = texture.size;
    // The texture must be ready, as its texels are sampled here. They are stretched to the drawn
    // size at the origin; blending and position are left to the draw that shows the result.
    const PixelQuad quad{{key.x, key.y, key.w, key.h}, {0, 0, key.drawnW, key.drawnH}, key.tint};
    if (key.quarterTurns == 0) {
        painter_.Prepare({texture.texels.data(), w, h, w}, quad, out);
        return;
    }
    painter_.Prepare({texture.texels.data(), w, h, w}, quad, upright_);
    Turn(upright_, key.drawnW, key.drawnH, key.quarterTurns, out);
}

SDL_Texture* SdlRenderer::MakeCopy(const Texture& texture, const CopyKey& key) {
    if (!Affordable(key)) {
        return nullptr;
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer_, TEXTURE_FORMAT, SDL_TEXTUREACCESS_TARGET,
                                          key.drawnW, key.drawnH);
    if (!copy) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // A copy can be made in the middle of painting a render target, so the current target is
    // remembered and put back, not simply reset to the frame.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    // The texels stretched and tinted; blending is left for the draw.
    const SDL_Rect src{key.x, key.y, key.w, key.h};
    SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_NONE);
    SetTint(texture.sdl, key.tint);
    SDL_RenderCopy(renderer_, texture.sdl, &src, nullptr);
    SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_BLEND);
    // Turned() reads the current render target, so it has to run while `copy` is still set as
    // that.
    SDL_Texture* made =
        key.quarterTurns ? Turned(copy, key.drawnW, key.drawnH, key.quarterTurns) : copy;
    SDL_SetRenderTarget(renderer_, previous);
    return made;
}

void SdlRenderer::Turn(const std::vector<std::uint32_t>& upright, int w, int h, int quarterTurns,
                       std::vector<std::uint32_t>& turned) {
    // The two arrays must be different ones, since texels are written while others are still to be
    // read.
    turned.resize(upright.size());
    const int tw = quarterTurns % 2 == 1 ? h : w;
    // Clockwise on the screen, y down: a quarter turn takes (x, y) to (h - 1 - y, x).
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // `u` is the new column, `v` the new row. At three turns a 3 x 2 picture becomes 2
            // wide and 3 high, and its texel (0, 0) goes to (0, 2), index 2 * 2 + 0 = 4.
            const int u = quarterTurns == 1 ? h - 1 - y : quarterTurns == 2 ? w - 1 - x : y;
            const int v = quarterTurns == 1 ? x : quarterTurns == 2 ? h - 1 - y : w - 1 - x;
            turned[static_cast<size_t>(v) * tw + u] = upright[static_cast<size_t>(y) * w + x];
        }
    }
}

SDL_Texture* SdlRenderer::Turned(SDL_Texture* copy, int w, int h, int quarterTurns) {
    std::vector<Uint32> upright(static_cast<size_t>(w) * h);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, TEXTURE_FORMAT, upright.data(), w * 4) == 0;
    // The upright copy is used up here whether or not reading it worked, so the caller must
    // continue with the result alone. Null means that there is no copy.
    SDL_DestroyTexture(copy);
    const bool sideways = quarterTurns % 2 == 1;
    const int tw = sideways ? h : w, th = sideways ? w : h;
    SDL_Texture* result =
        read ? SDL_CreateTexture(renderer_, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STATIC, tw, th)
             : nullptr;
    if (!result) {
        return nullptr;
    }
    std::vector<std::uint32_t> turned;
    Turn(upright, w, h, quarterTurns, turned);
    SDL_UpdateTexture(result, nullptr, turned.data(), tw * 4);
    SDL_SetTextureBlendMode(result, SDL_BLENDMODE_BLEND);
    return result;
}

void SdlRenderer::Drop(Copy& copy) {
    // An entry that only counts frames has taken nothing from the budget, so nothing is given back
    // for it. The entry itself stays; removing it is up to the caller.
    if (copy.sdl || !copy.texels.empty()) {
        copyBytes_ -= 4L * copy.key.drawnW * copy.key.drawnH;
    }
    if (copy.sdl) {
        SDL_DestroyTexture(copy.sdl);
        copy.sdl = nullptr;
    }
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<std::uint32_t>().swap(copy.texels);
}

// A part without a copy that was not drawn this frame starts counting again anyway.
void SdlRenderer::DropUnusedCopies() {
    // Noted before erasing, which changes the size. Erasing keeps the order, so sorting is needed
    // only if new entries were added behind the sorted part.
    const bool fresh = sortedCopies_ != copies_.size();
    std::erase_if(copies_, [this](Copy& copy) {
        const long unused = frame_ - copy.lastFrame;
        const bool made = copy.sdl || !copy.texels.empty();
        // A part drawn on frame 7 has age 1 in that frame's sweep and stays; not drawn on frame 8,
        // it has age 2 and goes. One with a copy goes at age 121.
        const bool drop = made ? unused > KEEP_UNUSED_FRAMES : unused > 1;
        if (drop) {
            Drop(copy);
        }
        return drop;
    });
    if (fresh) {
        SortCopies();
    }
    sortedCopies_ = copies_.size();
}

void SdlRenderer::SortCopies() {
    std::sort(copies_.begin(), copies_.end(),
              [](const Copy& a, const Copy& b) { return a.key < b.key; });
    sortedCopies_ = copies_.size();
}

void SdlRenderer::DropCopiesOf(TextureId id) {
    const auto dropped = std::erase_if(copies_, [this, id](Copy& copy) {
        const bool of = copy.key.texture == id;
        if (of) {
            Drop(copy);
        }
        return of;
    });
    // Entries may have gone from the sorted part and from the new ones alike, so the old boundary
    // no longer holds. Sorting everything sets it afresh.
    if (dropped > 0) {
        SortCopies();
    }
}

std::optional<SdlRenderer::Placement> SdlRenderer::Place(const Quad& quad, PixelSize size) {
    // Nothing to show, as with a fully hidden quad whose height has become 0.
    if (quad.tint.a <= 0 || quad.dest.w <= 0 || quad.dest.h <= 0) {
        return std::nullopt;
    }
    // Source rectangles are whole pixels; round outwards from the fractions.
    const float x0 = quad.source.x * size.width, y0 = quad.source.y * size.height;
    const float x1 = quad.source.MaxX() * size.width;
    const float y1 = quad.source.MaxY() * size.height;
    // In a texture 64 wide, the fractions 0.1 to 0.3 are texels 6.4 to 19.2; rounded outwards they
    // give x = 6 and w = 14.
    PixelRect src{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    // A band of no width (the middle of a capsule sliced at its caps) stretches one texel.
    src.w = std::max(static_cast<int>(std::ceil(x1)) - src.x, 1);
    src.h = std::max(static_cast<int>(std::ceil(y1)) - src.y, 1);
    // An empty band at the far edge starts at 64 with its width raised to 1; this moves it back to
    // texel 63.
    src.x = std::min(src.x, size.width - src.w);
    src.y = std::min(src.y, size.height - src.h);
    // Within the texture, as SDL keeps it: a fraction that rounds past the edge (1.0000001)
    // must not reach the texel beyond.
    const int right = std::min(src.x + src.w, size.width);
    const int bottom = std::min(src.y + src.h, size.height);
    src.x = std::max(src.x, 0);
    src.y = std::max(src.y, 0);
    src.w = right - src.x;
    src.h = bottom - src.y;
    if (src.w <= 0 || src.h <= 0) {
        return std::nullopt;
    }
    // Whole pixels for the edges and the turning point: pieces of a cut sprite then meet without
    // seams, also when turned, and the software renderer (which truncates) draws the same.
    const float left = std::round(quad.dest.x), top = std::round(quad.dest.y);
    // The edges are rounded, not the width: from 10.4 and 10.2 wide, the edges 10.4 and 20.6
    // become 10 and 21, so the width is 11. A neighbour starting at 20.6 also starts at 21.
    const PixelRect dst{static_cast<int>(left), static_cast<int>(top),
                        static_cast<int>(std::round(quad.dest.MaxX()) - left),
                        static_cast<int>(std::round(quad.dest.MaxY()) - top)};
    if (dst.w <= 0 || dst.h <= 0) {
        return std::nullopt;
    }
    // The turning point is rounded in output pixels before the corner is taken off, so pieces that
    // share one still turn about the same pixel.
    return Placement{src, dst, std::round(quad.dest.x + quad.pivot.x) - left,
                     std::round(quad.dest.y + quad.pivot.y) - top};
}

void SdlRenderer::Paint(const Quad& quad) {
    const Texture* t = Find(quad.texture);
    const std::optional<Placement> at = t ? Place(quad, t->size) : std::nullopt;
    if (!at) {
        return;
    }
    SDL_Rect src{at->src.x, at->src.y, at->src.w, at->src.h};
    const SDL_FRect dst{static_cast<float>(at->dst.x), static_cast<float>(at->dst.y),
                        static_cast<float>(at->dst.w), static_cast<float>(at->dst.h)};
    const SDL_FPoint pivot{at->pivotX, at->pivotY};
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const Uint32 tint = PackTint(quad.tint);
    const int quarterTurns = QuarterTurns(quad.angle);
    SDL_Texture* texture = t->sdl;
    // Opaque texels at their own size and colour can replace what is there, so blending is
    // switched off for this one copy and back on for later draws.
    if (t->opaque && tint == WHITE && quad.angle == 0 && src.w == w && src.h == h) {
        SetTint(texture, WHITE);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return;
    }
    // Only parts that need stretching, tinting or a quarter turn gain from a copy. Its key
    // includes the tint, so the same part in another colour is another copy.
    if (src.w != w || src.h != h || tint != WHITE || quarterTurns != 0) {
        const CopyKey key{quad.texture, src.x, src.y, src.w, src.h, w, h, tint, quarterTurns};
        if (SDL_Texture* copy = PreparedCopy(*t, key)) {
            // The tint is in the copy's texels; a tinted draw of a shared stretched copy (below)
            // may have left its own on it.
            SetTint(copy, WHITE);
            if (quarterTurns != 0) {
                // The copy's texels are already turned, so only the rectangle is turned and SDL
                // draws it upright. At any other angle the copy is merely stretched and tinted,
                // and SDL still has to rotate it.
                const SDL_FRect turned = QuarterTurned(dst, pivot, quarterTurns);
                SDL_RenderCopyF(renderer_, copy, nullptr, &turned);
                return;
            }
            SDL_RenderCopyExF(renderer_, copy, nullptr, &dst, quad.angle, &pivot, SDL_FLIP_NONE);
            return;
        }
        // A colour that changes every frame still gets the stretching done once.
        const CopyKey stretched{quad.texture, src.x, src.y, src.w, src.h, w, h, WHITE};
        // A tint that differs on every frame makes a new key each time, which never reaches three
        // frames in a row. The white key stays the same, so that copy gets made, and the tint is
        // applied as it is drawn below.
        if (tint != WHITE && (src.w != w || src.h != h)) {
            if (SDL_Texture* copy = PreparedCopy(*t, stretched)) {
                texture = copy;
                src = {0, 0, w, h};
            }
        }
    }
    SetTint(texture, tint);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, quad.angle, &pivot, SDL_FLIP_NONE);
}

bool SdlRenderer::CoversOpaquely(const PixelSpan& pixels, const Quad& quad,
                                 TextureId painting) const {
    const Texture* t = quad.texture != painting ? Find(quad.texture) : nullptr;
    // Only the tint's alpha matters here: the other channels change the colour but let nothing
    // through. The texture being painted is excluded because PaintPixels() skips its quads, so it
    // covers nothing.
    if (!t || !t->opaque || quad.angle != 0 || (PackTint(quad.tint) & 0xff) != 0xff) {
        return false;
    }
    const std::optional<Placement> at = Place(quad, t->size);
    return at && LiesOverAll(pixels, *at);
}

void SdlRenderer::PaintTexels(const PixelSpan& pixels, TextureId id, Texture& texture,
                              const Placement& at, const Quad& quad, std::optional<Uint32> under) {
    const Uint32 tint = PackTint(quad.tint);
    const int quarterTurns = QuarterTurns(quad.angle);
    const bool upright = quad.angle == 0;
    const bool resized = at.src.w != at.dst.w || at.src.h != at.dst.h;
    // Copies are kept untinted: the painter tints as it blends at no extra pass, and one copy
    // then serves every colour a part is drawn in (the tiles of a board share their size).
    if ((upright || quarterTurns != 0) && (resized || quarterTurns != 0)) {
        // Parts at their own size and upright skip this, as there is no stretching to save.
        // Neither do other angles come here: a turned part is sampled from the texture each time.
        const CopyKey key{id,       at.src.x, at.src.y, at.src.w,    at.src.h,
                          at.dst.w, at.dst.h, WHITE,    quarterTurns};
        const std::vector<std::uint32_t>* copy = PreparedTexels(texture, key);
        // A quarter turn is always painted as its copy would be, so that the copy, once made,
        // shows the very same pixels.
        if (!copy && quarterTurns != 0) {
            // Before the third frame, or past the budget, the turned texels are made for this draw
            // alone and overwritten by the next such quad.
            MakeTexels(texture, key, scratch_);
            copy = &scratch_;
        }
        if (copy) {
            // With no quarter turns this gives the destination back unchanged, so stretched and
            // turned copies share the code below.
            const SDL_FRect turned =
                QuarterTurned({static_cast<float>(at.dst.x), static_cast<float>(at.dst.y),
                               static_cast<float>(at.dst.w), static_cast<float>(at.dst.h)},
                              {at.pivotX, at.pivotY}, quarterTurns);
            const int w = static_cast<int>(turned.w), h = static_cast<int>(turned.h);
            // The copy already has the size and direction of its rectangle, so it is painted
            // upright at one texel per pixel. The cast is needed because PixelSpan has no
            // read-only form; the copy is passed as the source.
            painter_.Paint(pixels, {const_cast<std::uint32_t*>(copy->data()), w, h, w},
                           {{0, 0, w, h},
                            {static_cast<int>(turned.x), static_cast<int>(turned.y), w, h},
                            tint,
                            0,
                            0,
                            0,
                            false,
                            under});
            return;
        }
    }
    const auto [w, h] = texture.size;
    // The remaining quads are sampled straight from the texture; its opacity is passed on so that
    // plain ones can have their rows copied.
    painter_.Paint(pixels, {texture.texels.data(), w, h, w},
                   {at.src, at.dst, tint, quad.angle, at.pivotX, at.pivotY, texture.opaque, under});
}

Bitmap SdlRenderer::ReadPixels() {
    const PixelSize size = OutputSize();
    Bitmap image(size.width, size.height);
    // Asks for bytes in R, G, B, A order, the same format CreateTexture() reads from a bitmap, so
    // SDL does the conversion from the frame's own format.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                             image.Pitch()) != 0) {
        throw std::runtime_error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
    }
    return image;
}

}  // namespace platform
