#pragma once
// Drawing helpers shared by the recipes: colours, paths, noise, blur, shadows.

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    Rgba() = default;
    Rgba(double r_, double g_, double b_, double a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Rgba lighter(double t) const;   // towards white by t (0..1)
    Rgba darker(double t) const;    // towards black by t (0..1)
    Rgba mix(const Rgba& o, double t) const;
    Rgba desaturate(double t) const;
    static Rgba hex(const std::string& text);  // "#rrggbb", "#rrggbbaa", "rrggbb"
    static Rgba hsv(double hDeg, double s, double v, double a = 1);
};

void setColor(cairo_t* cr, const Rgba& c);
void addStop(cairo_pattern_t* p, double offset, const Rgba& c);

constexpr double PI = M_PI;

// Colour stops of a gradient: (offset 0..1, colour).
using Stops = std::vector<std::pair<double, Rgba>>;

// A linear gradient pattern from (x0, y0) to (x1, y1) (the caller destroys it).
cairo_pattern_t* linearPattern(double x0, double y0, double x1, double y1, const Stops& stops);
// A radial gradient pattern from the circle (x0, y0, r0) to the circle (x1, y1, r1) (the caller
// destroys it).
cairo_pattern_t* radialPattern(double x0, double y0, double r0, double x1, double y1, double r1, const Stops& stops);
// Fills the current path with the pattern g and destroys g; keeps the path with preserve.
void fillPattern(cairo_t* cr, cairo_pattern_t* g, bool preserve = false);
// Fills the current path with a linear gradient from (x0, y0) to (x1, y1); keeps the path with
// preserve.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, const Stops& stops, bool preserve = false);
// Fills the current path with a radial gradient from the centre (cx, cy) out to radius r.
void fillRadial(cairo_t* cr, double cx, double cy, double r, const Stops& stops, bool preserve = false);
// Fills the current path with a radial gradient from the circle (x0, y0, r0) to the circle
// (x1, y1, r1), as Cairo draws one; keeps the path with preserve.
void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1, const Stops& stops,
                bool preserve = false);
// Strokes the current path in c with round joins and caps; keeps the path with preserve.
void stroke(cairo_t* cr, const Rgba& c, double width, bool preserve = false);
// Adds an ellipse as a new sub-path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft round glow of colour c around (cx, cy): alpha at the centre, midShare of it at a third of
// the radius, nothing at r.
void softGlow(cairo_t* cr, double cx, double cy, double r, const Rgba& c, double alpha, double midShare = 0.55);

// The font face of a font file through FreeType, loaded once and kept for the whole run (every
// drawing thread may use it; the caller does not destroy it); nullptr when the file cannot be read.
cairo_font_face_t* fontFaceOf(const std::string& file);

// Recipe parameters: key=value pairs from the manifest line.
class Params {
public:
    std::map<std::string, std::string> values;
    double num(const std::string& key, double def) const;
    int integer(const std::string& key, int def) const;
    std::string str(const std::string& key, const std::string& def) const;
    Rgba color(const std::string& key, const Rgba& def) const;
    bool flag(const std::string& key, bool def) const;
    bool has(const std::string& key) const { return values.count(key) != 0; }
};

// What a recipe hands back: an image, and for nine-patches its splits and content pads
// (left, right, top, bottom).
struct Picture {
    cairo_surface_t* surface = nullptr;
    std::optional<std::array<int, 4>> split;
    std::optional<std::array<int, 4>> pad;
};

cairo_surface_t* newSurface(int w, int h);
// A plain picture of the surface s (no nine-patch splits).
inline Picture pictureOf(cairo_surface_t* s) {
    Picture p;
    p.surface = s;
    return p;
}

// A picture being drawn: a new transparent w x h surface and a context on it. done() ends the
// drawing and hands the surface over as a Picture (the caller owns it).
struct Canvas {
    int w, h;
    cairo_surface_t* s;
    cairo_t* cr;
    Canvas(int w_, int h_) : w(w_), h(h_), s(newSurface(w_, h_)), cr(cairo_create(s)) {}
    Picture done() {
        cairo_destroy(cr);
        return pictureOf(s);
    }
};

// Paths.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void hexagon(cairo_t* cr, double cx, double cy, double radius, bool pointyTop);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);

// Pixel effects on ARGB32 surfaces (premultiplied, as Cairo keeps them).
void boxBlur(cairo_surface_t* s, int radius, int passes = 3);
// Draws a soft shadow of whatever path builder draws (filled), blurred and offset.
template <class F>
void softShadow(cairo_t* cr, int w, int h, double dx, double dy, int blur, const Rgba& color, F&& path);
// Multiplies colour by (1 + amount * noise), noise in -1..1, feature size in pixels.
void grain(cairo_surface_t* s, double amount, double featureSize, unsigned seed);

// Value noise and fractal noise in 0..1.
double valueNoise(double x, double y, unsigned seed);
double fbm(double x, double y, int octaves, unsigned seed);

// Simple deterministic random numbers for recipes.
class Rng {
public:
    explicit Rng(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    double next();  // 0..1
    double range(double a, double b) { return a + (b - a) * next(); }
private:
    std::uint64_t state_;
};

// Writes the surface as PNG; with splits, as a ".9.png" with the one-pixel marker border.
bool writePicture(const Picture& p, const std::string& path);

template <class F>
void softShadow(cairo_t* cr, int w, int h, double dx, double dy, int blur, const Rgba& color, F&& path) {
    cairo_surface_t* sh = newSurface(w, h);
    cairo_t* c = cairo_create(sh);
    cairo_translate(c, dx, dy);
    path(c);
    setColor(c, color);
    cairo_fill(c);
    cairo_destroy(c);
    boxBlur(sh, blur);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, sh, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(sh);
}

}  // namespace artgen
