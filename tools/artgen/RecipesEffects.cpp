// Board effect art: the slash, the radiant highlight, the frame animations (cell explosion, ray,
// berserk aura, shattering scale, goal checkmark), the congratulation titles and the goal panel
// (bars, symbols, the panel band). Effect pictures are white or lightly tinted where the game
// tints them (shards, sparkles), and coloured where they are shown as they are.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Recipes.hpp"

namespace artgen {

namespace {

constexpr double TAU = 2 * M_PI;

void glowDisc(cairo_t* cr, double x, double y, double r, const Rgba& c, double core = 0.15) {
    if (r <= 0) return;
    cairo_arc(cr, x, y, r, 0, TAU);
    fillRadial(cr, x, y, r,
               {{0, c}, {core, c.withAlpha(c.a * 0.8)}, {0.45, c.withAlpha(c.a * 0.3)}, {1, c.withAlpha(0)}});
}

// A four-pointed twinkle with a soft halo.
void twinkle(cairo_t* cr, double x, double y, double r, const Rgba& c) {
    glowDisc(cr, x, y, r * 0.9, c.withAlpha(c.a * 0.5));
    star(cr, x, y, r, r * 0.18, 4, 0);
    setColor(cr, c);
    cairo_fill(cr);
    glowDisc(cr, x, y, r * 0.3, Rgba(1, 1, 1, c.a));
}

// Draws into a fresh surface, blurs it, and paints it under/over the target (a glow).
template <class F>
void blurredGlow(cairo_t* cr, int w, int h, int blur, double alpha, F&& draw) {
    cairo_surface_t* layer = newSurface(w, h);
    cairo_t* c = cairo_create(layer);
    draw(c);
    cairo_destroy(c);
    if (blur > 0) boxBlur(layer, blur);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

// Flat-topped hexagon of full width w and height h centred on (cx, cy), cells' proportions.
void flatHex(cairo_t* cr, double cx, double cy, double w, double h) {
    const double tw = w * 0.5645 / (1 + 2 * 0.5645);
    cairo_move_to(cr, cx - w / 2, cy);
    cairo_line_to(cr, cx - w / 2 + tw, cy - h / 2);
    cairo_line_to(cr, cx + w / 2 - tw, cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy);
    cairo_line_to(cr, cx + w / 2 - tw, cy + h / 2);
    cairo_line_to(cr, cx - w / 2 + tw, cy + h / 2);
    cairo_close_path(cr);
}

// ---- the dragon slash: a glowing crescent sweeping across its width
// fxslash: w h color
Picture fxslash(const Params& p) {
    const int w = p.integer("w", 442), h = p.integer("h", 96);
    const Rgba c = p.color("color", Rgba::hex("#9fdcff"));
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    auto crescent = [&](cairo_t* k, double thick, double inset) {
        // Upper edge an arc across the width, lower edge a flatter arc: thick in the middle.
        cairo_move_to(k, inset, h * 0.62);
        cairo_curve_to(k, w * 0.3, h * (0.62 - 0.5 * thick), w * 0.7, h * (0.62 - 0.5 * thick), w - inset, h * 0.5);
        cairo_curve_to(k, w * 0.7, h * (0.62 - 0.12 * thick), w * 0.3, h * (0.66 - 0.1 * thick), inset, h * 0.62);
        cairo_close_path(k);
    };
    auto along = [&](cairo_t* k, const Rgba& col, double a0, double a1, double a2) {
        fillLinear(k, 0, 0, w, 0,
                   {{0, col.withAlpha(0)}, {0.25, col.withAlpha(a0)}, {0.7, col.withAlpha(a1)}, {1, col.withAlpha(a2)}});
    };
    blurredGlow(cr, w, h, std::max(2, h / 10), 0.9, [&](cairo_t* k) {
        crescent(k, 1.2, 0);
        along(k, c, 0.35, 0.9, 0.4);
    });
    crescent(cr, 0.9, w * 0.04);
    along(cr, c.lighter(0.35), 0.5, 0.95, 0.6);
    crescent(cr, 0.35, w * 0.12);
    along(cr, Rgba(1, 1, 1), 0.5, 1.0, 0.8);
    // Sparks thrown off the trailing edge.
    Rng rng(static_cast<unsigned>(p.integer("seed", 21)));
    for (int i = 0; i < 14; ++i) {
        const double t = rng.range(0.15, 0.95);
        const double x = w * t, y = h * (0.62 - 0.35 * std::sin(t * M_PI)) + rng.range(-0.12, 0.25) * h;
        twinkle(cr, x, y, rng.range(2.5, 6.0), c.lighter(0.5).withAlpha(rng.range(0.5, 0.95)));
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- the radiant circle highlight: a halo with rays, turned by the game
// fxradiance: size color rays
Picture fxradiance(const Params& p) {
    const int size = p.integer("size", 170);
    const Rgba c = p.color("color", Rgba::hex("#fff1b0"));
    const int rays = p.integer("rays", 14);
    cairo_surface_t* s = newSurface(size, size);
    cairo_t* cr = cairo_create(s);
    const double cx = size / 2.0, cy = size / 2.0, R = size / 2.0 - 1;
    blurredGlow(cr, size, size, std::max(2, size / 30), 1.0, [&](cairo_t* k) {
        for (int i = 0; i < rays; ++i) {
            const double a = i * TAU / rays;
            const double len = (i % 2 == 0 ? 0.98 : 0.72) * R, half = (i % 2 == 0 ? 0.09 : 0.06);
            cairo_move_to(k, cx + R * 0.2 * std::cos(a - half * 2), cy + R * 0.2 * std::sin(a - half * 2));
            cairo_line_to(k, cx + len * std::cos(a), cy + len * std::sin(a));
            cairo_line_to(k, cx + R * 0.2 * std::cos(a + half * 2), cy + R * 0.2 * std::sin(a + half * 2));
            cairo_close_path(k);
            fillRadial(k, cx, cy, R * 0.15, cx, cy, len, {{0, c.withAlpha(0.95)}, {1, c.withAlpha(0)}});
        }
    });
    // The ring around the cell, brightest on the upper left.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, cx, cy, R * (0.58 + 0.04 * i), 0, TAU);
        setColor(cr, c.withAlpha(0.5 - 0.14 * i));
        cairo_set_line_width(cr, std::max(1.5, size * 0.02));
        cairo_stroke(cr);
    }
    glowDisc(cr, cx, cy, R * 0.7, c.withAlpha(0.35), 0.5);
    Rng rng(7);
    for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, TAU), r = R * rng.range(0.55, 0.8);
        twinkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), size * rng.range(0.025, 0.05), Rgba(1, 1, 1, 0.9));
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- frames: the window (ox, oy, w, h) of a virtual picture of size (fw, fh), y up, so that
// per-frame offsets in the game put every window back in its place.
struct Window {
    int w, h;
    double ox, oy, fh;
    // Cairo transform: virtual coordinates (y up) to the window's pixels.
    void apply(cairo_t* cr) const {
        cairo_translate(cr, -ox, h + oy);
        cairo_scale(cr, 1, -1);
    }
};

Window windowOf(const Params& p, int defW, int defH) {
    Window win;
    win.w = p.integer("w", defW);
    win.h = p.integer("h", defH);
    win.ox = p.num("ox", 0);
    win.oy = p.num("oy", 0);
    win.fh = p.num("fh", defH);
    return win;
}

// ---- the small explosion of a cell: a flash, a burst ring, then embers and smoke
// fxburst: frame frames fw fh ox oy w h color seed
Picture fxburst(const Params& p) {
    const int frame = p.integer("frame", 0), frames = std::max(2, p.integer("frames", 7));
    const double fw = p.num("fw", 200), fh = p.num("fh", 190);
    Window win = windowOf(p, static_cast<int>(fw), static_cast<int>(fh));
    const Rgba c = p.color("color", Rgba::hex("#ffb43c"));
    cairo_surface_t* s = newSurface(win.w, win.h);
    cairo_t* cr = cairo_create(s);
    win.apply(cr);
    const double cx = fw / 2, cy = fh / 2, R = std::min(fw, fh) / 2;
    const double t = static_cast<double>(frame) / (frames - 1);
    Rng rng(static_cast<unsigned>(p.integer("seed", 31)));
    if (frame == 0) {
        // The flash: a flat lens streak.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, 0.3);
        glowDisc(cr, 0, 0, R * 0.55, Rgba(1, 0.95, 0.8, 0.95), 0.25);
        cairo_restore(cr);
        glowDisc(cr, cx, cy, R * 0.16, Rgba(1, 1, 1, 1), 0.5);
    } else {
        const double life = (t - 1.0 / (frames - 1)) / (1 - 1.0 / (frames - 1));  // 0 at frame 1 .. 1
        const double fade = std::pow(1 - life, 0.75);
        // Smoke puffs, growing and greying.
        for (int i = 0; i < 9; ++i) {
            const double a = rng.range(0, TAU), d = R * (0.15 + 0.35 * life) * rng.range(0.4, 1.0);
            const double r = R * (0.22 + 0.25 * life) * rng.range(0.7, 1.1);
            glowDisc(cr, cx + d * std::cos(a), cy + d * std::sin(a) + R * 0.15 * life, r,
                     Rgba(0.5, 0.42, 0.36, 0.55 * fade), 0.3);
        }
        // Fire core.
        glowDisc(cr, cx, cy, R * (0.75 - 0.45 * life), c.withAlpha(0.95 * fade), 0.25);
        glowDisc(cr, cx, cy, R * (0.4 - 0.3 * life), Rgba(1, 0.97, 0.85, fade), 0.4);
        // The shock ring, a hexagon like the cell, spreading and thinning.
        if (life < 0.6) {
            const double k = 0.55 + 0.9 * life;
            flatHex(cr, cx, cy, fw * k, fw * k * 0.864);
            setColor(cr, Rgba(1, 0.92, 0.7, 0.9 * (1 - life / 0.6)));
            cairo_set_line_width(cr, R * 0.09 * (1 - life));
            cairo_stroke(cr);
        }
        // Embers and little hexagon fragments flying out.
        for (int i = 0; i < 16; ++i) {
            const double a = rng.range(0, TAU), v = rng.range(0.45, 0.95);
            const double d = R * (0.2 + v * 0.7 * std::sqrt(life + 0.05));
            const double x = cx + d * std::cos(a), y = cy + d * std::sin(a) - R * 0.25 * life * life;
            if (i % 3 == 0) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, a + life * 4);
                flatHex(cr, 0, 0, R * 0.12, R * 0.1);
                setColor(cr, c.lighter(0.3).withAlpha(0.9 * fade));
                cairo_fill(cr);
                cairo_restore(cr);
            } else {
                glowDisc(cr, x, y, R * 0.07 * (1.2 - life), Rgba(1, 0.85, 0.45, 0.95 * fade), 0.35);
            }
        }
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- the hero's ray: a pillar of light striking down, with lightning about it
// fxbeam: frame frames w h ox oy color seed
Picture fxbeam(const Params& p) {
    const int frame = p.integer("frame", 0), frames = std::max(2, p.integer("frames", 6));
    Window win = windowOf(p, 300, 620);
    const Rgba c = p.color("color", Rgba::hex("#b8e4ff"));
    cairo_surface_t* s = newSurface(win.w, win.h);
    cairo_t* cr = cairo_create(s);
    win.apply(cr);
    const double vw = p.num("vw", 352), vh = p.num("vh", 661);  // the virtual picture all windows share
    const double cx = vw / 2, ground = vh * 0.12;
    const double t = static_cast<double>(frame) / (frames - 1);
    const double strength = frame < 2 ? 0.55 + 0.45 * frame : 1.0 - 0.12 * (frame - 2);
    const double half = vw * (0.1 + 0.08 * std::sin(frame * 1.7 + 0.5));
    // Outer glow column.
    blurredGlow(cr, win.w, win.h, 10, 0.9, [&](cairo_t* k) {
        win.apply(k);
        cairo_rectangle(k, cx - half * 1.8, ground, half * 3.6, vh - ground);
        fillLinear(k, cx - half * 1.8, 0, cx + half * 1.8, 0,
                   {{0, c.withAlpha(0)}, {0.5, c.withAlpha(0.75 * strength)}, {1, c.withAlpha(0)}});
    });
    // The bright core, fading towards the top.
    cairo_rectangle(cr, cx - half * 0.45, ground, half * 0.9, vh - ground);
    fillLinear(cr, 0, ground, 0, vh,
               {{0, Rgba(1, 1, 1, strength)}, {0.8, Rgba(1, 1, 1, 0.8 * strength)}, {1, Rgba(1, 1, 1, 0)}});
    // Lightning around the column, new for each frame: a soft glow under a bright core.
    Rng rng(static_cast<unsigned>(p.integer("seed", 5) + frame * 17));
    std::vector<std::vector<std::pair<double, double>>> bolts;
    for (int bolt = 0; bolt < 3; ++bolt) {
        std::vector<std::pair<double, double>> pts;
        double x = cx + rng.range(-half, half), y = vh * 0.98;
        pts.emplace_back(x, y);
        while (y > ground) {
            y -= rng.range(18, 40);
            x = std::clamp(x + rng.range(-22, 22), cx - half * 2.2, cx + half * 2.2);
            pts.emplace_back(x, std::max(y, ground));
        }
        bolts.push_back(std::move(pts));
    }
    auto strokeBolts = [&](cairo_t* k, double width, const Rgba& col) {
        for (const auto& pts : bolts) {
            cairo_move_to(k, pts[0].first, pts[0].second);
            for (const auto& [px, py] : pts) cairo_line_to(k, px, py);
        }
        setColor(k, col);
        cairo_set_line_width(k, width);
        cairo_set_line_join(k, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(k);
    };
    blurredGlow(cr, win.w, win.h, 4, 1.0, [&](cairo_t* k) {
        win.apply(k);
        strokeBolts(k, 9, c.withAlpha(0.9 * strength));
    });
    strokeBolts(cr, 3.2, c.lighter(0.6).withAlpha(0.95 * strength));
    strokeBolts(cr, 1.4, Rgba(1, 1, 1, strength));
    // Where it strikes: a splash of light and a ring.
    cairo_save(cr);
    cairo_translate(cr, cx, ground);
    cairo_scale(cr, 1, 0.35);
    glowDisc(cr, 0, 0, vw * (0.32 + 0.12 * t), c.lighter(0.4).withAlpha(0.95 * strength), 0.25);
    cairo_arc(cr, 0, 0, vw * (0.2 + 0.25 * t), 0, TAU);
    setColor(cr, Rgba(1, 1, 1, 0.7 * strength));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < 10; ++i)
        twinkle(cr, cx + rng.range(-vw * 0.4, vw * 0.4), ground + rng.range(0, vh * 0.5), rng.range(3, 8),
                Rgba(1, 1, 1, rng.range(0.4, 0.9) * strength));
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- the berserk aura: a blazing rune ring with rising flames
// fxberserk: frame size color seed
Picture fxberserk(const Params& p) {
    const int frame = p.integer("frame", 0);
    Window win = windowOf(p, 360, 360);
    const Rgba c = p.color("color", Rgba::hex("#ff4a1c"));
    cairo_surface_t* s = newSurface(win.w, win.h);
    cairo_t* cr = cairo_create(s);
    win.apply(cr);
    const double size = std::min(win.w, win.h), cx = size / 2, cy = size / 2, R = size / 2 - 4;
    Rng rng(static_cast<unsigned>(p.integer("seed", 13) + frame * 31));
    blurredGlow(cr, win.w, win.h, 12, 1.0, [&](cairo_t* k) {
        win.apply(k);
        glowDisc(k, cx, cy, R, c.withAlpha(0.8), 0.3);
    });
    // Flames licking upward from the ring.
    for (int i = 0; i < 22; ++i) {
        const double a = i * TAU / 22 + rng.range(-0.08, 0.08);
        const double r0 = R * 0.62, len = R * rng.range(0.18, 0.38);
        const double x0 = cx + r0 * std::cos(a), y0 = cy + r0 * std::sin(a);
        const double x1 = x0 + len * std::cos(a) * 0.6, y1 = y0 + len * (0.5 + 0.5 * std::fabs(std::sin(a)));
        cairo_move_to(cr, x0 - 6 * std::sin(a), y0 + 6 * std::cos(a));
        cairo_curve_to(cr, x0, y0 + len * 0.3, x1 - 4, y1 - len * 0.2, x1, y1);
        cairo_curve_to(cr, x1 + 4, y1 - len * 0.3, x0 + len * 0.1, y0 + len * 0.2, x0 + 6 * std::sin(a), y0 - 6 * std::cos(a));
        cairo_close_path(cr);
        fillLinear(cr, x0, y0, x1, y1, {{0, Rgba(1, 0.9, 0.4, 0.95)}, {1, c.withAlpha(0)}});
    }
    // The rune ring.
    for (int ring = 0; ring < 2; ++ring) {
        cairo_arc(cr, cx, cy, R * (0.6 - 0.08 * ring), 0, TAU);
        setColor(cr, Rgba(1, 0.8 - 0.2 * ring, 0.3, 0.9));
        cairo_set_line_width(cr, ring == 0 ? 6 : 3);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * TAU / 8 + frame * 0.2;
        cairo_save(cr);
        cairo_translate(cr, cx + R * 0.56 * std::cos(a), cy + R * 0.56 * std::sin(a));
        cairo_rotate(cr, a);
        cairo_move_to(cr, -7, -9);
        cairo_line_to(cr, 7, 0);
        cairo_line_to(cr, -7, 9);
        setColor(cr, Rgba(1, 0.95, 0.7, 0.95));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Two horns of flame meeting over a fierce core.
    glowDisc(cr, cx, cy, R * 0.38, Rgba(1, 0.75, 0.3, 0.9), 0.2);
    glowDisc(cr, cx, cy, R * 0.16, Rgba(1, 1, 0.9, 1), 0.4);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * R * 0.12, cy + R * 0.05);
        cairo_curve_to(cr, cx + side * R * 0.35, cy + R * 0.2, cx + side * R * 0.42, cy + R * 0.45,
                       cx + side * R * 0.3, cy + R * 0.62);
        cairo_curve_to(cr, cx + side * R * 0.3, cy + R * 0.42, cx + side * R * 0.22, cy + R * 0.25,
                       cx + side * R * 0.05, cy + R * 0.18);
        cairo_close_path(cr);
        setColor(cr, Rgba(1, 0.85, 0.5, 0.95));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- the shattering scale: a glassy white hexagon cracks and bursts into falling shards
// fxshards: frame w h ox oy hx hy hw seed   (tinted by the game)
Picture fxshards(const Params& p) {
    const int frame = p.integer("frame", 0);
    Window win = windowOf(p, 280, 220);
    cairo_surface_t* s = newSurface(win.w, win.h);
    cairo_t* cr = cairo_create(s);
    win.apply(cr);
    const double hx = p.num("hx", 178), hy = p.num("hy", 140.5), hw = p.num("hw", 110), hh = hw * 0.864;
    const double t = frame * 0.07;
    const double breakAt = 0.18;
    Rng rng(static_cast<unsigned>(p.integer("seed", 9)));
    // The pieces: a fan of wedges from a point off the centre to the outline.
    const int pieces = 12;
    const double px = hx + hw * 0.06, py = hy - hh * 0.04;
    std::vector<double> cut(pieces + 1);
    for (int i = 0; i <= pieces; ++i) cut[i] = i * TAU / pieces + (i < pieces ? rng.range(-0.12, 0.12) : 0);
    cut[pieces] = cut[0] + TAU;
    auto outline = [&](double a) {
        // Intersection of a ray from the fan point with the hexagon outline (sampled).
        double r = 0;
        for (double step = hw; step > 0.3; step /= 2) {
            while (true) {
                const double x = px + (r + step) * std::cos(a), y = py + (r + step) * std::sin(a);
                cairo_new_path(cr);
                flatHex(cr, hx, hy, hw, hh);
                if (!cairo_in_fill(cr, x, y)) break;
                r += step;
            }
        }
        cairo_new_path(cr);
        return std::pair<double, double>(px + r * std::cos(a), py + r * std::sin(a));
    };
    auto glass = [&](double x0, double y0, double x1, double y1, double alpha) {
        fillLinear(cr, x0, y0, x1, y1,
                   {{0, Rgba(1, 1, 1, alpha)}, {0.55, Rgba(0.86, 0.86, 0.86, alpha * 0.92)},
                    {1, Rgba(0.7, 0.7, 0.7, alpha * 0.9)}}, true);
        setColor(cr, Rgba(1, 1, 1, alpha * 0.95));
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
    if (t < breakAt) {
        // Whole, glowing up, cracks running out from the fan point.
        const double k = t / breakAt;
        std::vector<std::pair<double, double>> ends;
        for (int i = 0; i < pieces; ++i) ends.push_back(outline(cut[i]));
        glowDisc(cr, hx, hy, hw * (0.6 + 0.25 * k), Rgba(1, 1, 1, 0.35 + 0.4 * k), 0.4);
        flatHex(cr, hx, hy, hw, hh);
        glass(hx - hw / 2, hy + hh / 2, hx + hw / 2, hy - hh / 2, 0.95);
        for (auto [ex, ey] : ends) {
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + (ex - px) * std::min(1.0, k * 1.4), py + (ey - py) * std::min(1.0, k * 1.4));
        }
        setColor(cr, Rgba(0.55, 0.55, 0.55, 0.9));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    } else {
        const double tau = t - breakAt;
        const double fade = std::clamp(1 - (tau - 0.5) / 0.5, 0.0, 1.0);
        // A flash where it broke.
        if (tau < 0.25) glowDisc(cr, px, py, hw * (0.5 + tau * 2), Rgba(1, 1, 1, 0.9 * (1 - tau / 0.25)), 0.3);
        for (int i = 0; i < pieces; ++i) {
            const double a0 = cut[i], a1 = cut[i + 1], am = (a0 + a1) / 2;
            auto [x0, y0] = outline(a0);
            auto [x1, y1] = outline(a1);
            const double mx = (px + x0 + x1) / 3, my = (py + y0 + y1) / 3;
            const double speed = rng.range(45, 95);
            const double vx = std::cos(am) * speed, vy = std::sin(am) * speed * 0.45 + rng.range(50, 120);
            const double spin = rng.range(-6, 6);
            const double dx = vx * tau, dy = vy * tau - 0.5 * 560 * tau * tau;
            const double shrink = 1 - 0.35 * std::min(1.0, tau / 1.0);
            if (fade <= 0) continue;
            cairo_save(cr);
            cairo_translate(cr, mx + dx, my + dy);
            cairo_rotate(cr, spin * tau);
            cairo_scale(cr, shrink, shrink);
            cairo_move_to(cr, px - mx, py - my);
            cairo_line_to(cr, x0 - mx, y0 - my);
            cairo_line_to(cr, x1 - mx, y1 - my);
            cairo_close_path(cr);
            glass(x0 - mx, y0 - my, x1 - mx, y1 - my, 0.95 * fade);
            cairo_restore(cr);
        }
        // Glints and dust thrown out.
        for (int i = 0; i < 14; ++i) {
            const double a = rng.range(0, TAU), v = rng.range(60, 150);
            const double x = px + std::cos(a) * v * tau, y = py + std::sin(a) * v * tau * 0.8 + 60 * tau - 300 * tau * tau;
            const double alpha = std::clamp(1 - tau / 0.8, 0.0, 1.0);
            if (alpha > 0) twinkle(cr, x, y, rng.range(3, 6.5), Rgba(1, 1, 1, alpha));
        }
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- the goal checkmark, stamped: it drops in large and faint, lands with a ring, then shines
// fxcheck: frame frames size color
Picture fxcheck(const Params& p) {
    const int frame = p.integer("frame", 0), frames = std::max(2, p.integer("frames", 8));
    const int size = p.integer("size", 48);
    const Rgba c = p.color("color", Rgba::hex("#46c83c"));
    cairo_surface_t* s = newSurface(size, size);
    cairo_t* cr = cairo_create(s);
    const double cx = size / 2.0, cy = size / 2.0;
    const int land = frames / 2;
    const double k = frame < land ? 1.0 + 0.7 * (1 - static_cast<double>(frame) / land) : 1.0;
    const double alpha = frame < land ? 0.35 + 0.65 * frame / land : 1.0;
    if (frame >= land && frame <= land + 2) {
        const double r = size * (0.3 + 0.08 * (frame - land));
        cairo_arc(cr, cx, cy, r, 0, TAU);
        setColor(cr, Rgba(1, 0.95, 0.6, 0.8 - 0.25 * (frame - land)));
        cairo_set_line_width(cr, size * 0.05);
        cairo_stroke(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k * size / 48.0, k * size / 48.0);
    auto tick = [&](cairo_t* k2) {
        cairo_move_to(k2, -15, 1);
        cairo_line_to(k2, -5, 11);
        cairo_line_to(k2, 16, -12);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    tick(cr);
    setColor(cr, Rgba(0.15, 0.25, 0.05, 0.65 * alpha));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    tick(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -12, 0, 12);
    addStop(g, 0, c.lighter(0.45).withAlpha(alpha));
    addStop(g, 1, c.darker(0.2).withAlpha(alpha));
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, 6.5);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, -13, 0);
    cairo_line_to(cr, -5, 8);
    setColor(cr, Rgba(1, 1, 1, 0.55 * alpha));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (frame >= frames - 2) twinkle(cr, cx + size * 0.28, cy - size * 0.25, size * 0.12, Rgba(1, 1, 1, 0.95));
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- congratulation titles: gilded letters with a dark outline, a glow and sparkles
// fxtitle: text font px w h top bottom outline glow seed  ("_" in the text is a space)
Picture fxtitle(const Params& p) {
    std::string text = p.str("text", "Great!");
    std::replace(text.begin(), text.end(), '_', ' ');
    const std::string font = p.str("font", "/usr/share/fonts/opentype/linux-libertine/LinLibertine_RBI.otf");
    const double px = p.num("px", 110);
    const int w = p.integer("w", 560), h = p.integer("h", 170);
    const Rgba top = p.color("top", Rgba::hex("#fff6c8")), bottom = p.color("bottom", Rgba::hex("#f0a020"));
    const Rgba outline = p.color("outline", Rgba::hex("#5a2408"));
    const Rgba glow = p.color("glow", Rgba::hex("#ffd25a"));
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    cairo_font_face_t* face = fontFaceOf(font);
    if (!face) std::fprintf(stderr, "glimmer-artgen: cannot open the font %s; using the toy font\n", font.c_str());
    if (face) {
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, "serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    }
    // Shrink the size until the text fits the picture with room for its glow.
    double size = px;
    cairo_text_extents_t ext;
    for (;;) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
        if ((ext.width <= w * 0.88 && ext.height <= h * 0.8) || size < 12) break;
        size *= 0.95;
    }
    const double x = (w - ext.width) / 2 - ext.x_bearing, y = (h - ext.height) / 2 - ext.y_bearing;
    auto path = [&](cairo_t* k) {
        cairo_move_to(k, x, y);
        if (face) cairo_set_font_face(k, face);
        cairo_set_font_size(k, size);
        cairo_text_path(k, text.c_str());
    };
    blurredGlow(cr, w, h, std::max(3, static_cast<int>(size * 0.09)), 1.0, [&](cairo_t* k) {
        path(k);
        setColor(k, glow.withAlpha(0.9));
        cairo_set_line_width(k, size * 0.16);
        cairo_stroke_preserve(k);
        cairo_fill(k);
    });
    path(cr);
    setColor(cr, outline);
    cairo_set_line_width(cr, size * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    path(cr);
    fillLinear(cr, 0, y + ext.y_bearing, 0, y + ext.y_bearing + ext.height,
               {{0, top}, {0.5, top.mix(bottom, 0.45)}, {0.52, bottom.lighter(0.1)}, {1, bottom.darker(0.15)}});
    // A thin light edge on the upper strokes.
    cairo_save(cr);
    cairo_translate(cr, 0, -size * 0.02);
    path(cr);
    cairo_restore(cr);
    setColor(cr, Rgba(1, 1, 1, 0.35));
    cairo_set_line_width(cr, std::max(1.0, size * 0.015));
    cairo_stroke(cr);
    Rng rng(static_cast<unsigned>(p.integer("seed", 3)));
    for (int i = 0; i < 6; ++i) {
        const double sx = x + ext.x_bearing + rng.range(0, 1) * ext.width;
        const double sy = y + ext.y_bearing + (i % 2 == 0 ? rng.range(0, 0.25) : rng.range(0.75, 1.0)) * ext.height;
        twinkle(cr, sx, sy, size * rng.range(0.07, 0.13), Rgba(1, 1, 0.92, rng.range(0.75, 1.0)));
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- goal panel
// goalbar: w h color kind(fill|base) — one bar of the goal panel, drawn stretched by a fill
// shader that keeps its right end: a glossy tube with a rounded right cap.
Picture goalbar(const Params& p) {
    const int w = p.integer("w", 96), h = p.integer("h", 16);
    const Rgba c = p.color("color", Rgba::hex("#3cbc4c"));
    const bool base = p.str("kind", "fill") == "base";
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    const double r = h / 2.0;
    auto tube = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, inset);
        cairo_line_to(cr, w - r, inset);
        cairo_arc(cr, w - r, r, r - inset, -M_PI / 2, M_PI / 2);
        cairo_line_to(cr, 0, h - inset);
        cairo_close_path(cr);
    };
    tube(0);
    setColor(cr, base ? Rgba::hex("#2a1a10") : c.darker(0.55));
    cairo_fill(cr);
    tube(1.2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    if (base) {
        addStop(g, 0, Rgba::hex("#1c120c"));
        addStop(g, 0.5, Rgba::hex("#3a2a1e"));
        addStop(g, 1, Rgba::hex("#4e3a28"));
    } else {
        addStop(g, 0, c.lighter(0.55));
        addStop(g, 0.45, c.lighter(0.1));
        addStop(g, 0.55, c);
        addStop(g, 1, c.darker(0.35));
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (!base) {
        // The gloss stripe.
        cairo_rectangle(cr, 0, h * 0.18, w - r, h * 0.16);
        setColor(cr, Rgba(1, 1, 1, 0.45));
        cairo_fill(cr);
    } else {
        // An inner shadow: the groove the fill sits in.
        cairo_rectangle(cr, 0, 1.2, w - r, h * 0.22);
        setColor(cr, Rgba(0, 0, 0, 0.35));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// goalpanel: w h — the band the goals sit on: dark wood with a gold trim and rounded ends.
Picture goalpanel(const Params& p) {
    const int w = p.integer("w", 1500), h = p.integer("h", 150);
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    const double r = h * 0.32, m = 6;
    softShadow(cr, w, h, 0, 4, 5, Rgba(0, 0, 0, 0.55), [&](cairo_t* c) { roundedRect(c, m, m, w - 2 * m, h - 2 * m, r); });
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    fillLinear(cr, 0, m, 0, h - m, {{0, Rgba::hex("#6a4528")}, {0.5, Rgba::hex("#4a2e1a")}, {1, Rgba::hex("#34200f")}});
    cairo_destroy(cr);
    grain(s, 0.1, 18, static_cast<unsigned>(p.integer("seed", 4)));
    cr = cairo_create(s);
    // Wood streaks.
    Rng rng(17);
    for (int i = 0; i < 18; ++i) {
        const double y = rng.range(m + 8, h - m - 8);
        cairo_move_to(cr, m + r * 0.5, y);
        cairo_curve_to(cr, w * 0.3, y + rng.range(-4, 4), w * 0.7, y + rng.range(-4, 4), w - m - r * 0.5, y);
        setColor(cr, Rgba(0.12, 0.06, 0.02, rng.range(0.12, 0.25)));
        cairo_set_line_width(cr, rng.range(1, 2.5));
        cairo_stroke(cr);
    }
    // The gold trim and an inner recess.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    roundedRect(cr, m + 5, m + 5, w - 2 * m - 10, h - 2 * m - 10, r - 5);
    fillGold(cr, m, h - m);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, m + 12, m + 12, w - 2 * m - 24, h - 2 * m - 24, r - 12);
    setColor(cr, Rgba(0, 0, 0, 0.22));
    cairo_fill(cr);
    // Gem studs at both ends.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? m + r * 0.75 : w - m - r * 0.75, y = h / 2.0;
        glowDisc(cr, x, y, 13, Rgba::hex("#ffd98a").withAlpha(0.7));
        cairo_arc(cr, x, y, 7, 0, TAU);
        fillRadial(cr, x - 2, y - 2, 0, x, y, 7, {{0, Rgba::hex("#ffe0f0")}, {1, Rgba::hex("#a0185a")}});
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// goalsymbol: size kind color mode(collect|capture|any|cover) — the goal's picture in the panel:
// the scale of that colour (collect), the scale in a golden target ring (capture), a rainbow
// scale (any colour), or the cover seal.
Picture goalsymbol(const Params& p) {
    const int size = p.integer("size", 72);
    const std::string mode = p.str("mode", "collect");
    cairo_surface_t* s = newSurface(size, size);
    cairo_t* cr = cairo_create(s);
    const double cx = size / 2.0, cy = size / 2.0;
    auto paintScale = [&](const std::string& kind, const Rgba& color, double scale) {
        Params sp;
        sp.values["size"] = std::to_string(size);
        sp.values["kind"] = kind;
        sp.values["pointy"] = "0";
        char hex[16];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", static_cast<int>(color.r * 255), static_cast<int>(color.g * 255),
                      static_cast<int>(color.b * 255));
        sp.values["color"] = hex;
        Picture sc = recipes().at("scale")(sp);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -cx, -cy);
        cairo_set_source_surface(cr, sc.surface, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(sc.surface);
    };
    if (mode == "cover") {
        // A golden seal with a star: the mark of cells to be covered.
        glowDisc(cr, cx, cy, size * 0.5, Rgba::hex("#ffe9a0").withAlpha(0.55));
        flatHex(cr, cx, cy, size * 0.86, size * 0.74);
        fillGold(cr, cy - size * 0.37, cy + size * 0.37);
        flatHex(cr, cx, cy, size * 0.68, size * 0.58);
        fillRadial(cr, cx - size * 0.1, cy - size * 0.1, 0, cx, cy, size * 0.4,
                   {{0, Rgba::hex("#c89ef0")}, {1, Rgba::hex("#4a2080")}});
        star(cr, cx, cy + size * 0.02, size * 0.22, size * 0.09, 5, 0);
        setColor(cr, Rgba::hex("#fff2b0"));
        cairo_fill(cr);
    } else if (mode == "any") {
        // Six colours in a wheel under the gloss of a scale.
        const char* colours[] = {"#e91a25", "#f5841f", "#f6c31a", "#2fae3c", "#44b1f5", "#8a3fd0"};
        paintScale("gem", Rgba::hex("#f0f0f0"), 1.0);
        cairo_save(cr);
        flatHex(cr, cx, cy - size * 0.01, size * 0.62, size * 0.54);
        cairo_clip(cr);
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, size, i * TAU / 6 - M_PI / 2, (i + 1) * TAU / 6 - M_PI / 2);
            cairo_close_path(cr);
            setColor(cr, Rgba::hex(colours[i]).withAlpha(0.8));
            cairo_fill(cr);
        }
        glowDisc(cr, cx - size * 0.1, cy - size * 0.12, size * 0.3, Rgba(1, 1, 1, 0.7), 0.3);
        cairo_restore(cr);
    } else {
        const std::string kind = p.str("kind", "leaf");
        const Rgba color = p.color("color", scaleColor(kind));
        if (mode == "capture") {
            glowDisc(cr, cx, cy, size * 0.5, Rgba::hex("#fff0a0").withAlpha(0.6), 0.4);
            paintScale(kind, color, 0.82);
            cairo_arc(cr, cx, cy, size * 0.44, 0, TAU);
            setColor(cr, Rgba::hex("#ffe070"));
            cairo_set_line_width(cr, size * 0.045);
            cairo_stroke(cr);
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 2 + M_PI / 4;
                cairo_move_to(cr, cx + size * 0.38 * std::cos(a), cy + size * 0.38 * std::sin(a));
                cairo_line_to(cr, cx + size * 0.49 * std::cos(a), cy + size * 0.49 * std::sin(a));
            }
            cairo_set_line_width(cr, size * 0.05);
            cairo_stroke(cr);
        } else {
            paintScale(kind, color, 1.0);
        }
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// fxcoin: size — a small gold coin for the coin effects (shown untinted).
Picture fxcoin(const Params& p) {
    const int size = p.integer("size", 24);
    cairo_surface_t* s = newSurface(size, size);
    cairo_t* cr = cairo_create(s);
    const double c = size / 2.0, r = size / 2.0 - 0.5;
    cairo_arc(cr, c, c, r, 0, TAU);
    setColor(cr, Rgba::hex("#8a5a10"));
    cairo_fill(cr);
    cairo_arc(cr, c, c, r * 0.88, 0, TAU);
    fillGold(cr, c - r, c + r);
    cairo_arc(cr, c, c, r * 0.62, 0, TAU);
    setColor(cr, Rgba::hex("#c88a20").withAlpha(0.8));
    cairo_set_line_width(cr, std::max(1.0, size * 0.06));
    cairo_stroke(cr);
    star(cr, c, c, r * 0.4, r * 0.17, 5, 0);
    setColor(cr, Rgba::hex("#fff2b0"));
    cairo_fill(cr);
    glowDisc(cr, c - r * 0.35, c - r * 0.4, r * 0.35, Rgba(1, 1, 1, 0.85), 0.3);
    cairo_destroy(cr);
    return pictureOf(s);
}

}  // namespace

void addEffectRecipes(RecipeTable& t) {
    t["fxcoin"] = fxcoin;
    t["fxslash"] = fxslash;
    t["fxradiance"] = fxradiance;
    t["fxburst"] = fxburst;
    t["fxbeam"] = fxbeam;
    t["fxberserk"] = fxberserk;
    t["fxshards"] = fxshards;
    t["fxcheck"] = fxcheck;
    t["fxtitle"] = fxtitle;
    t["goalbar"] = goalbar;
    t["goalpanel"] = goalpanel;
    t["goalsymbol"] = goalsymbol;
}

}  // namespace artgen
