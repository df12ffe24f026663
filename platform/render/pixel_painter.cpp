#include "platform/render/pixel_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace platform {
namespace {

using u32 = std::uint32_t;

constexpr u32 WHITE = 0xffffffff;

// x / 255 rounded to the nearest, for x up to 255 * 255.
inline u32 Div255(u32 x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The same in both 16-bit halves of a word at once.
inline u32 Div255Halves(u32 x) {
    x += 0x00800080;
    return ((x + ((x >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}

// `a` and `b` mixed channel by channel, `b` weighing w of 256.
inline u32 Mix(u32 a, u32 b, u32 w) {
    const u32 v = 256 - w;
    const u32 rb = (((a & 0x00ff00ff) * v + (b & 0x00ff00ff) * w + 0x00800080) >> 8) & 0x00ff00ff;
    const u32 ag =
        (((a >> 8) & 0x00ff00ff) * v + ((b >> 8) & 0x00ff00ff) * w + 0x00800080) & 0xff00ff00;
    return rb | ag;
}

struct Tint {
    explicit Tint(u32 rgba)
        : r(rgba >> 24), g((rgba >> 16) & 0xff), b((rgba >> 8) & 0xff), a(rgba & 0xff) {}
    u32 r, g, b, a;
};

inline u32 Modulate(u32 s, const Tint& t) {
    return Div255((s >> 24) * t.a) << 24 | Div255(((s >> 16) & 0xff) * t.r) << 16 |
           Div255(((s >> 8) & 0xff) * t.g) << 8 | Div255((s & 0xff) * t.b);
}

// `s` over `d`: colour s * a + d * (1 - a), alpha a + d's alpha * (1 - a). Exact at a = 0 and
// 255 without a branch, so that loops of it vectorise.
inline u32 Over(u32 s, u32 d) {
    const u32 a = s >> 24;
    const u32 na = 255 - a;
    const u32 rb = Div255Halves((s & 0x00ff00ff) * a + (d & 0x00ff00ff) * na);
    // Green in the low half, alpha in the high one; the source's alpha mixes as 255.
    const u32 ga =
        Div255Halves((((s >> 8) & 0xff) | 0x00ff0000) * a + ((d >> 8) & 0x00ff00ff) * na);
    return ga << 8 | rb;
}

// The texel a tinted quad shows over `d`.
inline u32 Shade(u32 s, u32 d, u32 tint, const Tint& t) {
    return Over(tint == WHITE ? s : Modulate(s, t), d);
}

#if defined(__SSE2__)
// Two pixels in 16-bit lanes, blue first: what the scalar steps above do, four pixels at a time
// with the very same arithmetic.
inline __m128i Div255Lanes(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i TintLanes(u32 tint) {
    const auto [r, g, b, a] = Tint(tint);
    const auto lane = [](u32 v) { return static_cast<short>(v); };
    return _mm_set_epi16(lane(a), lane(r), lane(g), lane(b), lane(a), lane(r), lane(g), lane(b));
}

inline __m128i OverLanes(__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i opaqueAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    return Div255Lanes(
        _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s, opaqueAlpha), a), _mm_mullo_epi16(d, na)));
}

inline __m128i Load(const u32* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(u32* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// The same eight pixels at a time, on processors with AVX2 (asked at run time): the 256-bit
// instructions work on two 128-bit halves, each as above.
#define VARN_AVX2 __attribute__((target("avx2")))

VARN_AVX2 inline __m256i Div255Wide(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

VARN_AVX2 inline __m256i OverWide(__m256i s, __m256i d) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    const __m256i na = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    const __m256i opaqueAlpha =
        _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    return Div255Wide(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_or_si256(s, opaqueAlpha), a),
                                       _mm256_mullo_epi16(d, na)));
}

// ShadeRow's pixels in eights; returns how many it painted.
VARN_AVX2 int ShadeRowWide(u32* __restrict to, const u32* __restrict from, int n, u32 tint) {
    const bool white = tint == WHITE, opaqueTint = (tint & 0xff) == 0xff;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lanes = _mm256_broadcastsi128_si256(TintLanes(tint));
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000));
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        const __m256i alpha = _mm256_and_si256(s, alphas);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1)
            continue;
        __m256i* out = reinterpret_cast<__m256i*>(to + x);
        const bool opaque =
            opaqueTint && _mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphas)) == -1;
        if (white && opaque) {
            _mm256_storeu_si256(out, s);
            continue;
        }
        __m256i low = _mm256_unpacklo_epi8(s, zero), high = _mm256_unpackhi_epi8(s, zero);
        if (!white) {
            low = Div255Wide(_mm256_mullo_epi16(low, lanes));
            high = Div255Wide(_mm256_mullo_epi16(high, lanes));
        }
        if (opaque) {  // "over" would give the tinted texels as they are
            _mm256_storeu_si256(out, _mm256_packus_epi16(low, high));
            continue;
        }
        const __m256i d = _mm256_loadu_si256(out);
        _mm256_storeu_si256(out,
                            _mm256_packus_epi16(OverWide(low, _mm256_unpacklo_epi8(d, zero)),
                                                OverWide(high, _mm256_unpackhi_epi8(d, zero))));
    }
    return x;
}

const bool HAS_AVX2 = __builtin_cpu_supports("avx2");
#endif

// `n` texels tinted over `to`.
void ShadeRow(u32* __restrict to, const u32* __restrict from, int n, u32 tint) {
    const bool white = tint == WHITE;
    int x = 0;
#if defined(VARN_AVX2)
    if (HAS_AVX2)
        x = ShadeRowWide(to, from, n, tint);
#endif
#if defined(__SSE2__)
    const bool opaqueTint = (tint & 0xff) == 0xff;
    const __m128i zero = _mm_setzero_si128(), lanes = TintLanes(tint);
    const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000));
    for (; x + 4 <= n; x += 4) {
        const __m128i s = Load(from + x);
        const __m128i alpha = _mm_and_si128(s, alphas);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff)
            continue;  // all transparent, tinted or not
        const bool opaque =
            opaqueTint && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphas)) == 0xffff;
        if (white && opaque) {
            Store(to + x, s);
            continue;
        }
        __m128i low = _mm_unpacklo_epi8(s, zero), high = _mm_unpackhi_epi8(s, zero);
        if (!white) {
            low = Div255Lanes(_mm_mullo_epi16(low, lanes));
            high = Div255Lanes(_mm_mullo_epi16(high, lanes));
        }
        if (opaque) {
            Store(to + x, _mm_packus_epi16(low, high));
            continue;
        }
        const __m128i d = Load(to + x);
        Store(to + x, _mm_packus_epi16(OverLanes(low, _mm_unpacklo_epi8(d, zero)),
                                       OverLanes(high, _mm_unpackhi_epi8(d, zero))));
    }
#endif
    const Tint t(tint);
    for (; x < n; ++x)
        to[x] = Over(white ? from[x] : Modulate(from[x], t), to[x]);
}

// `n` texels tinted, replacing what `to` held.
void StoreRow(u32* __restrict to, const u32* __restrict from, int n, u32 tint) {
    if (tint == WHITE) {
        std::memcpy(to, from, static_cast<size_t>(n) * 4);
        return;
    }
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), lanes = TintLanes(tint);
    for (; x + 4 <= n; x += 4) {
        const __m128i s = Load(from + x);
        Store(to + x,
              _mm_packus_epi16(Div255Lanes(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), lanes)),
                               Div255Lanes(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), lanes))));
    }
#endif
    const Tint t(tint);
    for (; x < n; ++x)
        to[x] = Modulate(from[x], t);
}

// One texel over `n` pixels.
void SolidRow(u32* to, int n, u32 s) {
    if (s >> 24 == 255) {
        std::fill(to, to + n, s);
        return;
    }
    if (s >> 24 == 0)
        return;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i lanes = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s)), zero);
    for (; x + 4 <= n; x += 4) {
        const __m128i d = Load(to + x);
        Store(to + x, _mm_packus_epi16(OverLanes(lanes, _mm_unpacklo_epi8(d, zero)),
                                       OverLanes(lanes, _mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; x < n; ++x)
        to[x] = Over(s, to[x]);
}

// `a` and `b` mixed, `b` weighing w of 256, texel by texel.
void MixRows(u32* __restrict to, const u32* __restrict a, const u32* __restrict b, int n, u32 w) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i wb = _mm_set1_epi16(static_cast<short>(w));
    const __m128i wa = _mm_set1_epi16(static_cast<short>(256 - w));
    auto mix = [&](__m128i p, __m128i q) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(p, wa), _mm_mullo_epi16(q, wb)), half), 8);
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i p = Load(a + x), q = Load(b + x);
        Store(to + x,
              _mm_packus_epi16(mix(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero)),
                               mix(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero))));
    }
#endif
    for (; x < n; ++x)
        to[x] = Mix(a[x], b[x], w);
}

// The one texel every pixel of a small source rectangle holds, if it has one.
std::optional<u32> OneTexel(const PixelSpan& source, const PixelRect& rect) {
    constexpr int MOST_CHECKED = 64;
    if (rect.w * rect.h > MOST_CHECKED)
        return std::nullopt;
    const u32 first = source.pixels[static_cast<size_t>(rect.y) * source.stride + rect.x];
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        const u32* row = source.pixels + static_cast<size_t>(y) * source.stride;
        if (std::any_of(row + rect.x, row + rect.x + rect.w, [&](u32 p) { return p != first; }))
            return std::nullopt;
    }
    return first;
}

// For painted pixels first..last-1 of a span `dest` long that shows `source` texels: where each
// pixel's centre falls in the source, as the texel before it and the next one's weight of 256,
// kept within the source. The last texel is given as all of the next after the one before it, so
// that both texels read are always inside.
void SampleTable(int first, int last, int dest, int source, std::vector<int>& index,
                 std::vector<std::uint16_t>& weight) {
    index.resize(static_cast<size_t>(last - first));
    weight.resize(index.size());
    for (int i = first; i < last; ++i) {
        // (i + 0.5) * source / dest - 0.5, in 256ths, rounded down.
        const long long numerator = (2LL * i + 1) * source - dest;
        const long long denominator = 2LL * dest;
        long long at = numerator * 256 / denominator;
        if (numerator * 256 % denominator < 0)
            --at;
        int texel = static_cast<int>(at >> 8), w = static_cast<int>(at & 255);
        if (texel < 0) {
            texel = 0;
            w = 0;
        } else if (texel >= source - 1) {
            texel = std::max(source - 2, 0);
            w = source > 1 ? 256 : 0;
        }
        index[static_cast<size_t>(i - first)] = texel;
        weight[static_cast<size_t>(i - first)] = static_cast<std::uint16_t>(w);
    }
}

// The texel of `source` near (x, y) in its rectangle's texels, bilinearly, kept within it.
inline u32 Sample(const PixelSpan& source, const PixelRect& rect, float x, float y) {
    const float fx = std::floor(x), fy = std::floor(y);
    int tx = static_cast<int>(fx), ty = static_cast<int>(fy);
    u32 wx = static_cast<u32>((x - fx) * 256), wy = static_cast<u32>((y - fy) * 256);
    if (tx < 0 || tx >= rect.w - 1) {
        tx = std::clamp(tx, 0, rect.w - 1);
        wx = 0;
    }
    if (ty < 0 || ty >= rect.h - 1) {
        ty = std::clamp(ty, 0, rect.h - 1);
        wy = 0;
    }
    const u32* row = source.pixels + static_cast<size_t>(rect.y + ty) * source.stride + rect.x + tx;
    const u32 top = wx ? Mix(row[0], row[1], wx) : row[0];
    if (!wy)
        return top;
    const u32* next = row + source.stride;
    return Mix(top, wx ? Mix(next[0], next[1], wx) : next[0], wy);
}

}  // namespace

void PixelPainter::Fill(const PixelSpan& target, std::uint32_t argb) {
    for (int y = 0; y < target.height; ++y) {
        u32* row = target.pixels + static_cast<size_t>(y) * target.stride;
        std::fill(row, row + target.width, argb);
    }
}

void PixelPainter::Paint(const PixelSpan& target, const PixelSpan& source, const PixelQuad& quad) {
    const bool shows = quad.dest.w > 0 && quad.dest.h > 0 && quad.source.w > 0 &&
                       quad.source.h > 0 && (quad.tint & 0xff) != 0;
    const bool upright = std::fmod(quad.angle, 360.0f) == 0;
    if (quad.under && (!shows || !upright))
        Fill(target, *quad.under);
    if (!shows)
        return;
    if (upright)
        PaintUpright(target, source, quad, true);
    else
        PaintTurned(target, source, quad);
}

void PixelPainter::Prepare(const PixelSpan& source, const PixelQuad& quad,
                           std::vector<std::uint32_t>& out) {
    const int w = std::max(quad.dest.w, 0), h = std::max(quad.dest.h, 0);
    out.assign(static_cast<size_t>(w) * h, 0);
    PixelQuad upright = quad;
    upright.dest.x = upright.dest.y = 0;
    if (w > 0 && h > 0 && quad.source.w > 0 && quad.source.h > 0)
        PaintUpright({out.data(), w, h, w}, source, upright, false);
}

void PixelPainter::PaintUpright(const PixelSpan& target, const PixelSpan& source,
                                const PixelQuad& quad, bool blend) {
    const PixelRect& d = quad.dest;
    const int x0 = std::max(d.x, 0), x1 = std::min(d.x + d.w, target.width);
    const int y0 = std::max(d.y, 0), y1 = std::min(d.y + d.h, target.height);
    if (x0 >= x1 || y0 >= y1)
        return;
    const PixelRect& s = quad.source;
    const int n = x1 - x0;
    auto sourceRow = [&](int y) {
        return source.pixels + static_cast<size_t>(s.y + y) * source.stride + s.x;
    };
    auto targetRow = [&](int y) {
        u32* row = target.pixels + static_cast<size_t>(y) * target.stride;
        if (quad.under)
            std::fill(row + x0, row + x1, *quad.under);
        return row;
    };
    if (const std::optional<u32> texel = OneTexel(source, s)) {
        const u32 shown = quad.tint == WHITE ? *texel : Modulate(*texel, Tint(quad.tint));
        for (int y = y0; y < y1; ++y) {
            u32* to = targetRow(y) + x0;
            if (blend)
                SolidRow(to, n, shown);
            else
                std::fill(to, to + n, shown);
        }
        return;
    }
    if (s.w == d.w && s.h == d.h) {
        const bool copy = quad.opaqueSource && quad.tint == WHITE;
        for (int y = y0; y < y1; ++y) {
            const u32* from = sourceRow(y - d.y) + (x0 - d.x);
            u32* to = targetRow(y) + x0;
            if (copy || !blend)
                StoreRow(to, from, n, quad.tint);
            else
                ShadeRow(to, from, n, quad.tint);
        }
        return;
    }
    // Each source row once stretched across (kept while the next painted row still needs it),
    // then two of them mixed down the column.
    SampleTable(x0 - d.x, x1 - d.x, d.w, s.w, columns_, columnWeights_);
    SampleTable(y0 - d.y, y1 - d.y, d.h, s.h, rows_, rowWeights_);
    // Each column's two weights as the lanes its two texels are weighed in, made once for all
    // rows.
    columnLanes_.resize(columnWeights_.size() * 8);
    for (size_t i = 0; i < columnWeights_.size(); ++i) {
        const std::uint16_t w = columnWeights_[i], v = static_cast<std::uint16_t>(256 - w);
        std::fill_n(columnLanes_.begin() + static_cast<std::ptrdiff_t>(i * 8), 4, v);
        std::fill_n(columnLanes_.begin() + static_cast<std::ptrdiff_t>(i * 8 + 4), 4, w);
    }
    for (std::vector<u32>* row : {&upper_, &lower_, &mixed_})
        row->resize(static_cast<size_t>(n));
    int upperRow = -1, lowerRow = -1;
    auto stretch = [&](const u32* from, std::vector<u32>& into) {
        StretchRow(into.data(), from, n, s.w);
    };
    if (s.h > d.h) {
        // Shrinking down the column: each painted texel mixes its two source rows, then its two
        // columns (only the texels it reads: a shrunk row reads fewer than it has).
        for (int y = y0; y < y1; ++y) {
            const u32* top = sourceRow(rows_[static_cast<size_t>(y - y0)]);
            const u32 wy = rowWeights_[static_cast<size_t>(y - y0)];
            if (wy)
                StretchRows(mixed_.data(), top, top + source.stride, wy, n, s.w);
            else
                stretch(top, mixed_);
            (blend ? ShadeRow : StoreRow)(targetRow(y) + x0, mixed_.data(), n, quad.tint);
        }
        return;
    }
    for (int y = y0; y < y1; ++y) {
        const int top = rows_[static_cast<size_t>(y - y0)];
        const u32 wy = rowWeights_[static_cast<size_t>(y - y0)];
        if (top != upperRow) {
            if (top == lowerRow) {
                std::swap(upper_, lower_);
                std::swap(upperRow, lowerRow);
            } else {
                stretch(sourceRow(top), upper_);
                upperRow = top;
            }
        }
        const u32* shown = upper_.data();
        if (wy) {
            if (lowerRow != top + 1) {
                stretch(sourceRow(top + 1), lower_);
                lowerRow = top + 1;
            }
            MixRows(mixed_.data(), upper_.data(), lower_.data(), n, wy);
            shown = mixed_.data();
        }
        (blend ? ShadeRow : StoreRow)(targetRow(y) + x0, shown, n, quad.tint);
    }
}

// Both texels each column reads lie inside the source row (see SampleTable) when it is two or
// more texels wide.
void PixelPainter::StretchRow(u32* to, const u32* from, int n,
                              [[maybe_unused]] int sourceWidth) const {
    int x = 0;
#if defined(__SSE2__)
    if (sourceWidth > 1) {
        const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
        // One column: its two texels in 16-bit lanes, weighed, the halves summed.
        auto lanes = [&](int i) {
            return _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(columnLanes_.data() + static_cast<size_t>(i) * 8));
        };
        auto column = [&](int i) {
            const int c = columns_[static_cast<size_t>(i)];
            const __m128i pair = _mm_unpacklo_epi8(
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + c)), zero);
            const __m128i weighed = _mm_mullo_epi16(pair, lanes(i));
            return _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8));
        };
        for (; x + 2 <= n; x += 2) {
            const __m128i both = _mm_unpacklo_epi64(column(x), column(x + 1));
            const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(both, half), 8);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(mixed, zero));
        }
    }
#endif
    for (; x < n; ++x) {
        const int c = columns_[static_cast<size_t>(x)];
        const u32 w = columnWeights_[static_cast<size_t>(x)];
        to[x] = Mix(from[c], from[c + (w != 0)], w);
    }
}

// As StretchRow of the two rows mixed by MixRows first, with the very same rounding.
void PixelPainter::StretchRows(u32* to, const u32* top, const u32* bottom, u32 wy, int n,
                               [[maybe_unused]] int sourceWidth) const {
    int x = 0;
#if defined(__SSE2__)
    if (sourceWidth > 1) {
        const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
        const __m128i wb = _mm_set1_epi16(static_cast<short>(wy));
        const __m128i wa = _mm_set1_epi16(static_cast<short>(256 - wy));
        auto pair = [&](const u32* row, int c) {
            return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + c)),
                                     zero);
        };
        auto lanes = [&](int i) {
            return _mm_loadu_si128(
                reinterpret_cast<const __m128i*>(columnLanes_.data() + static_cast<size_t>(i) * 8));
        };
        auto column = [&](int i) {
            const int c = columns_[static_cast<size_t>(i)];
            const __m128i down =
                _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(pair(top, c), wa),
                                                           _mm_mullo_epi16(pair(bottom, c), wb)),
                                             half),
                               8);
            const __m128i weighed = _mm_mullo_epi16(down, lanes(i));
            return _mm_add_epi16(weighed, _mm_srli_si128(weighed, 8));
        };
        for (; x + 2 <= n; x += 2) {
            const __m128i both = _mm_unpacklo_epi64(column(x), column(x + 1));
            const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(both, half), 8);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(mixed, zero));
        }
    }
#endif
    for (; x < n; ++x) {
        const int c = columns_[static_cast<size_t>(x)];
        const u32 w = columnWeights_[static_cast<size_t>(x)];
        const int next = c + (w != 0);
        to[x] = Mix(Mix(top[c], bottom[c], wy), Mix(top[next], bottom[next], wy), w);
    }
}

// Each pixel whose centre falls inside the turned rectangle samples the source where turning it
// back lands. Quarter turns turn exactly, so their texels land on whole pixels as upright ones do.
void PixelPainter::PaintTurned(const PixelSpan& target, const PixelSpan& source,
                               const PixelQuad& quad) {
    const PixelRect& d = quad.dest;
    const float turns = quad.angle / 90;
    float cosine, sine;
    if (std::abs(turns - std::round(turns)) < 1e-4f) {
        const int quarter = (static_cast<int>(std::lround(turns)) % 4 + 4) % 4;
        constexpr float COS[] = {1, 0, -1, 0}, SIN[] = {0, 1, 0, -1};
        cosine = COS[quarter];
        sine = SIN[quarter];
    } else {
        const float radians = quad.angle * std::numbers::pi_v<float> / 180;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    const float px = static_cast<float>(d.x) + quad.pivotX;
    const float py = static_cast<float>(d.y) + quad.pivotY;
    float minX = px, maxX = px, minY = py, maxY = py;
    for (const auto& [cx, cy] :
         {std::pair{d.x, d.y}, {d.x + d.w, d.y}, {d.x, d.y + d.h}, {d.x + d.w, d.y + d.h}}) {
        const float dx = static_cast<float>(cx) - px, dy = static_cast<float>(cy) - py;
        const float x = px + cosine * dx - sine * dy, y = py + sine * dx + cosine * dy;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    const int x0 = std::max(static_cast<int>(std::floor(minX)), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(maxX)), target.width);
    const int y0 = std::max(static_cast<int>(std::floor(minY)), 0);
    const int y1 = std::min(static_cast<int>(std::ceil(maxY)), target.height);
    const Tint tint(quad.tint);
    const float scaleX = static_cast<float>(quad.source.w) / static_cast<float>(d.w);
    const float scaleY = static_cast<float>(quad.source.h) / static_cast<float>(d.h);
    const float w = static_cast<float>(d.w), h = static_cast<float>(d.h);
    for (int y = y0; y < y1; ++y) {
        u32* row = target.pixels + static_cast<size_t>(y) * target.stride;
        const float dy = static_cast<float>(y) + 0.5f - py;
        // u and v change along the row by cosine and -sine a pixel: the pixels between where
        // they enter and leave the rectangle, a pixel of margin each side for rounding.
        const float u0 = cosine * (static_cast<float>(x0) + 0.5f - px) + sine * dy + quad.pivotX;
        const float v0 = cosine * dy - sine * (static_cast<float>(x0) + 0.5f - px) + quad.pivotY;
        float first = static_cast<float>(x0), last = static_cast<float>(x1);
        auto within = [&](float start, float step, float size) {
            if (std::abs(step) < 1e-6f) {
                if (start < -1 || start > size + 1)
                    last = first;
                return;
            }
            const float enter = (0 - start) / step, leave = (size - start) / step;
            first = std::max(first, static_cast<float>(x0) + std::min(enter, leave) - 1);
            last = std::min(last, static_cast<float>(x0) + std::max(enter, leave) + 1);
        };
        within(u0, cosine, w);
        within(v0, -sine, h);
        const int from = std::max(x0, static_cast<int>(std::floor(first)));
        const int to = std::min(x1, static_cast<int>(std::ceil(last)));
        for (int x = from; x < to; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - px;
            const float u = cosine * dx + sine * dy + quad.pivotX;
            const float v = cosine * dy - sine * dx + quad.pivotY;
            if (u < 0 || v < 0 || u >= w || v >= h)
                continue;
            const u32 texel = Sample(source, quad.source, u * scaleX - 0.5f, v * scaleY - 0.5f);
            row[x] = Shade(texel, row[x], quad.tint, tint);
        }
    }
}

}  // namespace platform
