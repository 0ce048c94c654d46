// Interface pieces: flat fills, panels and windows with gold trim, buttons in four states,
// check boxes, sliders, scroll bars, text fields and small toolkit glyphs.
#include <algorithm>
#include <cmath>

#include "Recipes.hpp"

namespace artgen {

namespace {

// The interface's gold frames: a warm dark line outside, a deeper one inside.
const Rgba UI_GOLD_EDGE(0.35, 0.2, 0.02, 0.9), UI_GOLD_INNER_EDGE(0.3, 0.16, 0.0, 0.85);

// Covers the whole canvas with one colour and sets no split, so main.cpp saves it as a plain .png.
// As with the other recipes here, the returned surface passes to the caller, which destroys it
// after writing.
Picture solid(const Params& p) {
    Canvas f(p.integer("w", 8), p.integer("h", 8));
    setColor(f.cr, p.color("color", Rgba(1, 1, 1)));
    cairo_paint(f.cr);
    return f.done();
}

// Stretches a two-colour ramp over the full canvas and fills only the area inside the rounded
// rectangle. With "horizontal" set, "top" becomes the left colour and "bottom" the right one.
Picture gradient(const Params& p) {
    Canvas f(p.integer("w", 64), p.integer("h", 64));
    double r = p.num("radius", 0);
    cairo_pattern_t* g = p.flag("horizontal", false) ? cairo_pattern_create_linear(0, 0, f.w, 0)
                                                     : cairo_pattern_create_linear(0, 0, 0, f.h);
    addStop(g, 0, p.color("top", Rgba::hex("#ffffff")));
    addStop(g, 1, p.color("bottom", Rgba::hex("#000000")));
    roundedRect(f.cr, 0, 0, f.w, f.h, r);
    cairo_set_source(f.cr, g);
    cairo_fill(f.cr);
    // The context holds its own reference to a pattern set as source, so dropping this one frees
    // it once the context lets go. Every pattern created here needs such a matching destroy.
    cairo_pattern_destroy(g);
    Picture out = f.done();
    if (p.flag("nine", false)) {
        // The fixed border must contain the whole rounded corner, or stretching would distort the
        // curve. It is rounded up and never below 1: radius 10.2 gives 11, and radius 0 still
        // gives 1.
        int sp = std::max(1, static_cast<int>(std::ceil(r)));
        out.split = std::array<int, 4>{sp, sp, sp, sp};
    }
    return out;
}

// Fill of a panel's inner area by material.
void material(cairo_t* cr, cairo_surface_t* s, const std::string& style, double x, double y, double w, double h,
              double r, unsigned seed, const Rgba& tint) {
    // The clip keeps the full-surface paints below inside the rounded area. It has to be undone by
    // the restore before the edge shading sets up its own.
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    if (style == "wood") {
        // A tint with zero alpha means "not given" and selects the style's own colour. Panel
        // passes exactly that as its default, so a fully transparent tint cannot be asked for.
        Rgba base = tint.a > 0 ? tint : Rgba::hex("#6b4326");
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
        addStop(g, 0, base.lighter(0.12));
        addStop(g, 1, base.darker(0.3));
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // Planks: horizontal grain lines.
        Rng rng(seed);
        // Opacity, line width and the step to the next line all come from the one seeded
        // generator, in that order. Adding or reordering a draw changes all the later lines for
        // the same seed.
        for (double yy = y + 3; yy < y + h; yy += rng.range(3, 7)) {
            setColor(cr, Rgba(0, 0, 0, rng.range(0.05, 0.16)));
            cairo_set_line_width(cr, rng.range(0.8, 1.8));
            cairo_move_to(cr, x, yy);
            // Each line sways by up to 1.5 pixels in a wave about 314 pixels long (2 pi / 0.02).
            // Adding yy to the phase keeps neighbouring lines from bending in step.
            for (double xx = x; xx <= x + w; xx += 16) cairo_line_to(cr, xx, yy + 1.5 * std::sin(xx * 0.02 + yy));
            cairo_stroke(cr);
        }
    } else if (style == "dark") {
        Rgba base = tint.a > 0 ? tint : Rgba::hex("#2a2140");
        // The centre sits at 35% of the height, so the light pool lies above the middle. The
        // radius follows the longer side, which keeps the falloff in proportion on wide or tall
        // panels.
        cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y + h * 0.35, 0, x + w / 2, y + h * 0.35, std::max(w, h) * 0.75);
        addStop(g, 0, base.lighter(0.18));
        addStop(g, 1, base.darker(0.35));
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    } else {  // parchment
        // Any style other than "wood" or "dark" ends up here, so a misspelt name draws parchment
        // instead of failing.
        Rgba base = tint.a > 0 ? tint : Rgba::hex("#f4e4bc");
        // Half the diagonal is 0.5 times the hypot, so a radius of 0.55 times it reaches just past
        // the corners. They come close to the last, browner stop without quite hitting it.
        cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2, std::hypot(w, h) * 0.55);
        addStop(g, 0, base.lighter(0.25));
        addStop(g, 0.7, base);
        addStop(g, 1, base.mix(Rgba::hex("#b98a4a"), 0.55));
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    cairo_restore(cr);
    // Works on the surface rather than the context, so the clip above has no hold on it. In panel
    // this runs before the header, trim and gems, which are therefore drawn over the grain.
    grain(s, style == "parchment" || style.empty() ? 0.06 : 0.1, 9, seed);
    // Inner shadow along the edge.
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    // Six outlines, each one pixel further in, fade from alpha 0.09 to 0.02. The strokes are two
    // pixels wide and overlap, which blends the steps. The loop cannot simply be lengthened: at i
    // = 7 the alpha would be 0.09 - 0.098, below zero.
    for (int i = 0; i < 6; ++i) {
        // The corner radius shrinks with the inset so the rings stay parallel, and stops at zero
        // for sharp-cornered panels.
        roundedRect(cr, x + i, y + i, w - 2 * i, h - 2 * i, std::max(0.0, r - i));
        setColor(cr, Rgba(0.2, 0.1, 0, 0.09 - i * 0.014));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// panel: w h radius style(parchment|wood|dark) trim(gold width) shadow header(height) gems(0/1)
Picture panel(const Params& p) {
    int w = p.integer("w", 256), h = p.integer("h", 256);
    double margin = p.num("shadow", 8);
    double r = p.num("radius", 26), trim = p.num("trim", 7);
    double header = p.num("header", 0);
    std::string style = p.str("style", "parchment");
    Canvas f(w, h);
    // The body sits above the canvas centre to leave room for the shadow that falls below it. With
    // the defaults it spans 8 to 248 across and 4 to 244 down, leaving 4 pixels above and 12
    // below.
    double x = margin, y = margin * 0.5, iw = w - 2 * margin, ih = h - 2 * margin;
    if (margin > 0) {
        softShadow(f.cr, w, h, 0, margin * 0.45, static_cast<int>(margin * 0.6), Rgba(0.1, 0.05, 0, 0.55),
                   [&](cairo_t* c) { roundedRect(c, x, y, iw, ih, r); });
    }
    // The fill is inset by half the trim, with the radius reduced to match, so its edge ends where
    // the gold frame drawn later covers it.
    material(f.cr, f.s, style, x + trim * 0.5, y + trim * 0.5, iw - trim, ih - trim, r - trim * 0.5, p.integer("seed", 7),
             p.color("tint", Rgba(0, 0, 0, 0)));
    if (header > 0) {
        // A wooden title band across the top, under the trim.
        cairo_save(f.cr);
        // Same outline as the material fill, so the square-cornered rectangles below follow the
        // panel's rounded top and stay within the trim.
        roundedRect(f.cr, x + trim * 0.5, y + trim * 0.5, iw - trim, ih - trim, r - trim * 0.5);
        cairo_clip(f.cr);
        Rgba band = p.color("headerColor", Rgba::hex("#7a2f2a"));
        cairo_rectangle(f.cr, x, y, iw, header);
        fillLinear(f.cr, 0, y, 0, y + header, {{0, band.lighter(0.25)}, {0.55, band}, {1, band.darker(0.35)}});
        // The gold strip takes the last 3 pixels of the header's own height, so it does not push
        // the content further down.
        cairo_rectangle(f.cr, x, y + header - 3, iw, 3);
        fillGold(f.cr, y + header - 3, y + header);
        // A soft shadow the band casts on the page below it.
        cairo_rectangle(f.cr, x, y + header, iw, 10);
        fillLinear(f.cr, 0, y + header, 0, y + header + 10, {{0, Rgba(0.2, 0.1, 0, 0.35)}, {1, Rgba(0.2, 0.1, 0, 0)}});
        cairo_restore(f.cr);
    }
    // Comes after the material and header because it has to hide their edges, and before the gems
    // because they sit on top of it.
    goldFrame(f.cr, x, y, iw, ih, r, trim, 0, UI_GOLD_EDGE, UI_GOLD_INNER_EDGE);
    if (p.flag("gems", true) && r >= 14) {
        Rgba gem = p.color("gem", Rgba::hex("#c0283c"));
        // Places each gem near the spot where the trim's curve crosses the corner diagonal. With
        // radius 26 and trim 7 the offset is 3.5 + 5.72 = 9.22 pixels from both sides. Below
        // radius 14 the gems are left out.
        double o = trim * 0.5 + r * 0.22;
        roundGem(f.cr, x + o, y + o, trim * 0.9, gem, 1.2);
        roundGem(f.cr, x + iw - o, y + o, trim * 0.9, gem, 1.2);
        roundGem(f.cr, x + o, y + ih - o, trim * 0.9, gem, 1.2);
        roundGem(f.cr, x + iw - o, y + ih - o, trim * 0.9, gem, 1.2);
    }
    Picture out = f.done();
    int sx = static_cast<int>(std::ceil(margin + r + trim * 0.5));
    // The fixed top must hold whichever reaches lower, the rounded corner or the header with its
    // 10-pixel shadow; the 12 leaves 2 spare. By default that is max(33.5, 16), rounded up to 34;
    // a header of 40 gives 56.
    int top = static_cast<int>(std::ceil(std::max(y + r + trim * 0.5, y + header + 12)));
    int bottom = static_cast<int>(std::ceil(h - (y + ih) + r + trim * 0.5));
    out.split = std::array<int, 4>{sx, sx, top, bottom};
    int padIn = static_cast<int>(p.num("padding", 10));
    // Order is left, right, top, bottom, as in split. With a header, the content starts 8 pixels
    // below the band and "padding" no longer affects the top; without one, the defaults give 48,
    // 48, 44, 52.
    out.pad = std::array<int, 4>{sx + padIn, sx + padIn, header > 0 ? static_cast<int>(y + header + 8) : top + padIn, bottom + padIn};
    return out;
}

// button: w h radius color state(up|over|down|disabled|checked) rim
Picture button(const Params& p) {
    int w = p.integer("w", 120), h = p.integer("h", 64);
    double r = p.num("radius", 18), rim = p.num("rim", 4), margin = p.num("shadow", 5);
    // An unknown state matches none of the tests below and is drawn as "up".
    std::string state = p.str("state", "up");
    Rgba body = p.color("color", Rgba::hex("#2c6cc9"));
    double shade = 0;
    double drop = margin * 0.6;
    if (state == "over") body = body.lighter(0.18);
    if (state == "down") {
        body = body.darker(0.22);
        shade = 0.12;
        drop = margin * 0.2;
    }
    if (state == "checked") body = body.mix(Rgba::hex("#d88a18"), 0.85);
    if (state == "disabled") {
        body = body.desaturate(0.9).mix(Rgba::hex("#8a8a8a"), 0.4);
        shade = 0.35;
    }
    Canvas f(w, h);
    double x = margin, y = margin * 0.4, bw = w - 2 * margin, bh = h - 2 * margin;
    // Pressing moves the button down inside a canvas of unchanged size, while the shorter drop
    // above pulls its shadow in. With shadow 5 the shift is 1.75 pixels, and y carries it into all
    // later drawing, the split and the padding.
    double press = state == "down" ? margin * 0.35 : 0;
    y += press;
    if (state == "over") {
        // The glow has no offset and starts one pixel outside the button, so it shows on all
        // sides. It goes first, so the ordinary shadow and the body cover its middle.
        softShadow(f.cr, w, h, 0, 0, static_cast<int>(margin * 0.7), Rgba(1, 0.9, 0.5, 0.8),
                   [&](cairo_t* c) { roundedRect(c, x - 1, y - 1, bw + 2, bh + 2, r + 1); });
    }
    // The lower limit keeps the blur at 1 or more even when "shadow" is 0.
    softShadow(f.cr, w, h, 0, drop, static_cast<int>(std::max(1.0, margin * 0.5)), Rgba(0.05, 0.02, 0, 0.6),
               [&](cairo_t* c) { roundedRect(c, x, y, bw, bh, r); });
    // Body.
    roundedRect(f.cr, x + rim * 0.5, y + rim * 0.5, bw - rim, bh - rim, r - rim * 0.5);
    fillLinear(f.cr, 0, y, 0, y + bh, {{0, body.lighter(0.35)}, {0.45, body}, {1, body.darker(0.4)}});
    // Gloss on the upper half.
    if (state != "disabled") {
        cairo_save(f.cr);
        roundedRect(f.cr, x + rim, y + rim, bw - 2 * rim, (bh - 2 * rim) * 0.5, std::max(2.0, r - rim));
        fillLinear(f.cr, 0, y + rim, 0, y + bh * 0.5,
                   {{0, Rgba(1, 1, 1, state == "down" ? 0.18 : 0.42)}, {1, Rgba(1, 1, 1, 0.04)}});
        cairo_restore(f.cr);
    }
    // Inner shadow when pressed.
    if (state == "down") {
        cairo_save(f.cr);
        roundedRect(f.cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, r - rim);
        cairo_clip(f.cr);
        // A linear gradient continues its end colour past its last stop, here fully transparent.
        // The paint covers the whole clip but darkens only the band from the top edge down to 30%
        // of the button's height.
        cairo_pattern_t* ig = cairo_pattern_create_linear(0, y + rim, 0, y + rim + bh * 0.3);
        addStop(ig, 0, Rgba(0, 0, 0, 0.35));
        addStop(ig, 1, Rgba(0, 0, 0, 0));
        cairo_set_source(f.cr, ig);
        cairo_paint(f.cr);
        cairo_pattern_destroy(ig);
        cairo_restore(f.cr);
    }
    goldFrame(f.cr, x, y, bw, bh, r, rim, shade, UI_GOLD_EDGE, UI_GOLD_INNER_EDGE);
    Picture out = f.done();
    int sx = static_cast<int>(std::ceil(margin + r));
    // Both borders follow the shifted y. By default "up" gives 20 and 26, "down" 22 and 25, so the
    // corners stay inside the fixed parts in either state.
    int top = static_cast<int>(std::ceil(y + r)), bottom = static_cast<int>(std::ceil(h - (y + bh) + r));
    out.split = std::array<int, 4>{sx, sx, top, bottom};
    int padX = static_cast<int>(margin + rim + p.num("padX", 12));
    // The label moves with the press: top and bottom padding are 8 and 14 when up, but 9 and 12
    // when down. Left and right stay at 5 + 4 + 12 = 21.
    out.pad = std::array<int, 4>{padX, padX, static_cast<int>(y + rim + 2), static_cast<int>(h - (y + bh) + rim + 2)};
    return out;
}

// checkbox: size on(0/1) state(up|over|disabled)
Picture checkbox(const Params& p) {
    int s = p.integer("size", 48);
    bool on = p.flag("on", false);
    std::string state = p.str("state", "up");
    Canvas f(s, s);
    // Everything scales with the size except the gold rim, which stays at least 2 pixels wide so
    // that small boxes keep a visible edge.
    double m = s * 0.08, r = s * 0.2, rim = std::max(2.0, s * 0.07);
    // s / 24 is an integer division: 48 gives 2, and anything under 24 would give 0 without the
    // lower limit.
    softShadow(f.cr, s, s, 0, s * 0.04, std::max(1, s / 24), Rgba(0, 0, 0, 0.5),
               [&](cairo_t* c) { roundedRect(c, m, m, s - 2 * m, s - 2 * m, r); });
    Rgba well = Rgba::hex("#3b2a1c");
    if (state == "over") well = well.lighter(0.15);
    roundedRect(f.cr, m, m, s - 2 * m, s - 2 * m, r);
    fillLinear(f.cr, 0, m, 0, s - m, {{0, well.darker(0.4)}, {1, well.lighter(0.2)}});
    goldFrame(f.cr, m, m, s - 2 * m, s - 2 * m, r, rim, state == "disabled" ? 0.4 : 0, UI_GOLD_EDGE, UI_GOLD_INNER_EDGE);
    if (on) {
        Rgba c = state == "disabled" ? Rgba::hex("#8a9a8a") : Rgba::hex("#5fe06a");
        cairo_set_line_cap(f.cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(f.cr, CAIRO_LINE_JOIN_ROUND);
        // Only lays down the path. Each stroke consumes it, so the tick is laid again for each
        // layer.
        auto tick = [&](double dx, double dy) {
            cairo_move_to(f.cr, s * 0.27 + dx, s * 0.52 + dy);
            cairo_line_to(f.cr, s * 0.44 + dx, s * 0.7 + dy);
            cairo_line_to(f.cr, s * 0.76 + dx, s * 0.3 + dy);
        };
        // The layers go from back to front: shadow, dark outline, colour, highlight. At size 48
        // the outline is 6.72 wide and the colour 4.32, which leaves a dark rim of 1.2 pixels on
        // each side.
        tick(0, s * 0.03);
        setColor(f.cr, Rgba(0, 0, 0, 0.5));
        cairo_set_line_width(f.cr, s * 0.14);
        cairo_stroke(f.cr);
        tick(0, 0);
        setColor(f.cr, c.darker(0.35));
        cairo_set_line_width(f.cr, s * 0.14);
        cairo_stroke(f.cr);
        tick(0, 0);
        setColor(f.cr, c);
        cairo_set_line_width(f.cr, s * 0.09);
        cairo_stroke(f.cr);
        tick(-s * 0.01, -s * 0.015);
        setColor(f.cr, Rgba(1, 1, 1, 0.5));
        cairo_set_line_width(f.cr, s * 0.03);
        cairo_stroke(f.cr);
    }
    return f.done();
}

// track: w h vertical(0/1) color — a recessed groove with a thin gold edge (nine-patch).
Picture track(const Params& p) {
    bool vertical = p.flag("vertical", false);
    int w = p.integer("w", vertical ? 24 : 96), h = p.integer("h", vertical ? 96 : 24);
    Canvas f(w, h);
    // The thickness is the short side, and it sets both the end radius and the rim. At 24 the
    // radius is 11, half of the 22-pixel groove, so the ends are full half circles.
    double t = vertical ? w : h;
    double r = t * 0.5 - 1;
    Rgba c = p.color("color", Rgba::hex("#2a1a10"));
    roundedRect(f.cr, 1, 1, w - 2, h - 2, r);
    // The shading runs across the thickness, so a vertical track has its dark side on the left and
    // a horizontal one on top.
    cairo_pattern_t* g = vertical ? cairo_pattern_create_linear(0, 0, w, 0) : cairo_pattern_create_linear(0, 0, 0, h);
    addStop(g, 0, c.darker(0.5));
    addStop(g, 0.6, c);
    addStop(g, 1, c.lighter(0.25));
    cairo_set_source(f.cr, g);
    cairo_fill(f.cr);
    cairo_pattern_destroy(g);
    goldFrame(f.cr, 0.5, 0.5, w - 1, h - 1, r + 0.5, std::max(2.0, t * 0.14), 0, UI_GOLD_EDGE, UI_GOLD_INNER_EDGE);
    Picture out = f.done();
    int sp = static_cast<int>(std::ceil(r + 2));
    if (vertical) out.split = std::array<int, 4>{0, 0, sp, sp};
    else out.split = std::array<int, 4>{sp, sp, 0, 0};
    // Along its length the fixed ends cover the round caps; across it only a thin middle strip may
    // stretch. The default 96 by 24 gives 13, 13, 11, 11, leaving 2 rows in the middle; an odd
    // thickness of 25 leaves 3.
    if (vertical) out.split = std::array<int, 4>{w / 2 - 1, w / 2 - 1, sp, sp};
    else out.split = std::array<int, 4>{sp, sp, h / 2 - 1, h / 2 - 1};
    return out;
}

// fill: w h color vertical — a glossy bar that fills a track (nine-patch).
Picture fillBar(const Params& p) {
    bool vertical = p.flag("vertical", false);
    int w = p.integer("w", vertical ? 24 : 96), h = p.integer("h", vertical ? 96 : 24);
    Canvas f(w, h);
    // Default sizes, radius and split match those of track, so a bar and a track of equal size
    // line up. Change them together.
    double t = vertical ? w : h, r = t * 0.5 - 1;
    Rgba c = p.color("color", Rgba::hex("#46c25a"));
    cairo_pattern_t* g = vertical ? cairo_pattern_create_linear(0, 0, w, 0) : cairo_pattern_create_linear(0, 0, 0, h);
    addStop(g, 0, c.lighter(0.5));
    addStop(g, 0.5, c);
    addStop(g, 1, c.darker(0.35));
    // The 2-pixel inset keeps the bar off the groove's rim. At thickness 24 the radius is 10, half
    // of the remaining 20, so the ends stay fully round.
    roundedRect(f.cr, 2, 2, w - 4, h - 4, r - 1);
    cairo_set_source(f.cr, g);
    cairo_fill(f.cr);
    cairo_pattern_destroy(g);
    // The fill consumed the path, so the outline needs it again.
    roundedRect(f.cr, 2, 2, w - 4, h - 4, r - 1);
    setColor(f.cr, c.darker(0.5));
    cairo_set_line_width(f.cr, 1);
    cairo_stroke(f.cr);
    Picture out = f.done();
    int sp = static_cast<int>(std::ceil(r + 2));
    if (vertical) out.split = std::array<int, 4>{w / 2 - 1, w / 2 - 1, sp, sp};
    else out.split = std::array<int, 4>{sp, sp, h / 2 - 1, h / 2 - 1};
    return out;
}

// knob: size color — a round jewel in a gold setting.
Picture knob(const Params& p) {
    int s = p.integer("size", 40);
    Canvas f(s, s);
    double c = s / 2.0, r = s * 0.42;
    Rgba col = p.color("color", Rgba::hex("#c0283c"));
    softShadow(f.cr, s, s, 0, s * 0.05, std::max(1, s / 16), Rgba(0, 0, 0, 0.55),
               [&](cairo_t* cc) { cairo_arc(cc, c, c, r, 0, 2 * M_PI); });
    cairo_arc(f.cr, c, c, r, 0, 2 * M_PI);
    fillGold(f.cr, c - r, c + r);
    double ir = r * 0.7;
    cairo_arc(f.cr, c, c, ir, 0, 2 * M_PI);
    // The bright focus lies up and to the left of the centre, about 0.53 of the radius away. It
    // must stay inside the outer circle, or the gradient would spread as a cone instead of filling
    // the jewel.
    fillRadial(f.cr, c - ir * 0.35, c - ir * 0.4, 0, c, c, ir,
               {{0, col.lighter(0.65)}, {0.45, col}, {1, col.darker(0.55)}});
    cairo_arc(f.cr, c, c, ir, 0, 2 * M_PI);
    setColor(f.cr, Rgba(0.3, 0.15, 0, 0.8));
    cairo_set_line_width(f.cr, 1.2);
    cairo_stroke(f.cr);
    cairo_save(f.cr);
    cairo_translate(f.cr, c - ir * 0.3, c - ir * 0.38);
    // The squashed scale turns the arc into an ellipse. Points are transformed as they are added
    // and the path survives the restore, so the fill below still draws the ellipse.
    cairo_scale(f.cr, 1, 0.6);
    cairo_arc(f.cr, 0, 0, ir * 0.38, 0, 2 * M_PI);
    cairo_restore(f.cr);
    setColor(f.cr, Rgba(1, 1, 1, 0.7));
    cairo_fill(f.cr);
    return f.done();
}

// field: w h radius focused(0/1) disabled(0/1) — a light inset box for typing (nine-patch).
Picture field(const Params& p) {
    int w = p.integer("w", 96), h = p.integer("h", 48);
    double r = p.num("radius", 10);
    bool focused = p.flag("focused", false), disabled = p.flag("disabled", false);
    Canvas f(w, h);
    // A focused box is 2 pixels smaller on each side, which makes room for the glow without
    // changing the image size.
    double m = focused ? 4 : 2;
    if (focused) {
        softShadow(f.cr, w, h, 0, 0, 3, Rgba(1, 0.85, 0.3, 0.9), [&](cairo_t* c) { roundedRect(c, m - 1, m - 1, w - 2 * m + 2, h - 2 * m + 2, r); });
    }
    Rgba base = disabled ? Rgba::hex("#c8c0b0") : Rgba::hex("#fff8e6");
    roundedRect(f.cr, m, m, w - 2 * m, h - 2 * m, r);
    setColor(f.cr, base);
    cairo_fill(f.cr);
    cairo_save(f.cr);
    roundedRect(f.cr, m, m, w - 2 * m, h - 2 * m, r);
    cairo_clip(f.cr);
    // Past its second stop the gradient stays transparent, so this shades only the top 10 pixels,
    // whatever the height of the box.
    cairo_pattern_t* ig = cairo_pattern_create_linear(0, m, 0, m + 10);
    addStop(ig, 0, Rgba(0.3, 0.2, 0.05, 0.35));
    addStop(ig, 1, Rgba(0.3, 0.2, 0.05, 0));
    cairo_set_source(f.cr, ig);
    cairo_paint(f.cr);
    cairo_pattern_destroy(ig);
    cairo_restore(f.cr);
    // The inset is half the normal 1.5-pixel line, whose outer side then meets the edge of the
    // fill. The focused line is 2.5 wide and reaches half a pixel beyond it.
    roundedRect(f.cr, m + 0.75, m + 0.75, w - 2 * m - 1.5, h - 2 * m - 1.5, r);
    // Focus decides the border and "disabled" only the fill, so a field with both flags gets the
    // grey fill and the gold border.
    setColor(f.cr, focused ? Rgba::hex("#b07818") : Rgba::hex("#6a4a2a"));
    cairo_set_line_width(f.cr, focused ? 2.5 : 1.5);
    cairo_stroke(f.cr);
    Picture out = f.done();
    int sp = static_cast<int>(std::ceil(m + r));
    out.split = std::array<int, 4>{sp, sp, sp, sp};
    // Both values follow m: an unfocused field with radius 10 gets 16 at the sides and 6 above and
    // below, a focused one 18 and 8.
    out.pad = std::array<int, 4>{sp + 4, sp + 4, static_cast<int>(m + 4), static_cast<int>(m + 4)};
    return out;
}

// rect: w h color radius border borderColor — a plain (optionally rounded, bordered) fill, nine-patch
// when radius > 0.
Picture rect(const Params& p) {
    int w = p.integer("w", 16), h = p.integer("h", 16);
    double r = p.num("radius", 0), b = p.num("border", 0);
    Canvas f(w, h);
    // The border is stroked centred on this path, so half its width is kept free on each side. A
    // border of 4 puts the path at 2 and the stroke covers 0 to 4; without the inset half of it
    // would be cut off.
    roundedRect(f.cr, b * 0.5, b * 0.5, w - b, h - b, r);
    setColor(f.cr, p.color("color", Rgba(1, 1, 1)));
    // Keeps the path so the border can follow the same outline; with no border, the later new_path
    // discards it.
    cairo_fill_preserve(f.cr);
    if (b > 0) {
        setColor(f.cr, p.color("borderColor", Rgba(0, 0, 0)));
        cairo_set_line_width(f.cr, b);
        cairo_stroke(f.cr);
    }
    cairo_new_path(f.cr);
    Picture out = f.done();
    // Radius or border only sets the default; an explicit "nine" wins either way.
    if (p.flag("nine", r > 0 || b > 0)) {
        int sp = static_cast<int>(std::ceil(std::max(r, b) + 1));
        // Keeps the two fixed sides from meeting. A 16-pixel square with radius 10 asks for 11 but
        // is held to 7, leaving 2 pixels to stretch.
        sp = std::min(sp, std::min(w, h) / 2 - 1);
        out.split = std::array<int, 4>{sp, sp, sp, sp};
    }
    return out;
}

// glyph: size kind(plus|minus|close|arrow-left|arrow-right|arrow-up|arrow-down|lock|check) color
Picture glyph(const Params& p) {
    int s = p.integer("size", 32);
    std::string kind = p.str("kind", "plus");
    Rgba col = p.color("color", Rgba::hex("#f2c84b"));
    Canvas f(s, s);
    double c = s / 2.0;
    cairo_t* cr = f.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Captures col by reference, so the colour in force at the call counts, not the one read
    // above. The branches below rely on this when they replace col first.
    auto strokeStyled = [&](double width) {
        // The first stroke consumes the path, so this copy is what the outline and the colour are
        // drawn from. It belongs to this function and is destroyed at the end.
        cairo_path_t* path = cairo_copy_path(cr);
        cairo_save(cr);
        cairo_translate(cr, 0, s * 0.04);
        setColor(cr, Rgba(0, 0, 0, 0.45));
        cairo_set_line_width(cr, width * 1.4);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_append_path(cr, path);
        setColor(cr, col.darker(0.45));
        cairo_set_line_width(cr, width * 1.35);
        cairo_stroke_preserve(cr);
        setColor(cr, col);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_path_destroy(path);
    };
    if (kind == "plus" || kind == "minus" || kind == "close") {
        cairo_arc(cr, c, c, s * 0.42, 0, 2 * M_PI);
        fillGold(cr, c - s * 0.42, c + s * 0.42);
        cairo_arc(cr, c, c, s * 0.33, 0, 2 * M_PI);
        setColor(cr, Rgba::hex("#5a2a1a"));
        cairo_fill(cr);
        // The sign on the gold disc has a fixed cream colour, so "color" has no effect for plus,
        // minus and close.
        col = Rgba::hex("#fff0c0");
        double a = s * 0.18;
        if (kind == "close") {
            cairo_move_to(cr, c - a, c - a);
            cairo_line_to(cr, c + a, c + a);
            cairo_move_to(cr, c + a, c - a);
            cairo_line_to(cr, c - a, c + a);
        } else {
            cairo_move_to(cr, c - a, c);
            cairo_line_to(cr, c + a, c);
            if (kind == "plus") {
                cairo_move_to(cr, c, c - a);
                cairo_line_to(cr, c, c + a);
            }
        }
        strokeStyled(s * 0.08);
    } else if (kind.rfind("arrow", 0) == 0) {
        // The arrow is built pointing right around the origin, then turned. Because y grows
        // downward, a positive angle turns clockwise, so down is +90 degrees. Any other name
        // starting with "arrow" points right.
        double rot = kind == "arrow-left" ? M_PI : kind == "arrow-up" ? -M_PI / 2 : kind == "arrow-down" ? M_PI / 2 : 0;
        cairo_translate(cr, c, c);
        cairo_rotate(cr, rot);
        cairo_move_to(cr, -s * 0.22, -s * 0.3);
        cairo_line_to(cr, s * 0.25, 0);
        cairo_line_to(cr, -s * 0.22, s * 0.3);
        cairo_close_path(cr);
        // The outline below strokes this same path, so the fill has to leave it in place.
        fillLinear(cr, 0, -s * 0.3, 0, s * 0.3, {{0, col.lighter(0.5)}, {1, col.darker(0.3)}}, true);
        setColor(cr, col.darker(0.6));
        cairo_set_line_width(cr, s * 0.04);
        cairo_stroke(cr);
    } else if (kind == "lock") {
        // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. The
        // shackle goes first so the body covers its round line ends.
        cairo_arc(cr, c, s * 0.42, s * 0.2, M_PI, 2 * M_PI);
        cairo_set_line_width(cr, s * 0.08);
        setColor(cr, Rgba::hex("#b8b8c8"));
        cairo_stroke(cr);
        roundedRect(cr, s * 0.2, s * 0.42, s * 0.6, s * 0.46, s * 0.08);
        fillGold(cr, s * 0.42, s * 0.88);
        cairo_arc(cr, c, s * 0.6, s * 0.06, 0, 2 * M_PI);
        setColor(cr, Rgba::hex("#3a2008"));
        cairo_fill(cr);
        cairo_rectangle(cr, c - s * 0.025, s * 0.6, s * 0.05, s * 0.14);
        cairo_fill(cr);
    } else if (kind == "check") {
        // Reads "color" again because a check mark defaults to green where the other kinds default
        // to gold. An unknown kind reaches none of these branches and leaves the picture undrawn.
        col = p.color("color", Rgba::hex("#5fe06a"));
        cairo_move_to(cr, s * 0.2, s * 0.52);
        cairo_line_to(cr, s * 0.42, s * 0.74);
        cairo_line_to(cr, s * 0.8, s * 0.26);
        strokeStyled(s * 0.12);
    }
    return f.done();
}

// cursor: w h color — the text cursor bar.
Picture cursorBar(const Params& p) {
    int w = p.integer("w", 3), h = p.integer("h", 24);
    Canvas f(w, h);
    setColor(f.cr, p.color("color", Rgba::hex("#3a2410")));
    cairo_paint(f.cr);
    Picture out = f.done();
    // At the default 3 by 24 this leaves a stretchable middle 1 pixel wide and 20 high. A width
    // below 3 or a height below 5 would leave none.
    out.split = std::array<int, 4>{1, 1, 2, 2};
    return out;
}

}  // namespace

// The keys are the recipe names written in manifests, and main.cpp rejects a line whose name is
// not in the table. It also runs recipes on up to eight threads at once, so a function added here
// must keep its working data in locals, as these do, and not in globals or statics.
void addUiRecipes(RecipeTable& t) {
    t["solid"] = solid;
    t["gradient"] = gradient;
    t["panel"] = panel;
    t["button"] = button;
    t["checkbox"] = checkbox;
    t["track"] = track;
    t["fill"] = fillBar;
    t["knob"] = knob;
    t["field"] = field;
    t["rect"] = rect;
    t["glyph"] = glyph;
    t["cursor"] = cursorBar;
}

}  // namespace artgen
