// Board cells and scales in the board's own hexagon: flat top and bottom edges, each slanted side
// reaching 0.5645 of the top edge sideways, as the cell views lay them out. Cells are bevelled
// stone tiles; scales are glossy jewels with the emblem of their colour; the trigger icons sit
// in the middle of a cell.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Recipes.hpp"

namespace artgen {

namespace {

// The slanted side's share of the full drawn width: tw / (W + 2 tw) with tw = 0.5645 W.
constexpr double SIDE_SHARE = 0.5645 / (1 + 2 * 0.5645);

// The cell hexagon centred at (cx, cy), hw and hh half its width and height.
void cellHex(cairo_t* cr, double cx, double cy, double hw, double hh) {
    const double side = 2 * hw * SIDE_SHARE;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - hw, cy);
    cairo_line_to(cr, cx - hw + side, cy - hh);
    cairo_line_to(cr, cx + hw - side, cy - hh);
    cairo_line_to(cr, cx + hw, cy);
    cairo_line_to(cr, cx + hw - side, cy + hh);
    cairo_line_to(cr, cx - hw + side, cy + hh);
    cairo_close_path(cr);
}

struct Hex {
    double cx, cy, hw, hh;
    Hex scaled(double k) const { return {cx, cy, hw * k, hh * k}; }
    Hex inset(double d) const { return {cx, cy, hw - d, hh - d}; }
    void path(cairo_t* cr) const { cellHex(cr, cx, cy, hw, hh); }
    // Corner i (0 the left one, then clockwise on screen: top left, top right, right, ...).
    void corner(int i, double& x, double& y) const {
        const double side = 2 * hw * SIDE_SHARE;
        const double xs[] = {cx - hw, cx - hw + side, cx + hw - side, cx + hw, cx + hw - side, cx - hw + side};
        const double ys[] = {cy, cy - hh, cy - hh, cy, cy + hh, cy + hh};
        x = xs[i % 6];
        y = ys[i % 6];
    }
};

Hex fullHex(int w, int h, double margin) { return {w / 2.0, h / 2.0, w / 2.0 - margin, h / 2.0 - margin}; }

// Six bevel quads between two hexagons; light from the top left.
void bevel(cairo_t* cr, const Hex& outer, const Hex& inner, const Rgba& base, double strength) {
    const double lx = -0.55, ly = -0.83;
    for (int i = 0; i < 6; ++i) {
        double ax, ay, bx, by, cx2, cy2, dx, dy;
        outer.corner(i, ax, ay);
        outer.corner(i + 1, bx, by);
        inner.corner(i + 1, cx2, cy2);
        inner.corner(i, dx, dy);
        // The edge's outward normal.
        double nx = (by - ay), ny = -(bx - ax);
        const double len = std::hypot(nx, ny);
        nx /= len;
        ny /= len;
        const double d = nx * lx + ny * ly;
        Rgba c = d > 0 ? base.lighter(d * 0.6 * strength) : base.darker(-d * 0.55 * strength);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, cx2, cy2);
        cairo_line_to(cr, dx, dy);
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill(cr);
    }
}

double luminance(const Rgba& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

// An engraved emblem: a dark cut below, the face, a crisp edge.
void engrave(cairo_t* cr, const std::string& kind, double cx, double cy, double size, const Rgba& face,
             const Rgba& edge, double alpha) {
    cairo_save(cr);
    cairo_push_group(cr);
    emblemPath(cr, kind, cx, cy + size * 0.05, size);
    setColor(cr, edge.darker(0.3).withAlpha(0.6));
    cairo_fill(cr);
    emblemPath(cr, kind, cx, cy, size);
    fillLinear(cr, 0, cy - size / 2, 0, cy + size / 2, {{0, face.lighter(0.35)}, {1, face}}, true);
    setColor(cr, edge);
    cairo_set_line_width(cr, std::max(1.2, size * 0.07));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// The stone tile of a cell: a dark gap round it, a bevel, a slightly hollow floor with grain.
void stoneTile(cairo_surface_t* surf, int w, int h, const Rgba& base, unsigned seed) {
    cairo_t* cr = cairo_create(surf);
    const Hex outer = fullHex(w, h, 0.5);
    const Hex tile = outer.inset(w * 0.022);
    outer.path(cr);
    setColor(cr, Rgba(0.06, 0.05, 0.05, 0.85));
    cairo_fill(cr);
    tile.path(cr);
    setColor(cr, base.darker(0.5));
    cairo_fill(cr);
    const Hex floor = tile.inset(w * 0.075);
    bevel(cr, tile.inset(1.0), floor, base, 1.0);
    floor.path(cr);
    fillRadial(cr, floor.cx - floor.hw * 0.2, floor.cy - floor.hh * 0.3, floor.hh * 0.1, floor.cx, floor.cy,
               floor.hw * 1.1, {{0, base.lighter(0.1)}, {1, base.darker(0.25)}});
    cairo_destroy(cr);
    grain(surf, 0.08, w * 0.08, seed);
    cr = cairo_create(surf);
    // The floor sits lower than the rim: a shadow along its top.
    cairo_save(cr);
    floor.path(cr);
    cairo_clip(cr);
    cairo_pattern_t* sh = cairo_pattern_create_linear(0, floor.cy - floor.hh, 0, floor.cy - floor.hh * 0.35);
    addStop(sh, 0, Rgba(0, 0, 0, 0.35));
    addStop(sh, 1, Rgba(0, 0, 0, 0));
    cairo_set_source(cr, sh);
    cairo_paint(cr);
    cairo_pattern_destroy(sh);
    cairo_restore(cr);
    cairo_destroy(cr);
}

// A jewel scale filling the hexagon `j`.
void jewel(cairo_t* cr, const Hex& j, const Rgba& col, const std::string& emblem, double emblemSize) {
    // Dark girdle, bevelled crown facets, a glowing table.
    j.path(cr);
    setColor(cr, col.darker(0.65));
    cairo_fill(cr);
    const Hex table = j.scaled(0.74);
    bevel(cr, j.scaled(0.965), table, col, 1.15);
    table.path(cr);
    fillRadial(cr, j.cx - j.hw * 0.22, j.cy - j.hh * 0.3, j.hh * 0.05, j.cx, j.cy, j.hw * 0.85,
               {{0, col.lighter(0.5)}, {0.5, col}, {1, col.darker(0.35)}});
    // Light passing through the stone, low on the table.
    cairo_save(cr);
    table.path(cr);
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(j.cx + j.hw * 0.1, j.cy + j.hh * 0.55, 0, j.cx + j.hw * 0.1,
                                                        j.cy + j.hh * 0.55, j.hw * 0.7);
    addStop(glow, 0, col.lighter(0.5).withAlpha(0.6));
    addStop(glow, 1, col.withAlpha(0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    table.path(cr);
    setColor(cr, col.darker(0.55).withAlpha(0.7));
    cairo_set_line_width(cr, std::max(0.8, j.hw * 0.018));
    cairo_stroke(cr);
    // Rim light along the upper left.
    j.scaled(0.95).path(cr);
    cairo_pattern_t* rim = cairo_pattern_create_linear(j.cx - j.hw, j.cy - j.hh, j.cx + j.hw, j.cy + j.hh);
    addStop(rim, 0, Rgba(1, 1, 1, 0.9));
    addStop(rim, 0.45, Rgba(1, 1, 1, 0.12));
    addStop(rim, 1, Rgba(1, 1, 1, 0));
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, std::max(1.0, j.hw * 0.035));
    cairo_stroke(cr);
    // The emblem: dark on the light colours, light on the dark ones.
    const bool light = luminance(col) > 0.55;
    const Rgba face = light ? col.darker(0.62) : col.lighter(0.82);
    const Rgba edge = light ? col.darker(0.82) : col.darker(0.7);
    engrave(cr, emblem, j.cx, j.cy + j.hh * 0.02, emblemSize, face, edge, 1.0);
    // Specular highlight and a small sparkle.
    cairo_save(cr);
    cairo_translate(cr, j.cx - j.hw * 0.36, j.cy - j.hh * 0.45);
    cairo_rotate(cr, -0.35);
    cairo_scale(cr, 1.0, 0.45);
    const double r = j.hw * 0.34;
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    fillRadial(cr, 0, 0, r, {{0, Rgba(1, 1, 1, 0.95)}, {0.45, Rgba(1, 1, 1, 0.45)}, {1, Rgba(1, 1, 1, 0)}});
    cairo_restore(cr);
    const double sx = j.cx + j.hw * 0.5, sy = j.cy + j.hh * 0.42;
    star(cr, sx, sy, j.hw * 0.11, j.hw * 0.025, 4, 0);
    setColor(cr, Rgba(1, 1, 1, 0.75));
    cairo_fill(cr);
}

// boardcell: w h state(free|available|selected|restricted) color emblem seed
//   free        the bevelled stone tile of an empty cell
//   restricted  the tile tinted with `color`, its emblem cut into the floor
//   available   a glowing rim drawn over a free tile (where the next scale may go)
//   selected    a brighter, thicker rim (a placed scale of the current play)
Picture boardcell(const Params& p) {
    const int w = p.integer("w", 132), h = p.integer("h", 114);
    const std::string state = p.str("state", "free");
    cairo_surface_t* surf = newSurface(w, h);
    const Rgba stone = p.color("stone", Rgba::hex("#6d675f"));
    if (state == "free" || state == "restricted") {
        const Rgba col = p.color("color", Rgba::hex("#888888"));
        const Rgba base = state == "restricted" ? stone.mix(col, 0.38) : stone;
        stoneTile(surf, w, h, base, static_cast<unsigned>(p.integer("seed", 5)));
        if (state == "restricted") {
            cairo_t* cr = cairo_create(surf);
            const Hex floor = fullHex(w, h, 0.5).inset(w * 0.022 + w * 0.075);
            // A thin inlay of the colour round the floor, and the emblem cut into the stone.
            floor.scaled(0.94).path(cr);
            setColor(cr, col.withAlpha(0.8));
            cairo_set_line_width(cr, w * 0.018);
            cairo_stroke(cr);
            engrave(cr, p.str("emblem", "leaf"), w / 2.0, h / 2.0, h * 0.36, base.mix(col, 0.5).darker(0.15),
                    base.darker(0.6), 0.7);
            cairo_destroy(cr);
        }
        return pictureOf(surf);
    }
    cairo_t* cr = cairo_create(surf);
    const bool selected = state == "selected";
    const Rgba glowColour = p.color("color", selected ? Rgba::hex("#fff4c8") : Rgba::hex("#ffe07a"));
    const Hex floor = fullHex(w, h, 0.5).inset(w * 0.05);
    // A soft light rising from the rim towards the middle.
    cairo_save(cr);
    floor.path(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.12, w / 2.0, h / 2.0, w * 0.5);
    addStop(g, 0, glowColour.withAlpha(selected ? 0.12 : 0.05));
    addStop(g, 0.7, glowColour.withAlpha(selected ? 0.3 : 0.22));
    addStop(g, 1, glowColour.withAlpha(selected ? 0.75 : 0.6));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // A crisp rim with a halo.
    for (int pass = 0; pass < 2; ++pass) {
        floor.scaled(0.985).path(cr);
        setColor(cr, pass == 0 ? glowColour.withAlpha(0.35) : glowColour.lighter(0.4));
        cairo_set_line_width(cr, pass == 0 ? w * (selected ? 0.09 : 0.07) : w * (selected ? 0.035 : 0.022));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // Glints on the upper corners.
    for (int i : {1, 2}) {
        double x, y;
        floor.corner(i, x, y);
        star(cr, x, y + h * 0.02, w * 0.07, w * 0.014, 4, 0);
        setColor(cr, Rgba(1, 1, 0.95, 0.95));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return pictureOf(surf);
}

// boardscale: w h color emblem goal(0/1) shadow(0/1)
//   A jewel scale in the board hexagon (transparent round it). With goal=1 a gold frame and glints
//   mark a cell whose scale must be captured.
Picture boardscale(const Params& p) {
    const int w = p.integer("w", 132), h = p.integer("h", 114);
    const Rgba col = p.color("color", Rgba::hex("#d8262e"));
    const std::string emblem = p.str("emblem", "flame");
    const bool goal = p.flag("goal", false);
    cairo_surface_t* surf = newSurface(w, h);
    cairo_t* cr = cairo_create(surf);
    const double margin = p.num("margin", w * 0.085);
    Hex j = fullHex(w, h, margin);
    if (p.flag("shadow", false)) {
        const Hex s = j;
        softShadow(cr, w, h, w * 0.012, h * 0.05, std::max(1, w / 30), Rgba(0, 0, 0, 0.5),
                   [&](cairo_t* c) { s.path(c); });
        j = j.inset(w * 0.01);
    }
    if (goal) {
        // A gold frame ring round the jewel, bevelled.
        const Hex frame = fullHex(w, h, w * 0.035);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        frame.path(cr);
        j.scaled(0.99).path(cr);
        fillGold(cr, frame.cy - frame.hh, frame.cy + frame.hh);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        frame.path(cr);
        setColor(cr, Rgba::hex("#5a3a08"));
        cairo_set_line_width(cr, std::max(1.0, w * 0.012));
        cairo_stroke(cr);
        j = j.scaled(0.93);
    }
    jewel(cr, j, col, emblem, j.hh * 2 * p.num("emblemShare", 0.5));
    if (goal) {
        for (int i : {1, 3, 5}) {
            double x, y;
            fullHex(w, h, w * 0.05).corner(i, x, y);
            star(cr, x, y, w * 0.085, w * 0.017, 4, 0.2);
            setColor(cr, Rgba(1, 0.98, 0.85, 0.95));
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    return pictureOf(surf);
}

// goalmark: w h color — the seal of a cell that must be covered: a gold rhomb with a glowing
// core, open enough to show the scale under it.
Picture goalmark(const Params& p) {
    const int w = p.integer("w", 51), h = p.integer("h", 74);
    const Rgba gold = p.color("color", Rgba::hex("#ffd24a"));
    cairo_surface_t* surf = newSurface(w, h);
    cairo_t* cr = cairo_create(surf);
    const double cx = w / 2.0, cy = h / 2.0;
    auto rhomb = [&](double k) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx, cy - (h / 2.0 - 2) * k);
        cairo_line_to(cr, cx + (w / 2.0 - 2) * k, cy);
        cairo_line_to(cr, cx, cy + (h / 2.0 - 2) * k);
        cairo_line_to(cr, cx - (w / 2.0 - 2) * k, cy);
        cairo_close_path(cr);
    };
    // Halo.
    rhomb(1.0);
    setColor(cr, gold.withAlpha(0.28));
    cairo_set_line_width(cr, w * 0.16);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Frame: dark edge, gold band.
    rhomb(0.95);
    setColor(cr, Rgba::hex("#4a2c04").withAlpha(0.9));
    cairo_set_line_width(cr, w * 0.13);
    cairo_stroke(cr);
    rhomb(0.95);
    cairo_pattern_t* gg = goldGradient(0, h);
    cairo_set_source(cr, gg);
    cairo_set_line_width(cr, w * 0.085);
    cairo_stroke(cr);
    cairo_pattern_destroy(gg);
    // A faint veil and a bright core.
    rhomb(0.85);
    setColor(cr, gold.lighter(0.6).withAlpha(0.18));
    cairo_fill(cr);
    rhomb(0.32);
    fillRadial(cr, cx, cy, h * 0.2, {{0, Rgba(1, 1, 0.95, 1)}, {1, gold.withAlpha(0.9)}}, true);
    setColor(cr, Rgba::hex("#6a4008"));
    cairo_set_line_width(cr, std::max(1.0, w * 0.035));
    cairo_stroke(cr);
    cairo_destroy(cr);
    return pictureOf(surf);
}

// ---- trigger icons ----------------------------------------------------------------------------

void outline(cairo_t* cr, double width) {
    setColor(cr, Rgba::hex("#1c120a"));
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void chestIcon(cairo_t* cr, int w, int h) {
    const double x = w * 0.08, y = h * 0.2, cw = w * 0.84, ch = h * 0.72;
    const double lid = ch * 0.42;
    softShadow(cr, w, h, 0, h * 0.04, 2, Rgba(0, 0, 0, 0.6), [&](cairo_t* c) { roundedRect(c, x, y, cw, ch, w * 0.08); });
    // Body.
    roundedRect(cr, x, y + lid, cw, ch - lid, w * 0.05);
    fillLinear(cr, 0, y + lid, 0, y + ch, {{0, Rgba::hex("#a5652c")}, {1, Rgba::hex("#5c3012")}}, true);
    outline(cr, w * 0.035);
    // Lid, rounded on top.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y + lid);
    cairo_curve_to(cr, x, y - lid * 0.15, x + cw, y - lid * 0.15, x + cw, y + lid);
    cairo_close_path(cr);
    fillLinear(cr, 0, y, 0, y + lid, {{0, Rgba::hex("#c98a44")}, {1, Rgba::hex("#7a4418")}}, true);
    outline(cr, w * 0.035);
    // Gold bands and lock.
    cairo_pattern_t* gg = goldGradient(y, y + ch);
    for (double bx : {x + cw * 0.14, x + cw * 0.78}) {
        cairo_rectangle(cr, bx, y + lid * 0.12, cw * 0.08, ch - lid * 0.12);
        cairo_set_source(cr, gg);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, x, y + lid - ch * 0.05, cw, ch * 0.1);
    cairo_set_source(cr, gg);
    cairo_fill(cr);
    roundedRect(cr, x + cw * 0.4, y + lid - ch * 0.1, cw * 0.2, ch * 0.3, w * 0.03);
    cairo_set_source(cr, gg);
    cairo_fill_preserve(cr);
    outline(cr, w * 0.025);
    cairo_pattern_destroy(gg);
    cairo_arc(cr, x + cw * 0.5, y + lid + ch * 0.04, w * 0.03, 0, 2 * M_PI);
    setColor(cr, Rgba::hex("#2a1a08"));
    cairo_fill(cr);
    // Coins peeking out, a glint.
    star(cr, x + cw * 0.22, y + lid * 0.1, w * 0.09, w * 0.02, 4, 0);
    setColor(cr, Rgba(1, 1, 0.9, 0.95));
    cairo_fill(cr);
}

void bombIcon(cairo_t* cr, int w, int h) {
    const double cx = w * 0.46, cy = h * 0.58, r = std::min(w, h) * 0.36;
    softShadow(cr, w, h, 0, h * 0.04, 2, Rgba(0, 0, 0, 0.6), [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); });
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r,
               {{0, Rgba::hex("#8088a0")}, {0.35, Rgba::hex("#363a48")}, {1, Rgba::hex("#0c0d12")}}, true);
    outline(cr, w * 0.03);
    // Cap and fuse.
    roundedRect(cr, cx + r * 0.35, cy - r * 1.08, r * 0.5, r * 0.36, r * 0.08);
    setColor(cr, Rgba::hex("#9a8a6a"));
    cairo_fill_preserve(cr);
    outline(cr, w * 0.025);
    cairo_move_to(cr, cx + r * 0.6, cy - r * 1.05);
    cairo_curve_to(cr, cx + r * 0.7, cy - r * 1.5, cx + r * 1.0, cy - r * 1.2, cx + r * 1.05, cy - r * 1.45);
    setColor(cr, Rgba::hex("#d8c8a0"));
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
    // Spark.
    const double sx = cx + r * 1.05, sy = cy - r * 1.45;
    cairo_arc(cr, sx, sy, r * 0.45, 0, 2 * M_PI);
    fillRadial(cr, sx, sy, r * 0.45, {{0, Rgba(1, 1, 0.8, 1)}, {0.4, Rgba(1, 0.7, 0.2, 0.8)}, {1, Rgba(1, 0.4, 0, 0)}});
    star(cr, sx, sy, r * 0.4, r * 0.08, 8, 0.2);
    setColor(cr, Rgba(1, 1, 0.85, 0.95));
    cairo_fill(cr);
    // Highlight.
    cairo_arc(cr, cx - r * 0.4, cy - r * 0.42, r * 0.16, 0, 2 * M_PI);
    setColor(cr, Rgba(1, 1, 1, 0.6));
    cairo_fill(cr);
}

void potionIcon(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, by = h * 0.62, r = std::min(w * 0.42, h * 0.3);
    auto flask = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_arc(c, cx, by, r, -M_PI * 0.33, M_PI * 1.33);
        cairo_line_to(c, cx - r * 0.32, h * 0.14);
        cairo_line_to(c, cx + r * 0.32, h * 0.14);
        cairo_close_path(c);
    };
    softShadow(cr, w, h, 0, h * 0.03, 2, Rgba(0, 0, 0, 0.6), flask);
    flask(cr);
    setColor(cr, Rgba(0.85, 0.92, 1, 0.35));
    cairo_fill(cr);
    // The potion itself: glowing red.
    cairo_save(cr);
    flask(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, by - r * 0.35, w, h);
    fillRadial(cr, cx - r * 0.2, by, r * 0.1, cx, by, r * 1.1,
               {{0, Rgba::hex("#ff7a8a")}, {0.5, Rgba::hex("#e0142e")}, {1, Rgba::hex("#6a0010")}});
    cairo_restore(cr);
    flask(cr);
    outline(cr, w * 0.05);
    // Cork and shine.
    roundedRect(cr, cx - r * 0.36, h * 0.05, r * 0.72, h * 0.12, w * 0.04);
    setColor(cr, Rgba::hex("#a8743c"));
    cairo_fill_preserve(cr);
    outline(cr, w * 0.035);
    cairo_move_to(cr, cx - r * 0.6, by - r * 0.1);
    cairo_curve_to(cr, cx - r * 0.62, by - r * 0.5, cx - r * 0.4, by - r * 0.7, cx - r * 0.2, by - r * 0.78);
    setColor(cr, Rgba(1, 1, 1, 0.7));
    cairo_set_line_width(cr, w * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void arrowIcon(cairo_t* cr, int w, int h, bool up, const Rgba& col) {
    auto arrow = [&](cairo_t* c) {
        const double cx = w / 2.0;
        const double tip = up ? h * 0.06 : h * 0.94, base = up ? h * 0.5 : h * 0.5, tail = up ? h * 0.92 : h * 0.08;
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, tip);
        cairo_line_to(c, w * 0.94, base);
        cairo_line_to(c, w * 0.68, base);
        cairo_line_to(c, w * 0.68, tail);
        cairo_line_to(c, w * 0.32, tail);
        cairo_line_to(c, w * 0.32, base);
        cairo_line_to(c, w * 0.06, base);
        cairo_close_path(c);
    };
    softShadow(cr, w, h, 0, h * 0.04, 2, Rgba(0, 0, 0, 0.65), arrow);
    arrow(cr);
    fillLinear(cr, 0, 0, w, h, {{0, col.lighter(0.55)}, {0.5, col}, {1, col.darker(0.45)}}, true);
    outline(cr, w * 0.06);
    // Light edge on the left flank.
    cairo_move_to(cr, w * 0.36, up ? h * 0.86 : h * 0.14);
    cairo_line_to(cr, w * 0.36, h * 0.5);
    setColor(cr, Rgba(1, 1, 1, 0.55));
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
}

void blockIcon(cairo_t* cr, int w, int h, unsigned seed) {
    // A rough boulder that fills most of the cell.
    Rng rng(seed);
    std::vector<std::pair<double, double>> pts;
    const int n = 11;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n + rng.range(-0.12, 0.12);
        const double rr = rng.range(0.86, 1.0);
        pts.push_back({w / 2.0 + std::cos(a) * w * 0.46 * rr, h * 0.52 + std::sin(a) * h * 0.42 * rr});
    }
    auto rock = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, pts[0].first, pts[0].second);
        for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].first, pts[i].second);
        cairo_close_path(c);
    };
    softShadow(cr, w, h, 0, h * 0.05, 3, Rgba(0, 0, 0, 0.7), rock);
    rock(cr);
    fillRadial(cr, w * 0.38, h * 0.32, w * 0.05, w * 0.5, h * 0.55, w * 0.6,
               {{0, Rgba::hex("#b4aca0")}, {0.55, Rgba::hex("#6e675e")}, {1, Rgba::hex("#2e2a26")}}, true);
    outline(cr, w * 0.03);
    // Facet lines and cracks.
    setColor(cr, Rgba(0.12, 0.1, 0.09, 0.7));
    cairo_set_line_width(cr, w * 0.018);
    cairo_move_to(cr, w * 0.3, h * 0.2);
    cairo_line_to(cr, w * 0.42, h * 0.48);
    cairo_line_to(cr, w * 0.36, h * 0.8);
    cairo_move_to(cr, w * 0.42, h * 0.48);
    cairo_line_to(cr, w * 0.74, h * 0.42);
    cairo_line_to(cr, w * 0.86, h * 0.6);
    cairo_stroke(cr);
    setColor(cr, Rgba(1, 1, 1, 0.3));
    cairo_move_to(cr, w * 0.2, h * 0.45);
    cairo_line_to(cr, w * 0.32, h * 0.22);
    cairo_line_to(cr, w * 0.55, h * 0.14);
    cairo_stroke(cr);
    // Moss on top.
    for (int i = 0; i < 7; ++i) {
        cairo_arc(cr, w * rng.range(0.3, 0.7), h * rng.range(0.14, 0.24), w * rng.range(0.04, 0.07), 0, 2 * M_PI);
        setColor(cr, Rgba::hex("#4c8a34").withAlpha(0.85));
        cairo_fill(cr);
    }
}

// boarditem: w h kind(chest|bomb|potion|arrowup|arrowdown|block) color seed
Picture boarditem(const Params& p) {
    const std::string kind = p.str("kind", "chest");
    const int w = p.integer("w", 56), h = p.integer("h", 50);
    cairo_surface_t* surf = newSurface(w, h);
    cairo_t* cr = cairo_create(surf);
    if (kind == "chest") chestIcon(cr, w, h);
    else if (kind == "bomb") bombIcon(cr, w, h);
    else if (kind == "potion") potionIcon(cr, w, h);
    else if (kind == "arrowup") arrowIcon(cr, w, h, true, p.color("color", Rgba::hex("#3ad07a")));
    else if (kind == "arrowdown") arrowIcon(cr, w, h, false, p.color("color", Rgba::hex("#f07a30")));
    else blockIcon(cr, w, h, static_cast<unsigned>(p.integer("seed", 4)));
    cairo_destroy(cr);
    return pictureOf(surf);
}

}  // namespace

void addCellRecipes(RecipeTable& t) {
    t["boardcell"] = boardcell;
    t["boardscale"] = boardscale;
    t["goalmark"] = goalmark;
    t["boarditem"] = boarditem;
}

}  // namespace artgen
