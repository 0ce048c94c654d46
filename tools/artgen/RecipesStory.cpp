// The story's and the cut-scenes' scenery: the story's four backgrounds (the enchanted forest, the
// tall sky of the cinder veil with its moon, the sorceress's minions, the burning village) and the
// frame bar of the cut-scenes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Recipes.hpp"
#include "RecipesPeople.hpp"

namespace artgen {

namespace {

// Paints the scenery pictures of the story and the cut-scenes with cairo and registers them under
// two recipe names. storyBackground picks one of four scene painters by kind; each builds its
// picture from back to front with shared helpers for gradients, glows, stars, ridges and noise.
// noiseLayer edits the surface's bytes directly, so a painter destroys its context first and
// creates a fresh one afterwards. That is why the painters take cr by reference: storyBackground
// must destroy the context that is current at the end. frameBar draws the cut-scene bar on its
// own, sharing just verticalGradient.
void glowAt(cairo_t* cr, double cx, double cy, double r, const Rgba& c, double alpha) {
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    fillRadial(cr, cx, cy, r, {{0, c.withAlpha(alpha)}, {0.3, c.withAlpha(alpha * 0.6)}, {1, c.withAlpha(0)}});
}

// The stops are fractions of the band y0..y1, not of the whole picture. With y0 = 864 and y1 =
// 1200, a stop at 0.5 falls on row 1032. Stops with alpha below 1 turn the band into an overlay,
// which is how the scenes darken their lower part.
void verticalGradient(cairo_t* cr, double w, double y0, double y1, const std::vector<std::pair<double, Rgba>>& stops) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [t, c] : stops) addStop(g, t, c);
    cairo_rectangle(cr, 0, y0, w, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Blends a colour into the pixels where fractal noise is above a threshold (clouds, fog, smoke),
// within the band y0..y1 and fading at its edges.
void noiseLayer(cairo_surface_t* s, int y0, int y1, double scaleX, double scaleY, double threshold, double strength,
                const Rgba& c, unsigned seed) {
    // cairo may still hold pending drawing for the surface, so it is flushed before the bytes are
    // touched and marked dirty once they have changed. A context must not be drawing on the
    // surface in between.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    // The band is clamped before the fade is worked out, so a band reaching past the picture fades
    // at the picture's edge. A band wholly outside leaves y0 >= y1, and the loop does nothing.
    y0 = std::max(0, y0);
    y1 = std::min(h, y1);
    for (int y = y0; y < y1; ++y) {
        // Half a sine wave: 0 on the first row, 1 in the middle and close to 0 on the last row, so
        // the layer has no hard border. The max keeps the divisor from reaching zero.
        const double edge = std::sin(PI * (y - y0) / std::max(1, y1 - y0));
        for (int x = 0; x < w; ++x) {
            const double n = fbm(x / scaleX, y / scaleY, 5, seed);
            // The factor 3.5 gives the clouds a soft rim: opacity climbs from 0 at the threshold
            // to its full value about 0.29 above it. With threshold 0.5 and strength 0.6, noise of
            // 0.6 gives 0.35 * 0.6 = 0.21 in the middle row.
            const double a = std::clamp((n - threshold) * 3.5, 0.0, 1.0) * strength * edge;
            if (a <= 0) continue;
            unsigned char* px = d + static_cast<std::size_t>(y) * stride + x * 4;
            // The bytes are taken in the order blue, green, red, with the fourth left as it is.
            // The blend therefore counts on pixels that are already opaque, so a scene lays its
            // full background gradient before its first noise layer. The alpha of c is ignored;
            // strength takes its place.
            px[0] = static_cast<unsigned char>(px[0] * (1 - a) + c.b * 255 * a);
            px[1] = static_cast<unsigned char>(px[1] * (1 - a) + c.g * 255 * a);
            px[2] = static_cast<unsigned char>(px[2] * (1 - a) + c.r * 255 * a);
        }
    }
    cairo_surface_mark_dirty(s);
}

void stars(cairo_t* cr, double w, double h, int count, unsigned seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Cubing the random number makes small stars far more common than big ones. For numbers
        // from 0 to 1 the radius runs from 0.6 to 3.2, and 0.5 gives just 0.925.
        const double x = rng.next() * w, y = rng.next() * h, r = std::pow(rng.next(), 3) * 2.6 + 0.6;
        cairo_arc(cr, x, y, r, 0, 2 * PI);
        setColor(cr, Rgba(1, 0.97, 0.9, rng.range(0.35, 0.95)));
        cairo_fill(cr);
        // The biggest stars also get a cross of thin rays. The comparisons act as 0 or 1: k = 0
        // moves the ends along x for the level ray, k = 1 along y for the upright one.
        if (r > 2.4) {
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, x - r * 4 * (k == 0), y - r * 4 * (k == 1));
                cairo_line_to(cr, x + r * 4 * (k == 0), y + r * 4 * (k == 1));
            }
            setColor(cr, Rgba(1, 1, 1, 0.5));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

// A ridge of the given roughness across the picture, filled down to the bottom.
void ridge(cairo_t* cr, double w, double h, double base, double amp, double scale, bool pines, const Rgba& top,
           const Rgba& bottom, unsigned seed) {
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 3) {
        // The second noise coordinate stays fixed, so the two-dimensional noise is read along one
        // line and gives a continuous skyline. Greater noise lifts the ridge above base, since y
        // grows downwards.
        double y = base - amp * fbm(x / scale, 0.5, 4, seed);
        if (pines) {
            // Trees are a repeating tent shape added to the skyline. phase runs from 0 to 1 across
            // one tree, and the factor below is 0 at both ends and 1 at 0.5, where the tip stands.
            // Taking floor(x / period) for the height noise gives neighbouring points of one tree
            // the same height.
            const double period = 34 + 18 * valueNoise(x / 90, 3, seed + 1);
            const double phase = std::fmod(x, period) / period;
            y -= (1 - std::fabs(phase * 2 - 1)) * (26 + 40 * valueNoise(std::floor(x / period), 7, seed + 2));
        }
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillLinear(cr, 0, base - amp, 0, h, {{0, top}, {1, bottom}});
}

void vignette(cairo_t* cr, double w, double h, double strength) {
    cairo_rectangle(cr, 0, 0, w, h);
    // Both radii follow the height, not the width. At 1920 x 1200 the darkening starts 420 pixels
    // from the middle and would be complete at 1260; the corners lie about 1130 away, so they stay
    // somewhat below the full strength.
    fillRadial(cr, w / 2, h * 0.48, h * 0.35, w / 2, h * 0.5, h * 1.05,
               {{0, Rgba(0, 0, 0, 0)}, {1, Rgba(0, 0, 0, strength)}});
}

// A gnarled trunk rising from the ground with a few branches.
void trunk(cairo_t* cr, double x, double h, double width, double lean, const Rgba& c, Rng& rng) {
    // The outline runs up to y = -20, beyond the top edge, so the trunk never shows a cut end.
    // lean shifts the top sideways in pixels, while the foot stays centred on x and flares to 1.4
    // times width on either side.
    cairo_move_to(cr, x - width * 1.4, h);
    cairo_curve_to(cr, x - width * 0.6, h - 60, x - width * 0.5 + lean * 0.3, h * 0.5, x - width * 0.45 + lean, -20);
    cairo_line_to(cr, x + width * 0.45 + lean, -20);
    cairo_curve_to(cr, x + width * 0.5 + lean * 0.3, h * 0.5, x + width * 0.6, h - 60, x + width * 1.4, h);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
    setColor(cr, c.lighter(0.08));
    for (int i = 0; i < 6; ++i) {
        // Branches alternate sides, even ones to the left. Their roots move along the lean with i,
        // but their heights are random. The generator belongs to the caller, so trunks drawn one
        // after another come out different.
        const double bx = x + lean * (0.3 + i * 0.1), by = h * rng.range(0.1, 0.6), side = i % 2 ? 1 : -1;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * 80, by - 40, bx + side * 160, by - 90, bx + side * rng.range(220, 320), by - rng.range(100, 200));
        cairo_set_line_width(cr, width * rng.range(0.12, 0.25));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, c);
        cairo_stroke(cr);
    }
    // Bark lines.
    for (int i = 0; i < 5; ++i) {
        const double bx = x + rng.range(-0.3, 0.3) * width;
        cairo_move_to(cr, bx, h);
        cairo_curve_to(cr, bx + lean * 0.2, h * 0.6, bx + lean * 0.5, h * 0.3, bx + lean * 0.9, 0);
        setColor(cr, c.lighter(0.12).withAlpha(0.5));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// ---- the enchanted forest at dusk (the Dark Mentor's tale)

void forest(cairo_surface_t* s, cairo_t*& cr, double w, double h, unsigned seed) {
    verticalGradient(cr, w, 0, h, {{0, Rgba::hex("#0b0a26")}, {0.45, Rgba::hex("#2c2458")}, {0.7, Rgba::hex("#5a4878")},
                                   {1, Rgba::hex("#1a1430")}});
    stars(cr, w, h * 0.45, 160, seed);
    glowAt(cr, w * 0.72, h * 0.16, 420, Rgba::hex("#c8b8ff"), 0.35);
    cairo_arc(cr, w * 0.72, h * 0.16, 46, 0, 2 * PI);
    setColor(cr, Rgba::hex("#f4eeff"));
    cairo_fill(cr);
    // Light rays through the trees.
    for (int i = 0; i < 6; ++i) {
        // A ray is 60 pixels wide at the top and 140 at the bottom, and slants to the left. The
        // slant shrinks with i: the left edge shifts by 520 pixels for the first ray and by 320
        // for the last. The ridges painted later cover the lower ends.
        const double x0 = w * (0.55 + i * 0.06);
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x0 + 60, 0);
        cairo_line_to(cr, x0 - 380 + i * 40, h);
        cairo_line_to(cr, x0 - 520 + i * 40, h);
        cairo_close_path(cr);
        fillLinear(cr, 0, 0, 0, h, {{0, Rgba(0.85, 0.8, 1, 0.12)}, {1, Rgba(0.85, 0.8, 1, 0)}});
    }
    ridge(cr, w, h, h * 0.56, 90, 500, true, Rgba::hex("#40386a"), Rgba::hex("#2a2450"), seed + 1);
    // Fog and ridges alternate on purpose: each fog band veils the ridge behind it and is covered
    // in turn by the next, nearer ridge. Painting the bands together would lose that depth. The
    // new context starts with cairo's default state, so no line width or cap carries over.
    cairo_destroy(cr);
    noiseLayer(s, static_cast<int>(h * 0.45), static_cast<int>(h * 0.7), 420, 60, 0.5, 0.55, Rgba::hex("#8a7ab0"), seed + 2);
    cr = cairo_create(s);
    ridge(cr, w, h, h * 0.66, 70, 380, true, Rgba::hex("#2a2248"), Rgba::hex("#1a1632"), seed + 3);
    cairo_destroy(cr);
    noiseLayer(s, static_cast<int>(h * 0.6), static_cast<int>(h * 0.82), 360, 50, 0.48, 0.5, Rgba::hex("#5a6a9a"), seed + 4);
    cr = cairo_create(s);
    ridge(cr, w, h, h * 0.8, 50, 300, false, Rgba::hex("#1a1630"), Rgba::hex("#0c0a18"), seed + 5);
    // Glowing mushrooms and fireflies.
    Rng rng(seed + 6);
    // Mushrooms, fireflies and trunks draw from the same generator in turn. Changing a count or
    // adding a random call here also changes everything after it, including the shape of the
    // framing trunks.
    for (int i = 0; i < 26; ++i) {
        const double x = rng.next() * w, y = h * rng.range(0.84, 0.98), sz = rng.range(8, 22);
        const Rgba c = i % 3 ? Rgba::hex("#5af0e0") : Rgba::hex("#c87aff");
        glowAt(cr, x, y - sz, sz * 4, c, 0.35);
        cairo_rectangle(cr, x - sz * 0.15, y - sz, sz * 0.3, sz);
        setColor(cr, Rgba::hex("#e8e0f0"));
        cairo_fill(cr);
        // With y growing downwards, the arc from PI to 2 PI is the upper half of the circle, and
        // filling it closes the flat underside of the cap.
        cairo_arc(cr, x, y - sz, sz * 0.6, PI, 2 * PI);
        setColor(cr, c.lighter(0.3));
        cairo_fill(cr);
    }
    for (int i = 0; i < 60; ++i) {
        const double x = rng.next() * w, y = h * rng.range(0.35, 0.9);
        glowAt(cr, x, y, rng.range(8, 18), Rgba::hex("#f8ff9a"), rng.range(0.4, 0.9));
    }
    // Framing trunks.
    trunk(cr, w * 0.06, h, 90, 40, Rgba::hex("#0e0a1a"), rng);
    trunk(cr, w * 0.95, h, 110, -60, Rgba::hex("#0e0a1a"), rng);
    trunk(cr, w * 0.19, h, 44, 30, Rgba::hex("#171228"), rng);
    vignette(cr, w, h, 0.55);
}

// ---- the tall night sky of the cinder veil, with the moon at its top

void moonSky(cairo_surface_t* s, cairo_t*& cr, double w, double h, unsigned seed) {
    verticalGradient(cr, w, 0, h, {{0, Rgba::hex("#05061c")}, {0.35, Rgba::hex("#12123a")}, {0.62, Rgba::hex("#2a1840")},
                                   {0.8, Rgba::hex("#5a2234")}, {0.9, Rgba::hex("#a0482a")}, {1, Rgba::hex("#2a1018")}});
    stars(cr, w, h * 0.7, 420, seed);
    // The moon, high in the sky (seen at the end of the pan).
    const double mx = 1508.7, my = h - 1523.6, mr = 150;
    glowAt(cr, mx, my, 720, Rgba::hex("#ffe8c0"), 0.45);
    glowAt(cr, mx, my, 300, Rgba::hex("#fff4e0"), 0.55);
    cairo_arc(cr, mx, my, mr, 0, 2 * PI);
    // The inner circle sits 50 pixels up and left of the centre, which moves the highlight there
    // and makes the disc look round.
    fillRadial(cr, mx - 50, my - 50, 10, mx, my, mr,
               {{0, Rgba::hex("#fffdf4")}, {0.7, Rgba::hex("#f4e6c8")}, {1, Rgba::hex("#d8c098")}});
    Rng rng(seed + 2);
    for (int i = 0; i < 9; ++i) {
        // The limits keep the craters on the disc: the farthest centre is 105 from the middle and
        // the largest radius 34, together 139, less than the moon's 150.
        const double a = rng.range(0, 2 * PI), r = rng.range(0, mr * 0.7), cr0 = rng.range(10, 34);
        cairo_arc(cr, mx + std::cos(a) * r, my + std::sin(a) * r, cr0, 0, 2 * PI);
        setColor(cr, Rgba::hex("#c8b090").withAlpha(0.45));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Thin clouds across the moon; the cinder veil's red-ash ribbons lower down.
    noiseLayer(s, static_cast<int>(my - 260), static_cast<int>(my + 300), 520, 70, 0.56, 0.6, Rgba::hex("#3a3460"), seed + 3);
    noiseLayer(s, static_cast<int>(h * 0.42), static_cast<int>(h * 0.66), 600, 90, 0.5, 0.7, Rgba::hex("#5a2a4a"), seed + 4);
    noiseLayer(s, static_cast<int>(h * 0.58), static_cast<int>(h * 0.82), 480, 80, 0.52, 0.75, Rgba::hex("#8a3a2a"), seed + 5);
    cr = cairo_create(s);
    // Embers drifting in the veil.
    for (int i = 0; i < 160; ++i) {
        const double x = rng.next() * w, y = h * rng.range(0.5, 0.86);
        glowAt(cr, x, y, rng.range(3, 9), Rgba::hex("#ffb060"), rng.range(0.4, 0.9));
    }
    // The land: far peaks, a castle on the crag, the near hills.
    ridge(cr, w, h, h * 0.9, 160, 520, false, Rgba::hex("#3a1a2a"), Rgba::hex("#1e0e18"), seed + 6);
    const double cx = w * 0.3, cy = h * 0.86;
    cairo_move_to(cr, cx - 160, h);
    cairo_line_to(cr, cx - 120, cy + 20);
    for (int i = 0; i < 5; ++i) {
        // Tower heights for i = 0 to 4 are 190, 130, 270, 130 and 190: tall and short in turn,
        // with 80 more for the middle one. The towers join in a single outline that runs down to
        // the picture's foot, where the near ridge then hides its base.
        const double tx = cx - 110 + i * 55, th = (i % 2 ? 130 : 190) + (i == 2 ? 80 : 0);
        cairo_line_to(cr, tx, cy - th + 40);
        cairo_line_to(cr, tx + 12, cy - th);
        cairo_line_to(cr, tx + 24, cy - th + 40);
    }
    cairo_line_to(cr, cx + 170, cy + 20);
    cairo_line_to(cr, cx + 200, h);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#140810"));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, cx - 90 + i * 40, cy - 90 + (i % 2) * 30, 8, 14);
        setColor(cr, Rgba::hex("#ffb040"));
        cairo_fill(cr);
    }
    ridge(cr, w, h, h * 0.97, 60, 300, true, Rgba::hex("#160a12"), Rgba::hex("#0a0408"), seed + 7);
    cairo_rectangle(cr, 0, 0, w, h);
    // Darkens just the left and right quarters, since the middle stops are fully transparent.
    fillLinear(cr, 0, 0, w, 0,
               {{0, Rgba(0, 0, 0, 0.45)}, {0.25, Rgba(0, 0, 0, 0)}, {0.75, Rgba(0, 0, 0, 0)}, {1, Rgba(0, 0, 0, 0.45)}});
}

// ---- the sorceress's minions, gathered under a crimson storm

// Draws a character (a figure's or a dragon's parameters) into its own picture, lit from below
// in red, and places it with its feet at (x, baseY) at the given height.
void minion(cairo_t* cr, const std::string& character, double x, double baseY, double height, double darken) {
    Params named;
    named.values["character"] = character;
    Params p = withCharacter(named);
    // Erased after withCharacter has run, so that an aura it fills in is dropped as well.
    p.values.erase("aura");
    // The picture is 1.6 times as wide as the scaled figure and the figure is centred in it,
    // leaving room at the sides for parts that reach beyond its own frame.
    const int pw = static_cast<int>(height * FIGURE_W / FIGURE_H * 1.6), ph = static_cast<int>(height);
    cairo_surface_t* fig = newSurface(pw, ph);
    cairo_t* fc = cairo_create(fig);
    const double scale = ph / FIGURE_H;
    cairo_translate(fc, pw / 2.0 - FIGURE_W / 2 * scale, 0);
    cairo_scale(fc, scale, scale);
    paintFigure(fc, p);
    // Darkened and tinted towards the storm's red; lit from below.
    cairo_identity_matrix(fc);
    cairo_set_operator(fc, CAIRO_OPERATOR_ATOP);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, ph);
    addStop(g, 0, Rgba::hex("#1a0616").withAlpha(darken));
    addStop(g, 0.7, Rgba::hex("#3a0a1a").withAlpha(darken * 0.7));
    addStop(g, 1, Rgba::hex("#ff5a2a").withAlpha(0.35));
    cairo_set_source(fc, g);
    cairo_paint(fc);
    cairo_pattern_destroy(g);
    cairo_destroy(fc);
    rimLight(fig, 4, -3, Rgba::hex("#ff6a4a"), 0.8);
    fadeBottom(fig, 0.12);
    // The picture's bottom edge, not the figure's drawn outline, lands on baseY. The restore also
    // drops the context's hold on fig as its source, so the destroy below can release it.
    cairo_save(cr);
    cairo_set_source_surface(cr, fig, x - pw / 2.0, baseY - ph);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(fig);
}

void minions(cairo_surface_t* s, cairo_t*& cr, double w, double h, unsigned seed) {
    verticalGradient(cr, w, 0, h, {{0, Rgba::hex("#12040e")}, {0.4, Rgba::hex("#3a0a1e")}, {0.72, Rgba::hex("#8a1e1e")},
                                   {0.86, Rgba::hex("#c84a1e")}, {1, Rgba::hex("#1a0608")}});
    cairo_destroy(cr);
    noiseLayer(s, 0, static_cast<int>(h * 0.7), 520, 160, 0.48, 0.75, Rgba::hex("#1e0816"), seed + 1);
    cr = cairo_create(s);
    // Lightning.
    Rng rng(seed + 2);
    for (int k = 0; k < 2; ++k) {
        double x = w * (0.2 + k * 0.62), y = 0;
        cairo_move_to(cr, x, y);
        // A bolt is a random walk that stops at the first point at or below half the height, so it
        // may overshoot by up to 70 pixels. x has wandered by then, which is why the glow works
        // out the starting column again.
        while (y < h * 0.5) {
            x += rng.range(-50, 50);
            y += rng.range(30, 70);
            cairo_line_to(cr, x, y);
        }
        setColor(cr, Rgba::hex("#ffd0f0").withAlpha(0.8));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        glowAt(cr, w * (0.2 + k * 0.62), h * 0.2, 260, Rgba::hex("#ff80c0"), 0.25);
    }
    // The sorceress's fortress on the horizon.
    const double fx = w / 2, fy = h * 0.62;
    cairo_move_to(cr, fx - 420, h);
    cairo_line_to(cr, fx - 380, fy);
    for (int i = 0; i < 7; ++i) {
        // Tower heights rise to the middle and fall again: 120, 210, 300, 390, 300, 210, 120. The
        // violet glow further down is centred 300 above fy, on the body of the middle tower.
        const double tx = fx - 340 + i * 110, th = 120 + (3 - std::abs(i - 3)) * 90;
        cairo_line_to(cr, tx - 22, fy - th + 60);
        cairo_line_to(cr, tx, fy - th - 40);
        cairo_line_to(cr, tx + 22, fy - th + 60);
    }
    cairo_line_to(cr, fx + 400, fy);
    cairo_line_to(cr, fx + 440, h);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#12040c"));
    cairo_fill(cr);
    glowAt(cr, fx, fy - 300, 120, Rgba::hex("#d040ff"), 0.62);
    // The gathering: the back row smaller, the front row larger, the ogre in the middle.
    minion(cr, "coralia", w * 0.2, h * 0.86, 560, 0.85);
    minion(cr, "iris", w * 0.4, h * 0.84, 560, 0.85);
    minion(cr, "yela", w * 0.62, h * 0.84, 560, 0.85);
    minion(cr, "donjuan", w * 0.81, h * 0.86, 560, 0.85);
    minion(cr, "greenie", w * 0.1, h * 1.0, 600, 0.62);
    minion(cr, "rebecca", w * 0.31, h * 1.0, 660, 0.62);
    minion(cr, "burk", w * 0.55, h * 1.02, 760, 0.62);
    // Ground mist and a dark foot for the text.
    cairo_destroy(cr);
    noiseLayer(s, static_cast<int>(h * 0.8), static_cast<int>(h), 300, 40, 0.45, 0.5, Rgba::hex("#6a2a2a"), seed + 5);
    cr = cairo_create(s);
    verticalGradient(cr, w, h * 0.72, h, {{0, Rgba(0, 0, 0, 0)}, {1, Rgba(0.03, 0, 0.02, 0.85)}});
    vignette(cr, w, h, 0.62);
}

// ---- the burning village at night

void house(cairo_t* cr, double x, double base, double wd, double ht, const Rgba& wall, const Rgba& roof, bool burning,
           Rng& rng) {
    // Walls with timber framing.
    cairo_rectangle(cr, x, base - ht, wd, ht);
    setColor(cr, wall);
    cairo_fill(cr);
    setColor(cr, wall.darker(0.55));
    cairo_set_line_width(cr, 7);
    cairo_rectangle(cr, x, base - ht, wd, ht);
    cairo_stroke(cr);
    cairo_move_to(cr, x, base - ht * 0.55);
    cairo_line_to(cr, x + wd, base - ht * 0.55);
    cairo_move_to(cr, x + wd * 0.5, base - ht);
    cairo_line_to(cr, x + wd * 0.5, base);
    cairo_move_to(cr, x, base - ht);
    cairo_line_to(cr, x + wd * 0.5, base - ht * 0.55);
    cairo_move_to(cr, x + wd, base - ht);
    cairo_line_to(cr, x + wd * 0.5, base - ht * 0.55);
    cairo_stroke(cr);
    // Windows and door, lit from inside (fiercely where it burns).
    const Rgba lit = burning ? Rgba::hex("#ffb030") : Rgba::hex("#ffd890");
    for (int i = 0; i < 2; ++i) {
        // The windows span 0.9 to 0.65 of the wall height and the door ends at 0.45, so both keep
        // clear of the cross beam at 0.55.
        const double wx = x + wd * (0.15 + i * 0.5), wy = base - ht * 0.9;
        cairo_rectangle(cr, wx, wy, wd * 0.2, ht * 0.25);
        setColor(cr, lit);
        cairo_fill(cr);
        glowAt(cr, wx + wd * 0.1, wy + ht * 0.12, wd * 0.35, lit, burning ? 0.55 : 0.25);
    }
    cairo_rectangle(cr, x + wd * 0.62, base - ht * 0.45, wd * 0.22, ht * 0.45);
    setColor(cr, Rgba::hex("#3a2010"));
    cairo_fill(cr);
    // Roof: thatch or tiles, with a chimney.
    const double rh = ht * rng.range(0.7, 0.95);
    cairo_move_to(cr, x - wd * 0.12, base - ht + 4);
    cairo_line_to(cr, x + wd * 0.5, base - ht - rh);
    cairo_line_to(cr, x + wd * 1.12, base - ht + 4);
    cairo_close_path(cr);
    fillLinear(cr, x, base - ht - rh, x + wd, base - ht, {{0, roof.lighter(0.15)}, {1, roof.darker(0.35)}}, true);
    setColor(cr, roof.darker(0.6));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int k = 1; k < 5; ++k) {
        const double t = k / 5.0;
        // The roof's half width is 0.62 wd, from the eave at -0.12 to the peak at 0.5. Moving in
        // by that times t while rising by rh * t puts both ends of each thatch line exactly on the
        // slopes.
        cairo_move_to(cr, x - wd * 0.12 + (wd * 0.62) * t, base - ht + 4 - rh * t);
        cairo_line_to(cr, x + wd * 1.12 - (wd * 0.62) * t, base - ht + 4 - rh * t);
        setColor(cr, roof.darker(0.45).withAlpha(0.7));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, x + wd * 0.72, base - ht - rh * 0.75, wd * 0.12, rh * 0.5);
    setColor(cr, Rgba::hex("#4a3a34"));
    cairo_fill(cr);
    if (burning) glowAt(cr, x + wd * 0.5, base - ht - rh * 0.3, wd * 1.1, Rgba::hex("#ff7a20"), 0.45);
}

void village(cairo_surface_t* s, cairo_t*& cr, double w, double h, unsigned seed) {
    verticalGradient(cr, w, 0, h, {{0, Rgba::hex("#0c0612")}, {0.35, Rgba::hex("#2a0e1a")}, {0.58, Rgba::hex("#a0321a")},
                                   {0.7, Rgba::hex("#e0702a")}, {1, Rgba::hex("#1e0c08")}});
    cairo_destroy(cr);
    // Smoke over the whole sky.
    noiseLayer(s, 0, static_cast<int>(h * 0.62), 460, 140, 0.44, 0.8, Rgba::hex("#241818"), seed + 1);
    cr = cairo_create(s);
    ridge(cr, w, h, h * 0.6, 70, 520, true, Rgba::hex("#2a1216"), Rgba::hex("#1a0a0c"), seed + 2);
    Rng rng(seed + 3);
    // Fires where the effects burn (their places, turned to the picture's rows from the top).
    const double fires[][3] = {{965.9, 600.1, 420}, {15, 481.3, 260}, {644.1, 547, 260}, {1602.4, 619.6, 260},
                               {1785.9, 751.6, 260}, {154.4, 192.1, 220}};
    for (const auto& f : fires) glowAt(cr, f[0], h - f[1], f[2], Rgba::hex("#ff8a2a"), 0.55);
    // The houses, from the back row to the front.
    struct H {
        // x is the left wall, base the foot of the house, w its width and ht the wall height
        // without the roof. These are plain pixels that do not follow the picture's size; a
        // negative x lets a house run off the left edge.
        double x, base, w, ht;
        bool burning;
    };
    const H houses[] = {{250, 640, 170, 120, false}, {470, 660, 150, 110, true},  {1130, 650, 180, 120, false},
                        {1400, 660, 160, 120, true},  {-40, 780, 260, 190, true},  {520, 760, 250, 170, true},
                        {820, 700, 300, 200, true},   {1260, 760, 260, 180, false}, {1560, 700, 280, 190, true},
                        {1760, 800, 240, 170, true}};
    const Rgba walls[] = {Rgba::hex("#c8a070"), Rgba::hex("#b89068"), Rgba::hex("#d0b088")};
    const Rgba roofs[] = {Rgba::hex("#8a4a2a"), Rgba::hex("#a8782a"), Rgba::hex("#6a3a3a")};
    int k = 0;
    for (const H& hs : houses) {
        // A base below 700 marks the back row, the first four houses, which is darkened more to
        // look farther away. Exactly 700 counts as front. Walls and roofs share the index k % 3,
        // so a wall colour goes with the same roof colour every time.
        house(cr, hs.x, hs.base, hs.w, hs.ht, walls[k % 3].darker(hs.base < 700 ? 0.62 : 0.42), roofs[k % 3].darker(hs.base < 700 ? 0.55 : 0.3),
              hs.burning, rng);
        ++k;
    }
    // Ground, a path and a fence in the front.
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, h * 0.8 + 20 * (fbm(x / 300.0, 2, 3, seed + 4) - 0.5));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillLinear(cr, 0, h * 0.78, 0, h, {{0, Rgba::hex("#3a1e14")}, {1, Rgba::hex("#0c0604")}});
    cairo_move_to(cr, w * 0.42, h);
    cairo_curve_to(cr, w * 0.46, h * 0.9, w * 0.5, h * 0.86, w * 0.5, h * 0.81);
    cairo_line_to(cr, w * 0.54, h * 0.81);
    cairo_curve_to(cr, w * 0.56, h * 0.86, w * 0.62, h * 0.9, w * 0.7, h);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#5a3020").withAlpha(0.8));
    cairo_fill(cr);
    for (int i = 0; i < 24; ++i) {
        const double x = 40 + i * 80, y = h * 0.86 + (i % 3) * 4;
        // Leaves a gap in the fence for the path. At a width of 1920 the gap runs from 768 to
        // 1382, so the posts at 840 to 1320 are skipped; the two rails below stop at the same
        // limits and must change with them.
        if (x > w * 0.4 && x < w * 0.72) continue;
        cairo_rectangle(cr, x, y - 70, 14, 80);
        setColor(cr, Rgba::hex("#1a0c08"));
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, h * 0.86 - 50);
    cairo_line_to(cr, w * 0.4, h * 0.86 - 50);
    cairo_move_to(cr, w * 0.72, h * 0.86 - 50);
    cairo_line_to(cr, w, h * 0.86 - 50);
    setColor(cr, Rgba::hex("#1a0c08"));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // Sparks in the air.
    for (int i = 0; i < 140; ++i) {
        glowAt(cr, rng.next() * w, h * rng.range(0.1, 0.75), rng.range(3, 8), Rgba::hex("#ffc060"), rng.range(0.5, 1));
    }
    verticalGradient(cr, w, h * 0.8, h, {{0, Rgba(0, 0, 0, 0)}, {1, Rgba(0, 0, 0, 0.7)}});
    vignette(cr, w, h, 0.62);
}

// storybg: w h kind(forest|moonsky|minions|village) seed
Picture storyBackground(const Params& p) {
    const std::string kind = p.str("kind", "forest");
    // The moon sky is taller by default because the view pans up it. An unknown kind falls through
    // to the forest below, with the ordinary height.
    const int w = p.integer("w", 1920), h = p.integer("h", kind == "moonsky" ? 1860 : 1200);
    const unsigned seed = static_cast<unsigned>(p.integer("seed", 1));
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    if (kind == "moonsky") moonSky(s, cr, w, h, seed);
    else if (kind == "minions") minions(s, cr, w, h, seed);
    else if (kind == "village") village(s, cr, w, h, seed);
    else forest(s, cr, w, h, seed);
    // This ends the context the painter left behind, which need not be the one created above. The
    // grain then goes over the finished surface, with a seed offset well away from the small ones
    // the painters use. The surface is passed on to pictureOf and not destroyed here.
    cairo_destroy(cr);
    grain(s, 0.03, 2.5, seed + 99);
    return pictureOf(s);
}

// framebar: w h color — the cut-scenes' bar: a dark band with a gold trim along both long edges
// and jewels along them (the same picture serves as the top and the bottom bar).
Picture frameBar(const Params& p) {
    const int w = p.integer("w", 1920), h = p.integer("h", 200);
    const Rgba base = p.color("color", Rgba::hex("#1c1028"));
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    verticalGradient(cr, w, 0, h, {{0, base.darker(0.35)}, {0.5, base.lighter(0.06)}, {1, base.darker(0.35)}});
    // A faint damask of diamonds.
    for (double x = 0; x < w + 60; x += 60) {
        for (double y = 24; y < h - 10; y += 52) {
            // Shifts every second row by half a column. Rows lie at 24, 76, 128 and so on; the
            // remainder by 104 is 24 or 76 in turn, giving a shift of 0 or 30. The diamonds gather
            // in one path, filled once after the loops.
            const double ox = std::fmod(y, 104) < 52 ? 0 : 30;
            cairo_move_to(cr, x + ox, y - 14);
            cairo_line_to(cr, x + ox + 10, y);
            cairo_line_to(cr, x + ox, y + 14);
            cairo_line_to(cr, x + ox - 10, y);
            cairo_close_path(cr);
        }
    }
    setColor(cr, base.lighter(0.12).withAlpha(0.35));
    cairo_fill(cr);
    for (int edge = 0; edge < 2; ++edge) {
        const double y = edge == 0 ? 0 : h - 14;
        cairo_rectangle(cr, 0, y, w, 14);
        fillGold(cr, y, y + 14);
        const double ly = edge == 0 ? 22 : h - 22;
        cairo_move_to(cr, 0, ly);
        cairo_line_to(cr, w, ly);
        setColor(cr, Rgba::hex("#c8a040").withAlpha(0.7));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // Jewels are centred on the inner edge of the gold band and drawn last, so they cover both
        // band and thin line. Starting at 120 in steps of 240 leaves equal margins when the width
        // is a multiple of 240: at 1920, eight jewels from 120 to 1800.
        for (double x = 120; x < w; x += 240) {
            const double gy = edge == 0 ? 14 : h - 14;
            cairo_move_to(cr, x, gy - 12);
            cairo_line_to(cr, x + 16, gy);
            cairo_line_to(cr, x, gy + 12);
            cairo_line_to(cr, x - 16, gy);
            cairo_close_path(cr);
            fillLinear(cr, x - 16, gy - 12, x + 16, gy + 12,
                       {{0, Rgba::hex("#ff9ab8")}, {0.5, Rgba::hex("#c8204a")}, {1, Rgba::hex("#6a0a22")}}, true);
            setColor(cr, Rgba::hex("#5a3a08"));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

}  // namespace

void addStoryRecipes(RecipeTable& t) {
    // The recipe functions are local to this source file, so these table entries are how the rest
    // of the program reaches them. The keys are the names a recipe is asked for by, so renaming
    // one breaks whatever uses it.
    t["storybg"] = storyBackground;
    t["framebar"] = frameBar;
}

}  // namespace artgen
