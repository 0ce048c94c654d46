// The battle boards' art: the rivals' and the player's portraits in their medallions, the empty
// medallion of a beaten rival, name plates, the energy bar and its heart, the "VS" letters, the
// rival's speech cloud and the colosseum unlock window's laurel and arena.
#include <algorithm>
#include <cmath>
#include <string>

#include "Recipes.hpp"
#include "RecipesPeople.hpp"

namespace artgen {

namespace {

void radialFill(cairo_t* cr, double cx, double cy, double r, const Rgba& inner, const Rgba& outer) {
    fillRadial(cr, cx, cy - r * 0.25, r * 0.05, cx, cy, r, {{0, inner}, {1, outer}}, true);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
}

// A faceted gem with a sparkle.
void gem(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = PI / 6 + i * PI / 3;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    radialFill(cr, cx, cy, r * 1.2, c.lighter(0.55), c.darker(0.35));
    setColor(cr, c.darker(0.7));
    cairo_set_line_width(cr, std::max(1.5, r * 0.16));
    cairo_stroke(cr);
    cairo_arc(cr, cx - r * 0.3, cy - r * 0.35, r * 0.22, 0, 2 * PI);
    setColor(cr, Rgba(1, 1, 1, 0.85));
    cairo_fill(cr);
}

// The medallion's ring: a thick bevelled band of metal with a gem at the top and bottom and
// small studs between, and a thin inner lip.
void ring(cairo_t* cr, double cx, double cy, double r, double band, const Rgba& metal, const Rgba& gemColor) {
    // Band.
    cairo_new_path(cr);
    circlePath(cr, cx, cy, r);
    circlePath(cr, cx, cy, r - band);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillLinear(cr, cx - r, cy - r, cx + r, cy + r,
               {{0, metal.lighter(0.55)}, {0.35, metal}, {0.65, metal.darker(0.35)}, {1, metal.darker(0.6)}}, true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, metal.darker(0.75));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Engraved groove along the band's middle.
    cairo_arc(cr, cx, cy, r - band * 0.5, 0, 2 * PI);
    setColor(cr, metal.darker(0.5).withAlpha(0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - band * 0.5 + 2.5, PI * 1.05, PI * 1.7);
    setColor(cr, Rgba(1, 1, 1, 0.45));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Studs.
    for (int i = 0; i < 12; ++i) {
        if (i % 3 == 0) continue;
        const double a = -PI / 2 + i * PI / 6;
        const double x = cx + std::cos(a) * (r - band * 0.5), y = cy + std::sin(a) * (r - band * 0.5);
        cairo_arc(cr, x, y, band * 0.16, 0, 2 * PI);
        radialFill(cr, x, y, band * 0.2, metal.lighter(0.7), metal.darker(0.4));
        cairo_new_path(cr);
    }
    // Gems at the four quarters.
    for (int i = 0; i < 4; ++i) {
        const double a = -PI / 2 + i * PI / 2;
        gem(cr, cx + std::cos(a) * (r - band * 0.5), cy + std::sin(a) * (r - band * 0.5), band * (i % 2 ? 0.32 : 0.42),
            gemColor);
    }
    // Inner lip: a dark shadow falling on the picture.
    cairo_arc(cr, cx, cy, r - band - 2, 0, 2 * PI);
    setColor(cr, Rgba(0, 0, 0, 0.45));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

// Wings of metal leaves either side of the ring (the picture is wider than it is tall).
void sideWings(cairo_t* cr, double cx, double cy, double r, double width, const Rgba& metal) {
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 3; ++k) {
            const double a0 = (k - 1) * 0.42;
            cairo_save(cr);
            cairo_translate(cr, cx + side * r * 0.92, cy + std::sin(a0) * r * 0.55);
            cairo_rotate(cr, side * a0 * 0.9);
            const double len = width * (k == 1 ? 1.0 : 0.78);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, side * len * 0.45, -len * 0.26, side * len * 0.85, -len * 0.1, side * len, 0);
            cairo_curve_to(cr, side * len * 0.85, len * 0.1, side * len * 0.45, len * 0.26, 0, 0);
            cairo_close_path(cr);
            fillLinear(cr, 0, -len * 0.26, 0, len * 0.26, {{0, metal.lighter(0.5)}, {1, metal.darker(0.45)}}, true);
            setColor(cr, metal.darker(0.75));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_move_to(cr, side * len * 0.1, 0);
            cairo_line_to(cr, side * len * 0.9, 0);
            setColor(cr, metal.darker(0.55).withAlpha(0.8));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
}

// The backdrop behind the character: a radial sky in the character's colour with soft rays.
void backdrop(cairo_t* cr, double cx, double cy, double r, const Rgba& c, unsigned seed) {
    circlePath(cr, cx, cy, r);
    radialFill(cr, cx, cy, r * 1.05, c.lighter(0.35), c.darker(0.55));
    cairo_new_path(cr);
    cairo_save(cr);
    circlePath(cr, cx, cy, r);
    cairo_clip(cr);
    Rng rng(seed);
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * PI / 14 + rng.range(-0.08, 0.08);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - 0.07) * r * 1.5, cy + std::sin(a - 0.07) * r * 1.5);
        cairo_line_to(cr, cx + std::cos(a + 0.07) * r * 1.5, cy + std::sin(a + 0.07) * r * 1.5);
        cairo_close_path(cr);
        setColor(cr, c.lighter(0.6).withAlpha(0.12));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

struct Medallion {
    double cx, cy, r, band;
};

Medallion medallionOf(int w, int h) {
    Medallion m;
    m.r = h * 0.47;
    m.band = m.r * 0.13;
    m.cx = w * 0.5;
    m.cy = h * 0.5;
    return m;
}

// battleportrait: w h character kind(figure|dragon) metal gem sky cropX cropY span ... — the
// character's bust (the look of RecipesPeople) inside a medallion, head and shoulders filling it.
// cropX, cropY: the point of the character's own frame (figure 800 x 1000, dragon 1200 x 1000,
// y down) at the medallion's centre; span: how much of the frame's height the medallion shows.
Picture battlePortrait(const Params& given) {
    const Params p = withCharacter(given);
    Canvas f(p.integer("w", 456), p.integer("h", 432));
    cairo_t* cr = f.cr;
    const Medallion m = medallionOf(f.w, f.h);
    const Rgba metal = p.color("metal", Rgba::hex("#8a5a3a"));
    const Rgba gemColor = p.color("gem", Rgba::hex("#c0283c"));
    const Rgba sky = p.color("sky", Rgba::hex("#5a3a8a"));
    const bool dragon = p.str("kind", "figure") == "dragon" || p.has("body");
    // Shadow of the whole medallion.
    softShadow(cr, f.w, f.h, 0, f.h * 0.02, 10, Rgba(0, 0, 0, 0.55), [&](cairo_t* c) {
        circlePath(c, m.cx, m.cy, m.r);
    });
    sideWings(cr, m.cx, m.cy, m.r, f.w * 0.5 - m.r * 0.55, metal);
    const double inner = m.r - m.band;
    backdrop(cr, m.cx, m.cy, inner, sky, static_cast<unsigned>(p.integer("seed", 1)));
    // The character, clipped to the inside of the ring.
    const double span = p.num("span", dragon ? 820 : 640);
    const double fx = p.num("cropX", dragon ? 640 : 400), fy = p.num("cropY", dragon ? 430 : 400);
    const double scale = inner * 2 / span;
    cairo_surface_t* person = newSurface(f.w, f.h);
    cairo_t* pc = cairo_create(person);
    cairo_translate(pc, m.cx - fx * scale, m.cy - fy * scale);
    cairo_scale(pc, scale, scale);
    if (dragon) paintDragon(pc, p);
    else paintFigure(pc, p);
    cairo_destroy(pc);
    rimLight(person, 3, 3, p.color("rim", Rgba::hex("#fff4d8")), 0.5);
    cairo_save(cr);
    circlePath(cr, m.cx, m.cy, inner);
    cairo_clip(cr);
    cairo_set_source_surface(cr, person, 0, 0);
    cairo_paint(cr);
    // A vignette deepens the picture towards the ring.
    cairo_pattern_t* v = cairo_pattern_create_radial(m.cx, m.cy, inner * 0.6, m.cx, m.cy, inner);
    addStop(v, 0, Rgba(0, 0, 0, 0));
    addStop(v, 1, Rgba(0, 0, 0, 0.35));
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_restore(cr);
    cairo_surface_destroy(person);
    ring(cr, m.cx, m.cy, m.r, m.band, metal, gemColor);
    return f.done();
}

// emptycircle: w h metal gem — the medallion of a beaten rival: cracked, dark, empty.
Picture emptyCircle(const Params& p) {
    Canvas f(p.integer("w", 456), p.integer("h", 432));
    cairo_t* cr = f.cr;
    const Medallion m = medallionOf(f.w, f.h);
    const Rgba metal = p.color("metal", Rgba::hex("#6a5a52"));
    softShadow(cr, f.w, f.h, 0, f.h * 0.02, 10, Rgba(0, 0, 0, 0.55), [&](cairo_t* c) {
        circlePath(c, m.cx, m.cy, m.r);
    });
    sideWings(cr, m.cx, m.cy, m.r, f.w * 0.5 - m.r * 0.55, metal);
    const double inner = m.r - m.band;
    circlePath(cr, m.cx, m.cy, inner);
    radialFill(cr, m.cx, m.cy, inner, Rgba::hex("#2a2230"), Rgba::hex("#0a0608"));
    cairo_new_path(cr);
    // Cracks running from the middle.
    Rng rng(static_cast<unsigned>(p.integer("seed", 7)));
    for (int i = 0; i < 9; ++i) {
        double a = rng.range(0, 2 * PI), x = m.cx + rng.range(-12, 12), y = m.cy + rng.range(-12, 12);
        cairo_move_to(cr, x, y);
        double len = 0;
        while (len < inner * 0.95) {
            const double step = rng.range(14, 30);
            a += rng.range(-0.5, 0.5);
            x += std::cos(a) * step;
            y += std::sin(a) * step;
            len += step;
            cairo_line_to(cr, x, y);
        }
        setColor(cr, Rgba::hex("#ff8a3a").withAlpha(0.35));
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        setColor(cr, Rgba::hex("#1a0a04"));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    ring(cr, m.cx, m.cy, m.r, m.band, metal, p.color("gem", Rgba::hex("#4a3a3a")));
    // Chipped pieces missing from the band.
    for (int i = 0; i < 3; ++i) {
        const double a = rng.range(0, 2 * PI);
        const double x = m.cx + std::cos(a) * (m.r - m.band * 0.3), y = m.cy + std::sin(a) * (m.r - m.band * 0.3);
        cairo_move_to(cr, x - 10, y - 6);
        cairo_line_to(cr, x + 4, y - 14);
        cairo_line_to(cr, x + 12, y + 2);
        cairo_line_to(cr, x - 2, y + 12);
        cairo_close_path(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    return f.done();
}

// nameplate: w h color trim — a bevelled plaque with swallow-tailed ribbon ends behind it.
Picture namePlate(const Params& p) {
    Canvas f(p.integer("w", 420), p.integer("h", 62));
    cairo_t* cr = f.cr;
    const Rgba c = p.color("color", Rgba::hex("#8a1a2a"));
    const Rgba trim = p.color("trim", Rgba::hex("#e8c048"));
    const double w = f.w, h = f.h;
    // Ribbon tails.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = side < 0 ? 4 : w - 4, x1 = side < 0 ? 46 : w - 46;
        cairo_move_to(cr, x1, h * 0.2);
        cairo_line_to(cr, x0, h * 0.2);
        cairo_line_to(cr, x0 + side * -14, h * 0.55);
        cairo_line_to(cr, x0, h * 0.9);
        cairo_line_to(cr, x1, h * 0.9);
        cairo_close_path(cr);
        fillLinear(cr, 0, h * 0.2, 0, h * 0.9, {{0, c.darker(0.2)}, {1, c.darker(0.55)}}, true);
        setColor(cr, c.darker(0.75));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    softShadow(cr, f.w, f.h, 0, 3, 4, Rgba(0, 0, 0, 0.5), [&](cairo_t* cc) {
        roundedRect(cc, 30, 4, w - 60, h - 10, (h - 10) * 0.35);
    });
    roundedRect(cr, 30, 4, w - 60, h - 10, (h - 10) * 0.35);
    fillLinear(cr, 0, 4, 0, h - 6, {{0, c.lighter(0.25)}, {1, c.darker(0.35)}}, true);
    cairo_pattern_t* g = goldGradient(4, h - 6);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    roundedRect(cr, 38, 10, w - 76, h - 22, (h - 22) * 0.35);
    setColor(cr, trim.withAlpha(0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Gloss on the upper half.
    roundedRect(cr, 40, 8, w - 80, (h - 10) * 0.42, (h - 10) * 0.2);
    setColor(cr, Rgba(1, 1, 1, 0.14));
    cairo_fill(cr);
    return f.done();
}

// energybar: w h part(bg|fill) color — the groove of the rival's energy and its glossy fill.
Picture energyBar(const Params& p) {
    Canvas f(p.integer("w", 380), p.integer("h", 50));
    cairo_t* cr = f.cr;
    const double w = f.w, h = f.h;
    if (p.str("part", "bg") == "fill") {
        const Rgba c = p.color("color", Rgba::hex("#e0283a"));
        roundedRect(cr, 0, 0, w, h, h * 0.45);
        fillLinear(cr, 0, 0, 0, h, {{0, c.lighter(0.35)}, {1, c.darker(0.3)}}, true);
        cairo_new_path(cr);
        roundedRect(cr, 4, 2, w - 8, h * 0.4, h * 0.2);
        setColor(cr, Rgba(1, 1, 1, 0.4));
        cairo_fill(cr);
        // Faint segments.
        for (double x = 28; x < w - 8; x += 28) {
            cairo_move_to(cr, x, h * 0.15);
            cairo_line_to(cr, x, h * 0.85);
        }
        setColor(cr, c.darker(0.5).withAlpha(0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return f.done();
    }
    softShadow(cr, f.w, f.h, 0, 2, 3, Rgba(0, 0, 0, 0.5), [&](cairo_t* c) { roundedRect(c, 3, 3, w - 6, h - 6, (h - 6) * 0.45); });
    roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) * 0.45);
    fillLinear(cr, 0, 3, 0, h - 3, {{0, Rgba::hex("#1a0e10")}, {1, Rgba::hex("#3a2426")}}, true);
    cairo_pattern_t* g = goldGradient(3, h - 3);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    return f.done();
}

// heart: size color — a glossy heart with a golden rim (the energy bar's emblem).
Picture heart(const Params& p) {
    Canvas f(p.integer("w", 72), p.integer("h", 68));
    cairo_t* cr = f.cr;
    const double w = f.w, h = f.h;
    auto path = [&](cairo_t* c, double inset) {
        const double x0 = inset, x1 = w - inset, y0 = inset, y1 = h - inset, mx = w / 2;
        cairo_move_to(c, mx, y1);
        cairo_curve_to(c, x0 - (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.55, x0 + (x1 - x0) * 0.02, y0 - (y1 - y0) * 0.05,
                       mx, y0 + (y1 - y0) * 0.26);
        cairo_curve_to(c, x1 - (x1 - x0) * 0.02, y0 - (y1 - y0) * 0.05, x1 + (x1 - x0) * 0.1, y0 + (y1 - y0) * 0.55,
                       mx, y1);
        cairo_close_path(c);
    };
    softShadow(cr, f.w, f.h, 0, 2, 3, Rgba(0, 0, 0, 0.5), [&](cairo_t* c) { path(c, 4); });
    path(cr, 4);
    fillGold(cr, 4, h - 4);
    path(cr, 10);
    radialFill(cr, w * 0.42, h * 0.4, w * 0.5, p.color("color", Rgba::hex("#f04050")).lighter(0.3),
               p.color("color", Rgba::hex("#f04050")).darker(0.45));
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, w * 0.34, h * 0.32);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, 0, 0, w * 0.1, 0, 2 * PI);
    cairo_restore(cr);
    setColor(cr, Rgba(1, 1, 1, 0.75));
    cairo_fill(cr);
    return f.done();
}

// vsletter: w h letter(V|S) color — one letter of the introduction: heavy, slanted, in fire
// colours with a dark outline, a white inner edge and a glow around it.
Picture vsLetter(const Params& p) {
    Canvas f(p.integer("w", 240), p.integer("h", 280));
    cairo_t* cr = f.cr;
    const std::string letter = p.str("letter", "V");
    const double size = p.num("size", f.h * 1.05);
    const Rgba top = p.color("top", Rgba::hex("#fff3a0")), bottom = p.color("bottom", Rgba::hex("#e0401a"));
    auto textPath = [&](cairo_t* c) {
        cairo_select_font_face(c, p.str("font", "DejaVu Serif").c_str(), CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(c, size);
        cairo_text_extents_t ext;
        cairo_text_extents(c, letter.c_str(), &ext);
        cairo_move_to(c, (f.w - ext.width) / 2 - ext.x_bearing, (f.h - ext.height) / 2 - ext.y_bearing);
        cairo_text_path(c, letter.c_str());
    };
    softShadow(cr, f.w, f.h, 0, 0, 12, p.color("glow", Rgba::hex("#ff7a20")).withAlpha(0.95), [&](cairo_t* c) {
        textPath(c);
        cairo_set_line_width(c, 18);
        cairo_stroke_preserve(c);
    });
    textPath(cr);
    setColor(cr, p.color("outline", Rgba::hex("#2a0804")));
    cairo_set_line_width(cr, 14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    fillLinear(cr, 0, f.h * 0.1, 0, f.h * 0.9,
               {{0, top}, {0.5, top.mix(bottom, 0.45)}, {0.52, bottom.lighter(0.1)}, {1, bottom.darker(0.35)}}, true);
    setColor(cr, Rgba(1, 1, 1, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return f.done();
}

// speechcloud: w h color — the rival's speech: a puffy cloud of parchment with a tail that points
// down to the left, at the rival's portrait.
Picture speechCloud(const Params& p) {
    Canvas f(p.integer("w", 620), p.integer("h", 270));
    cairo_t* cr = f.cr;
    const double w = f.w, h = f.h;
    const Rgba paper = p.color("color", Rgba::hex("#fbf1d8"));
    // The body leaves room at the bottom left for the tail (the picture is y down).
    const double bx = 16, by = 14, bw = w - 26, bh = h - 84;
    auto cloud = [&](cairo_t* c) {
        // Puffs around a rounded body.
        roundedRect(c, bx + 20, by + 20, bw - 40, bh - 40, 40);
        const int across = 6;
        for (int i = 0; i <= across; ++i) {
            const double x = bx + 34 + (bw - 68) * i / across;
            circlePath(c, x, by + 40, 40 + (i % 2) * 8);
            circlePath(c, x, by + bh - 40, 40 + ((i + 1) % 2) * 8);
        }
        circlePath(c, bx + 40, by + bh * 0.5, 44);
        circlePath(c, bx + bw - 40, by + bh * 0.5, 44);
        // The tail.
        cairo_move_to(c, bx + 60, by + bh - 30);
        cairo_curve_to(c, bx + 40, by + bh + 14, bx + 14, by + bh + 40, 4, h - 6);
        cairo_curve_to(c, bx + 56, by + bh + 30, bx + 110, by + bh + 8, bx + 132, by + bh - 24);
        cairo_close_path(c);
    };
    softShadow(cr, f.w, f.h, 4, 6, 8, Rgba(0, 0, 0, 0.45), cloud);
    // Outline: the cloud drawn fat in ink, then the paper over it.
    cloud(cr);
    setColor(cr, Rgba::hex("#5a3a1c"));
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cloud(cr);
    fillLinear(cr, 0, by, 0, by + bh, {{0, paper.lighter(0.4)}, {1, paper.darker(0.08)}});
    // A little grain, like paper.
    grain(f.s, 0.04, 6, 11);
    return f.done();
}

// laurel: w h color — a golden laurel wreath, open at the top, with a ribbon at the bottom.
Picture laurel(const Params& p) {
    Canvas f(p.integer("w", 460), p.integer("h", 440));
    cairo_t* cr = f.cr;
    const double cx = f.w / 2.0, cy = f.h / 2.0 - 12, r = std::min(f.w, f.h) * 0.41;
    const Rgba leaf = p.color("color", Rgba::hex("#e0b040"));
    for (int side = -1; side <= 1; side += 2) {
        // Stem.
        cairo_arc(cr, cx, cy, r, side < 0 ? PI * 0.55 : -PI * 0.25, side < 0 ? PI * 1.25 : PI * 0.45);
        setColor(cr, leaf.darker(0.45));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        for (int i = 0; i < 12; ++i) {
            const double t = i / 11.0;
            const double a = side < 0 ? PI * (0.58 + 0.65 * t) : PI * (0.42 - 0.65 * t);
            const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
            for (int k = -1; k <= 1; k += 2) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a + PI / 2 * side + k * 0.75 * side + (side < 0 ? PI : 0));
                const double len = 50 - 14 * t;
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, len * 0.3, -len * 0.38, len * 0.8, -len * 0.3, len, 0);
                cairo_curve_to(cr, len * 0.8, len * 0.3, len * 0.3, len * 0.38, 0, 0);
                cairo_close_path(cr);
                fillLinear(cr, 0, -len * 0.3, 0, len * 0.3, {{0, leaf.lighter(0.45)}, {1, leaf.darker(0.35)}}, true);
                setColor(cr, leaf.darker(0.7));
                cairo_set_line_width(cr, 1.8);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
        }
    }
    // Ribbon knot at the bottom.
    const double ky = cy + r;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, ky);
        cairo_curve_to(cr, cx + side * 30, ky - 24, cx + side * 60, ky + 4, cx + side * 70, ky + 26);
        cairo_line_to(cr, cx + side * 52, ky + 22);
        cairo_line_to(cr, cx + side * 44, ky + 36);
        cairo_curve_to(cr, cx + side * 34, ky + 14, cx + side * 16, ky + 6, cx, ky + 8);
        cairo_close_path(cr);
        fillLinear(cr, 0, ky - 20, 0, ky + 36, {{0, Rgba::hex("#d8384a")}, {1, Rgba::hex("#7a1020")}}, true);
        setColor(cr, Rgba::hex("#4a0810"));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, ky + 2, 11, 0, 2 * PI);
    radialFill(cr, cx, ky + 2, 12, Rgba::hex("#f05a6a"), Rgba::hex("#8a1020"));
    cairo_new_path(cr);
    return f.done();
}

// colosseumgate: w h — the colosseum seen from before its gate: two storeys of arches in warm
// stone against an evening sky, banners on the top.
Picture colosseumGate(const Params& p) {
    Canvas f(p.integer("w", 320), p.integer("h", 300));
    cairo_t* cr = f.cr;
    const double w = f.w, h = f.h;
    // Sky disc.
    circlePath(cr, w / 2, h * 0.48, std::min(w, h) * 0.46);
    radialFill(cr, w / 2, h * 0.55, w * 0.5, Rgba::hex("#ffd890"), Rgba::hex("#c0603a"));
    cairo_new_path(cr);
    cairo_save(cr);
    circlePath(cr, w / 2, h * 0.48, std::min(w, h) * 0.46);
    cairo_clip(cr);
    const Rgba stone = Rgba::hex("#d8b888");
    const double top = h * 0.3, base = h * 0.9;
    // The wall, a shallow curve.
    cairo_move_to(cr, 0, top + 16);
    cairo_curve_to(cr, w * 0.3, top - 8, w * 0.7, top - 8, w, top + 16);
    cairo_line_to(cr, w, base);
    cairo_line_to(cr, 0, base);
    cairo_close_path(cr);
    fillLinear(cr, 0, top, 0, base, {{0, stone.lighter(0.2)}, {1, stone.darker(0.3)}}, true);
    setColor(cr, stone.darker(0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Two rows of arches.
    for (int row = 0; row < 2; ++row) {
        const double y0 = top + 28 + row * (base - top - 30) * 0.5, ah = (base - top - 40) * 0.38;
        const int n = row == 0 ? 7 : 6;
        for (int i = 0; i < n; ++i) {
            const double aw = w / (n + 1.2), x = w * 0.08 + i * (w * 0.84) / n + (row == 1 ? aw * 0.35 : 0);
            cairo_move_to(cr, x, y0 + ah);
            cairo_line_to(cr, x, y0 + aw * 0.5);
            cairo_arc(cr, x + aw * 0.35, y0 + aw * 0.5, aw * 0.35, PI, 2 * PI);
            cairo_line_to(cr, x + aw * 0.7, y0 + ah);
            cairo_close_path(cr);
            fillLinear(cr, 0, y0, 0, y0 + ah, {{0, Rgba::hex("#3a2418")}, {1, Rgba::hex("#6a4028")}}, true);
            cairo_new_path(cr);
        }
    }
    // The great gate.
    const double gw = w * 0.22, gx = w / 2 - gw / 2, gy = base - h * 0.3;
    cairo_move_to(cr, gx, base);
    cairo_line_to(cr, gx, gy + gw / 2);
    cairo_arc(cr, w / 2, gy + gw / 2, gw / 2, PI, 2 * PI);
    cairo_line_to(cr, gx + gw, base);
    cairo_close_path(cr);
    fillLinear(cr, 0, gy, 0, base, {{0, Rgba::hex("#1a0e08")}, {1, Rgba::hex("#3a2010")}}, true);
    setColor(cr, Rgba::hex("#e8c048"));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Banners.
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.25 + 0.25 * i), y = top - 10 + (i == 1 ? -8 : 0);
        cairo_move_to(cr, x, y + 20);
        cairo_line_to(cr, x, y - 30);
        setColor(cr, Rgba::hex("#4a2a18"));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_move_to(cr, x, y - 30);
        cairo_line_to(cr, x + 26, y - 24);
        cairo_line_to(cr, x, y - 14);
        cairo_close_path(cr);
        setColor(cr, i == 1 ? Rgba::hex("#c0283c") : Rgba::hex("#2a6ab0"));
        cairo_fill(cr);
    }
    // The ground.
    cairo_rectangle(cr, 0, base, w, h - base);
    fillLinear(cr, 0, base, 0, h, {{0, Rgba::hex("#b08050")}, {1, Rgba::hex("#7a5030")}}, true);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Gold rim.
    circlePath(cr, w / 2, h * 0.48, std::min(w, h) * 0.46);
    cairo_pattern_t* g = goldGradient(0, h);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    return f.done();
}

}  // namespace

void addBattleRecipes(RecipeTable& t) {
    t["battleportrait"] = battlePortrait;
    t["emptycircle"] = emptyCircle;
    t["nameplate"] = namePlate;
    t["energybar"] = energyBar;
    t["heart"] = heart;
    t["vsletter"] = vsLetter;
    t["speechcloud"] = speechCloud;
    t["laurel"] = laurel;
    t["colosseumgate"] = colosseumGate;
}

}  // namespace artgen
