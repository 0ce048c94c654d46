// The challenges' art: the three mini-game backgrounds, the slot machine's fruit and reels, the
// memory cards, coins, the greedy gnome, the counter bars, the coins window, round close buttons,
// big painted lettering and confetti.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Recipes.hpp"

namespace artgen {

namespace {

// A white gloss highlight: a soft ellipse.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    // The gradient is a circle as wide as the longer radius, so the gloss fades to nothing along
    // the long axis but is still partly visible where the ellipse cuts it on the short one. With
    // rx 35, ry 20 and alpha 0.75, the top edge lies 20/35 of the way out and keeps about 0.32.
    ellipse(cr, cx, cy, rx, ry);
    fillRadial(cr, cx, cy, std::max(rx, ry), {{0, Rgba(1, 1, 1, alpha)}, {1, Rgba(1, 1, 1, 0)}});
}

// A thin gold line drawn with the shared gold gradient.
void goldStroke(cairo_t* cr, double y0, double y1, double width, double shade = 0) {
    // The caller lays the path first, and y0 and y1 should span its height so that the whole gold
    // ramp shows across it. The pattern made here is released here; cairo holds its own reference
    // while it is the source. The path is gone afterwards, while the line width and round join
    // stay set in the context.
    cairo_pattern_t* g = goldGradient(y0, y1, shade);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
}

// Draws a four-pointed glint twice, the second time turned by 45 degrees at 0.6 of the length and
// 0.7 of the alpha, then lays a white core over both. r is the length of the long arms, so a
// sparkle of r 10 is 20 across, with diagonal arms of 6.
void sparkle(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * PI / 4);
        double len = i == 0 ? r : r * 0.6;
        // Each side curves from one arm's tip to the next with control points very near the centre
        // (0.15 and 0.08 of the arm), which pulls the sides inwards and leaves thin needles
        // instead of a diamond.
        cairo_move_to(cr, -len, 0);
        cairo_curve_to(cr, -len * 0.15, -len * 0.08, -len * 0.08, -len * 0.15, 0, -len);
        cairo_curve_to(cr, len * 0.08, -len * 0.15, len * 0.15, -len * 0.08, len, 0);
        cairo_curve_to(cr, len * 0.15, len * 0.08, len * 0.08, len * 0.15, 0, len);
        cairo_curve_to(cr, -len * 0.08, len * 0.15, -len * 0.15, len * 0.08, -len, 0);
        cairo_close_path(cr);
        setColor(cr, c.withAlpha(c.a * (i == 0 ? 1.0 : 0.7)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    ellipse(cr, cx, cy, r * 0.5, r * 0.5);
    fillRadial(cr, cx, cy, r * 0.5, {{0, Rgba(1, 1, 1, 0.9)}, {1, c.withAlpha(0)}});
}

// Text as a path, centred in (x, y, w, h) and scaled to fit it.
void textPath(cairo_t* cr, const std::string& text, const std::string& family, bool bold, double x, double y, double w,
              double h, double size) {
    // The text is measured at the requested size, shrunk if it overflows the box, and measured
    // again, because the extents used for centring must belong to the final size. Only the path is
    // laid; the caller fills or strokes it.
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The floor of 1 keeps an empty or blank text, whose ink box is zero, from dividing by zero.
    // The tighter of width and height decides: ink of 900 x 230 in a box of 360 x 120 gives
    // min(0.4, 0.52), so 0.4.
    double scale = std::min(w / std::max(1.0, e.width), h / std::max(1.0, e.height));
    // Text is only ever shrunk, never enlarged. A caller who wants the box filled must pass a size
    // that is too big to begin with, as lettering does.
    scale = std::min(scale, 1.0);
    cairo_set_font_size(cr, size * scale);
    cairo_text_extents(cr, text.c_str(), &e);
    // cairo places text by its baseline origin, not by its ink. Subtracting the bearings moves the
    // ink box itself into the centre; y_bearing is normally negative, since letters rise above the
    // baseline, so this pushes the origin down.
    cairo_move_to(cr, x + (w - e.width) / 2 - e.x_bearing, y + (h - e.height) / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

// The shape of a five-pointed star.
void starShape(cairo_t* cr, double cx, double cy, double outer, double inner, double rotation = -PI / 2) {
    // The default rotation of -PI / 2 points straight up, because y grows downwards in cairo. As
    // with the other shape helpers, this lays a path and leaves the painting to the caller.
    star(cr, cx, cy, outer, inner, 5, rotation);
}

// A gold coin face: rim, embossed star, shine.
void drawCoin(cairo_t* cr, double cx, double cy, double r) {
    // The dark disc sits 6% of the radius lower than the coin and is painted first, so only a thin
    // crescent of it shows underneath as the coin's thickness. It makes the drawing reach 1.06 r
    // below the centre, which callers must leave room for.
    ellipse(cr, cx, cy + r * 0.06, r, r);
    setColor(cr, Rgba::hex("#7a4a08").withAlpha(0.8));
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    fillLinear(cr, 0, cy - r, 0, cy + r,
               {{0, Rgba::hex("#fff4b0")}, {0.35, Rgba::hex("#ffd23a")}, {0.7, Rgba::hex("#e0a010")}, {1, Rgba::hex("#a86a06")}});
    ellipse(cr, cx, cy, r * 0.78, r * 0.78);
    // The ramp runs the other way from the rim's: dark at the top and light at the bottom. Against
    // a rim lit from above, that makes the inner disc look sunken and the star on it raised.
    fillLinear(cr, 0, cy - r, 0, cy + r, {{0, Rgba::hex("#c88a10")}, {0.5, Rgba::hex("#f0b828")}, {1, Rgba::hex("#ffe070")}});
    ellipse(cr, cx, cy, r * 0.78, r * 0.78);
    // Line widths follow the radius but have a floor, so that small coins keep visible lines. At r
    // 8 the scaled width would be 0.4 and 0.8 is used; from r 16 upwards the scaling takes over.
    stroke(cr, Rgba::hex("#8a5a08").withAlpha(0.7), std::max(0.8, r * 0.05));
    starShape(cr, cx, cy + r * 0.02, r * 0.48, r * 0.21);
    fillLinear(cr, 0, cy - r * 0.5, 0, cy + r * 0.5, {{0, Rgba::hex("#fff8c8")}, {1, Rgba::hex("#e8a818")}}, true);
    stroke(cr, Rgba::hex("#9a6208").withAlpha(0.8), std::max(0.6, r * 0.04));
    ellipse(cr, cx, cy, r, r);
    stroke(cr, Rgba::hex("#6a3a04"), std::max(0.8, r * 0.06));
    gloss(cr, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.2, 0.75);
}

// ---- star-coin: size shine
Picture coin(const Params& p) {
    int s = p.integer("size", 56);
    Canvas c(s, s);
    // The centre is raised by 2% of the size to make room for the thickness under the coin. At
    // size 56 the radius is 25.76 and the centre is at y 26.88, so the dark edge ends near y 54.2,
    // inside the picture.
    drawCoin(c.cr, s / 2.0, s / 2.0 - s * 0.02, s * 0.46);
    if (p.flag("shine", true)) sparkle(c.cr, s * 0.74, s * 0.24, s * 0.16, Rgba(1, 1, 0.9, 0.95));
    return c.done();
}

// ---- shadow: w h (a soft floor shadow)
Picture floorShadow(const Params& p) {
    int w = p.integer("w", 304), h = p.integer("h", 121);
    Canvas c(w, h);
    // The ellipse stops well short of the edges so that the blur has space to spread without being
    // cut off. At 304 x 121 about 24 pixels stay free on every side, against a blur of 14.
    ellipse(c.cr, w / 2.0, h / 2.0, w * 0.42, h * 0.3);
    setColor(c.cr, Rgba(0.05, 0.0, 0.1, p.num("alpha", 0.55)));
    cairo_fill(c.cr);
    boxBlur(c.s, static_cast<int>(h * 0.12));
    return c.done();
}

// ---- bubble: size tint (a glassy magic sphere the reel symbols sit in)
Picture bubble(const Params& p) {
    int s = p.integer("size", 281);
    Rgba tint = p.color("tint", Rgba::hex("#8fd8ff"));
    Canvas c(s, s);
    double cx = s / 2.0, cy = s / 2.0, r = s / 2.0 - 3;
    // Outer glow.
    ellipse(c.cr, cx, cy, r, r);
    // The ramp runs from 0.6 r to r, so stop positions are fractions of that band and not of the
    // whole radius: 0.75 falls at 0.9 r, and the brightest stop, 0.93, at about 0.97 r. The middle
    // stays clear for the symbol.
    fillRadial(c.cr, cx, cy, r * 0.6, cx, cy, r,
               {{0, tint.withAlpha(0.0)}, {0.75, tint.withAlpha(0.25)}, {0.93, tint.lighter(0.4).withAlpha(0.75)},
                {1, tint.withAlpha(0)}});
    // Body: a faint inner fill, brighter towards the bottom (light passing through).
    ellipse(c.cr, cx, cy, r * 0.94, r * 0.94);
    // The gradient's centre is 0.35 r below the sphere's. The bottom of the body is then only 0.59
    // r from it and stays bright, while the top is 1.29 r away, past the gradient's 1.2 r, and
    // takes the last, darkest stop.
    fillRadial(c.cr, cx, cy + r * 0.35, r * 1.2,
               {{0, Rgba(1, 1, 1, 0.35)}, {0.5, tint.withAlpha(0.18)}, {1, tint.darker(0.3).withAlpha(0.28)}});
    // Rim.
    ellipse(c.cr, cx, cy, r * 0.94, r * 0.94);
    stroke(c.cr, Rgba(1, 1, 1, 0.55), 3);
    // Highlights.
    cairo_save(c.cr);
    // Ellipse and gradient are both laid in a moved and tilted frame, so the highlight's fade
    // turns together with its shape.
    cairo_translate(c.cr, cx - r * 0.38, cy - r * 0.5);
    cairo_rotate(c.cr, -0.6);
    ellipse(c.cr, 0, 0, r * 0.3, r * 0.13);
    fillRadial(c.cr, 0, 0, r * 0.3, {{0, Rgba(1, 1, 1, 0.85)}, {1, Rgba(1, 1, 1, 0)}});
    cairo_restore(c.cr);
    gloss(c.cr, cx + r * 0.5, cy + r * 0.45, r * 0.12, r * 0.08, 0.5);
    sparkle(c.cr, cx + r * 0.55, cy - r * 0.55, r * 0.12, Rgba(1, 1, 1, 0.9));
    return c.done();
}

// ---- slot-frame: w h gem (the golden frame around a reel; the middle is open)
Picture slotFrame(const Params& p) {
    int w = p.integer("w", 445), h = p.integer("h", 474);
    Rgba gem = p.color("gem", Rgba::hex("#e0284a"));
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    double cx = w / 2.0, cy = h * 0.5;
    // The ring is always 26 pixels thick, while its outer radius follows the shorter side: 445 x
    // 474 gives outer 178 and inner 152. The studs, crest and plaque below also have fixed pixel
    // sizes, so a much smaller frame would be crowded by them.
    double outer = std::min(w, h) * 0.4, inner = outer - 26;
    // Drop shadow of the ring.
    softShadow(cr, w, h, 0, 8, 10, Rgba(0.1, 0, 0.1, 0.55), [&](cairo_t* k) {
        // With even-odd filling, the two circles paint only the band between them, so the shadow
        // leaves the opening free for the reel. The new sub-path stops cairo from joining the
        // circles with a straight line.
        cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_arc(k, cx, cy, outer + 4, 0, 2 * PI);
        cairo_new_sub_path(k);
        cairo_arc(k, cx, cy, inner, 0, 2 * PI);
    });
    // Laurel of little gold leaves around the ring.
    for (int i = 0; i < 28; ++i) {
        // The half step puts the leaves evenly on both sides of the top instead of one right at
        // it. The first ones stand about 6.4, 19.3 and 32.1 degrees away from the vertical.
        double a = -PI / 2 + (i + 0.5) * 2 * PI / 28;
        // sin(a) is -1 at the very top, so this skips leaves within about 28 degrees of it. That
        // drops two on each side, and 24 of the 28 are drawn.
        if (std::fabs(std::sin(a) + 1) < 0.12) continue;  // leave room for the crest
        double lx = cx + std::cos(a) * (outer + 9), ly = cy + std::sin(a) * (outer + 9);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        // Turning by a + PI / 2 lays the leaf's long axis along the radius. The extra half radian,
        // alternating in sign, splays neighbouring leaves in opposite directions like a laurel.
        cairo_rotate(cr, a + PI / 2 + (i % 2 ? 0.5 : -0.5));
        ellipse(cr, 0, 0, 7, 15);
        fillGold(cr, -15, 15, 0.1, true);
        stroke(cr, Rgba::hex("#6a4006"), 1.2);
        cairo_restore(cr);
    }
    // The ring.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, outer, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * PI);
    fillGold(cr, cy - outer, cy + outer, 0, true);
    // The gold fill leaves the ring's path in place. It has to be dropped before the next arc, or
    // the following strokes would include it, along with a line joining it to the new circle.
    cairo_new_path(cr);
    // The fill rule stays in the context until it is changed, so it goes back to winding before
    // the later shapes are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_arc(cr, cx, cy, outer, 0, 2 * PI);
    stroke(cr, Rgba::hex("#5e3a08"), 2.5);
    cairo_arc(cr, cx, cy, inner, 0, 2 * PI);
    stroke(cr, Rgba::hex("#5e3a08"), 2.5);
    cairo_arc(cr, cx, cy, (outer + inner) / 2, 0, 2 * PI);
    stroke(cr, Rgba(1, 0.95, 0.7, 0.55), 2);
    // Studs and gems on the ring.
    for (int i = 0; i < 8; ++i) {
        // Eight spots at 45 degree steps, starting at the top. Even ones (top, right, bottom,
        // left) are gems of radius 10 and odd ones pale studs of radius 6; both fit within the 26
        // pixel band when centred on its middle line.
        double a = -PI / 2 + i * PI / 4;
        double gx = cx + std::cos(a) * (outer + inner) / 2, gy = cy + std::sin(a) * (outer + inner) / 2;
        double gr = i % 2 == 0 ? 10 : 6;
        Rgba col = i % 2 == 0 ? gem : Rgba::hex("#fff0b0");
        ellipse(cr, gx, gy, gr, gr);
        fillRadial(cr, gx - gr * 0.3, gy - gr * 0.3, 0, gx, gy, gr,
                   {{0, col.lighter(0.7)}, {0.5, col}, {1, col.darker(0.5)}}, true);
        stroke(cr, Rgba::hex("#5e3a08"), 1.4);
    }
    // The crest at the top: a crown of three points with a gem.
    double ty = cy - outer - 8;
    cairo_move_to(cr, cx - 64, ty + 24);
    cairo_line_to(cr, cx - 70, ty - 22);
    cairo_line_to(cr, cx - 34, ty + 2);
    cairo_line_to(cr, cx, ty - 40);
    cairo_line_to(cr, cx + 34, ty + 2);
    cairo_line_to(cr, cx + 70, ty - 22);
    cairo_line_to(cr, cx + 64, ty + 24);
    cairo_close_path(cr);
    fillGold(cr, ty - 40, ty + 24, 0, true);
    stroke(cr, Rgba::hex("#5e3a08"), 2.5);
    for (double dx : {-70.0, 0.0, 70.0}) {
        double by = dx == 0 ? ty - 44 : ty - 26;
        ellipse(cr, cx + dx, by, 7, 7);
        fillRadial(cr, cx + dx - 2, by - 2, 0, cx + dx, by, 7, {{0, Rgba(1, 1, 1)}, {1, Rgba::hex("#f0c040")}}, true);
        stroke(cr, Rgba::hex("#5e3a08"), 1.2);
    }
    ellipse(cr, cx, ty + 4, 13, 11);
    fillRadial(cr, cx - 4, ty, 0, cx, ty + 4, 13, {{0, gem.lighter(0.7)}, {0.5, gem}, {1, gem.darker(0.5)}}, true);
    stroke(cr, Rgba::hex("#5e3a08"), 1.6);
    // A little plaque at the bottom ("tap to stop").
    double py = cy + outer - 4;
    roundedRect(cr, cx - 58, py, 116, 30, 12);
    fillLinear(cr, 0, py, 0, py + 30, {{0, gem.lighter(0.3)}, {1, gem.darker(0.35)}}, true);
    stroke(cr, Rgba::hex("#5e3a08"), 2);
    // The stroke above used up the plaque's path, and goldStroke needs a current path, so the
    // rectangle is laid again.
    roundedRect(cr, cx - 58, py, 116, 30, 12);
    goldStroke(cr, py, py + 30, 3);
    starShape(cr, cx, py + 15, 10, 4.5);
    setColor(cr, Rgba(1, 0.95, 0.7));
    cairo_fill(cr);
    return c.done();
}

// ---- round-button: size color state(up|over|down) glyph(close)
Picture roundButton(const Params& p) {
    int w = p.integer("w", 113), h = p.integer("h", 109);
    std::string state = p.str("state", "up");
    Rgba body = p.color("color", Rgba::hex("#d23a2a"));
    // The state changes only brightness and light: over is lighter, down is darker with a weaker
    // gloss, and both get the warm glow. An unknown state keeps the plain colour but glows too,
    // since the glow only tests for anything other than up.
    if (state == "over") body = body.lighter(0.2);
    if (state == "down") body = body.darker(0.15);
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    // The 9 pixel margin leaves room for the glow and the drop shadow, and the centre is raised by
    // 2 because that shadow falls downwards. At 113 x 109 this gives r 45.5 and a centre at y
    // 52.5.
    double cx = w / 2.0, cy = h / 2.0 - 2, r = std::min(w, h) / 2.0 - 9;
    if (state != "up")
        softShadow(cr, w, h, 0, 0, 6, Rgba(1, 0.9, 0.4, 0.9), [&](cairo_t* k) { cairo_arc(k, cx, cy, r + 3, 0, 2 * PI); });
    softShadow(cr, w, h, 0, 4, 4, Rgba(0.1, 0, 0, 0.6), [&](cairo_t* k) { cairo_arc(k, cx, cy, r, 0, 2 * PI); });
    ellipse(cr, cx, cy, r, r);
    fillGold(cr, cy - r, cy + r, 0, true);
    cairo_new_path(cr);
    // The face is 6 pixels smaller than the gold disc beneath it, and what remains visible of that
    // disc is the rim.
    ellipse(cr, cx, cy, r - 6, r - 6);
    fillRadial(cr, cx - r * 0.2, cy - r * 0.3, 0, cx, cy, r,
               {{0, body.lighter(0.45)}, {0.6, body}, {1, body.darker(0.45)}});
    ellipse(cr, cx, cy, r, r);
    stroke(cr, Rgba::hex("#5e3a08"), 2);
    // The cross.
    double a = r * 0.38;
    // The first pass draws the cross dark and 3 pixels lower, the second draws it cream in its
    // true place, so the dark copy shows only as a shadow under the strokes.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - a, cy - a + (pass == 0 ? 3 : 0));
        cairo_line_to(cr, cx + a, cy + a + (pass == 0 ? 3 : 0));
        cairo_move_to(cr, cx + a, cy - a + (pass == 0 ? 3 : 0));
        cairo_line_to(cr, cx - a, cy + a + (pass == 0 ? 3 : 0));
        stroke(cr, pass == 0 ? Rgba(0.3, 0, 0, 0.5) : Rgba(1, 0.98, 0.92), r * 0.24);
    }
    cairo_save(cr);
    // The rim is a fixed 6 pixels while the gloss grows with r, so on small buttons (r below about
    // 32) the gloss would run onto the gold. The clip confines it to the face at every size.
    ellipse(cr, cx, cy, r - 6, r - 6);
    cairo_clip(cr);
    gloss(cr, cx, cy - r * 0.45, r * 0.62, r * 0.32, state == "down" ? 0.25 : 0.5);
    cairo_restore(cr);
    return c.done();
}

// ---- lettering: text w h font bold top bottom outline outlineWidth glow (big painted words)
Picture lettering(const Params& p) {
    int w = p.integer("w", 400), h = p.integer("h", 160);
    std::string text = p.str("text", "Hello");
    // Underscores stand for spaces here and in the font name below, so a value can hold several
    // words without containing a blank. An underscore itself therefore cannot be painted.
    for (char& ch : text)
        if (ch == '_') ch = ' ';
    std::string font = p.str("font", "Open Sans Extrabold");
    for (char& ch : font)
        if (ch == '_') ch = ' ';
    Rgba top = p.color("top", Rgba::hex("#fff6a0")), bottom = p.color("bottom", Rgba::hex("#f08a10"));
    Rgba outline = p.color("outline", Rgba::hex("#7a1a10"));
    double ow = p.num("outlineWidth", h * 0.07);
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    // The outline is stroked 2 * ow wide and centred on the letter edge, so it sticks out by ow;
    // the margin covers that plus 6 pixels. For the default height of 160, ow is 11.2 and m is
    // 17.2.
    double m = ow + 6;
    // The words fill the picture, or the band (as fractions of the height) that textTop and
    // textBottom give.
    double ty0 = p.num("textTop", 0) * h, ty1 = p.has("textBottom") ? p.num("textBottom", 1) * h : h;
    double tx = p.num("textInset", 0) * w;
    // The same words are laid again on whichever context is passed in, so glow, shadow, outline
    // and fill all line up. The starting size of twice the picture's height is there for textPath
    // to scale down to the box.
    auto path = [&](cairo_t* k) {
        textPath(k, text, font, p.flag("bold", false), m + tx, ty0 + m, w - 2 * m - 2 * tx, ty1 - ty0 - 2 * m, h * 2.0);
    };
    if (p.has("glow"))
        softShadow(cr, w, h, 0, 0, static_cast<int>(ow * 1.2), p.color("glow", Rgba(1, 1, 1)), [&](cairo_t* k) {
            path(k);
            // Three times ow reaches 1.5 * ow beyond the letters, further than the outline's ow,
            // so the glow still shows around it. The stroke preserves the path, so k is left
            // holding the letters just as after the callbacks that merely lay a path.
            cairo_set_line_width(k, ow * 3);
            cairo_stroke_preserve(k);
        });
    softShadow(cr, w, h, 0, ow * 0.7, static_cast<int>(std::max(2.0, ow * 0.5)), Rgba(0.1, 0, 0.05, 0.6), [&](cairo_t* k) {
        path(k);
        cairo_set_line_width(k, ow * 2);
        cairo_stroke_preserve(k);
    });
    if (p.flag("banner", false)) {
        // A ribbon banner behind the words, its tails folded back at the ends.
        Rgba band = p.color("bannerColor", Rgba::hex("#c8203a"));
        // The tails reach 0.95 of the inset outwards, so they always end inside the picture: at
        // width 400 the inset is 28 and the tips stop 1.4 pixels from the edge. Changing the inset
        // moves the band and its tails together.
        double by0 = h * 0.3, by1 = h * 0.86, inset = w * 0.07;
        for (double side : {-1.0, 1.0}) {
            double ex = side < 0 ? inset : w - inset;
            // The side factor of -1 or 1 mirrors one set of offsets for both tails. They sit 8% of
            // the height lower than the band and are drawn first, so the band looks folded in
            // front of them.
            cairo_move_to(cr, ex, by0 + h * 0.08);
            cairo_line_to(cr, ex + side * inset * 0.95, by0 + h * 0.08);
            cairo_line_to(cr, ex + side * inset * 0.55, (by0 + by1) / 2 + h * 0.04);
            cairo_line_to(cr, ex + side * inset * 0.95, by1 + h * 0.08);
            cairo_line_to(cr, ex, by1 + h * 0.08);
            cairo_close_path(cr);
            fillLinear(cr, 0, by0, 0, by1, {{0, band.darker(0.2)}, {1, band.darker(0.55)}}, true);
            stroke(cr, band.darker(0.75), 2);
        }
        cairo_move_to(cr, inset, by0);
        // Both control points lie 0.1 h above the ends, and a cubic curve reaches three quarters
        // of such an offset, so at height 160 the edge rises 12 pixels in the middle. The gold
        // trims use the same offsets to run parallel to it.
        cairo_curve_to(cr, w * 0.35, by0 - h * 0.1, w * 0.65, by0 - h * 0.1, w - inset, by0);
        cairo_line_to(cr, w - inset, by1);
        cairo_curve_to(cr, w * 0.65, by1 - h * 0.1, w * 0.35, by1 - h * 0.1, inset, by1);
        cairo_close_path(cr);
        fillLinear(cr, 0, by0 - h * 0.1, 0, by1, {{0, band.lighter(0.25)}, {0.5, band}, {1, band.darker(0.35)}}, true);
        stroke(cr, band.darker(0.7), 2.5);
        cairo_move_to(cr, inset + 8, by0 + 7);
        cairo_curve_to(cr, w * 0.35, by0 - h * 0.1 + 7, w * 0.65, by0 - h * 0.1 + 7, w - inset - 8, by0 + 7);
        goldStroke(cr, by0 - h * 0.1, by0 + 7, 3);
        cairo_move_to(cr, inset + 8, by1 - 7);
        cairo_curve_to(cr, w * 0.35, by1 - h * 0.1 - 7, w * 0.65, by1 - h * 0.1 - 7, w - inset - 8, by1 - 7);
        goldStroke(cr, by1 - h * 0.1 - 7, by1 - 7, 3);
    }
    path(cr);
    // The strokes come before the fill, which then covers their inner halves, so the letters keep
    // their full weight however thick the outline is. Visible outside the letters are ow of the
    // dark line and, on top of it, 0.4 * ow of the lighter one.
    stroke(cr, outline, ow * 2, true);
    cairo_new_path(cr);
    path(cr);
    stroke(cr, outline.lighter(0.35), ow * 0.8, true);
    double x1, y1, x2, y2;
    // The extents are those of the letters' own path, so the colour ramp runs from the top to the
    // bottom of the actual ink and does not depend on how far the text was shrunk.
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    // The stops at 0.5 and 0.52 lie almost on top of each other, which gives a sharp change of
    // tone across the middle, like a horizon reflected in metal, instead of a smooth blend.
    fillLinear(cr, 0, y1, 0, y2, {{0, top}, {0.5, top.mix(bottom, 0.5)}, {0.52, bottom.lighter(0.1)}, {1, bottom}}, true);
    // A highlight band across the upper half of the letters.
    cairo_save(cr);
    // Clipping uses up the letter path that the fill preserved. The rectangle that follows
    // therefore stands alone, and its white band shows only inside the letters.
    cairo_clip(cr);
    cairo_rectangle(cr, 0, y1, w, (y2 - y1) * 0.42);
    fillLinear(cr, 0, y1, 0, y1 + (y2 - y1) * 0.42, {{0, Rgba(1, 1, 1, 0.55)}, {1, Rgba(1, 1, 1, 0.08)}});
    cairo_restore(cr);
    int sparkles = p.integer("sparkles", 0);
    // The scatter is seeded from a parameter and not from the clock, so another arrangement is had
    // by passing another seed. Sparkles land in the upper 45% of the picture and are off unless a
    // count is given.
    Rng rng(static_cast<unsigned>(p.integer("seed", 3)));
    for (int i = 0; i < sparkles; ++i)
        sparkle(cr, rng.range(m, w - m), rng.range(m * 0.5, h * 0.45), rng.range(h * 0.05, h * 0.1), Rgba(1, 1, 0.9, 0.95));
    return c.done();
}

// ---- fruit: size kind(banana|strawberry|pineapple|watermelon|cherry|star|rainbow)
void outlineFill(cairo_t* cr, const std::vector<std::pair<double, Rgba>>& stops, double y0, double y1, double width) {
    // Expects the shape as the current path. The fill keeps it so that the outline can follow the
    // same edge, and half of the outline's width falls inside the shape. y0 and y1 place the ramp
    // in the caller's coordinates, so they should match the shape's height.
    fillLinear(cr, 0, y0, 0, y1, stops, true);
    stroke(cr, Rgba::hex("#3a1a10"), width);
}

// The leaf starts at (x, y) and its tip lies len away in the direction of angle. A cairo path is
// not part of the saved state and its points are fixed as they are added, so the tilted leaf
// survives the restore, while the fill that follows uses the caller's upright coordinates.
void leafShape(cairo_t* cr, double x, double y, double len, double wid, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -wid, len * 0.7, -wid, len, 0);
    cairo_curve_to(cr, len * 0.7, wid, len * 0.3, wid, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// As in the other fruit painters, every position is a fraction of s inside a square whose corner
// is the origin, so fruit only has to move and size that square. The figure is drawn twice, first
// lower left and then upper right, and the second banana overlaps the first.
void drawBanana(cairo_t* cr, double s) {
    double lw = s * 0.025;
    for (int k = 0; k < 2; ++k) {
        double dx = k == 0 ? -s * 0.06 : s * 0.06, dy = k == 0 ? s * 0.04 : -s * 0.02;
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_move_to(cr, s * 0.2, s * 0.3);
        cairo_curve_to(cr, s * 0.18, s * 0.62, s * 0.45, s * 0.86, s * 0.82, s * 0.72);
        cairo_curve_to(cr, s * 0.88, s * 0.7, s * 0.88, s * 0.64, s * 0.8, s * 0.64);
        cairo_curve_to(cr, s * 0.5, s * 0.7, s * 0.34, s * 0.52, s * 0.32, s * 0.27);
        cairo_close_path(cr);
        outlineFill(cr, {{0, Rgba::hex("#fff27a")}, {0.6, Rgba::hex("#ffd21e")}, {1, Rgba::hex("#d89a10")}}, s * 0.25, s * 0.85, lw);
        // Stem and tip.
        cairo_move_to(cr, s * 0.2, s * 0.3);
        cairo_line_to(cr, s * 0.22, s * 0.18);
        cairo_line_to(cr, s * 0.3, s * 0.18);
        cairo_line_to(cr, s * 0.32, s * 0.27);
        cairo_close_path(cr);
        outlineFill(cr, {{0, Rgba::hex("#8a9a30")}, {1, Rgba::hex("#5a5a18")}}, s * 0.18, s * 0.3, lw * 0.8);
        ellipse(cr, s * 0.83, s * 0.68, s * 0.025, s * 0.025);
        setColor(cr, Rgba::hex("#5a3a10"));
        cairo_fill(cr);
        cairo_move_to(cr, s * 0.3, s * 0.4);
        cairo_curve_to(cr, s * 0.33, s * 0.6, s * 0.5, s * 0.74, s * 0.72, s * 0.72);
        stroke(cr, Rgba(1, 1, 1, 0.55), s * 0.022);
        cairo_restore(cr);
    }
}

void drawStrawberry(cairo_t* cr, double s) {
    double lw = s * 0.025;
    cairo_move_to(cr, s * 0.5, s * 0.9);
    cairo_curve_to(cr, s * 0.24, s * 0.72, s * 0.12, s * 0.42, s * 0.22, s * 0.3);
    cairo_curve_to(cr, s * 0.34, s * 0.18, s * 0.66, s * 0.18, s * 0.78, s * 0.3);
    cairo_curve_to(cr, s * 0.88, s * 0.42, s * 0.76, s * 0.72, s * 0.5, s * 0.9);
    cairo_close_path(cr);
    fillRadial(cr, s * 0.4, s * 0.38, s * 0.02, s * 0.5, s * 0.5, s * 0.5,
               {{0, Rgba::hex("#ff8a8a")}, {0.4, Rgba::hex("#f22a3a")}, {1, Rgba::hex("#9a0a1a")}}, true);
    stroke(cr, Rgba::hex("#3a1a10"), lw);
    // Seeds.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6 - row; ++col) {
            // Rows hold 6, 5, 4, 3 and 2 seeds, and the row's width shrinks with them to follow
            // the tapering berry. Each seed sits in the middle of its share of the width: the last
            // row is 0.2 s wide, so its two seeds stand at 0.45 s and 0.55 s.
            double y = s * (0.36 + row * 0.1);
            double span = s * (0.5 - row * 0.075);
            double x = s * 0.5 - span / 2 + (col + 0.5) * span / (6 - row);
            ellipse(cr, x, y, s * 0.016, s * 0.026);
            setColor(cr, Rgba::hex("#ffe88a"));
            cairo_fill(cr);
        }
    // Leaves on top.
    for (int i = 0; i < 5; ++i) {
        // Five leaves fan over the upper half circle from one point, keeping 0.3 radians clear of
        // the horizontal at both ends. For i = 2 the angle is 1.5 PI, straight up. Being drawn
        // after the body, they cover its shoulders.
        leafShape(cr, s * 0.5, s * 0.25, s * 0.2, s * 0.06, PI + 0.3 + i * (PI - 0.6) / 4);
        outlineFill(cr, {{0, Rgba::hex("#7ae04a")}, {1, Rgba::hex("#2a8a1a")}}, s * 0.1, s * 0.3, lw * 0.8);
    }
    cairo_move_to(cr, s * 0.5, s * 0.22);
    cairo_curve_to(cr, s * 0.5, s * 0.14, s * 0.55, s * 0.1, s * 0.6, s * 0.08);
    stroke(cr, Rgba::hex("#2a6a1a"), s * 0.035);
    gloss(cr, s * 0.34, s * 0.42, s * 0.07, s * 0.12, 0.6);
}

void drawPineapple(cairo_t* cr, double s) {
    double lw = s * 0.025;
    // Crown.
    for (int i = 0; i < 7; ++i) {
        // Seven leaves spread 0.28 radians apart around the vertical. The middle one is 0.3 s long
        // and each step outwards takes off 0.03 s, down to 0.21 s. The body is painted afterwards
        // and hides their bases.
        double a = -PI / 2 + (i - 3) * 0.28;
        leafShape(cr, s * 0.5, s * 0.36, s * (0.3 - std::abs(i - 3) * 0.03), s * 0.05, a);
        outlineFill(cr, {{0, Rgba::hex("#8ae05a")}, {1, Rgba::hex("#1a7a2a")}}, s * 0.05, s * 0.36, lw * 0.8);
    }
    // Body.
    ellipse(cr, s * 0.5, s * 0.62, s * 0.24, s * 0.29);
    fillRadial(cr, s * 0.42, s * 0.52, s * 0.02, s * 0.5, s * 0.62, s * 0.32,
               {{0, Rgba::hex("#ffe27a")}, {0.5, Rgba::hex("#f2a81e")}, {1, Rgba::hex("#a8600a")}}, true);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = -6; i <= 6; ++i) {
        // Thirteen pairs of opposite diagonals make the criss-cross skin. The lines run well past
        // the body on purpose, since the clip cuts them to its ellipse.
        cairo_move_to(cr, s * (0.5 + i * 0.08) - s * 0.4, s * 0.3);
        cairo_line_to(cr, s * (0.5 + i * 0.08) + s * 0.4, s * 0.95);
        cairo_move_to(cr, s * (0.5 + i * 0.08) + s * 0.4, s * 0.3);
        cairo_line_to(cr, s * (0.5 + i * 0.08) - s * 0.4, s * 0.95);
    }
    stroke(cr, Rgba::hex("#9a5a0a").withAlpha(0.7), s * 0.012);
    cairo_restore(cr);
    stroke(cr, Rgba::hex("#3a1a10"), lw);
    gloss(cr, s * 0.4, s * 0.5, s * 0.07, s * 0.12, 0.5);
}

void drawWatermelon(cairo_t* cr, double s) {
    double lw = s * 0.025;
    double cx = s * 0.5, cy = s * 0.36, r = s * 0.42;
    // A slice: half disc, rind at the bottom.
    cairo_move_to(cr, cx - r, cy);
    cairo_arc_negative(cr, cx, cy, r, PI, 0);
    cairo_close_path(cr);
    cairo_new_path(cr);
    // From 0 to PI an arc passes through the lower half of the circle, because y grows downwards;
    // closing the path draws the flat cut at the top. The pale layer and the flesh repeat this
    // half disc at 0.9 and 0.84 of the radius, leaving a green rind of 0.1 r and a pale band of
    // 0.06 r.
    cairo_arc(cr, cx, cy, r, 0, PI);
    cairo_close_path(cr);
    fillLinear(cr, 0, cy, 0, cy + r, {{0, Rgba::hex("#4ad84a")}, {1, Rgba::hex("#1a6a1a")}}, true);
    stroke(cr, Rgba::hex("#3a1a10"), lw);
    cairo_arc(cr, cx, cy, r * 0.9, 0, PI);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#f4ffd8"));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.84, 0, PI);
    cairo_close_path(cr);
    fillRadial(cr, cx, cy, r * 0.84,
               {{0, Rgba::hex("#ff7a8a")}, {0.7, Rgba::hex("#f2304a")}, {1, Rgba::hex("#c81a3a")}});
    for (int i = 0; i < 9; ++i) {
        // Nine seeds spread from 0.3 to PI - 0.3 radians and alternate between 0.62 r and 0.45 r,
        // which makes two staggered rows of five and four. Turning each by its own angle points
        // its long axis at the slice's centre.
        double a = 0.3 + i * (PI - 0.6) / 8;
        double rr = r * (i % 2 ? 0.45 : 0.62);
        double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        ellipse(cr, 0, 0, s * 0.028, s * 0.016);
        setColor(cr, Rgba::hex("#2a1a14"));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The pale layer and the flesh have covered the inner half of the outline along the cut, so
    // that edge is drawn again over them.
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    stroke(cr, Rgba::hex("#3a1a10"), lw);
    cairo_move_to(cr, cx - r * 0.7, cy + r * 0.45);
    cairo_curve_to(cr, cx - r * 0.45, cy + r * 0.75, cx + r * 0.1, cy + r * 0.82, cx + r * 0.35, cy + r * 0.74);
    stroke(cr, Rgba(1, 1, 1, 0.45), s * 0.018);
}

void drawCherry(cairo_t* cr, double s) {
    double lw = s * 0.025;
    // Stems from a shared top.
    cairo_move_to(cr, s * 0.6, s * 0.16);
    cairo_curve_to(cr, s * 0.45, s * 0.3, s * 0.35, s * 0.45, s * 0.32, s * 0.6);
    cairo_move_to(cr, s * 0.6, s * 0.16);
    cairo_curve_to(cr, s * 0.62, s * 0.35, s * 0.68, s * 0.5, s * 0.7, s * 0.62);
    stroke(cr, Rgba::hex("#3a1a10"), s * 0.05);
    // The stems are open lines with no area to outline, so the same curves are stroked twice: dark
    // at 0.05 s, then green at 0.025 s, which leaves a dark border of 0.0125 s on each side. Both
    // copies must keep the same points.
    cairo_move_to(cr, s * 0.6, s * 0.16);
    cairo_curve_to(cr, s * 0.45, s * 0.3, s * 0.35, s * 0.45, s * 0.32, s * 0.6);
    cairo_move_to(cr, s * 0.6, s * 0.16);
    cairo_curve_to(cr, s * 0.62, s * 0.35, s * 0.68, s * 0.5, s * 0.7, s * 0.62);
    stroke(cr, Rgba::hex("#6a9a2a"), s * 0.025);
    leafShape(cr, s * 0.6, s * 0.16, s * 0.26, s * 0.08, -0.25);
    outlineFill(cr, {{0, Rgba::hex("#8ae05a")}, {1, Rgba::hex("#2a8a1a")}}, s * 0.05, s * 0.25, lw * 0.8);
    // The cherries come after the stems and hide their lower ends, which stop inside the fruit.
    // Each pair is a centre as a fraction of s, and the highlight is offset equally on both so
    // that the light seems to come from one side.
    for (auto [x, y] : {std::pair{0.31, 0.7}, std::pair{0.7, 0.72}}) {
        ellipse(cr, s * x, s * y, s * 0.19, s * 0.18);
        fillRadial(cr, s * (x - 0.06), s * (y - 0.06), s * 0.01, s * x, s * y, s * 0.22,
                   {{0, Rgba::hex("#ff8a9a")}, {0.4, Rgba::hex("#e0102a")}, {1, Rgba::hex("#7a0012")}}, true);
        stroke(cr, Rgba::hex("#3a1a10"), lw);
        gloss(cr, s * (x - 0.07), s * (y - 0.07), s * 0.06, s * 0.04, 0.85);
    }
}

void drawStar(cairo_t* cr, double s) {
    // An upright star reaches a full radius up but only about 0.81 of it down, so its centre sits
    // below the middle of the square. With the radius of 0.42 s, that leaves about 0.11 s free
    // above and 0.13 s below.
    double cx = s * 0.5, cy = s * 0.53;
    softShadow(cr, static_cast<int>(s), static_cast<int>(s), 0, 0, static_cast<int>(s * 0.04), Rgba(1, 0.9, 0.3, 0.8),
               [&](cairo_t* k) { starShape(k, cx, cy, s * 0.44, s * 0.2); });
    starShape(cr, cx, cy, s * 0.42, s * 0.19);
    fillRadial(cr, cx - s * 0.05, cy - s * 0.08, 0, cx, cy, s * 0.45,
               {{0, Rgba::hex("#fffbe0")}, {0.4, Rgba::hex("#ffd83a")}, {1, Rgba::hex("#e08a10")}}, true);
    stroke(cr, Rgba::hex("#7a3a08"), s * 0.025);
    // Bevel: lines from the centre to the points, inside the star.
    cairo_save(cr);
    // The outline used up the star's path, so it is laid again for the clip. The rays' angles
    // repeat the star's default rotation and 72 degree step, so each runs towards a point and
    // stops just short of it, at 0.4 s out of 0.42 s.
    starShape(cr, cx, cy, s * 0.42, s * 0.19);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        double a = -PI / 2 + i * 2 * PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * s * 0.4, cy + std::sin(a) * s * 0.4);
    }
    stroke(cr, Rgba(1, 1, 1, 0.5), s * 0.012);
    cairo_restore(cr);
    // A smiling face.
    ellipse(cr, cx - s * 0.07, cy - s * 0.01, s * 0.025, s * 0.04);
    ellipse(cr, cx + s * 0.07, cy - s * 0.01, s * 0.025, s * 0.04);
    setColor(cr, Rgba::hex("#5a2a08"));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy + s * 0.04, s * 0.07, 0.2 * PI, 0.8 * PI);
    stroke(cr, Rgba::hex("#5a2a08"), s * 0.02);
    sparkle(cr, s * 0.82, s * 0.2, s * 0.08, Rgba(1, 1, 1, 0.95));
    sparkle(cr, s * 0.16, s * 0.8, s * 0.05, Rgba(1, 1, 1, 0.9));
}

void drawRainbow(cairo_t* cr, double s) {
    double cx = s * 0.5, cy = s * 0.7;
    const char* bands[] = {"#ff3a3a", "#ff9a1a", "#ffe02a", "#4ad84a", "#2a9aff", "#8a4ae0"};
    double outer = s * 0.44, band = s * 0.045;
    // One dark half ring goes underneath, 0.012 s larger on the outside and smaller on the inside
    // than the six bands together, and what sticks out is their outline. The second arc runs
    // backwards so that closing the path makes a band and not two crossing shapes.
    cairo_arc(cr, cx, cy, outer + s * 0.012, PI, 2 * PI);
    cairo_arc_negative(cr, cx, cy, outer - band * 6 - s * 0.012, 2 * PI, PI);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#3a1a10"));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // Each band starts where the previous one ended, so the radii go from 0.44 s down to 0.17
        // s. The gradient runs only between r1 and r0, which gives every band its own lighter
        // middle and the look of a rounded tube.
        double r0 = outer - i * band, r1 = r0 - band;
        cairo_arc(cr, cx, cy, r0, PI, 2 * PI);
        cairo_arc_negative(cr, cx, cy, r1, 2 * PI, PI);
        cairo_close_path(cr);
        Rgba c = Rgba::hex(bands[i]);
        fillRadial(cr, cx, cy, r1, cx, cy, r0, {{0, c.darker(0.15)}, {0.5, c.lighter(0.25)}, {1, c.darker(0.1)}});
    }
    // Clouds at the feet.
    for (double side : {-1.0, 1.0}) {
        double fx = cx + side * (outer - band * 3);
        for (auto [dx, dy, r] : {std::tuple{-0.08, 0.0, 0.09}, std::tuple{0.06, -0.02, 0.1}, std::tuple{0.0, 0.05, 0.08},
                                 std::tuple{0.12, 0.05, 0.065}, std::tuple{-0.13, 0.05, 0.06}}) {
            // All five dark puffs are painted before any light one. The light puffs, 0.015 s
            // smaller, then cover the dark edges where puffs overlap, and the cloud gets one
            // outline around the whole instead of rings inside it. The two lists of puffs must
            // stay the same.
            ellipse(cr, fx + s * dx, cy + s * dy, s * r, s * r * 0.85);
            setColor(cr, Rgba::hex("#3a1a10"));
            cairo_fill(cr);
        }
        for (auto [dx, dy, r] : {std::tuple{-0.08, 0.0, 0.09}, std::tuple{0.06, -0.02, 0.1}, std::tuple{0.0, 0.05, 0.08},
                                 std::tuple{0.12, 0.05, 0.065}, std::tuple{-0.13, 0.05, 0.06}}) {
            ellipse(cr, fx + s * dx, cy + s * dy, s * r - s * 0.015, s * r * 0.85 - s * 0.015);
            fillRadial(cr, fx + s * (dx - 0.03), cy + s * (dy - 0.03), 0, fx + s * dx, cy + s * dy, s * r,
                       {{0, Rgba(1, 1, 1)}, {1, Rgba::hex("#c8dcff")}});
        }
    }
    sparkle(cr, s * 0.5, s * 0.14, s * 0.07, Rgba(1, 1, 0.9, 0.95));
    sparkle(cr, s * 0.84, s * 0.28, s * 0.05, Rgba(1, 1, 1, 0.9));
}

Picture fruit(const Params& p) {
    int w = p.integer("w", 203), h = p.integer("h", 199);
    std::string kind = p.str("kind", "cherry");
    Canvas c(w, h);
    // The figure is drawn in the largest centred square, so it is never stretched: at 203 x 199, s
    // is 199 and the square starts 2 pixels in from the left.
    double s = std::min(w, h);
    cairo_translate(c.cr, (w - s) / 2, (h - s) / 2);
    auto draw = [&](cairo_t* cr) {
        // The painter is chosen by name, and any unknown kind becomes a cherry. The lambda is
        // called twice, once for the shadow and once for the figure, so a new kind gets its shadow
        // without further work.
        if (kind == "banana") drawBanana(cr, s);
        else if (kind == "strawberry") drawStrawberry(cr, s);
        else if (kind == "pineapple") drawPineapple(cr, s);
        else if (kind == "watermelon") drawWatermelon(cr, s);
        else if (kind == "star") drawStar(cr, s);
        else if (kind == "rainbow") drawRainbow(cr, s);
        else drawCherry(cr, s);
    };
    // A soft drop shadow first (the figure drawn dark, blurred), then the figure.
    cairo_surface_t* sh = newSurface(w, h);
    cairo_t* k = cairo_create(sh);
    cairo_translate(k, (w - s) / 2, (h - s) / 2 + s * 0.03);
    draw(k);
    cairo_destroy(k);
    boxBlur(sh, static_cast<int>(s * 0.02));
    cairo_save(c.cr);
    // The shadow picture is as large as the canvas and already contains the centring offset.
    // Without the reset, the canvas's own translation would move it a second time; the restore
    // below brings that translation back for the figure.
    cairo_identity_matrix(c.cr);
    cairo_set_source_rgba(c.cr, 0.15, 0, 0.2, 0.45);
    cairo_mask_surface(c.cr, sh, 0, 0);
    cairo_restore(c.cr);
    cairo_surface_destroy(sh);
    draw(c.cr);
    return c.done();
}

// ---- card-back: w h color (the memory cards' back)
void cardOutline(cairo_t* cr, double w, double h, double m, double r) { roundedRect(cr, m, m, w - 2 * m, h - 2 * m, r); }

// The gold blank both sides of a memory card start from: its shadow and a gold plate m inside the
// picture's edge, with corners of radius r.
void cardBlank(cairo_t* cr, int w, int h, double m, double r) {
    // The shadow is offset by 3 and blurred by 3, which fits the margin of 6 that both callers
    // pass. Unlike most gold fills here, the one below does not ask to keep the path, so callers
    // start their panel on an empty one.
    softShadow(cr, w, h, 0, 3, 3, Rgba(0, 0, 0, 0.5), [&](cairo_t* k) { cardOutline(k, w, h, m, r); });
    cardOutline(cr, w, h, m, r);
    fillGold(cr, m, h - m);
}

Picture cardBack(const Params& p) {
    int w = p.integer("w", 220), h = p.integer("h", 417);
    Rgba base = p.color("color", Rgba::hex("#1e3a8a"));
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    double m = 6, r = 20;
    cardBlank(cr, w, h, m, r);
    // The blue panel starts 9 pixels inside the gold plate, and that difference is the visible
    // gold edge. Its corner radius is smaller than the plate's so that the two curves look nested.
    double in = m + 9;
    roundedRect(cr, in, in, w - 2 * in, h - 2 * in, r - 6);
    fillRadial(cr, w / 2.0, h * 0.4, 0, w / 2.0, h / 2.0, h * 0.6,
               {{0, base.lighter(0.3)}, {1, base.darker(0.45)}}, true);
    cairo_save(cr);
    // The panel's path, kept by the fill, becomes the clip, so the lattice and its stars can run
    // past the edges without touching the gold.
    cairo_clip(cr);
    // A lattice of fine gold diamonds with little stars at the crossings.
    const double step = 30;
    // From every start on the top edge one line goes down to the right and one down to the left,
    // each shifting by h on the way. Starts must therefore run from -h to w + h, or the lower left
    // and lower right corners would have no lines.
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - h, h);
    }
    stroke(cr, Rgba::hex("#f0c850").withAlpha(0.28), 1.4);
    // Star rows are half a step (15) apart, and odd rows start half a step further right, which
    // staggers them: the first row begins at x 15, the second at x 30, the third at x 15 again.
    for (double y = in; y < h; y += step / 2)
        for (double x = in + (static_cast<int>((y - in) / (step / 2)) % 2 ? step / 2 : 0); x < w; x += step) {
            starShape(cr, x, y, 3.2, 1.4);
            setColor(cr, Rgba::hex("#ffe890").withAlpha(0.45));
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // Inner border.
    roundedRect(cr, in + 8, in + 8, w - 2 * in - 16, h - 2 * in - 16, r - 10);
    stroke(cr, Rgba::hex("#f0c850").withAlpha(0.85), 2.2);
    // Central medallion: a crescent moon and a star in a gold ring.
    double cx = w / 2.0, cy = h / 2.0, mr = w * 0.28;
    // The gold disc is 6 pixels larger than the coloured one laid over it, so it remains as a
    // ring. At width 220, mr is 61.6.
    ellipse(cr, cx, cy, mr + 6, mr + 6);
    fillGold(cr, cy - mr, cy + mr, 0, true);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, mr, mr);
    fillRadial(cr, cx, cy - mr * 0.3, 0, cx, cy, mr, {{0, base.lighter(0.45)}, {1, base.darker(0.3)}});
    // Under the even-odd rule, the area shared by the two offset circles stays empty, and that is
    // what hollows the larger one into a crescent. The rule is put back to winding right after,
    // since later fills rely on it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx - mr * 0.12, cy, mr * 0.62, 0, 2 * PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + mr * 0.12, cy - mr * 0.1, mr * 0.52, 0, 2 * PI);
    fillGold(cr, cy - mr, cy + mr, 0, true);
    cairo_new_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    sparkle(cr, cx + mr * 0.35, cy - mr * 0.32, mr * 0.25, Rgba(1, 0.95, 0.7));
    // Corner flourishes.
    for (auto [fx, fy] : {std::pair{0.0, 0.0}, std::pair{1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{1.0, 1.0}}) {
        double x = fx == 0 ? in + 26 : w - in - 26, y = fy == 0 ? in + 26 : h - in - 26;
        starShape(cr, x, y, 11, 4.5);
        fillGold(cr, y - 11, y + 11, 0, true);
        cairo_new_path(cr);
    }
    cairo_save(cr);
    // The gloss is wider than the card on its left side: at width 220 it spans from -44 to 176.
    // The clip to the card's outline keeps it from lightening the transparent margin.
    cardOutline(cr, w, h, m, r);
    cairo_clip(cr);
    gloss(cr, w * 0.3, h * 0.12, w * 0.5, h * 0.08, 0.25);
    cairo_restore(cr);
    return c.done();
}

// ---- card-face: w h kind(sun|moon|star|leaf|drop|flame|gem|crown|heart) color
void crownPath(cairo_t* cr, double cx, double cy, double s) {
    // w is half the crown's width and h a measure of its height, both taken from s. The outer tips
    // lean out to 1.05 w, and the crown reaches 0.9 h above cy and 0.6 h below, so it is about
    // 1.05 s wide and 0.54 s high.
    double w = s * 0.5, h = s * 0.36;
    cairo_move_to(cr, cx - w, cy + h * 0.6);
    cairo_line_to(cr, cx - w * 1.05, cy - h * 0.6);
    cairo_line_to(cr, cx - w * 0.5, cy - h * 0.05);
    cairo_line_to(cr, cx, cy - h * 0.9);
    cairo_line_to(cr, cx + w * 0.5, cy - h * 0.05);
    cairo_line_to(cr, cx + w * 1.05, cy - h * 0.6);
    cairo_line_to(cr, cx + w, cy + h * 0.6);
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    // One curve per side, mirrored around cx, runs between the bottom tip at 0.85 h and the notch
    // at -0.4 h. The control points lie further up than the notch, which is what raises the two
    // lobes above it.
    double h = s / 2;
    cairo_move_to(cr, cx, cy + h * 0.85);
    cairo_curve_to(cr, cx - h * 1.2, cy + h * 0.1, cx - h * 0.9, cy - h * 0.95, cx, cy - h * 0.4);
    cairo_curve_to(cr, cx + h * 0.9, cy - h * 0.95, cx + h * 1.2, cy + h * 0.1, cx, cy + h * 0.85);
    cairo_close_path(cr);
}

void sunPath(cairo_t* cr, double cx, double cy, double s) {
    // Only the ring of twelve rays is laid here. cardFace adds the round disc in the middle on the
    // big emblem, while the small corner marks show the rays alone.
    star(cr, cx, cy, s * 0.5, s * 0.36, 12, 0);
}

Picture cardFace(const Params& p) {
    int w = p.integer("w", 220), h = p.integer("h", 417);
    std::string kind = p.str("kind", "star");
    Rgba color = p.color("color", Rgba::hex("#e04a3a"));
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    double m = 6, r = 20;
    cardBlank(cr, w, h, m, r);
    double in = m + 7;
    roundedRect(cr, in, in, w - 2 * in, h - 2 * in, r - 5);
    fillRadial(cr, w / 2.0, h * 0.45, 0, w / 2.0, h / 2.0, h * 0.6,
               {{0, Rgba::hex("#fffaf0")}, {0.7, Rgba::hex("#f8ecd0")}, {1, Rgba::hex("#e8d0a0")}}, true);
    cairo_new_path(cr);
    // A coloured arch window behind the emblem.
    double ax = in + 14, ay = in + 40, aw = w - 2 * ax, ah = h - in - 64 - ay;
    cairo_move_to(cr, ax, ay + ah);
    cairo_line_to(cr, ax, ay + aw / 2);
    // From PI to 2 * PI is the upper half of a circle. Its centre lies aw / 2 below ay, so the top
    // of the arch just touches ay and the straight sides meet the curve without a corner.
    cairo_arc(cr, ax + aw / 2, ay + aw / 2, aw / 2, PI, 2 * PI);
    cairo_line_to(cr, ax + aw, ay + ah);
    cairo_close_path(cr);
    fillLinear(cr, 0, ay, 0, ay + ah, {{0, color.lighter(0.55)}, {0.5, color.lighter(0.2)}, {1, color.darker(0.25)}}, true);
    stroke(cr, Rgba::hex("#b08020"), 3);
    // Rays behind the emblem.
    double cx = w / 2.0, cy = h * 0.47;
    cairo_save(cr);
    // The stroke used up the arch's path, so it is laid again as a clip for the rays. A change to
    // the arch's shape has to be made in both places.
    cairo_move_to(cr, ax, ay + ah);
    cairo_line_to(cr, ax, ay + aw / 2);
    cairo_arc(cr, ax + aw / 2, ay + aw / 2, aw / 2, PI, 2 * PI);
    cairo_line_to(cr, ax + aw, ay + ah);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        // Each of the 16 rays covers half of its 22.5 degree step, so rays and gaps are equally
        // wide. They are h long to be sure to pass the arch's edge, and all go into one path
        // filled once, which keeps their faint white even at the centre.
        double a0 = i * 2 * PI / 16, a1 = a0 + PI / 16;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * h, cy + std::sin(a0) * h);
        cairo_line_to(cr, cx + std::cos(a1) * h, cy + std::sin(a1) * h);
        cairo_close_path(cr);
    }
    setColor(cr, Rgba(1, 1, 1, 0.16));
    cairo_fill(cr);
    cairo_restore(cr);
    // The emblem, big, with a white halo and a dark outline.
    double es = w * 0.62;
    auto emblem = [&](cairo_t* k) {
        // Crown, heart and sun have their outlines in this document's own helpers; any other kind
        // goes by name to emblemPath. The same choice is repeated for the corner marks below,
        // because this lambda is tied to the large size and centre, so a new local shape must be
        // added in both.
        if (kind == "crown") crownPath(k, cx, cy, es);
        else if (kind == "heart") heartPath(k, cx, cy, es);
        else if (kind == "sun") sunPath(k, cx, cy, es);
        else emblemPath(k, kind, cx, cy, es);
    };
    softShadow(cr, w, h, 0, 0, 7, Rgba(1, 1, 1, 0.9), [&](cairo_t* k) {
        emblem(k);
        cairo_set_line_width(k, 10);
        cairo_stroke_preserve(k);
    });
    // Unless the recipe names an emblem colour, sun, crown and star are gold, the heart is red,
    // and the other kinds take the colour that scaleColor gives for their name.
    Rgba ec = p.color("emblem", kind == "sun" || kind == "crown" || kind == "star" ? Rgba::hex("#f6c31a")
                                : kind == "heart" ? Rgba::hex("#e8283c") : scaleColor(kind));
    emblem(cr);
    fillRadial(cr, cx - es * 0.15, cy - es * 0.2, 0, cx, cy, es * 0.6,
               {{0, ec.lighter(0.55)}, {0.55, ec}, {1, ec.darker(0.35)}}, true);
    stroke(cr, ec.darker(0.65), 3.5);
    if (kind == "sun") {
        ellipse(cr, cx, cy, es * 0.27, es * 0.27);
        fillRadial(cr, cx - 6, cy - 6, 0, cx, cy, es * 0.27,
                   {{0, Rgba::hex("#fff8c0")}, {1, Rgba::hex("#ff9a1a")}}, true);
        stroke(cr, Rgba::hex("#9a5a08"), 2.5);
    }
    // Three stones sit on the crown's lower part, a red one in the middle and blue ones 0.28 of
    // the emblem's size to either side. They follow the emblem's centre, so they move with it.
    if (kind == "crown")
        for (int i = -1; i <= 1; ++i) {
            double gx = cx + i * es * 0.28, gy = cy + es * 0.08;
            Rgba gem = i == 0 ? Rgba::hex("#e0284a") : Rgba::hex("#2a7ae0");
            ellipse(cr, gx, gy, es * 0.06, es * 0.06);
            fillRadial(cr, gx - 2, gy - 2, 0, gx, gy, es * 0.06, {{0, gem.lighter(0.7)}, {1, gem.darker(0.3)}}, true);
            stroke(cr, Rgba::hex("#7a4a08"), 1.5);
        }
    gloss(cr, cx - es * 0.16, cy - es * 0.2, es * 0.14, es * 0.08, 0.7);
    // Little corner marks: the emblem small, top left and bottom right.
    for (int corner = 0; corner < 2; ++corner) {
        // Both marks stand upright; the one at the bottom right is moved there, not turned. Each
        // centre is 22 pixels in from the panel's edges, so a mark of size 24 has about 10 pixels
        // free beside it.
        double mx = corner == 0 ? in + 22 : w - in - 22, my = corner == 0 ? in + 22 : h - in - 22;
        double ms = 24;
        if (kind == "crown") crownPath(cr, mx, my, ms);
        else if (kind == "heart") heartPath(cr, mx, my, ms);
        else if (kind == "sun") sunPath(cr, mx, my, ms);
        else emblemPath(cr, kind, mx, my, ms);
        setColor(cr, ec.darker(0.1));
        cairo_fill_preserve(cr);
        stroke(cr, ec.darker(0.6), 1.2);
    }
    // A ribbon across the bottom of the arch.
    double ry = ay + ah - 18;
    cairo_move_to(cr, ax - 10, ry);
    cairo_line_to(cr, ax + aw + 10, ry);
    cairo_line_to(cr, ax + aw + 2, ry + 20);
    cairo_line_to(cr, ax + aw + 10, ry + 40);
    cairo_line_to(cr, ax - 10, ry + 40);
    cairo_line_to(cr, ax - 2, ry + 20);
    cairo_close_path(cr);
    fillLinear(cr, 0, ry, 0, ry + 40, {{0, color.lighter(0.2)}, {1, color.darker(0.4)}}, true);
    stroke(cr, Rgba::hex("#7a4a08"), 2);
    for (int i = -1; i <= 1; ++i) {
        starShape(cr, cx + i * 34, ry + 20, 8, 3.4);
        setColor(cr, Rgba::hex("#fff0b0"));
        cairo_fill(cr);
    }
    return c.done();
}

// ---- gnome-head: w h (the greedy gnome who flies over the coins game)
Picture gnomeHead(const Params& p) {
    int w = p.integer("w", 93), h = p.integer("h", 116);
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    double s = w;  // drawn on a w x h canvas, face in the lower part, hat above
    // Sizes are taken from the width, while the height only sets where the face and the hat's tip
    // are. A taller picture therefore stretches the hat and leaves the face's proportions as they
    // are.
    double cx = w / 2.0, fy = h * 0.66;
    Rgba skin = Rgba::hex("#7ad05a"), ink = Rgba::hex("#1e3a12");
    double lw = s * 0.03;
    // Ears.
    for (double side : {-1.0, 1.0}) {
        // The ears go first so that the face covers their roots. From here on each part overlaps
        // what was painted before it, so the order of ears, face, beard, grin, nose, eyes and hat
        // matters.
        cairo_move_to(cr, cx + side * s * 0.28, fy - s * 0.05);
        cairo_curve_to(cr, cx + side * s * 0.5, fy - s * 0.2, cx + side * s * 0.52, fy - s * 0.12, cx + side * s * 0.48,
                       fy - s * 0.02);
        cairo_curve_to(cr, cx + side * s * 0.44, fy + s * 0.08, cx + side * s * 0.34, fy + s * 0.1, cx + side * s * 0.27,
                       fy + s * 0.08);
        cairo_close_path(cr);
        fillLinear(cr, 0, fy - s * 0.2, 0, fy + s * 0.1, {{0, skin.lighter(0.2)}, {1, skin.darker(0.25)}}, true);
        stroke(cr, ink, lw);
    }
    // Face.
    ellipse(cr, cx, fy, s * 0.33, s * 0.3);
    fillRadial(cr, cx - s * 0.08, fy - s * 0.1, 0, cx, fy, s * 0.4,
               {{0, skin.lighter(0.35)}, {0.7, skin}, {1, skin.darker(0.3)}}, true);
    stroke(cr, ink, lw);
    // Beard: a white tuft under the grin.
    cairo_move_to(cr, cx - s * 0.26, fy + s * 0.1);
    cairo_curve_to(cr, cx - s * 0.22, fy + s * 0.36, cx + s * 0.22, fy + s * 0.36, cx + s * 0.26, fy + s * 0.1);
    cairo_curve_to(cr, cx + s * 0.1, fy + s * 0.2, cx - s * 0.1, fy + s * 0.2, cx - s * 0.26, fy + s * 0.1);
    cairo_close_path(cr);
    fillLinear(cr, 0, fy + s * 0.1, 0, fy + s * 0.33, {{0, Rgba(1, 1, 1)}, {1, Rgba::hex("#c8d0d8")}}, true);
    stroke(cr, Rgba::hex("#5a6068"), lw * 0.8);
    // Greedy grin with a gold tooth.
    cairo_move_to(cr, cx - s * 0.15, fy + s * 0.07);
    cairo_curve_to(cr, cx - s * 0.05, fy + s * 0.17, cx + s * 0.05, fy + s * 0.17, cx + s * 0.15, fy + s * 0.07);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#5a1a1a"));
    cairo_fill_preserve(cr);
    stroke(cr, ink, lw * 0.8);
    cairo_rectangle(cr, cx + s * 0.02, fy + s * 0.08, s * 0.05, s * 0.04);
    setColor(cr, Rgba::hex("#ffd23a"));
    cairo_fill(cr);
    // Nose.
    ellipse(cr, cx, fy + s * 0.01, s * 0.09, s * 0.075);
    fillRadial(cr, cx - s * 0.03, fy - s * 0.02, 0, cx, fy, s * 0.1,
               {{0, Rgba::hex("#ffb0a0")}, {1, Rgba::hex("#d86a5a")}}, true);
    stroke(cr, ink, lw * 0.8);
    // Eyes: narrowed, greedy, with coin glints.
    for (double side : {-1.0, 1.0}) {
        double ex = cx + side * s * 0.13, ey = fy - s * 0.09;
        ellipse(cr, ex, ey, s * 0.07, s * 0.05);
        setColor(cr, Rgba(1, 1, 1));
        cairo_fill_preserve(cr);
        stroke(cr, ink, lw * 0.7);
        // The pupils shift slightly outwards, mirrored by side. The white glint below always sits
        // to the upper left of the pupil in both eyes, so that they seem lit by the same source.
        ellipse(cr, ex + side * s * 0.01, ey + s * 0.005, s * 0.032, s * 0.032);
        setColor(cr, Rgba::hex("#c88a10"));
        cairo_fill(cr);
        ellipse(cr, ex + side * s * 0.01 - s * 0.01, ey - s * 0.008, s * 0.01, s * 0.01);
        setColor(cr, Rgba(1, 1, 1));
        cairo_fill(cr);
        // Mischievous brows.
        cairo_move_to(cr, ex - side * s * 0.08, ey - s * 0.1);
        cairo_line_to(cr, ex + side * s * 0.07, ey - s * 0.05);
        stroke(cr, ink, lw * 1.3);
    }
    // Pointed red hat with a gold band.
    double hb = fy - s * 0.2;
    cairo_move_to(cr, cx - s * 0.38, hb);
    cairo_curve_to(cr, cx - s * 0.2, hb - s * 0.2, cx - s * 0.02, hb - s * 0.45, cx + s * 0.2, h * 0.04);
    cairo_curve_to(cr, cx + s * 0.12, hb - s * 0.3, cx + s * 0.25, hb - s * 0.12, cx + s * 0.38, hb);
    cairo_close_path(cr);
    fillLinear(cr, cx - s * 0.4, 0, cx + s * 0.4, 0, {{0, Rgba::hex("#ff5a4a")}, {0.6, Rgba::hex("#d2201a")}, {1, Rgba::hex("#8a0a0a")}}, true);
    stroke(cr, Rgba::hex("#4a0a08"), lw);
    roundedRect(cr, cx - s * 0.4, hb - s * 0.06, s * 0.8, s * 0.11, s * 0.05);
    fillGold(cr, hb - s * 0.06, hb + s * 0.05, 0, true);
    stroke(cr, Rgba::hex("#5e3a08"), lw * 0.8);
    ellipse(cr, cx + s * 0.2, h * 0.05, s * 0.07, s * 0.07);
    fillRadial(cr, cx + s * 0.18, h * 0.04, 0, cx + s * 0.2, h * 0.05, s * 0.07,
               {{0, Rgba(1, 1, 1)}, {1, Rgba::hex("#f0c040")}}, true);
    stroke(cr, Rgba::hex("#5e3a08"), lw * 0.7);
    return c.done();
}

// ---- stats-bar: w h clock(0/1) coinAt (a wooden counter plaque with gold trim)
Picture statsBar(const Params& p) {
    int w = p.integer("w", 570), h = p.integer("h", 109);
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    double m = 6, r = h * 0.38;
    // The plate is 2 pixels shorter than equal margins would make it, which leaves more space at
    // the bottom, where the shadow falls. The inner panel repeats the same 2 pixels so that the
    // gold rim keeps an even 6 all round.
    softShadow(cr, w, h, 0, 4, 5, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* k) { roundedRect(k, m, m, w - 2 * m, h - 2 * m - 2, r); });
    roundedRect(cr, m, m, w - 2 * m, h - 2 * m - 2, r);
    fillGold(cr, m, h - m, 0, true);
    cairo_new_path(cr);
    double in = m + 6;
    roundedRect(cr, in, in, w - 2 * in, h - 2 * in - 2, r - 6);
    fillLinear(cr, 0, in, 0, h - in, {{0, Rgba::hex("#fff6dc")}, {0.5, Rgba::hex("#f4e0b0")}, {1, Rgba::hex("#d8b878")}}, true);
    stroke(cr, Rgba::hex("#8a5a12").withAlpha(0.8), 1.5);
    // The grain is applied before the wells, clock and rivets, so these are painted clean on top
    // of the textured panel.
    grain(c.s, 0.05, 7, 11);
    // Inset wells behind the figures.
    auto well = [&](double x0, double x1) {
        // x0 and x1 are pixels, whereas the height is taken from the picture. The fill goes from
        // dark at the top to light at the bottom, the opposite of the panel, so the well looks
        // pressed in.
        roundedRect(cr, x0, h * 0.26, x1 - x0, h * 0.46, h * 0.16);
        fillLinear(cr, 0, h * 0.26, 0, h * 0.72, {{0, Rgba::hex("#d8bc84")}, {1, Rgba::hex("#f8ecd0")}}, true);
        stroke(cr, Rgba::hex("#9a6a22").withAlpha(0.7), 1.5);
    };
    // A well appears only if its start is given. Its end falls back to 0, so a recipe that sets
    // well1 or well2 must set the matching end as well, and to a larger number.
    if (p.has("well1")) well(p.num("well1", 0), p.num("well1end", 0));
    if (p.has("well2")) well(p.num("well2", 0), p.num("well2end", 0));
    if (p.flag("clock", false)) {
        // A little golden stopwatch before the seconds.
        double kx = p.num("clockX", w * 0.78), ky = h * 0.5, kr = h * 0.2;
        cairo_rectangle(cr, kx - kr * 0.18, ky - kr * 1.45, kr * 0.36, kr * 0.4);
        fillGold(cr, ky - kr * 1.5, ky - kr, 0, true);
        cairo_new_path(cr);
        ellipse(cr, kx, ky, kr, kr);
        fillGold(cr, ky - kr, ky + kr, 0, true);
        stroke(cr, Rgba::hex("#5e3a08"), 1.5);
        ellipse(cr, kx, ky, kr * 0.76, kr * 0.76);
        setColor(cr, Rgba::hex("#fffaf0"));
        cairo_fill(cr);
        for (int i = 0; i < 12; ++i) {
            double a = i * PI / 6;
            cairo_move_to(cr, kx + std::cos(a) * kr * 0.6, ky + std::sin(a) * kr * 0.6);
            cairo_line_to(cr, kx + std::cos(a) * kr * 0.7, ky + std::sin(a) * kr * 0.7);
        }
        stroke(cr, Rgba::hex("#5e3a08"), 1);
        cairo_move_to(cr, kx, ky);
        cairo_line_to(cr, kx, ky - kr * 0.55);
        cairo_move_to(cr, kx, ky);
        cairo_line_to(cr, kx + kr * 0.4, ky + kr * 0.1);
        stroke(cr, Rgba::hex("#c0282a"), 1.6);
    }
    // Rivets at the ends.
    for (double x : {in + r * 0.55, w - in - r * 0.55}) {
        ellipse(cr, x, h / 2.0 - 1, 6, 6);
        fillGold(cr, h / 2.0 - 7, h / 2.0 + 5, 0, true);
        stroke(cr, Rgba::hex("#5e3a08"), 1);
    }
    cairo_save(cr);
    // The gloss is centred just 4 pixels below the panel's top edge and would spread over the gold
    // rim above it. The clip holds it to the panel.
    roundedRect(cr, in, in, w - 2 * in, h - 2 * in - 2, r - 6);
    cairo_clip(cr);
    gloss(cr, w / 2.0, in + 4, w * 0.45, h * 0.14, 0.35);
    cairo_restore(cr);
    return c.done();
}

// ---- coins-window: w h titleTop titleBottom rows (the coins window: a parchment page under a
// red title ribbon, a crest of coins on top, three recessed figure slots)
Picture coinsWindow(const Params& p) {
    int w = p.integer("w", 1113), h = p.integer("h", 620);
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    // The page starts below the top of the picture to leave room for the heap of coins over the
    // ribbon. At the default height of 620 it begins at 70 and is 536 high, ending 14 above the
    // bottom for the shadow.
    double top = p.num("pageTop", 70);
    double x = 24, y = top, pw = w - 48, ph = h - top - 14;
    softShadow(cr, w, h, 0, 8, 10, Rgba(0.1, 0.05, 0, 0.6), [&](cairo_t* k) { roundedRect(k, x, y, pw, ph, 40); });
    roundedRect(cr, x, y, pw, ph, 40);
    fillGold(cr, y, y + ph, 0, true);
    cairo_new_path(cr);
    roundedRect(cr, x + 12, y + 12, pw - 24, ph - 24, 30);
    fillRadial(cr, w / 2.0, y + ph * 0.4, 0, w / 2.0, y + ph / 2, pw * 0.6,
               {{0, Rgba::hex("#fffaea")}, {0.65, Rgba::hex("#f6e6c0")}, {1, Rgba::hex("#dcbc82")}}, true);
    stroke(cr, Rgba::hex("#8a5a12"), 2);
    grain(c.s, 0.05, 9, 5);
    roundedRect(cr, x + 26, y + 26, pw - 52, ph - 52, 20);
    stroke(cr, Rgba::hex("#c8963a").withAlpha(0.8), 2);
    // Figure rows: soft bands and recessed slots where the numbers stand.
    for (double rowCentre : {p.num("row1", 245), p.num("row2", 327), p.num("row3", 405)}) {
        // Rows are given by their vertical centre. The slots at x 590 to 930 and the coins at x
        // 130 are fixed pixels suited to the default width of 1113; only the soft band's width
        // follows w, so a different width calls for new numbers here.
        roundedRect(cr, 150, rowCentre - 30, pw - 250, 60, 28);
        setColor(cr, Rgba::hex("#c8963a").withAlpha(0.12));
        cairo_fill(cr);
        roundedRect(cr, 590, rowCentre - 26, 340, 52, 20);
        fillLinear(cr, 0, rowCentre - 26, 0, rowCentre + 26, {{0, Rgba::hex("#d8bc84")}, {1, Rgba::hex("#fff4dc")}}, true);
        stroke(cr, Rgba::hex("#9a6a22").withAlpha(0.8), 2);
        drawCoin(cr, 130, rowCentre, 20);
    }
    // A line above the total.
    cairo_move_to(cr, 590, p.num("row3", 405) - 38);
    cairo_line_to(cr, 930, p.num("row3", 405) - 38);
    stroke(cr, Rgba::hex("#8a5a12").withAlpha(0.7), 2.5);
    // The title ribbon (the window writes its title over it).
    double ry0 = p.num("ribbonTop", 100), ry1 = p.num("ribbonBottom", 182);
    // The ribbon's body keeps 170 pixels clear at each side and its tails reach 90 of them
    // outwards. They hang 14 lower and are painted before the body, which then looks folded in
    // front.
    double rx0 = 170, rx1 = w - 170;
    for (double side : {-1.0, 1.0}) {
        double ex = side < 0 ? rx0 : rx1;
        cairo_move_to(cr, ex, ry0 + 14);
        cairo_line_to(cr, ex + side * 90, ry0 + 14);
        cairo_line_to(cr, ex + side * 60, (ry0 + ry1) / 2 + 7);
        cairo_line_to(cr, ex + side * 90, ry1 + 14);
        cairo_line_to(cr, ex, ry1 + 14);
        cairo_close_path(cr);
        fillLinear(cr, 0, ry0, 0, ry1 + 14, {{0, Rgba::hex("#b8202a")}, {1, Rgba::hex("#6a0a12")}}, true);
        stroke(cr, Rgba::hex("#3a0408"), 2);
    }
    cairo_move_to(cr, rx0, ry0);
    cairo_curve_to(cr, w * 0.35, ry0 - 14, w * 0.65, ry0 - 14, rx1, ry0);
    cairo_line_to(cr, rx1, ry1);
    cairo_curve_to(cr, w * 0.65, ry1 - 14, w * 0.35, ry1 - 14, rx0, ry1);
    cairo_close_path(cr);
    fillLinear(cr, 0, ry0 - 14, 0, ry1, {{0, Rgba::hex("#f04a4a")}, {0.5, Rgba::hex("#d0202a")}, {1, Rgba::hex("#900a18")}}, true);
    stroke(cr, Rgba::hex("#4a0408"), 2.5);
    cairo_move_to(cr, rx0 + 10, ry0 + 8);
    cairo_curve_to(cr, w * 0.35, ry0 - 5, w * 0.65, ry0 - 5, rx1 - 10, ry0 + 8);
    // goldStroke gets the span from the curve's control height to its end points, a mere 13
    // pixels, so the whole gold ramp is seen within the thin, slightly arched trim.
    goldStroke(cr, ry0 - 5, ry0 + 8, 3);
    cairo_move_to(cr, rx0 + 10, ry1 - 8);
    cairo_curve_to(cr, w * 0.35, ry1 - 21, w * 0.65, ry1 - 21, rx1 - 10, ry1 - 8);
    goldStroke(cr, ry1 - 21, ry1 - 8, 3);
    // The crest: a heap of coins above the ribbon.
    Rng rng(17);
    double cx = w / 2.0;
    for (int i = 0; i < 14; ++i) {
        // a places a coin across the heap, from -1 to 1, and also sets its height: the nearer the
        // middle, the higher, up to 55 more. With the ribbon at 100, a middle coin is centred near
        // y 37, and with jitter and the largest radius it can reach y 3, so a higher ribbon would
        // push coins out of the picture.
        double a = rng.range(-1, 1);
        double cxx = cx + a * 120, cy = ry0 - 8 - (1 - std::fabs(a)) * 55 + rng.range(-6, 6);
        drawCoin(cr, cxx, cy, rng.range(20, 28));
    }
    sparkle(cr, cx - 80, ry0 - 62, 14, Rgba(1, 1, 0.9));
    sparkle(cr, cx + 95, ry0 - 40, 10, Rgba(1, 1, 0.9));
    return c.done();
}

// ---- confetti: w h (a little white paper strip, tinted by its effect)
Picture confetti(const Params& p) {
    int w = p.integer("w", 14), h = p.integer("h", 24);
    Canvas c(w, h);
    // A transparent pixel is left all round so that the strip's edge stays smooth when it is
    // turned. The fill is pure grey and white, so a tint sets the colour and the darker sides
    // still read as a curl.
    roundedRect(c.cr, 1, 1, w - 2, h - 2, std::min(w, h) * 0.2);
    fillLinear(c.cr, 0, 0, w, 0, {{0, Rgba(0.82, 0.82, 0.82)}, {0.5, Rgba(1, 1, 1)}, {1, Rgba(0.75, 0.75, 0.75)}});
    return c.done();
}

// ---- flame: w h (a candle flame, white-hot core, tinted by its effect)
Picture flame(const Params& p) {
    int w = p.integer("w", 24), h = p.integer("h", 40);
    Canvas c(w, h);
    cairo_t* cr = c.cr;
    cairo_move_to(cr, w / 2.0, 1);
    cairo_curve_to(cr, w * 0.9, h * 0.45, w * 0.95, h * 0.75, w / 2.0, h - 1);
    cairo_curve_to(cr, w * 0.05, h * 0.75, w * 0.1, h * 0.45, w / 2.0, 1);
    cairo_close_path(cr);
    // The colour is white throughout and only the alpha falls, which leaves the hue to the tint.
    // At height 40 the core is at y 28 with a reach of 24, so the tip at y 1 has already faded out
    // completely while the base is still strong.
    fillRadial(cr, w / 2.0, h * 0.7, h * 0.6,
               {{0, Rgba(1, 1, 1, 1)}, {0.5, Rgba(1, 1, 1, 0.8)}, {1, Rgba(1, 1, 1, 0)}});
    boxBlur(c.s, 1);
    return c.done();
}

// ---- challenge-bg: w h theme(jackpot|memory|coins) seed
void bokeh(cairo_t* cr, int w, int h, int count, double y0, double y1, const Rgba& c, unsigned seed) {
    // Scatters soft discs of light over the full width, between y0 and y1 given as fractions of
    // the height. The seed fixes the pattern, and c's own alpha is the upper limit for every disc:
    // each centre takes between 0.3 and 1 of it.
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double x = rng.next() * w, y = rng.range(y0, y1) * h, r = rng.range(6, 34);
        ellipse(cr, x, y, r, r);
        fillRadial(cr, x, y, r,
                   {{0, c.withAlpha(c.a * rng.range(0.3, 1))}, {0.7, c.withAlpha(c.a * 0.3)}, {1, c.withAlpha(0)}});
    }
}

void curtain(cairo_t* cr, int w, int h, bool left) {
    double cw = w * 0.14;
    for (int fold = 0; fold < 5; ++fold) {
        // Folds are counted from the outer edge of the picture inwards on both sides, so the same
        // sway rule serves left and right. At width 1920, a curtain is about 269 wide at the top
        // and each fold about 54.
        double x0 = left ? fold * cw / 5 : w - (fold + 1) * cw / 5;
        double x1 = x0 + cw / 5;
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x1, 0);
        // The sway bends a fold towards the middle of the stage, hence the sign, and grows from 40
        // for the outermost to 112 for the innermost. Both edges of a fold use the same value, so
        // it keeps its width as it bends.
        double sway = (left ? 1 : -1) * (40 + fold * 18);
        cairo_curve_to(cr, x1 + sway * 0.2, h * 0.4, x1 + sway, h * 0.6, x1 + sway * 0.4, h);
        cairo_line_to(cr, x0 + sway * 0.4, h);
        cairo_curve_to(cr, x0 + sway, h * 0.6, x0 + sway * 0.2, h * 0.4, x0, 0);
        cairo_close_path(cr);
        fillLinear(cr, x0, 0, x1 + sway * 0.5, 0,
                   {{0, Rgba::hex("#5a0a1e")}, {0.45, Rgba::hex("#c8263e")}, {0.6, Rgba::hex("#e8546a")}, {1, Rgba::hex("#6a0a22")}});
    }
    // Gold tie-back and fringe on the top.
    cairo_rectangle(cr, left ? 0 : w - cw - 30, 0, cw + 30, 26);
    fillGold(cr, 0, 26, 0, true);
    cairo_new_path(cr);
}

void candleStand(cairo_t* cr, double x, double flameY, double height) {
    // A candle on a gold holder; the flame (an effect) burns at (x, flameY).
    double top = flameY + 10;
    cairo_rectangle(cr, x - 13, top, 26, height * 0.55);
    fillLinear(cr, x - 13, 0, x + 13, 0, {{0, Rgba::hex("#e8dcc0")}, {0.4, Rgba::hex("#fffaf0")}, {1, Rgba::hex("#c8b890")}});
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top - 10);
    stroke(cr, Rgba::hex("#2a2018"), 2.5);
    double base = top + height * 0.55;
    cairo_move_to(cr, x - 40, base);
    cairo_curve_to(cr, x - 30, base + 18, x + 30, base + 18, x + 40, base);
    cairo_line_to(cr, x + 8, base + 30);
    cairo_line_to(cr, x + 10, base + height * 0.45 - 16);
    cairo_line_to(cr, x + 36, base + height * 0.45);
    cairo_line_to(cr, x - 36, base + height * 0.45);
    cairo_line_to(cr, x - 10, base + height * 0.45 - 16);
    cairo_line_to(cr, x - 8, base + 30);
    cairo_close_path(cr);
    fillGold(cr, base, base + height * 0.45, 0, true);
    stroke(cr, Rgba::hex("#5e3a08"), 2);
    // Its warm light on the wall.
    ellipse(cr, x, flameY, 160, 160);
    fillRadial(cr, x, flameY, 160, {{0, Rgba(1, 0.8, 0.4, 0.35)}, {1, Rgba(1, 0.7, 0.3, 0)}});
}

void jackpotBackground(Canvas& c) {
    cairo_t* cr = c.cr;
    int w = c.w, h = c.h;
    // A violet hall lit from above.
    cairo_rectangle(cr, 0, 0, w, h);
    // The layers go from back to front: wall, lights, rays, arch, floor, prize board, curtains and
    // candles. Each covers parts of the ones before, for example the curtains hide the ends of the
    // arch, so a new element has to go in at its proper depth.
    fillRadial(cr, w / 2.0, h * 0.1, h * 1.2,
               {{0, Rgba::hex("#c878e8")}, {0.35, Rgba::hex("#7a2aa8")}, {0.75, Rgba::hex("#3a0e5e")},
                {1, Rgba::hex("#1e0632")}});
    bokeh(cr, w, h, 60, 0.0, 0.55, Rgba(1, 0.85, 0.6, 0.35), 3);
    // Rays from the top centre.
    cairo_save(cr);
    for (int i = 0; i < 18; ++i) {
        // Eighteen rays fan downwards from a point 60 above the picture, between 27 and 153
        // degrees. Each takes half of its 7 degree step, and they are filled together so that the
        // faint white does not build up where they meet.
        double a0 = PI * 0.15 + i * PI * 0.7 / 18, a1 = a0 + PI * 0.7 / 36;
        cairo_move_to(cr, w / 2.0, -60);
        cairo_line_to(cr, w / 2.0 + std::cos(a0) * h * 1.5, -60 + std::sin(a0) * h * 1.5);
        cairo_line_to(cr, w / 2.0 + std::cos(a1) * h * 1.5, -60 + std::sin(a1) * h * 1.5);
        cairo_close_path(cr);
    }
    setColor(cr, Rgba(1, 0.9, 1, 0.05));
    cairo_fill(cr);
    cairo_restore(cr);
    // A marquee arch of bulbs over the stage.
    double archY = h * 0.24;
    cairo_move_to(cr, w * 0.09, archY + 120);
    cairo_curve_to(cr, w * 0.2, archY - 70, w * 0.8, archY - 70, w * 0.91, archY + 120);
    goldStroke(cr, archY - 70, archY + 120, 22);
    for (int i = 0; i <= 30; ++i) {
        double t = i / 30.0;
        // This is the cubic curve drawn just above, worked out by hand at 31 even steps of t, so
        // the bulbs sit on the gold band. At t 0.5 it gives x = w / 2 and y = archY - 22.5. The
        // four points must be changed here and in the curve together.
        double bx = std::pow(1 - t, 3) * w * 0.09 + 3 * std::pow(1 - t, 2) * t * w * 0.2 + 3 * (1 - t) * t * t * w * 0.8 +
                    t * t * t * w * 0.91;
        double by = std::pow(1 - t, 3) * (archY + 120) + 3 * std::pow(1 - t, 2) * t * (archY - 70) +
                    3 * (1 - t) * t * t * (archY - 70) + t * t * t * (archY + 120);
        Rgba bulb = i % 2 ? Rgba::hex("#fff2a0") : Rgba::hex("#ffb0e0");
        ellipse(cr, bx, by, 26, 26);
        fillRadial(cr, bx, by, 26, {{0, bulb.withAlpha(0.7)}, {1, bulb.withAlpha(0)}});
        ellipse(cr, bx, by, 8, 8);
        fillRadial(cr, bx - 2, by - 2, 0, bx, by, 8, {{0, Rgba(1, 1, 1)}, {1, bulb}});
    }
    // The stage floor: polished boards in perspective.
    double floorY = h * 0.62;
    cairo_rectangle(cr, 0, floorY, w, h - floorY);
    fillLinear(cr, 0, floorY, 0, h, {{0, Rgba::hex("#6a2a4a")}, {0.3, Rgba::hex("#8a3a3a")}, {1, Rgba::hex("#3a1420")}});
    for (int i = -12; i <= 12; ++i) {
        // Board edges are 40 apart at the back of the floor and 190 at the front, which makes them
        // converge in the distance. The cross lines below do the same by growing further apart
        // towards the viewer.
        cairo_move_to(cr, w / 2.0 + i * 40, floorY);
        cairo_line_to(cr, w / 2.0 + i * 190, h);
    }
    stroke(cr, Rgba(0, 0, 0, 0.25), 2);
    for (double t : {0.08, 0.2, 0.36, 0.58, 0.86}) {
        cairo_move_to(cr, 0, floorY + (h - floorY) * t);
        cairo_line_to(cr, w, floorY + (h - floorY) * t);
    }
    stroke(cr, Rgba(0, 0, 0, 0.15), 2);
    cairo_rectangle(cr, 0, floorY - 8, w, 16);
    fillGold(cr, floorY - 8, floorY + 8, 0, true);
    cairo_new_path(cr);
    // Reflections of the light on the floor.
    ellipse(cr, w / 2.0, floorY + 80, w * 0.42, 70);
    fillRadial(cr, w / 2.0, floorY + 80, w * 0.42, {{0, Rgba(1, 0.8, 1, 0.25)}, {1, Rgba(1, 0.8, 1, 0)}});
    // The prize board in front of the stage.
    double bx = 430, by = h - 340, bw = 1110, bh = 220;
    softShadow(cr, w, h, 0, 10, 12, Rgba(0, 0, 0, 0.6), [&](cairo_t* k) { roundedRect(k, bx, by, bw, bh, 34); });
    roundedRect(cr, bx, by, bw, bh, 34);
    fillGold(cr, by, by + bh, 0, true);
    cairo_new_path(cr);
    roundedRect(cr, bx + 12, by + 12, bw - 24, bh - 24, 26);
    fillLinear(cr, 0, by, 0, by + bh, {{0, Rgba::hex("#4a1a6a")}, {1, Rgba::hex("#240a3a")}}, true);
    stroke(cr, Rgba::hex("#f0c850").withAlpha(0.7), 2);
    cairo_move_to(cr, bx + 540, by + 34);
    cairo_line_to(cr, bx + 540, by + bh - 34);
    stroke(cr, Rgba::hex("#f0c850").withAlpha(0.5), 2);
    for (double gx : {bx + 30.0, bx + bw - 30.0})
        for (double gy : {by + 30.0, by + bh - 30.0}) {
            ellipse(cr, gx, gy, 8, 8);
            fillRadial(cr, gx - 2, gy - 2, 0, gx, gy, 8, {{0, Rgba::hex("#ffd0e0")}, {1, Rgba::hex("#c0204a")}});
        }
    curtain(cr, w, h, true);
    curtain(cr, w, h, false);
    // These are the points where the flame effects burn, measured up from the bottom edge: at
    // height 1200 they come out at y 637 and 343. Whoever moves a stand has to move its flame
    // effect too, or the wick is left bare.
    candleStand(cr, 40, h - 553 - 10, 340);
    candleStand(cr, 1760, h - 847 - 10, 340);
}

void feltTable(Canvas& c) {
    cairo_t* cr = c.cr;
    int w = c.w, h = c.h;
    // Dark wood around a green felt table.
    cairo_rectangle(cr, 0, 0, w, h);
    fillLinear(cr, 0, 0, 0, h, {{0, Rgba::hex("#5a3420")}, {1, Rgba::hex("#2e180c")}});
    Rng rng(21);
    // The gap to the next line is drawn afresh each time, between 4 and 9 pixels, and y also
    // shifts the phase of the wave, so neighbouring lines do not run in step. Each is stroked on
    // its own because its darkness and width differ.
    for (double y = 0; y < h; y += rng.range(4, 9)) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= w; x += 40) cairo_line_to(cr, x, y + 3 * std::sin(x * 0.004 + y));
        stroke(cr, Rgba(0, 0, 0, rng.range(0.05, 0.15)), rng.range(1, 2));
    }
    grain(c.s, 0.06, 12, 9);
    // The table leaves 150 free at the top and 40 at the bottom, with 60 at the sides. At 1920 x
    // 1200 that makes it 1800 x 1010.
    double tx = 60, ty = 150, tw = w - 120, th = h - 190;
    softShadow(cr, w, h, 0, 10, 14, Rgba(0, 0, 0, 0.7), [&](cairo_t* k) { roundedRect(k, tx, ty, tw, th, 60); });
    roundedRect(cr, tx, ty, tw, th, 60);
    fillGold(cr, ty, ty + th, 0, true);
    cairo_new_path(cr);
    roundedRect(cr, tx + 14, ty + 14, tw - 28, th - 28, 48);
    fillRadial(cr, w / 2.0, ty + th * 0.45, tw * 0.62,
               {{0, Rgba::hex("#3aa06a")}, {0.6, Rgba::hex("#1e7a4a")}, {1, Rgba::hex("#0e4a2a")}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    // The clip belongs to the context, and grain is handed the surface instead, so the clip
    // confines only the stars and waves drawn through cr below.
    grain(c.s, 0.08, 2, 13);
    // Embroidered pattern: gold stars and swirls, faint.
    Rng srng(33);
    for (int i = 0; i < 90; ++i) {
        double x = srng.range(tx + 40, tx + tw - 40), y = srng.range(ty + 40, ty + th - 40);
        // The inner radius stays at 2.2 while the outer one varies from 4 to 9, so small stars
        // come out plump and large ones spiky.
        starShape(cr, x, y, srng.range(4, 9), 2.2, srng.range(0, PI));
        setColor(cr, Rgba::hex("#f0d070").withAlpha(0.16));
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // Six waves spread from 0.12 to 0.92 of the table's height, each shifted in phase by its
        // index. They form a single path stroked once, so the very faint gold stays even along its
        // whole length.
        double y = ty + th * (0.12 + i * 0.16);
        cairo_move_to(cr, tx, y);
        for (double x = tx; x <= tx + tw; x += 20) cairo_line_to(cr, x, y + 14 * std::sin(x * 0.01 + i));
    }
    stroke(cr, Rgba::hex("#f0d070").withAlpha(0.06), 6);
    cairo_restore(cr);
    roundedRect(cr, tx + 30, ty + 30, tw - 60, th - 60, 36);
    // cairo copies the dash lengths during the call, so the temporary vector may vanish straight
    // after it. The dash, 14 on and 10 off, would stay in force for later strokes, which is why it
    // is cleared below.
    cairo_set_dash(cr, std::vector<double>{14, 10}.data(), 2, 0);
    stroke(cr, Rgba::hex("#f0d070").withAlpha(0.5), 3);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Lanterns' warm light from the top corners.
    for (double lx : {w * 0.15, w * 0.85}) {
        ellipse(cr, lx, 60, 520, 420);
        fillRadial(cr, lx, 60, 520, {{0, Rgba(1, 0.85, 0.5, 0.22)}, {1, Rgba(1, 0.8, 0.4, 0)}});
    }
    // Vignette.
    cairo_rectangle(cr, 0, 0, w, h);
    // The gradient is clear up to 0.45 h from the centre and darkest at 1.05 h. At 1920 x 1200 the
    // corners are about 1132 pixels away, some 82% along that band, so they are darkened by
    // roughly 0.37 and not the full 0.45.
    fillRadial(cr, w / 2.0, h / 2.0, h * 0.45, w / 2.0, h / 2.0, h * 1.05, {{0, Rgba(0, 0, 0, 0)}, {1, Rgba(0, 0, 0, 0.45)}});
}

void coinsMeadow(Canvas& c, const Params& p) {
    // The forest realm's landscape, a rainbow in its sky, a treasure heap on the grass.
    Params land;
    // Recipe parameters are held as text, so the numbers are turned into strings. The scene is
    // asked for at this canvas's own size, since it is painted below at the origin without
    // scaling.
    land.values = {{"w", std::to_string(c.w)}, {"h", std::to_string(c.h)}, {"realm", p.str("realm", "forest")},
                   {"seed", std::to_string(p.integer("seed", 4))}, {"horizon", "0.62"}};
    // The landscape comes from another recipe, found by name in the shared table, so background
    // must have been added before this one runs. The returned picture's surface is this function's
    // to release, which happens once it has been painted.
    Picture scene = recipes().at("background")(land);
    cairo_t* cr = c.cr;
    int w = c.w, h = c.h;
    cairo_set_source_surface(cr, scene.surface, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(scene.surface);
    // A soft rainbow, its feet lost behind the hills.
    {
        // The bow is painted on a surface of its own so that it can be faded as a whole; painted
        // straight onto the scene, the fade could not be applied to it alone.
        cairo_surface_t* bow = newSurface(w, h);
        cairo_t* k = cairo_create(bow);
        const char* bands[] = {"#ff4a4a", "#ffa030", "#ffe640", "#5ad85a", "#40a8ff", "#9a60e8"};
        // At height 1200 the centre is at y 888 and the outer radius 792, so the top of the bow is
        // at y 96. Its feet end at the centre's height, far below where the fade has already
        // hidden it.
        double cx = w * 0.34, cy = h * 0.74, outer = h * 0.66;
        for (int i = 0; i < 6; ++i) {
            double r0 = outer - i * 24, r1 = r0 - 24;
            cairo_arc(k, cx, cy, r0, PI, 2 * PI);
            cairo_arc_negative(k, cx, cy, r1, 2 * PI, PI);
            cairo_close_path(k);
            setColor(k, Rgba::hex(bands[i]).withAlpha(0.42));
            cairo_fill(k);
        }
        cairo_destroy(k);
        // The mask is opaque down to 0.3 h and fully clear from 0.5 h. Only its alpha counts, so
        // the black in its stops never shows.
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, h * 0.3, 0, h * 0.5);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_set_source_surface(cr, bow, 0, 0);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
        cairo_surface_destroy(bow);
    }
    // Coins glinting in the grass.
    Rng rng(8);
    for (int i = 0; i < 40; ++i) drawCoin(cr, rng.range(40, w - 500), rng.range(h * 0.9, h - 10), rng.range(8, 14));
    // A treasure chest overflowing with coins in the right corner, a heap spilling before it.
    double bx = w * 0.87, by = h - 70;
    softShadow(cr, w, h, 0, 10, 12, Rgba(0, 0.1, 0, 0.5), [&](cairo_t* k) { ellipse(k, bx, by + 40, 230, 50); });
    roundedRect(cr, bx - 150, by - 150, 300, 170, 16);
    fillLinear(cr, 0, by - 150, 0, by + 20, {{0, Rgba::hex("#a0602a")}, {1, Rgba::hex("#5a3010")}}, true);
    stroke(cr, Rgba::hex("#2a1408"), 3);
    for (double x : {bx - 150 + 36, bx + 150 - 36}) {
        cairo_rectangle(cr, x - 14, by - 150, 28, 170);
        fillGold(cr, by - 150, by + 20, 0, true);
        stroke(cr, Rgba::hex("#5e3a08"), 2);
    }
    // The open lid, tilted back.
    cairo_move_to(cr, bx - 160, by - 160);
    cairo_line_to(cr, bx - 130, by - 290);
    cairo_curve_to(cr, bx - 60, by - 330, bx + 60, by - 330, bx + 130, by - 290);
    cairo_line_to(cr, bx + 160, by - 160);
    cairo_close_path(cr);
    fillLinear(cr, 0, by - 330, 0, by - 160, {{0, Rgba::hex("#b8703a")}, {1, Rgba::hex("#6a3814")}}, true);
    stroke(cr, Rgba::hex("#2a1408"), 3);
    // Coins heaped in the chest and spilling down the front.
    for (int row = 0; row < 5; ++row) {
        // Rows hold 9, 8, 7, 6 and 5 coins at a spacing of 32, each row centred on bx and 18
        // higher than the last, which builds a mound. The bottom row reaches 128 to either side,
        // within the chest's half width of 150.
        int n = 9 - row;
        for (int i = 0; i < n; ++i) {
            double x = bx - (n - 1) * 16 + i * 32 + rng.range(-5, 5);
            double y = by - 150 - row * 18 + rng.range(-4, 4);
            drawCoin(cr, x, y, rng.range(18, 22));
        }
    }
    for (int row = 0; row < 4; ++row) {
        // Rows hold 12, 10, 8 and 6 coins. Each row starts 30 further in and is 60 shorter, so it
        // draws in equally from both ends: the first runs from bx - 240 to bx + 180, the last from
        // bx - 150 to bx + 90.
        int n = 12 - row * 2;
        for (int i = 0; i < n; ++i) {
            // The spread is worked out in whole numbers, so steps are cut to full pixels: in the
            // first row the second coin stands 38 on from the first, not 38.18. The max would keep
            // a row of a single coin from dividing by zero.
            double x = bx - 240 + row * 30 + i * (420 - row * 60) / std::max(1, n - 1) + rng.range(-6, 6);
            double y = h - 18 - row * 22 + rng.range(-5, 5);
            drawCoin(cr, x, y, rng.range(17, 22));
        }
    }
    ellipse(cr, bx, by - 200, 200, 120);
    fillRadial(cr, bx, by - 200, 200, {{0, Rgba(1, 0.95, 0.6, 0.45)}, {1, Rgba(1, 0.9, 0.5, 0)}});
    for (int i = 0; i < 6; ++i) sparkle(cr, bx + rng.range(-170, 170), by - 150 + rng.range(-110, 60), rng.range(10, 20), Rgba(1, 1, 0.9, 0.95));
    for (int i = 0; i < 12; ++i) sparkle(cr, rng.range(0, w), rng.range(h * 0.1, h * 0.95), rng.range(8, 18), Rgba(1, 1, 0.85, 0.8));
}

Picture challengeBackground(const Params& p) {
    // Every theme is painted onto a canvas made here, 1920 x 1200 unless told otherwise, and the
    // fixed pixel positions in the painters suit that size.
    Canvas c(p.integer("w", 1920), p.integer("h", 1200));
    std::string theme = p.str("theme", "jackpot");
    // An unknown theme falls back to the jackpot hall. Only the coins theme is handed the
    // parameters, as it passes realm and seed on to the landscape; the other two use fixed seeds
    // and ignore one given in the recipe.
    if (theme == "memory") feltTable(c);
    else if (theme == "coins") coinsMeadow(c, p);
    else jackpotBackground(c);
    return c.done();
}

}  // namespace

// Ties each recipe name to its painter, which is the only way to reach these functions from
// outside, as they live in an unnamed namespace. The keys are what recipes must use, and some
// differ from the function names, such as slot-fruit for fruit and star-coin for coin. A name
// already in the table would be replaced.
void addChallengeRecipes(RecipeTable& table) {
    table["challenge-bg"] = challengeBackground;
    table["slot-fruit"] = fruit;
    table["slot-frame"] = slotFrame;
    table["slot-bubble"] = bubble;
    table["floor-shadow"] = floorShadow;
    table["round-button"] = roundButton;
    table["lettering"] = lettering;
    table["card-back"] = cardBack;
    table["card-face"] = cardFace;
    table["star-coin"] = coin;
    table["gnome-head"] = gnomeHead;
    table["stats-bar"] = statsBar;
    table["coins-window"] = coinsWindow;
    table["confetti"] = confetti;
    table["flame"] = flame;
}

}  // namespace artgen
