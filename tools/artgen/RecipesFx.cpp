// Effect images: soft glows and small particle sprites, white or lightly tinted so effects tint them.
#include <algorithm>
#include <cmath>

#include "Recipes.hpp"

namespace artgen {

namespace {

// Paints glow and particle sprites with cairo and registers the two recipes by name. A recipe
// reads its options from Params, makes a surface, draws through a cairo context and destroys that
// context before passing the surface to pictureOf. Soft shapes go through radial, which fills a
// disc whose alpha starts at the colour's own, drops to 0.85 of it at core, then falls along a
// power curve to the rim. A particle's kind selects one drawing branch, and a kind that matches
// none leaves the surface undrawn.
void radial(cairo_t* cr, double cx, double cy, double r, const Rgba& c, double core, double falloff) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(g, 0, c);
    addStop(g, core, c.withAlpha(c.a * 0.85));
    for (int i = 1; i <= 6; ++i) {
        double t = core + (1 - core) * i / 6.0;
        // Six stops approximate the curve, since cairo blends linearly between stops. With core
        // 0.15 and falloff 1.6, i = 3 puts a stop at 0.575 with alpha 0.85 * 0.5^1.6, about 0.28.
        // At i = 6 a positive falloff gives exactly 0, so the disc has no visible edge.
        addStop(g, t, c.withAlpha(c.a * 0.85 * std::pow(1 - i / 6.0, falloff)));
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// glow: size color core falloff
Picture glow(const Params& p) {
    int s = p.integer("size", 64);
    int w = p.integer("w", s), h = p.integer("h", s);
    cairo_surface_t* surf = newSurface(w, h);
    cairo_t* cr = cairo_create(surf);
    cairo_translate(cr, w / 2.0, h / 2.0);
    // Squeezes a circle of the longer side into the image: 64 x 32 scales y by 0.5, so radius 31.5
    // becomes 31.5 by 15.75.
    cairo_scale(cr, w / double(std::max(w, h)), h / double(std::max(w, h)));
    radial(cr, 0, 0, std::max(w, h) / 2.0 - 0.5, p.color("color", Rgba(1, 1, 1)), p.num("core", 0.05), p.num("falloff", 2.0));
    cairo_destroy(cr);
    return pictureOf(surf);
}

// particle: size kind(dot|spark|star|shard|smoke|ring|trail|flare|bubble|leaf|ember) color seed
Picture particle(const Params& p) {
    int s = p.integer("size", 32);
    std::string kind = p.str("kind", "dot");
    Rgba c = p.color("color", Rgba(1, 1, 1));
    int w = kind == "trail" ? s * 2 : s, h = kind == "trail" ? s / 2 : s;
    w = p.integer("w", w);
    h = p.integer("h", h);
    cairo_surface_t* surf = newSurface(w, h);
    cairo_t* cr = cairo_create(surf);
    // The half pixel keeps the antialiased rim inside the image.
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 0.5;
    if (kind == "dot") {
        radial(cr, cx, cy, r, c, 0.15, 1.6);
    } else if (kind == "spark" || kind == "flare") {
        radial(cr, cx, cy, r * 0.6, c.withAlpha(0.8), 0.05, 2.5);
        int rays = kind == "spark" ? 4 : 6;
        for (int i = 0; i < rays; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // A squashed disc reaches out both ways from the centre, so half a turn is enough: 4
            // rays give 8 points, 6 give 12.
            cairo_rotate(cr, i * M_PI / rays * (kind == "spark" ? 1 : 1));
            cairo_scale(cr, 1, kind == "spark" ? 0.09 : 0.06);
            radial(cr, 0, 0, r, c, 0.02, 1.2);
            cairo_restore(cr);
        }
        radial(cr, cx, cy, r * 0.18, Rgba(1, 1, 1), 0.3, 1);
    } else if (kind == "star") {
        star(cr, cx, cy, r, r * 0.42, 5, 0);
        fillRadial(cr, cx, cy, r, {{0, c}, {1, c.withAlpha(0.55)}});
    } else if (kind == "shard") {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.45, cy - r * 0.1);
        cairo_line_to(cr, cx + r * 0.1, cy + r);
        cairo_line_to(cr, cx - r * 0.4, cy + r * 0.2);
        cairo_close_path(cr);
        fillLinear(cr, cx - r, cy - r, cx + r, cy + r, {{0, c}, {1, c.withAlpha(0.6).darker(0.15)}});
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx - r * 0.05, cy + r * 0.3);
        setColor(cr, Rgba(1, 1, 1, 0.9));
        cairo_set_line_width(cr, std::max(1.0, r * 0.08));
        cairo_stroke(cr);
    } else if (kind == "smoke") {
        Rng rng(static_cast<unsigned>(p.integer("seed", 5)));
        for (int i = 0; i < 7; ++i) {
            double bx = cx + rng.range(-0.3, 0.3) * r, by = cy + rng.range(-0.3, 0.3) * r;
            radial(cr, bx, by, r * rng.range(0.45, 0.7), c.withAlpha(0.35), 0.1, 1.4);
        }
    } else if (kind == "ring") {
        // Eight overlapping circles from 0.62 r to 0.92 r blur into one band: they lie 0.043 r
        // apart but are 0.06 r wide. Alpha peaks mid-band and drops to 0.022 at both edges.
        for (int i = 0; i < 8; ++i) {
            double t = i / 7.0;
            cairo_arc(cr, cx, cy, r * (0.62 + 0.3 * t), 0, 2 * M_PI);
            setColor(cr, c.withAlpha(0.22 * (1 - std::fabs(t - 0.5) * 1.8)));
            cairo_set_line_width(cr, r * 0.06);
            cairo_stroke(cr);
        }
    } else if (kind == "trail") {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
        addStop(g, 0, c.withAlpha(0));
        addStop(g, 0.8, c.withAlpha(0.8));
        addStop(g, 1, c);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, w / 2.0, h / 2.0);
        cairo_arc(cr, 0, 0, 0.98, 0, 2 * M_PI);
        // The path keeps its ellipse after the restore, while the gradient, set afterwards, is
        // read in unscaled pixels from 0 to w. Setting it under the scale would stretch it far
        // past the sprite.
        cairo_restore(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    } else if (kind == "bubble") {
        cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
        fillRadial(cr, cx, cy, r * 0.5, cx, cy, r * 0.9, {{0, c.withAlpha(0.05)}, {1, c.withAlpha(0.7)}});
        cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.18, 0, 2 * M_PI);
        setColor(cr, Rgba(1, 1, 1, 0.9));
        cairo_fill(cr);
    } else if (kind == "leaf") {
        emblemPath(cr, "leaf", cx, cy, r * 1.8);
        setColor(cr, c.withAlpha(0.9));
        cairo_fill(cr);
    } else if (kind == "ember") {
        radial(cr, cx, cy, r, c.withAlpha(0.6), 0.05, 3);
        radial(cr, cx, cy, r * 0.35, Rgba(1, 1, 1), 0.4, 1);
    }
    cairo_destroy(cr);
    return pictureOf(surf);
}

}  // namespace

void addFxRecipes(RecipeTable& t) {
    t["glow"] = glow;
    t["particle"] = particle;
}

}  // namespace artgen
