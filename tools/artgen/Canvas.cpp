/*
 * Turns parameters and geometry into pixels with Cairo, and at the end into a PNG. Path builders
 * such as roundedRect and star only append to the context's current path; the fill and stroke
 * helpers then consume it, or keep it when asked to preserve it. The blur and the grain work on
 * finished surfaces instead, editing the bytes directly between a flush and a mark-dirty call so
 * that Cairo's view stays in step. Noise and random numbers depend only on their inputs and seeds,
 * so equal arguments give equal pictures. The font cache is the one piece of state shared between
 * threads, and a mutex guards it.
 */
#include "Canvas.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace artgen {

namespace {
// Applied only when a colour is handed to Cairo, so the colour arithmetic below may leave 0..1 in
// between, for instance with t above 1.
double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

Rgba Rgba::lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
Rgba Rgba::darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
Rgba Rgba::mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}
// Moves each channel towards the weighted brightness l, in which green counts most and blue least;
// t = 1 gives pure grey, and alpha is untouched.
Rgba Rgba::desaturate(double t) const {
    double l = 0.3 * r + 0.59 * g + 0.11 * b;
    return {r + (l - r) * t, g + (l - g) * t, b + (l - b) * t, a};
}

Rgba Rgba::hex(const std::string& text) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    // A pair of digits that is not there reads as 255, so an empty string gives opaque white.
    // "#ff8000" gives 255, 128 and 0, and alpha stays 1 because fewer than eight digits remain.
    auto byte = [&](std::size_t i) {
        if (i + 2 > s.size()) return 255.0;
        return static_cast<double>(std::strtol(s.substr(i, 2).c_str(), nullptr, 16));
    };
    Rgba c(byte(0) / 255.0, byte(2) / 255.0, byte(4) / 255.0, s.size() >= 8 ? byte(6) / 255.0 : 1.0);
    return c;
}

Rgba Rgba::hsv(double h, double s, double v, double a) {
    // The inner fmod keeps the sign of h, so 360 is added and the result folded again: -30 becomes
    // 330, then 5.5, which is sector 5 with f = 0.5.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
    int i = static_cast<int>(h);
    double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

void setColor(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)); }
void addStop(cairo_pattern_t* p, double offset, const Rgba& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a));
}

cairo_pattern_t* linearPattern(double x0, double y0, double x1, double y1, const Stops& stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [t, c] : stops) addStop(g, t, c);
    return g;
}

cairo_pattern_t* radialPattern(double x0, double y0, double r0, double x1, double y1, double r1, const Stops& stops) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    for (const auto& [t, c] : stops) addStop(g, t, c);
    return g;
}

void fillPattern(cairo_t* cr, cairo_pattern_t* g, bool preserve) {
    cairo_set_source(cr, g);
    if (preserve) cairo_fill_preserve(cr);
    else cairo_fill(cr);
    // Cairo's context holds its own reference to the source, so dropping this one is fine; the
    // caller must not use g afterwards.
    cairo_pattern_destroy(g);
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Stops& stops, bool preserve) {
    fillPattern(cr, linearPattern(x0, y0, x1, y1, stops), preserve);
}

void fillRadial(cairo_t* cr, double cx, double cy, double r, const Stops& stops, bool preserve) {
    fillPattern(cr, radialPattern(cx, cy, 0, cx, cy, r, stops), preserve);
}

void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1, const Stops& stops,
                bool preserve) {
    fillPattern(cr, radialPattern(x0, y0, r0, x1, y1, r1, stops), preserve);
}

// Width, join, cap and colour stay set on the context after the call; wrap it in a save and
// restore if later strokes need the old ones.
void stroke(cairo_t* cr, const Rgba& c, double width, bool preserve) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (preserve) cairo_stroke_preserve(cr);
    else cairo_stroke(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    // Draws a unit circle under a scaled matrix, so rx and ry must not be zero: Cairo rejects a
    // matrix it cannot invert. The restore keeps the path but drops the scale, so a later stroke
    // has an even width.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
}

void softGlow(cairo_t* cr, double cx, double cy, double r, const Rgba& c, double alpha, double midShare) {
    ellipse(cr, cx, cy, r, r);
    fillRadial(cr, cx, cy, r, {{0, c.withAlpha(alpha)}, {0.35, c.withAlpha(alpha * midShare)}, {1, c.withAlpha(0)}});
}

cairo_font_face_t* fontFaceOf(const std::string& file) {
    // One library and one face per file for all threads: FreeType wants its library used by one
    // thread at a time, and Cairo locks a face while it draws with it.
    static std::mutex mutex;
    static FT_Library library = nullptr;
    static std::map<std::string, cairo_font_face_t*> faces;
    std::lock_guard<std::mutex> lock(mutex);
    auto known = faces.find(file);
    if (known != faces.end()) return known->second;
    if (!library && FT_Init_FreeType(&library) != 0) library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cf = nullptr;
    if (library && FT_New_Face(library, file.c_str(), 0, &face) == 0) cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // A failure is stored as nullptr too, so an unreadable file is tried only once. The FT_Face is
    // never released, because the Cairo face goes on using it.
    faces[file] = cf;
    return cf;
}

// Takes the leading number and ignores what follows, so "12px" gives 12; text that does not start
// with a number gives def.
double Params::num(const std::string& key, double def) const {
    auto it = values.find(key);
    if (it == values.end()) return def;
    char* end = nullptr;
    double v = std::strtod(it->second.c_str(), &end);
    return end && end != it->second.c_str() ? v : def;
}
// Rounds to the nearest integer, halves away from zero: "2.5" gives 3.
int Params::integer(const std::string& key, int def) const { return static_cast<int>(std::lround(num(key, def))); }
std::string Params::str(const std::string& key, const std::string& def) const {
    auto it = values.find(key);
    return it == values.end() ? def : it->second;
}
Rgba Params::color(const std::string& key, const Rgba& def) const {
    auto it = values.find(key);
    return it == values.end() ? def : Rgba::hex(it->second);
}
// A key that is present with any other text, even an empty one, counts as false, whatever def
// says.
bool Params::flag(const std::string& key, bool def) const {
    auto it = values.find(key);
    if (it == values.end()) return def;
    return it->second == "1" || it->second == "true" || it->second == "yes";
}

cairo_surface_t* newSurface(int w, int h) { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h)); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Caps the radius at half the shorter side so that the corner arcs cannot overlap: a 40 x 20
    // box with r = 15 uses 10. The straight sides come from cairo_arc, which joins each arc to the
    // previous one.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void hexagon(cairo_t* cr, double cx, double cy, double radius, bool pointyTop) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 6; ++i) {
        // The y axis points down, so -90 degrees puts the first corner straight above the centre;
        // otherwise it lies to the right. The radius runs from centre to corner.
        double a = (pointyTop ? -M_PI / 2 : 0) + i * M_PI / 3;
        double x = cx + radius * std::cos(a), y = cy + radius * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    // Outer and inner corners alternate, hence twice as many vertices as points; five points give
    // ten vertices 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        double a = rotation - M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Each pass blurs the rows and then the columns in place; repeated passes bring the box shape
// close to a Gaussian. Running sums make the cost per pixel independent of the radius.
void boxBlur(cairo_surface_t* s, int radius, int passes) {
    if (radius <= 0) return;
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int n = std::max(w, h);
    std::vector<int> prefix(static_cast<std::size_t>(n + 1) * 4);
    int win = radius * 2 + 1;
    // Pixels outside the image count as transparent.
    auto blurLine = [&](unsigned char* first, int count, std::size_t step) {
        for (int c = 0; c < 4; ++c) prefix[c] = 0;
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < 4; ++c) prefix[(i + 1) * 4 + c] = prefix[i * 4 + c] + first[i * step + c];
        for (int i = 0; i < count; ++i) {
            // The window is cut at the borders but the sum is still divided by the full win, so
            // edges fade. With radius 2 and a row of 255, pixel 0 sums three pixels: 765 / 5 =
            // 153.
            int hi = std::min(i + radius, count - 1) + 1, lo = std::max(i - radius, 0);
            for (int c = 0; c < 4; ++c)
                first[i * step + c] = static_cast<unsigned char>((prefix[hi * 4 + c] - prefix[lo * 4 + c]) / win);
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(data + static_cast<std::size_t>(y) * stride, w, 4);
        for (int x = 0; x < w; ++x) blurLine(data + x * 4, h, static_cast<std::size_t>(stride));
    }
    cairo_surface_mark_dirty(s);
}

// Mixes a lattice point and a seed into 32 bits. The casts to unsigned make negative coordinates
// and overflow wrap in a defined way.
static std::uint32_t hash2(int x, int y, unsigned seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double valueNoise(double x, double y, unsigned seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    double fx = x - xi, fy = y - yi;
    auto v = [&](int a, int b) { return (hash2(a, b, seed) & 0xffffff) / double(0xffffff); };
    // Smoothstep weights have zero slope at both ends, which hides the lattice lines; fx = 0.25
    // becomes 0.15625.
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    double a = v(xi, yi) + (v(xi + 1, yi) - v(xi, yi)) * sx;
    double b = v(xi, yi + 1) + (v(xi + 1, yi + 1) - v(xi, yi + 1)) * sx;
    return a + (b - a) * sy;
}

// Dividing by the summed amplitudes keeps the result in 0..1 (four octaves sum to 0.9375), so
// octaves must be at least 1. With a factor of exactly 2, every lattice point of one octave would
// also be one of the next.
double fbm(double x, double y, int octaves, unsigned seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + i * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

void grain(cairo_surface_t* s, double amount, double featureSize, unsigned seed) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned char* p = data + static_cast<std::size_t>(y) * stride + x * 4;
            if (p[3] == 0) continue;
            double n = fbm(x / featureSize, y / featureSize, 4, seed) * 2 - 1;
            double f = 1 + amount * n;
            // A premultiplied colour byte may not exceed its alpha: with alpha 128, a byte of 120
            // times 1.2 would be 144 and is held at 128.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(std::clamp(p[c] * f, 0.0, static_cast<double>(p[3])));
        }
    }
    cairo_surface_mark_dirty(s);
}

// An xorshift step; the top 53 bits, scaled by 2^-53, fill a double exactly, so the result is
// below 1.
double Rng::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return (state_ >> 11) * (1.0 / 9007199254740992.0);
}

// Leaves p.surface to the caller. The pads are written only when there are splits.
bool writePicture(const Picture& p, const std::string& path) {
    if (!p.split) return cairo_surface_write_to_png(p.surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    int w = cairo_image_surface_get_width(p.surface), h = cairo_image_surface_get_height(p.surface);
    cairo_surface_t* out = newSurface(w + 2, h + 2);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_surface(cr, p.surface, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    const auto& s = *p.split;
    // Stretch area: top and left edges.
    cairo_rectangle(cr, 1 + s[0], 0, std::max(1, w - s[0] - s[1]), 1);
    cairo_rectangle(cr, 0, 1 + s[2], 1, std::max(1, h - s[2] - s[3]));
    if (p.pad) {
        const auto& d = *p.pad;
        cairo_rectangle(cr, 1 + d[0], h + 1, std::max(1, w - d[0] - d[1]), 1);
        cairo_rectangle(cr, w + 1, 1 + d[2], 1, std::max(1, h - d[2] - d[3]));
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(out);
    return ok;
}

}  // namespace artgen
