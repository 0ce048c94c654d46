// The tutorial and practice boards' pictures: the golden arrow that points at the next numbered
// cell, the practice garden under cherry blossom, and the blossom petal its particles carry.
#include <algorithm>
#include <cmath>
#include <string>

#include "Recipes.hpp"

namespace artgen {

namespace {

void glow(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    addStop(g, 0, c);
    addStop(g, 0.4, c.withAlpha(c.a * 0.4));
    addStop(g, 1, c.withAlpha(0));
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillPattern(cr, g);
}

// ---- the arrow

// tutorialarrow: w h color — a jewelled golden arrow pointing up, its tip at the top edge, with a
// soft halo so that it reads on any cell.
Picture tutorialArrow(const Params& p) {
    Canvas f(p.integer("w", 120), p.integer("h", 180));
    const double w = f.w, h = f.h;
    const Rgba gold = p.color("color", Rgba::hex("#ffc83a"));
    cairo_t* cr = f.cr;
    const double m = w * 0.1;  // room for the halo
    auto arrow = [&](cairo_t* c) {
        const double cx = w / 2, top = m * 0.6, headBase = h * 0.46, shaft = w * 0.17, head = w / 2 - m;
        cairo_move_to(c, cx, top);
        cairo_line_to(c, cx + head, headBase);
        cairo_line_to(c, cx + shaft, headBase - h * 0.04);
        cairo_line_to(c, cx + shaft, h - m - w * 0.06);
        cairo_curve_to(c, cx + shaft, h - m, cx - shaft, h - m, cx - shaft, h - m - w * 0.06);
        cairo_line_to(c, cx - shaft, headBase - h * 0.04);
        cairo_line_to(c, cx - head, headBase);
        cairo_close_path(c);
    };
    // Halo.
    softShadow(cr, f.w, f.h, 0, 0, static_cast<int>(m * 0.8), Rgba(1, 0.95, 0.7, 0.85), [&](cairo_t* c) { arrow(c); });
    softShadow(cr, f.w, f.h, 2, 5, 5, Rgba(0.2, 0.1, 0, 0.55), [&](cairo_t* c) { arrow(c); });
    arrow(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, w, 0);
    addStop(body, 0, gold.darker(0.35));
    addStop(body, 0.35, gold.lighter(0.45));
    addStop(body, 0.5, gold);
    addStop(body, 1, gold.darker(0.5));
    fillPattern(cr, body, true);
    setColor(cr, Rgba::hex("#5a3204"));
    cairo_set_line_width(cr, std::max(2.0, w * 0.035));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The facet down the middle and a shine on the left.
    cairo_move_to(cr, w / 2, m * 0.6 + 6);
    cairo_line_to(cr, w / 2, h - m - 8);
    setColor(cr, Rgba(1, 1, 0.9, 0.55));
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
    cairo_move_to(cr, w / 2 - 4, m * 0.6 + 14);
    cairo_line_to(cr, w / 2 - (w / 2 - m) + 16, h * 0.46 - 6);
    setColor(cr, Rgba(1, 1, 1, 0.7));
    cairo_set_line_width(cr, w * 0.04);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // A ruby set in the shaft.
    const double gy = h * 0.68, gr = w * 0.085;
    cairo_arc(cr, w / 2, gy, gr, 0, 2 * M_PI);
    cairo_pattern_t* ruby = cairo_pattern_create_radial(w / 2 - gr * 0.3, gy - gr * 0.3, gr * 0.1, w / 2, gy, gr);
    addStop(ruby, 0, Rgba::hex("#ffb0b8"));
    addStop(ruby, 0.45, Rgba::hex("#d0203a"));
    addStop(ruby, 1, Rgba::hex("#5a0612"));
    fillPattern(cr, ruby, true);
    setColor(cr, Rgba::hex("#5a3204"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return f.done();
}

// ---- the practice garden

// One blossom cluster: a shaded mass of small florets, lit from the upper left.
void blossomCluster(cairo_t* cr, double cx, double cy, double r, Rng& rng) {
    const Rgba deep = Rgba::hex("#b8487a"), mid = Rgba::hex("#ef9cc0"), light = Rgba::hex("#ffe6f1");
    // The shade inside the crown.
    for (int i = 0; i < 7; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = r * 0.45 * std::sqrt(rng.next());
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.7 + r * 0.1);
        cairo_scale(cr, 1.3, 0.9);
        glow(cr, 0, 0, r * 0.55, deep.withAlpha(0.55));
        cairo_restore(cr);
    }
    // Florets: darker below and inside, light at the upper left rim.
    for (int i = 0; i < 420; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = r * std::pow(rng.next(), 0.6);
        const double x = cx + std::cos(a) * d * 1.15, y = cy + std::sin(a) * d * 0.78;
        const double lit = std::clamp(0.55 - (x - cx) / (2.2 * r) - (y - cy) / (1.8 * r) + 0.25 * (d / r), 0.0, 1.0);
        const Rgba c = deep.mix(mid, std::min(1.0, lit * 1.4)).mix(light, std::max(0.0, lit - 0.55) * 1.6);
        const double fr = r * rng.range(0.035, 0.07);
        for (int k = 0; k < 5; ++k) {
            const double pa = k * 2 * M_PI / 5 + a;
            cairo_arc(cr, x + std::cos(pa) * fr * 0.7, y + std::sin(pa) * fr * 0.7, fr * 0.62, 0, 2 * M_PI);
        }
        setColor(cr, c.withAlpha(rng.range(0.75, 1)));
        cairo_fill(cr);
        if (lit > 0.6) {
            cairo_arc(cr, x, y, fr * 0.25, 0, 2 * M_PI);
            setColor(cr, Rgba::hex("#fff6a8").withAlpha(0.8));
            cairo_fill(cr);
        }
    }
}

// A branch from (x0, y0) towards (x1, y1), tapering from w0 to w1, with a slight bend.
void branch(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, double bend) {
    const double mx = (x0 + x1) / 2 + (y1 - y0) * bend, my = (y0 + y1) / 2 - (x1 - x0) * bend;
    const double wm = (w0 + w1) / 2;
    cairo_move_to(cr, x0 - w0 / 2, y0);
    cairo_curve_to(cr, mx - wm / 2, my, mx - wm / 2, my, x1 - w1 / 2, y1);
    cairo_line_to(cr, x1 + w1 / 2, y1);
    cairo_curve_to(cr, mx + wm / 2, my, mx + wm / 2, my, x0 + w0 / 2, y0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0 - w0, 0, x0 + w0, 0);
    addStop(g, 0, Rgba::hex("#5a3a44"));
    addStop(g, 0.4, Rgba::hex("#3e2630"));
    addStop(g, 1, Rgba::hex("#1e1016"));
    fillPattern(cr, g);
}

// A cherry tree whose trunk stands at (x, ground), leaning towards `side` (+1 right, -1 left).
void cherryTree(cairo_t* cr, double x, double ground, double height, double side, Rng& rng) {
    const double top = ground - height;
    struct Tip {
        double x, y, r;
    };
    std::vector<Tip> tips;
    // The trunk, then boughs reaching up and inwards.
    const double forkX = x + side * height * 0.1, forkY = top + height * 0.52;
    branch(cr, x, ground + 20, forkX, forkY, height * 0.11, height * 0.06, 0.08 * side);
    const double reach[][3] = {{0.42, 0.18, 0.05}, {0.28, 0.03, -0.06}, {0.08, -0.02, 0.1}, {-0.12, 0.14, -0.1},
                               {0.5, 0.38, 0.08}};
    for (const auto& b : reach) {
        const double ex = forkX + side * height * b[0] * rng.range(0.85, 1.1), ey = top + height * b[1];
        branch(cr, forkX, forkY + 10, ex, ey, height * 0.05, height * 0.012, b[2] * side);
        tips.push_back({ex, ey, height * rng.range(0.17, 0.22)});
        // A twig on the way.
        const double tx = (forkX + ex) / 2, ty = (forkY + ey) / 2;
        branch(cr, tx, ty, tx + side * height * 0.12, ty - height * 0.1, height * 0.018, height * 0.006, 0.1);
        tips.push_back({tx + side * height * 0.12, ty - height * 0.1, height * 0.12});
    }
    for (const Tip& t : tips) blossomCluster(cr, t.x, t.y, t.r, rng);
}

// blossomgarden: w h seed — a quiet garden at dawn under two cherry trees, a pond and hills in
// the haze: the practice boards' backdrop (the board stands in its calm middle).
Picture blossomGarden(const Params& p) {
    Canvas f(p.integer("w", 1920), p.integer("h", 1200));
    const double w = f.w, h = f.h;
    cairo_t* cr = f.cr;
    Rng rng(static_cast<unsigned>(p.integer("seed", 7)));
    // Sky: peach at the horizon, lavender above.
    cairo_rectangle(cr, 0, 0, w, h);
    fillPattern(cr, linearPattern(0, 0, 0, h * 0.62, {{0, Rgba::hex("#7d86c8")}, {0.55, Rgba::hex("#e6b3cf")},
                                           {1, Rgba::hex("#ffd9b8")}}));
    glow(cr, w * 0.5, h * 0.58, h * 0.45, Rgba(1, 0.95, 0.8, 0.75));
    // Clouds in soft bands.
    for (int i = 0; i < 9; ++i) {
        const double cy = h * rng.range(0.08, 0.4), cx = w * rng.range(0, 1), len = w * rng.range(0.12, 0.3);
        for (int k = 0; k < 6; ++k) {
            const double x = cx + rng.range(-len / 2, len / 2), r = h * rng.range(0.02, 0.045);
            cairo_save(cr);
            cairo_translate(cr, x, cy + rng.range(-6, 6));
            cairo_scale(cr, 2.6, 1);
            glow(cr, 0, 0, r, Rgba(1, 0.93, 0.96, 0.5));
            cairo_restore(cr);
        }
    }
    // Far hills in the haze, then nearer ones.
    const Rgba hills[] = {Rgba::hex("#b7a2cc"), Rgba::hex("#9a8fbf"), Rgba::hex("#7f9a8c")};
    const double base[] = {0.6, 0.66, 0.73};
    for (int layer = 0; layer < 3; ++layer) {
        cairo_move_to(cr, 0, h);
        for (int x = 0; x <= static_cast<int>(w); x += 16) {
            const double n = fbm(x / (260.0 - layer * 50), layer * 3.1, 4, 11 + layer);
            cairo_line_to(cr, x, h * base[layer] - n * h * (0.14 - layer * 0.03));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        setColor(cr, hills[layer]);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, w, h);
        fillPattern(cr, linearPattern(0, h * 0.4, 0, h * 0.8, {{0, Rgba(1, 0.9, 0.92, 0)}, {1, Rgba(1, 0.9, 0.92, 0.14)}}));
    }
    // The meadow and the pond.
    cairo_move_to(cr, 0, h * 0.78);
    cairo_curve_to(cr, w * 0.3, h * 0.74, w * 0.7, h * 0.76, w, h * 0.75);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillPattern(cr, linearPattern(0, h * 0.74, 0, h, {{0, Rgba::hex("#8fbf79")}, {1, Rgba::hex("#4f8a4a")}}));
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.87);
    cairo_scale(cr, 1, 0.16);
    cairo_arc(cr, 0, 0, w * 0.3, 0, 2 * M_PI);
    cairo_restore(cr);
    fillPattern(cr, linearPattern(0, h * 0.82, 0, h * 0.92, {{0, Rgba::hex("#6f86b8")}, {0.45, Rgba::hex("#c7b3d9")},
                                                  {1, Rgba::hex("#f1c6d6")}}));
    for (int i = 0; i < 18; ++i) {
        const double y = h * rng.range(0.84, 0.9), x = w * rng.range(0.3, 0.7), len = w * rng.range(0.015, 0.05);
        cairo_move_to(cr, x - len, y);
        cairo_line_to(cr, x + len, y);
        setColor(cr, Rgba(1, 1, 1, 0.3));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // The two trees framing the garden.
    cherryTree(cr, w * 0.06, h * 0.95, h * 0.8, 1, rng);
    cherryTree(cr, w * 0.95, h * 0.97, h * 0.74, -1, rng);
    // Fallen petals on the grass.
    for (int i = 0; i < 260; ++i) {
        const double x = w * rng.next(), y = h * rng.range(0.8, 1.0), r = rng.range(2, 5);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.6, 0.8);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_restore(cr);
        setColor(cr, Rgba::hex("#ffd0e2").withAlpha(rng.range(0.5, 0.9)));
        cairo_fill(cr);
    }
    // The board stands in the middle: a soft shade behind it keeps the cells apart.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h * 0.5, 80, w / 2, h * 0.5, h * 0.55);
    addStop(v, 0, Rgba(0.15, 0.05, 0.12, 0.25));
    addStop(v, 1, Rgba(0, 0, 0, 0));
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    Picture out = f.done();
    grain(out.surface, 0.03, 3, 5);
    return out;
}

// petal: size color — one cherry blossom petal, notched at its tip, white with a pink blush (the
// particles tint it).
Picture petal(const Params& p) {
    const int size = p.integer("size", 32);
    Canvas f(size, size);
    const double s = size;
    const Rgba c = p.color("color", Rgba::hex("#fff4f8"));
    cairo_t* cr = f.cr;
    cairo_translate(cr, s / 2, s / 2);
    cairo_rotate(cr, -0.5);
    cairo_move_to(cr, 0, s * 0.42);
    cairo_curve_to(cr, -s * 0.42, s * 0.1, -s * 0.3, -s * 0.36, -s * 0.06, -s * 0.4);
    cairo_line_to(cr, 0, -s * 0.3);
    cairo_line_to(cr, s * 0.06, -s * 0.4);
    cairo_curve_to(cr, s * 0.3, -s * 0.36, s * 0.42, s * 0.1, 0, s * 0.42);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, s * 0.3, 0, 0, 0, s * 0.5);
    addStop(g, 0, Rgba::hex("#f6a9c8"));
    addStop(g, 0.5, c);
    addStop(g, 1, c.lighter(0.3));
    fillPattern(cr, g);
    return f.done();
}

}  // namespace

void addTutorialRecipes(RecipeTable& t) {
    t["tutorialarrow"] = tutorialArrow;
    t["blossomgarden"] = blossomGarden;
    t["petal"] = petal;
}

}  // namespace artgen
