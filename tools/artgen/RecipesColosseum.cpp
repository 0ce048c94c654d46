// The colosseum's art: the arena behind the ladder, the rivals' tiles in their states (ready, done,
// locked, and the silhouette of a rival not yet met), the large portrait cards of the chosen rival
// and of the princess, and the versus emblem between them.
//
// Every rival is drawn from its one look (the recipe library's characters, or the full words of
// the battle-only ones) with the crop the battle portraits use (cropX, cropY: the point of the
// character's own frame at the picture's centre; span: how much of the frame's height it shows), so
// a rival is the same person on the ladder, in the cut-scenes and in battle.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Recipes.hpp"
#include "RecipesPeople.hpp"

namespace artgen {

namespace {

// Works on its own copy, since the text comes in by value. rivalCard passes the name word through
// it, so "Red_Baron" is lettered as "Red Baron".
std::string spaced(std::string text) {
    for (char& ch : text)
        if (ch == '_') ch = ' ';
    return text;
}

// Text centred on (cx, cy), at most maxW wide.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxW,
                 const char* family = "Linux Libertine O", bool bold = true) {
    // Builds the letters as a path and paints nothing, so the caller chooses fill, outline or
    // both. The path is added to whatever path the context already holds, so callers start with an
    // empty one.
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Text width grows about in step with font size, so one correction is enough: 200 wide at size
    // 40 with maxW 150 gives size 30. The extents are measured again because the centring below
    // must use those of the smaller font.
    if (e.width > maxW) {
        cairo_set_font_size(cr, size * maxW / e.width);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    // Centres the ink of the letters, not their baseline or advance. With height 40 and y_bearing
    // -40 the baseline lands at cy + 20, so the ink runs from cy - 20 to cy + 20.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
}

// ---- characters ----------------------------------------------------------------------------------

bool isDragon(const Params& p) { return p.str("kind", "figure") == "dragon" || p.has("body"); }

// The character of the words in p (its look from the library merged under them), drawn into a
// picture of w x h whose centre shows the point (cropX, cropY) of the character's frame and whose
// height shows `span` of it; rim-lit like every portrait of the game.
cairo_surface_t* characterSurface(const Params& given, int w, int h, double spanScale = 1.0, double shiftY = 0) {
    // Everything below reads p and not given, so a crop or span that comes with the library look
    // counts as much as one in the recipe's own words.
    const Params p = withCharacter(given);
    const bool dragon = isDragon(p);
    // A larger span fits more of the frame into the same height, so the character gets smaller. A
    // figure's 640 becomes 672 with the tile's default scale of 1.05 and 928 with the card's 1.45.
    const double span = p.num("span", dragon ? 820 : 640) * spanScale;
    // shiftY is in units of the character's frame, not pixels. A positive value moves the centre
    // point down the frame, which raises the character in the picture and shows more of the body.
    const double fx = p.num("cropX", dragon ? 640 : 400), fy = p.num("cropY", dragon ? 430 : 400) + shiftY;
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // The height alone sets the scale, and it is used for both axes, so the character is never
    // stretched. A wider or narrower picture just shows more or less at the sides.
    const double scale = h / span;
    // The translation is in pixels because it comes before the scaling. A frame point x lands at w
    // / 2 + (x - fx) * scale, so fx itself falls on the middle column, and fy on the middle row in
    // the same way.
    cairo_translate(cr, w / 2.0 - fx * scale, h / 2.0 - fy * scale);
    cairo_scale(cr, scale, scale);
    if (dragon) paintDragon(cr, p);
    else paintFigure(cr, p);
    cairo_destroy(cr);
    // Integer division gives 0 below 110 pixels, so max holds both values at 1 or more: a width of
    // 116 gives 1 and a width of 331 gives 3. The surface outlives its context, and the caller
    // must destroy it.
    rimLight(s, std::max(1, w / 110), std::max(1, h / 110), Rgba::hex("#fff4d8"), 0.5);
    return s;
}

// Pixel passes over a premultiplied surface.
void tint(cairo_surface_t* s, double desaturate, double darken, const Rgba& toward, double towardAmount) {
    // Pending drawing must reach the pixels before they are touched directly, and
    // cairo_surface_mark_dirty at the end tells cairo that they have changed. The surface is
    // altered in place.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows lie stride bytes apart, which may be more than w * 4. The code takes four bytes
            // a pixel in the order blue, green, red, alpha, which is how cairo's 32-bit ARGB lies
            // in memory on a little-endian machine.
            unsigned char* px = d + static_cast<std::size_t>(y) * stride + x * 4;
            const double a = px[3] / 255.0;
            // Fully clear pixels have no colour to change, and the next line would divide by zero.
            if (a <= 0) continue;
            // Takes the alpha back out of the colour, so soft edges are treated like solid parts:
            // blue 64 at alpha 128 is really 0.5.
            double b = px[0] / 255.0 / a, g = px[1] / 255.0 / a, r = px[2] / 255.0 / a;
            // The weighted grey of the pixel. A desaturate of 1 would move all three channels onto
            // it, and 0 leaves them as they are.
            const double l = 0.3 * r + 0.59 * g + 0.11 * b;
            r += (l - r) * desaturate;
            g += (l - g) * desaturate;
            b += (l - b) * desaturate;
            // Darkening comes before the blend, so the target colour itself is not darkened. With
            // the lock's values (darken 0.3, amount 0.2, target red 58) a white pixel's red
            // becomes 1 * 0.7 * 0.8 + 0.227 * 0.2, about 0.61.
            r = (r * (1 - darken)) * (1 - towardAmount) + toward.r * towardAmount;
            g = (g * (1 - darken)) * (1 - towardAmount) + toward.g * towardAmount;
            b = (b * (1 - darken)) * (1 - towardAmount) + toward.b * towardAmount;
            // Clamping before the alpha is multiplied back in keeps the channel from exceeding the
            // alpha, as premultiplied pixels require. Adding 0.5 rounds to the nearest value. The
            // alpha byte is never written, so the outline stays the same.
            px[0] = static_cast<unsigned char>(std::clamp(b, 0.0, 1.0) * a * 255 + 0.5);
            px[1] = static_cast<unsigned char>(std::clamp(g, 0.0, 1.0) * a * 255 + 0.5);
            px[2] = static_cast<unsigned char>(std::clamp(r, 0.0, 1.0) * a * 255 + 0.5);
        }
    }
    cairo_surface_mark_dirty(s);
}

// Only the shape of what the surface holds, in one colour.
cairo_surface_t* silhouetteOf(cairo_surface_t* s, const Rgba& c) {
    // The result is a new surface of the same size, which the caller must destroy; s is not
    // changed.
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_surface_t* out = newSurface(w, h);
    cairo_t* cr = cairo_create(out);
    setColor(cr, c);
    // Masking uses just the alpha of s, so its colours vanish while half-clear edge pixels stay
    // half clear.
    cairo_mask_surface(cr, s, 0, 0);
    cairo_destroy(cr);
    return out;
}

// ---- frames -------------------------------------------------------------------------------------

struct Metal {
    // The lit, middle and shadow tones of one metal. metalStroke blends them into a band, and the
    // tile and the card also take hi for their thin inner line.
    Rgba hi, mid, lo;
};

// Names are matched exactly. Any other name falls through to the tan set on the last line, so an
// unknown metal still draws a frame.
Metal metalOf(const std::string& name) {
    if (name == "gold") return {Rgba::hex("#fff2b0"), Rgba::hex("#e0b040"), Rgba::hex("#7a4e0c")};
    if (name == "bronze") return {Rgba::hex("#f4c89a"), Rgba::hex("#b0703a"), Rgba::hex("#5a3014")};
    if (name == "iron") return {Rgba::hex("#c8ccd4"), Rgba::hex("#7a808c"), Rgba::hex("#33363e")};
    if (name == "slate") return {Rgba::hex("#6a7898"), Rgba::hex("#2e3850"), Rgba::hex("#12161f")};
    if (name == "silver") return {Rgba::hex("#ffffff"), Rgba::hex("#c8d0dc"), Rgba::hex("#6a7282")};
    return {Rgba::hex("#f4d8a8"), Rgba::hex("#b8864a"), Rgba::hex("#4a2c12")};
}

// Strokes the caller's current path with one gradient running from y0 to y1 over the whole frame,
// so the top edge is bright and the foot dark. The path is kept afterwards, so callers clear it
// before drawing something else.
void metalStroke(cairo_t* cr, const Metal& m, double y0, double y1, double width) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(g, 0, m.hi);
    addStop(g, 0.25, m.mid);
    // The tone turns from dark to bright between 0.5 and 0.55 of the height. That narrow step
    // reads as a reflection on polished metal; moving the two stops apart would make it a dull
    // fade.
    addStop(g, 0.5, m.lo.mix(m.mid, 0.5));
    addStop(g, 0.55, m.hi.mix(m.mid, 0.4));
    addStop(g, 0.85, m.mid.darker(0.2));
    addStop(g, 1, m.lo);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The context holds its own reference to the pattern as its source, so this releases just the
    // one made here.
    cairo_pattern_destroy(g);
}

// A small gold-rimmed medallion carrying a number (the rival's place on the ladder).
void numberBadge(cairo_t* cr, double cx, double cy, double r, const std::string& text, const Rgba& face) {
    // Painted from back to front: a shadow set a tenth of the radius lower, the gold disc, the
    // coloured face, then the number.
    ellipse(cr, cx, cy + r * 0.1, r, r);
    setColor(cr, Rgba(0, 0, 0, 0.45));
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    fillLinear(cr, 0, cy - r, 0, cy + r, {{0, Rgba::hex("#fff0a0")}, {0.5, Rgba::hex("#d8a030")}, {1, Rgba::hex("#7a4a0a")}});
    // The face covers 0.78 of the radius, which leaves a gold rim of 0.22.
    ellipse(cr, cx, cy, r * 0.78, r * 0.78);
    fillRadial(cr, cx - r * 0.2, cy - r * 0.3, r, {{0, face.lighter(0.3)}, {0.7, face}, {1, face.darker(0.4)}});
    // The width limit of 1.3 r keeps longer numbers inside the face, which is 1.56 r across. On a
    // tile of 140 the radius is 15.4, so the text may be 20 wide on a face of 24.
    centredText(cr, text, cx, cy + r * 0.02, r * 1.05, r * 1.3);
    setColor(cr, Rgba::hex("#fff4d0"));
    cairo_fill(cr);
}

// All measures are fractions of s, and (cx, cy) lies just under the top edge of the body. The
// shackle is drawn first, so that the body hides the ends of its legs: they reach s * 0.05 below
// cy while the body starts s * 0.02 above it.
void padlock(cairo_t* cr, double cx, double cy, double s) {
    // Shackle.
    cairo_new_path(cr);
    // With y pointing down, the arc from PI to 2 * PI goes over the top from left to right and
    // runs on into the right leg. The left leg is a separate piece of the same path, ending where
    // the arc began.
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.26, PI, 2 * PI);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.05);
    cairo_move_to(cr, cx - s * 0.26, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.26, cy - s * 0.15);
    // The wide dark stroke keeps the path, and the narrower light one goes over it, leaving a dark
    // border of s * 0.03 on either side.
    stroke(cr, Rgba::hex("#2a2c32"), s * 0.14, true);
    stroke(cr, Rgba::hex("#b8bcc8"), s * 0.08);
    // Body.
    roundedRect(cr, cx - s * 0.42, cy - s * 0.02, s * 0.84, s * 0.62, s * 0.1);
    fillLinear(cr, 0, cy, 0, cy + s * 0.6, {{0, Rgba::hex("#f0cc68")}, {0.45, Rgba::hex("#c89030")}, {1, Rgba::hex("#6a4410")}}, true);
    stroke(cr, Rgba::hex("#3a2406"), s * 0.04);
    ellipse(cr, cx, cy + s * 0.22, s * 0.08, s * 0.08);
    setColor(cr, Rgba::hex("#2a1804"));
    cairo_fill(cr);
    // The slot of the keyhole needs no colour of its own, as the source set for the round part is
    // still in force after the fill.
    cairo_move_to(cr, cx - s * 0.04, cy + s * 0.24);
    cairo_line_to(cr, cx + s * 0.04, cy + s * 0.24);
    cairo_line_to(cr, cx + s * 0.06, cy + s * 0.44);
    cairo_line_to(cr, cx - s * 0.06, cy + s * 0.44);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// The leaves reach past r: they are centred at 0.95 r and are 0.3 r long each way, so the seal
// extends to 1.25 r. In rivalTile, with r at 0.14 of the size, its right edge comes to 0.945 of
// the size, just inside the frame's outer edge at 0.955.
void checkSeal(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy + r * 0.12, r, r);
    setColor(cr, Rgba(0, 0, 0, 0.4));
    cairo_fill(cr);
    // A wreath of small leaves around a green seal.
    for (int i = 0; i < 14; ++i) {
        // The half step puts the top of the ring between two leaves. They stand about 25.7 degrees
        // apart, so the first is about 12.9 degrees to the right of the top.
        const double a = -PI / 2 + (i + 0.5) * 2 * PI / 14;
        const double lx = cx + std::cos(a) * r * 0.95, ly = cy + std::sin(a) * r * 0.95;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        // The extra quarter turn points the long axis of the leaf outwards, along the radius.
        cairo_rotate(cr, a + PI / 2);
        ellipse(cr, 0, 0, r * 0.16, r * 0.3);
        // The path keeps its turned shape when the transform is restored, but the gradient below
        // is then laid in upright coordinates. So each leaf is lit from above, whichever way it
        // points.
        cairo_restore(cr);
        fillLinear(cr, 0, ly - r * 0.3, 0, ly + r * 0.3, {{0, Rgba::hex("#fff0a0")}, {1, Rgba::hex("#b07a18")}});
    }
    // Drawn over the leaves to hide their inner ends, which reach in to 0.65 r.
    ellipse(cr, cx, cy, r * 0.78, r * 0.78);
    fillRadial(cr, cx - r * 0.25, cy - r * 0.3, r, {{0, Rgba::hex("#8ae070")}, {0.6, Rgba::hex("#2f9a3a")}, {1, Rgba::hex("#145a1e")}}, true);
    stroke(cr, Rgba::hex("#fff0b0"), r * 0.08);
    cairo_move_to(cr, cx - r * 0.38, cy + r * 0.02);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.3);
    cairo_line_to(cr, cx + r * 0.42, cy - r * 0.32);
    // The tick is stroked twice along one path, wide and dark first, so the white one keeps a dark
    // edge on the green.
    stroke(cr, Rgba::hex("#0e3a14"), r * 0.26, true);
    stroke(cr, Rgba::hex("#ffffff"), r * 0.15);
}

void questionMark(cairo_t* cr, double cx, double cy, double size) {
    centredText(cr, "?", cx, cy, size, size, "DejaVu Serif", true);
    // The letter is needed twice, for the glow and for the face, so its path is saved first.
    // cairo_copy_path allocates the copy, and it must be freed at the end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    // With no offset and a light blue colour, the shadow works as a glow around the letter. It
    // takes its size from the whole target surface.
    softShadow(cr, cairo_image_surface_get_width(cairo_get_target(cr)), cairo_image_surface_get_height(cairo_get_target(cr)),
               0, 0, static_cast<int>(size * 0.08), Rgba::hex("#8ad0ff").withAlpha(0.9), [&](cairo_t* k) {
                   cairo_append_path(k, path);
                   // Stroking adds half the line width outside the letter, so the glow starts from
                   // a shape fatter by size * 0.05. At size 70 that is 3.5 pixels on each side.
                   cairo_set_line_width(k, size * 0.1);
                   cairo_stroke_preserve(k);
               });
    cairo_restore(cr);
    // Clears any path left on the context, so that just the saved letter is filled and outlined.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    fillLinear(cr, 0, cy - size / 2, 0, cy + size / 2, {{0, Rgba::hex("#f4fbff")}, {1, Rgba::hex("#8ab8e8")}}, true);
    stroke(cr, Rgba::hex("#0a1224"), size * 0.03);
    cairo_path_destroy(path);
}

// ---- rivaltile ------------------------------------------------------------------------------------
// rivaltile: size state(ready|readyOver|done|doneOver|lock|incognito) sky number + the character's
// words and crop — one rival's tile on the ladder: a rounded frame of metal around its bust on its
// own sky, its place on the ladder in a medallion at the bottom.
//   ready      gold frame and a warm halo: the next rival to beat;
//   done       bronze frame and a laurel seal with a check: beaten here at least once;
//   lock       an iron frame, the bust grey and dim behind a padlock: the rival before it comes first;
//   incognito  a slate frame, only the rival's dark shape and a glowing question mark: not met yet.
// The Over states are the pressed and hovered pictures: brighter, with a white edge.
Picture rivalTile(const Params& p) {
    // Nearly all measures below are fractions of S, so a tile keeps its proportions at any size.
    // The thin lines, 1 to 2 pixels wide, do not scale.
    const int S = p.integer("size", 140);
    const std::string state = p.str("state", "ready");
    const bool over = state == "readyOver" || state == "doneOver";
    // Cuts off the four letters of "Over", so "doneOver" becomes "done". After this, base chooses
    // the look and over just brightens it.
    const std::string base = over ? state.substr(0, state.size() - 4) : state;
    cairo_surface_t* s = newSurface(S, S);
    cairo_t* cr = cairo_create(s);
    const double m = S * 0.045, rim = S * 0.065, radius = S * 0.17;
    // At size 140 the frame starts at 6.3 and is 127.4 wide but 124.6 high. The 2 percent taken
    // from the height leaves room below for the shadow and the number medallion.
    const double x0 = m, y0 = m, fw = S - 2 * m, fh = S - 2 * m - S * 0.02;
    Rgba sky = p.color("sky", Rgba::hex("#5a7ab8"));

    // The glow is painted before the frame, which covers its middle, so what remains is a halo
    // around the edge. A tile that is done gets one just in its Over state.
    if (base == "ready") softGlow(cr, S / 2.0, S / 2.0, S * 0.62, Rgba::hex("#ffd860"), over ? 0.95 : 0.7);
    if (over && base == "done") softGlow(cr, S / 2.0, S / 2.0, S * 0.6, Rgba::hex("#fff4d0"), 0.7);
    softShadow(cr, S, S, 0, S * 0.025, static_cast<int>(S * 0.03), Rgba(0, 0, 0, 0.55),
               [&](cairo_t* k) { roundedRect(k, x0, y0, fw, fh, radius); });

    // The sky behind the bust.
    const double ix = x0 + rim * 0.6, iy = y0 + rim * 0.6, iw = fw - rim * 1.2, ih = fh - rim * 1.2;
    // The opening starts at 0.6 of the rim while the metal covers the full rim, so the sky is
    // tucked under the frame and no gap can show between them.
    Rgba inner = sky, outer = sky.darker(0.55);
    if (base == "lock") {
        // The outer colour is derived from the greyed inner one, so no trace of the full sky
        // colour is left at the edges.
        inner = sky.desaturate(0.85).darker(0.45);
        outer = inner.darker(0.5);
    } else if (base == "incognito") {
        // Fixed colours in place of the rival's own sky, which would otherwise hint at who is
        // hidden.
        inner = Rgba::hex("#2a3a5e");
        outer = Rgba::hex("#070a14");
    } else if (over) {
        inner = inner.lighter(0.25);
    }
    roundedRect(cr, ix, iy, iw, ih, radius * 0.8);
    fillRadial(cr, S / 2.0, S * 0.38, S * 0.72, {{0, inner.lighter(0.35)}, {0.45, inner}, {1, outer}});
    // Soft rays from behind the head.
    if (base != "incognito") {
        cairo_save(cr);
        // The rays are S long and would run far outside the opening, so they are clipped to it. A
        // clip can be narrowed but not widened, hence the save and restore around this block.
        roundedRect(cr, ix, iy, iw, ih, radius * 0.8);
        cairo_clip(cr);
        for (int i = 0; i < 12; ++i) {
            // Twelve rays stand 30 degrees apart. Each is 0.24 radians wide, about 14 degrees, so
            // the gaps are slightly wider than the rays.
            const double a = i * 2 * PI / 12;
            cairo_move_to(cr, S / 2.0, S * 0.4);
            cairo_line_to(cr, S / 2.0 + std::cos(a - 0.12) * S, S * 0.4 + std::sin(a - 0.12) * S);
            cairo_line_to(cr, S / 2.0 + std::cos(a + 0.12) * S, S * 0.4 + std::sin(a + 0.12) * S);
            cairo_close_path(cr);
            setColor(cr, Rgba(1, 1, 1, base == "lock" ? 0.03 : 0.07));
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }

    // The bust.
    cairo_surface_t* bust = characterSurface(p, static_cast<int>(iw), static_cast<int>(ih), p.num("tileSpan", 1.05), p.num("tileShift", 0));
    cairo_save(cr);
    // This clip stays in force for the bust and also for the shade along the edges further down.
    roundedRect(cr, ix, iy, iw, ih, radius * 0.8);
    cairo_clip(cr);
    if (base == "lock") {
        // Changes the bust itself, which is fine because it was made for this tile and is painted
        // once.
        tint(bust, 0.9, 0.3, Rgba::hex("#3a4050"), 0.2);
        cairo_set_source_surface(cr, bust, ix, iy);
        cairo_paint(cr);
    } else if (base == "incognito") {
        // A pale blue shape is blurred and painted first. The sharp dark shape then covers its
        // middle, so just the blurred spill remains as a rim of light.
        cairo_surface_t* halo = silhouetteOf(bust, Rgba::hex("#7ac0ff"));
        // At size 140 the integer division gives 3; below 120 the minimum of 2 takes over.
        boxBlur(halo, std::max(2, S / 40));
        cairo_set_source_surface(cr, halo, ix, iy);
        cairo_paint_with_alpha(cr, 0.8);
        cairo_surface_destroy(halo);
        cairo_surface_t* shadow = silhouetteOf(bust, Rgba::hex("#05070e"));
        cairo_set_source_surface(cr, shadow, ix, iy);
        cairo_paint(cr);
        cairo_surface_destroy(shadow);
    } else {
        cairo_set_source_surface(cr, bust, ix, iy);
        cairo_paint(cr);
    }
    // An inner shade at the edges, as in a deep frame.
    roundedRect(cr, ix, iy, iw, ih, radius * 0.8);
    // Half of this stroke falls outside the clip, so the shade reaches S * 0.03 into the opening.
    // The metal then hides part of that.
    cairo_set_line_width(cr, S * 0.06);
    setColor(cr, Rgba(0, 0, 0, 0.28));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_surface_destroy(bust);

    // The frame.
    const std::string metal = p.str("metal", base == "ready" ? "gold" : base == "done" ? "bronze" : base == "lock" ? "iron" : "slate");
    // The path runs along the middle of the rim, so a stroke of full rim width covers exactly the
    // band from x0 to x0 + rim.
    roundedRect(cr, x0 + rim / 2, y0 + rim / 2, fw - rim, fh - rim, radius);
    metalStroke(cr, metalOf(metal), y0, y0 + fh, rim);
    cairo_new_path(cr);
    roundedRect(cr, x0 + rim / 2, y0 + rim / 2, fw - rim, fh - rim, radius);
    // A thin dark line along the middle of the band reads as a groove in the metal.
    stroke(cr, Rgba(0, 0, 0, 0.5), 1.2);
    roundedRect(cr, x0 + rim * 1.05, y0 + rim * 1.05, fw - rim * 2.1, fh - rim * 2.1, radius * 0.7);
    stroke(cr, metalOf(metal).hi.withAlpha(0.5), 1);
    if (over) {
        roundedRect(cr, x0 + 1, y0 + 1, fw - 2, fh - 2, radius);
        stroke(cr, Rgba(1, 1, 1, 0.85), 2);
    }

    // The emblems and the number come after the frame, so they lie on top of it.
    if (base == "lock") padlock(cr, S * 0.72, S * 0.3, S * 0.3);
    if (base == "incognito") questionMark(cr, S / 2.0, S * 0.44, S * 0.5);
    if (base == "done") checkSeal(cr, S * 0.77, S * 0.24, S * 0.14);
    if (p.has("number")) {
        const Rgba face = base == "ready" ? Rgba::hex("#9a1a24") : base == "done" ? Rgba::hex("#2a5a2a")
                          : base == "lock" ? Rgba::hex("#4a4e58") : Rgba::hex("#1e2a48");
        // At size 140 the centre is at 123.9 with a radius of 15.4, so the medallion straddles the
        // frame's lower edge and ends at 139.3. A larger radius or a lower place would be cut off
        // by the picture's edge.
        numberBadge(cr, S / 2.0, S - m - S * 0.07, S * 0.11, p.str("number", ""), face);
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- rivalcard ------------------------------------------------------------------------------------
// rivalcard: w h sky metal(gold|bronze|iron) name + the character's words and crop — the large
// portrait of the chosen rival (or of the princess): an arched frame of metal with the character
// from the waist up on its sky, its name on a ribbon across the bottom.
Picture rivalCard(const Params& p) {
    const int w = p.integer("w", 360), h = p.integer("h", 460);
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    const double m = w * 0.04, rim = w * 0.05;
    // The extra 5 percent of the height left free at the foot is for the ribbon, which hangs over
    // the frame's lower edge. At 360 x 460 the frame ends at 422.6 and the ribbon at 427.2.
    const double x0 = m, y0 = m, fw = w - 2 * m, fh = h - 2 * m - h * 0.05;
    const Rgba sky = p.color("sky", Rgba::hex("#5a7ab8"));
    const Metal metal = metalOf(p.str("metal", "bronze"));
    // Straight sides under a half circle of radius aw / 2, so the frame must be at least half as
    // high as it is wide. The inset also shortens the radius, so the centre stays put and arches
    // with different insets lie evenly inside one another.
    auto arch = [&](cairo_t* k, double inset) {
        const double ax = x0 + inset, ay = y0 + inset, aw = fw - 2 * inset, ah = fh - 2 * inset;
        const double r = aw / 2;
        cairo_new_path(k);
        cairo_move_to(k, ax, ay + ah);
        cairo_line_to(k, ax, ay + r);
        cairo_arc(k, ax + r, ay + r, r, PI, 2 * PI);
        cairo_line_to(k, ax + aw, ay + ah);
        cairo_close_path(k);
    };
    softShadow(cr, w, h, 0, h * 0.015, static_cast<int>(w * 0.03), Rgba(0, 0, 0, 0.55), [&](cairo_t* k) { arch(k, 0); });
    arch(cr, rim * 0.6);
    fillRadial(cr, w / 2.0, h * 0.32, h * 0.75, {{0, sky.lighter(0.45)}, {0.4, sky}, {1, sky.darker(0.6)}});
    cairo_save(cr);
    // The fill above has used up the path, so the arch is built again for the clip. That clip
    // holds the rays, the figure and the edge shade.
    arch(cr, rim * 0.6);
    cairo_clip(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * PI / 16;
        cairo_move_to(cr, w / 2.0, h * 0.3);
        cairo_line_to(cr, w / 2.0 + std::cos(a - 0.1) * h, h * 0.3 + std::sin(a - 0.1) * h);
        cairo_line_to(cr, w / 2.0 + std::cos(a + 0.1) * h, h * 0.3 + std::sin(a + 0.1) * h);
        cairo_close_path(cr);
        setColor(cr, Rgba(1, 1, 1, 0.06));
        cairo_fill(cr);
    }
    // Unlike the tile's bust, the figure is drawn for the whole frame and not just the opening;
    // the clip trims what would lie outside it.
    const int cw = static_cast<int>(fw), ch = static_cast<int>(fh);
    // With the defaults a figure cropped at 640 around 400 is shown at 928 around 510. That is
    // frame rows 46 to 974 where the plain crop shows 80 to 720, so much more of the body comes
    // into view below.
    cairo_surface_t* figure = characterSurface(p, cw, ch, p.num("cardSpan", 1.45), p.num("cardShift", 110));
    cairo_set_source_surface(cr, figure, x0, y0);
    cairo_paint(cr);
    cairo_surface_destroy(figure);
    arch(cr, rim * 0.6);
    // Half of the stroke is clipped away, so the shade is w * 0.035 deep.
    cairo_set_line_width(cr, w * 0.07);
    setColor(cr, Rgba(0, 0, 0, 0.25));
    cairo_stroke(cr);
    cairo_restore(cr);

    arch(cr, rim / 2);
    metalStroke(cr, metal, y0, y0 + fh, rim);
    cairo_new_path(cr);
    arch(cr, rim / 2);
    stroke(cr, Rgba(0, 0, 0, 0.5), 1.5);
    arch(cr, rim * 1.1);
    stroke(cr, metal.hi.withAlpha(0.5), 1.2);
    // A keystone gem at the top of the arch.
    ellipse(cr, w / 2.0, y0 + rim / 2, rim * 0.9, rim * 0.9);
    fillRadial(cr, w / 2.0 - rim * 0.3, y0, rim * 1.2, {{0, Rgba(1, 1, 1)}, {0.3, p.color("gem", Rgba::hex("#c0283c"))}, {1, p.color("gem", Rgba::hex("#c0283c")).darker(0.6)}}, true);
    stroke(cr, metal.lo, 1.5);

    // The name ribbon.
    const std::string name = spaced(p.str("name", ""));
    // Without a name the ribbon is left out altogether.
    if (!name.empty()) {
        const double by = h - m - h * 0.16, bh = h * 0.12, bx = w * 0.02, bw = w - 2 * bx;
        // The two tails are mirror images by the sign of side. They come before the ribbon, which
        // covers their inner ends, and sit a quarter of its height lower, so they seem to fold
        // behind it.
        for (double side : {-1.0, 1.0}) {
            const double ex = side < 0 ? bx + bw * 0.08 : bx + bw * 0.92;
            cairo_move_to(cr, ex, by + bh * 0.25);
            // The tips reach 0.1 of bw beyond ex. At width 360 that puts them at about 0.3 and
            // 359.7, so longer tails would be cut off.
            cairo_line_to(cr, ex + side * bw * 0.1, by + bh * 0.25);
            // Pulling the middle point in from 0.1 to 0.06 cuts the notch in the end of the tail.
            cairo_line_to(cr, ex + side * bw * 0.06, by + bh * 0.75);
            cairo_line_to(cr, ex + side * bw * 0.1, by + bh * 1.25);
            cairo_line_to(cr, ex, by + bh * 1.25);
            cairo_close_path(cr);
            fillLinear(cr, 0, by, 0, by + bh * 1.25, {{0, Rgba::hex("#7a1420")}, {1, Rgba::hex("#3a060c")}});
        }
        roundedRect(cr, bx + bw * 0.06, by, bw * 0.88, bh, bh * 0.2);
        fillLinear(cr, 0, by, 0, by + bh, {{0, Rgba::hex("#d8404a")}, {0.5, Rgba::hex("#a01c28")}, {1, Rgba::hex("#5a0a14")}}, true);
        stroke(cr, Rgba::hex("#f0c860"), 2);
        centredText(cr, name, w / 2.0, by + bh * 0.52, bh * 0.62, bw * 0.78);
        // The outline is stroked first and the saved letters are filled over it. The inner half of
        // the stroke is thus hidden and the letters keep their full weight.
        cairo_path_t* path = cairo_copy_path(cr);
        stroke(cr, Rgba::hex("#3a0608"), bh * 0.1, true);
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        setColor(cr, Rgba::hex("#fff0c8"));
        cairo_fill(cr);
        cairo_path_destroy(path);
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- versus ---------------------------------------------------------------------------------------
// versus: w h — two crossed swords behind a round shield, and "VS" in fire colours over it.
Picture versus(const Params& p) {
    const int w = p.integer("w", 200), h = p.integer("h", 180);
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // Glow, swords and shield are all sized from the shorter side, so the emblem stays round and
    // whole in a wide or tall picture.
    const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.36;
    softGlow(cr, cx, cy, std::min(w, h) * 0.55, Rgba::hex("#ff9a30"), 0.6);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Each sword is drawn upright around the origin and turned 45 degrees to one side. The
        // save and restore bring the context back to the unturned state for the next one.
        cairo_rotate(cr, side * PI / 4);
        // The sword's far end is the pommel, at 1.03 L. For 200 x 180, L is 111.6 and that end
        // lies about 81 pixels down and to the side, inside the half height of 90.
        const double L = std::min(w, h) * 0.62;
        // Blade.
        cairo_move_to(cr, -L * 0.07, L * 0.55);
        cairo_line_to(cr, -L * 0.07, -L * 0.75);
        cairo_line_to(cr, 0, -L * 0.95);
        cairo_line_to(cr, L * 0.07, -L * 0.75);
        cairo_line_to(cr, L * 0.07, L * 0.55);
        cairo_close_path(cr);
        // Filled while the turn is still in force, so the shading runs across the blade and not
        // across the picture.
        fillLinear(cr, -L * 0.07, 0, L * 0.07, 0, {{0, Rgba::hex("#f4f8ff")}, {0.5, Rgba::hex("#a8b4c8")}, {1, Rgba::hex("#5a6478")}}, true);
        stroke(cr, Rgba::hex("#2a3040"), 1.5);
        // Guard and hilt.
        roundedRect(cr, -L * 0.28, L * 0.55, L * 0.56, L * 0.09, L * 0.04);
        fillLinear(cr, 0, L * 0.55, 0, L * 0.64, {{0, Rgba::hex("#fff0a0")}, {1, Rgba::hex("#8a5a10")}}, true);
        stroke(cr, Rgba::hex("#4a2a04"), 1.2);
        roundedRect(cr, -L * 0.05, L * 0.64, L * 0.1, L * 0.28, L * 0.03);
        setColor(cr, Rgba::hex("#5a2a14"));
        cairo_fill(cr);
        ellipse(cr, 0, L * 0.96, L * 0.07, L * 0.07);
        fillLinear(cr, 0, L * 0.9, 0, L * 1.02, {{0, Rgba::hex("#fff0a0")}, {1, Rgba::hex("#8a5a10")}});
        cairo_restore(cr);
    }
    // The shield.
    ellipse(cr, cx, cy + r * 0.08, r, r);
    setColor(cr, Rgba(0, 0, 0, 0.45));
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    fillLinear(cr, 0, cy - r, 0, cy + r, {{0, Rgba::hex("#fff0a0")}, {0.5, Rgba::hex("#d09028")}, {1, Rgba::hex("#6a400a")}});
    ellipse(cr, cx, cy, r * 0.84, r * 0.84);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, {{0, Rgba::hex("#c8303a")}, {0.7, Rgba::hex("#7a1018")}, {1, Rgba::hex("#3a0408")}});
    // The letters.
    centredText(cr, "VS", cx, cy + r * 0.03, r * 1.25, r * 1.6, "DejaVu Serif", true);
    cairo_path_t* path = cairo_copy_path(cr);
    // The dark outline goes under the fire-coloured fill, as with the name on the card.
    stroke(cr, Rgba::hex("#2a0404"), r * 0.16, true);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    fillLinear(cr, 0, cy - r * 0.5, 0, cy + r * 0.5, {{0, Rgba::hex("#fffbd0")}, {0.45, Rgba::hex("#ffd040")}, {1, Rgba::hex("#f06010")}});
    cairo_path_destroy(path);
    cairo_destroy(cr);
    return pictureOf(s);
}

// ---- colosseumarena -------------------------------------------------------------------------------
// colosseumarena: w h mood(dusk|festival) seed — the inside of the colosseum: the far stands in three
// storeys of arches curving round the sand, pennants on top, torches, the sky above.
void arenaSky(cairo_t* cr, int w, int h, bool festival) {
    // The colours run out at half the height, because the stands and the sand cover most of what
    // lies below.
    cairo_rectangle(cr, 0, 0, w, h);
    if (festival)
        fillLinear(cr, 0, 0, 0, h * 0.5, {{0, Rgba::hex("#3a8ae0")}, {0.6, Rgba::hex("#8ac8f4")}, {1, Rgba::hex("#fbe8c0")}});
    else
        fillLinear(cr, 0, 0, 0, h * 0.5, {{0, Rgba::hex("#1c2a5a")}, {0.45, Rgba::hex("#6a4a8a")}, {0.8, Rgba::hex("#f08a5a")}, {1, Rgba::hex("#ffd08a")}});
    if (!festival) {
        // The seed is fixed, and each star takes its values from the sequence in turn. One more
        // draw inside the loop would move all the stars after it.
        Rng stars(29);
        for (int i = 0; i < 160; ++i) {
            // The powers bend the random values towards zero: a draw of 0.5 gives 0.33 for the
            // height, so stars gather near the top, and 0.125 for the size, so most are small.
            const double x = stars.next() * w, y = std::pow(stars.next(), 1.6) * h * 0.3, r = 0.6 + std::pow(stars.next(), 3) * 2.2;
            ellipse(cr, x, y, r, r);
            // The random part of the brightness fades to nothing at 0.3 of the height, where the
            // dusk sky is lighter, leaving the base of 0.3.
            setColor(cr, Rgba(1, 0.97, 0.9, 0.3 + stars.next() * 0.6 * (1 - y / (h * 0.3))));
            cairo_fill(cr);
        }
    }
    softGlow(cr, w * 0.5, h * 0.34, h * 0.5, festival ? Rgba::hex("#fff8e0") : Rgba::hex("#ffb060"), festival ? 0.55 : 0.65);
    // Clouds: soft horizontal puffs.
    Rng rng(festival ? 71 : 73);
    // Each cloud is four flat puffs half an rx apart. As each is 0.9 rx wide they overlap, and the
    // faint layers add up to a denser middle.
    for (int i = 0; i < 14; ++i) {
        const double x = rng.next() * w, y = h * (0.05 + rng.next() * 0.22), rx = w * (0.06 + rng.next() * 0.08);
        for (int k = 0; k < 4; ++k) {
            ellipse(cr, x + (k - 1.5) * rx * 0.5, y + std::sin(k * 1.7) * rx * 0.08, rx * 0.45, rx * 0.16);
            setColor(cr, festival ? Rgba(1, 1, 1, 0.16) : Rgba::hex("#ffb890").withAlpha(0.14));
            cairo_fill(cr);
        }
    }
}

// The far stands: a band between two ellipse arcs, three storeys of arches.
void arenaStands(cairo_t* cr, int w, int h, bool festival, unsigned seed) {
    const double top = h * 0.2, bottom = h * 0.6, sag = h * 0.08;
    // The value is subtracted from y. At 1200 high it lifts the top by 96 pixels in the middle and
    // about 34 at the sides. The foot uses 0.6 of it, so the band is also taller in the middle.
    auto curve = [&](double x) { return sag * (1 - std::pow((x - w / 2.0) / (w * 0.62), 2)); };  // higher in the middle
    const int storeys = 3;
    const Rgba stone = festival ? Rgba::hex("#e8cfa0") : Rgba::hex("#c89a78");
    const Rgba shade = festival ? Rgba::hex("#9a7850") : Rgba::hex("#6a4a4a");
    // The wall's silhouette.
    cairo_new_path(cr);
    // The first cairo_line_to on an empty path acts as a move. The outline goes along the top to
    // the right and back along the foot, so closing it makes one band.
    for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, top - curve(x));
    for (int x = w; x >= 0; x -= 8) cairo_line_to(cr, x, bottom - curve(x) * 0.6);
    cairo_close_path(cr);
    fillLinear(cr, 0, top - sag, 0, bottom, {{0, stone.lighter(0.15)}, {0.7, stone}, {1, shade}});
    // Storeys: cornices and arches.
    Rng rng(seed);
    // Seven colours, matched by the 7 in the draw that picks from them; change both together.
    const Rgba crowd[] = {Rgba::hex("#c83a3a"), Rgba::hex("#3a6ac8"), Rgba::hex("#e8c048"), Rgba::hex("#3a9a5a"),
                          Rgba::hex("#f4f0e8"), Rgba::hex("#8a4ab0"), Rgba::hex("#e87a2a")};
    for (int st = 0; st < storeys; ++st) {
        // Storeys are counted from the top, each as a fraction of the wall's height: 0 is the
        // upper curve and 1 the foot.
        const double t0 = static_cast<double>(st) / storeys, t1 = static_cast<double>(st + 1) / storeys;
        // 22, 20 and 18 arches from top to bottom. At 1920 wide the places are about 87, 96 and
        // 107 pixels, so the lower, nearer storeys look larger.
        const int arches = 22 - st * 2;
        for (int a = 0; a < arches; ++a) {
            // The opening takes the middle 64 percent of its place, and the rest is left as the
            // pier.
            const double xa = (a + 0.18) * w / arches, xb = (a + 0.82) * w / arches, xm = (xa + xb) / 2;
            // Goes from the upper to the lower curve by t, so the rows follow the bend of both.
            auto yAt = [&](double x, double t) {
                const double yt = top - curve(x), yb = bottom - curve(x) * 0.6;
                return yt + (yb - yt) * t;
            };
            // Both heights are taken at the middle of the arch, so it stands upright with a level
            // sill although the storey curves.
            const double ya = yAt(xm, t0 + 0.08 * (t1 - t0) + 0.06), yb = yAt(xm, t1 - 0.04);
            const double rr = (xb - xa) / 2;
            cairo_new_path(cr);
            cairo_move_to(cr, xa, yb);
            cairo_line_to(cr, xa, ya + rr);
            cairo_arc(cr, xm, ya + rr, rr, PI, 2 * PI);
            cairo_line_to(cr, xb, yb);
            cairo_close_path(cr);
            // In the festival mood no random number is drawn here, nor for the choice of a crowd
            // below. So the same seed gives the two moods different crowds.
            const bool lit = !festival && rng.next() < 0.18;
            fillLinear(cr, 0, ya, 0, yb, lit ? Stops{{0, Rgba::hex("#ffce7a")}, {1, Rgba::hex("#a8502a")}}
                                             : Stops{{0, shade.darker(0.55)}, {1, shade.darker(0.25)}});
            // The crowd in the arches: heads and shoulders in bright clothes.
            if (festival || rng.next() < 0.5) {
                const int people = 3;
                for (int k = 0; k < people; ++k) {
                    const double px = xa + (k + 0.5) * (xb - xa) / people + (rng.next() - 0.5) * 3;
                    // The shoulders are centred 18 percent above the sill and reach 16 percent
                    // down, so they end just above it.
                    const double py = yb - (yb - ya) * 0.18;
                    // The remainder keeps the index within the table even if the draw should reach
                    // 7.
                    const Rgba c = crowd[static_cast<int>(rng.next() * 7) % 7].darker(festival ? 0 : 0.45);
                    ellipse(cr, px, py, (xb - xa) * 0.16, (yb - ya) * 0.16);
                    setColor(cr, c);
                    cairo_fill(cr);
                    ellipse(cr, px, py - (yb - ya) * 0.2, (xb - xa) * 0.08, (xb - xa) * 0.08);
                    setColor(cr, Rgba::hex("#e8b890").darker(festival ? 0 : 0.45));
                    cairo_fill(cr);
                }
            }
        }
        // Cornice under the storey.
        cairo_new_path(cr);
        for (int x = 0; x <= w; x += 8) {
            const double yt = top - curve(x), yb = bottom - curve(x) * 0.6;
            // The cornice follows the line between two storeys, from 3 pixels above it to 5 below.
            // For the last storey it runs along the foot of the wall.
            cairo_line_to(cr, x, yt + (yb - yt) * t1 - 3);
        }
        for (int x = w; x >= 0; x -= 8) {
            const double yt = top - curve(x), yb = bottom - curve(x) * 0.6;
            cairo_line_to(cr, x, yt + (yb - yt) * t1 + 5);
        }
        cairo_close_path(cr);
        setColor(cr, stone.lighter(0.25));
        cairo_fill(cr);
    }
    // The top rim and its pennants.
    cairo_new_path(cr);
    for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, top - curve(x));
    stroke(cr, stone.lighter(0.35), 6);
    const Rgba flags[] = {Rgba::hex("#c8203a"), Rgba::hex("#f0c040"), Rgba::hex("#2a5ac8"), Rgba::hex("#f4f0e8")};
    // The half step centres the 13 poles, leaving half a gap at each end. The poles scale with the
    // height, while the cloth has a fixed size in pixels.
    for (int i = 0; i < 13; ++i) {
        const double x = (i + 0.5) * w / 13.0, y = top - curve(x);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - h * 0.09);
        stroke(cr, Rgba::hex("#4a3020"), 3);
        const double fy = y - h * 0.09;
        cairo_move_to(cr, x, fy);
        cairo_curve_to(cr, x + 28, fy + 6, x + 44, fy + 2, x + 66, fy + 14);
        cairo_curve_to(cr, x + 44, fy + 20, x + 28, fy + 30, x, fy + 32);
        cairo_close_path(cr);
        setColor(cr, flags[i % 4]);
        cairo_fill_preserve(cr);
        stroke(cr, flags[i % 4].darker(0.4), 1.5);
    }
}

// Must come after the stands: the sand starts at 0.56 of the height, above the foot of the wall at
// the sides, and covers it there.
void arenaFloor(cairo_t* cr, int w, int h, bool festival) {
    const double y0 = h * 0.56;
    // The sand, lit in the middle.
    cairo_rectangle(cr, 0, y0, w, h - y0);
    fillLinear(cr, 0, y0, 0, h, {{0, festival ? Rgba::hex("#f0d8a0") : Rgba::hex("#d8a878")},
                                 {1, festival ? Rgba::hex("#b88a50") : Rgba::hex("#6a4632")}});
    ellipse(cr, w / 2.0, h * 0.72, w * 0.45, h * 0.16);
    fillRadial(cr, w / 2.0, h * 0.72, w * 0.45, {{0, Rgba(1, 0.95, 0.8, festival ? 0.35 : 0.3)}, {1, Rgba(1, 0.9, 0.7, 0)}});
    // Raked rings in the sand.
    for (int i = 1; i < 7; ++i) {
        // Each ring adds far more to the width than to the height, 153.6 against 33.6 pixels at
        // 1920 x 1200, so the circles seem to lie flat on the ground.
        ellipse(cr, w / 2.0, h * 0.74, w * 0.08 * i, h * 0.028 * i);
        stroke(cr, Rgba(0.4, 0.25, 0.1, 0.07), 3);
    }
    // The low wall between the sand and the stands.
    cairo_rectangle(cr, 0, y0 - 6, w, 26);
    fillLinear(cr, 0, y0 - 6, 0, y0 + 20, {{0, Rgba::hex("#8a3a2a")}, {1, Rgba::hex("#4a1a14")}});
    for (int i = 0; i < 24; ++i) {
        // The places are w / 24 wide with 10 pixels left free on each side: 60 of 80 at 1920. At a
        // width of 480 the panels shrink to nothing.
        cairo_rectangle(cr, i * w / 24.0 + 10, y0 - 2, w / 24.0 - 20, 14);
        setColor(cr, Rgba::hex("#f0c060").withAlpha(0.25));
        cairo_fill(cr);
    }
}

// (x, y) is a point on the handle and s the unit: the flame rises to 1.6 s above it and the handle
// ends 0.9 s below. The glow goes first, so that it lies behind both.
void torch(cairo_t* cr, double x, double y, double s) {
    softGlow(cr, x, y - s * 0.6, s * 3.2, Rgba::hex("#ffa040"), 0.55);
    cairo_move_to(cr, x - s * 0.25, y - s * 0.4);
    cairo_line_to(cr, x + s * 0.25, y - s * 0.4);
    cairo_line_to(cr, x + s * 0.12, y + s * 0.9);
    cairo_line_to(cr, x - s * 0.12, y + s * 0.9);
    cairo_close_path(cr);
    setColor(cr, Rgba::hex("#3a2416"));
    cairo_fill(cr);
    cairo_move_to(cr, x, y - s * 1.6);
    cairo_curve_to(cr, x + s * 0.5, y - s * 1.0, x + s * 0.35, y - s * 0.4, x, y - s * 0.4);
    cairo_curve_to(cr, x - s * 0.35, y - s * 0.4, x - s * 0.5, y - s * 1.0, x, y - s * 1.6);
    fillLinear(cr, 0, y - s * 1.6, 0, y - s * 0.4, {{0, Rgba::hex("#fff4a0")}, {0.6, Rgba::hex("#ffa020")}, {1, Rgba::hex("#e04010")}});
}

Picture colosseumArena(const Params& p) {
    const int w = p.integer("w", 1920), h = p.integer("h", 1200);
    // Any mood other than "festival" is drawn as dusk.
    const bool festival = p.str("mood", "dusk") == "festival";
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // Painted from far to near, each layer covering part of the one before, so the order of these
    // calls matters.
    arenaSky(cr, w, h, festival);
    arenaStands(cr, w, h, festival, static_cast<unsigned>(p.integer("seed", 5)));
    arenaFloor(cr, w, h, festival);
    // Six torches from 0.08 to 0.92 of the width, evenly placed about the middle. At 1200 high a
    // handle ends near 655, just above the low wall at 666.
    if (!festival)
        for (int i = 0; i < 6; ++i) torch(cr, w * (0.08 + i * 0.168), h * 0.53, h * 0.018);
    // Light rays from the sky into the arena.
    for (int i = 0; i < 5; ++i) {
        const double x = w * (0.2 + i * 0.15);
        cairo_move_to(cr, x - 30, 0);
        cairo_line_to(cr, x + 30, 0);
        // The beams widen from 60 pixels at the top to 140 at the foot and slant to the right,
        // each 20 pixels more than the last.
        cairo_line_to(cr, x + 180 + i * 20, h * 0.8);
        cairo_line_to(cr, x + 40 + i * 20, h * 0.8);
        cairo_close_path(cr);
        fillLinear(cr, 0, 0, 0, h * 0.8, {{0, Rgba(1, 0.95, 0.8, 0.1)}, {1, Rgba(1, 0.95, 0.8, 0)}});
    }
    // A vignette keeps the eye in the middle.
    cairo_rectangle(cr, 0, 0, w, h);
    // The shade starts at 0.35 of the height and would be full at 0.75 of the width. At 1920 x
    // 1200 the corners lie about 1165 from the centre, roughly 0.73 of the way, so even they do
    // not reach the full darkness.
    fillRadial(cr, w / 2.0, h * 0.55, h * 0.35, w / 2.0, h * 0.55, w * 0.75,
               {{0, Rgba(0, 0, 0, 0)}, {1, Rgba(0.05, 0.02, 0.05, festival ? 0.3 : 0.55)}});
    // Works on the finished surface, so it has to follow the painting; later layers would cover
    // it.
    grain(s, 0.03, 3, 9);
    cairo_destroy(cr);
    return pictureOf(s);
}


// ---- titlebar -------------------------------------------------------------------------------------
// titlebar: w h bar plateW plateH plateTop — the dark wooden bar across the top of the screen with a
// gold edge, and the wine-red title plate hanging from it (lower than the bar, so a title at the
// plate's middle stands clear of the bar).
Picture titleBar(const Params& p) {
    // The height must hold the plate as well as the bar: by default the plate runs from 42 to 142,
    // and its border and shadow need the few pixels left below.
    const int w = p.integer("w", 1920), h = p.integer("h", 150);
    const double bodyH = p.num("bar", 96);
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // The shape is 6 pixels taller than the bar because it includes the gold edge painted below
    // it.
    softShadow(cr, w, h, 0, 5, 5, Rgba(0, 0, 0, 0.6), [&](cairo_t* k) { cairo_rectangle(k, 0, 0, w, bodyH + 6); });
    cairo_rectangle(cr, 0, 0, w, bodyH);
    fillLinear(cr, 0, 0, 0, bodyH, {{0, Rgba::hex("#3a2414")}, {0.6, Rgba::hex("#5a3a20")}, {1, Rgba::hex("#2a180c")}});
    Rng rng(41);
    // The step must stay above zero or the loop would not end.
    for (double yy = 4; yy < bodyH; yy += rng.range(4, 9)) {
        cairo_move_to(cr, 0, yy);
        // Adding yy to the phase shifts the wave of each line, so neighbouring lines of the grain
        // do not run parallel.
        for (double xx = 0; xx <= w; xx += 24) cairo_line_to(cr, xx, yy + 1.5 * std::sin(xx * 0.013 + yy));
        stroke(cr, Rgba(0, 0, 0, rng.range(0.06, 0.16)), rng.range(0.8, 1.8));
    }
    cairo_rectangle(cr, 0, bodyH, w, 6);
    fillGold(cr, bodyH, bodyH + 6);
    // The plate and the two gold rings it hangs by.
    const double pw = p.num("plateW", 620), ph = p.num("plateH", 100), px = (w - pw) / 2, py = p.num("plateTop", 42);
    for (double side : {-1.0, 1.0}) {
        const double rx = w / 2.0 + side * pw * 0.36;
        // By default the ring spans 26 to 50 while the plate begins at 42. The plate is painted
        // later and hides the ring's lower part, which makes it seem to hang.
        ellipse(cr, rx, py - 4, 9, 12);
        cairo_pattern_t* rg = goldGradient(py - 16, py + 8);
        cairo_set_source(cr, rg);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_pattern_destroy(rg);
    }
    // Painted after the bar and rings, so the plate casts its shadow on them.
    softShadow(cr, w, h, 0, 5, 6, Rgba(0, 0, 0, 0.6), [&](cairo_t* k) { roundedRect(k, px, py, pw, ph, 18); });
    roundedRect(cr, px, py, pw, ph, 18);
    fillLinear(cr, 0, py, 0, py + ph, {{0, Rgba::hex("#a02430")}, {0.5, Rgba::hex("#7a141e")}, {1, Rgba::hex("#4a0a10")}}, true);
    cairo_pattern_t* pg = goldGradient(py, py + ph);
    cairo_set_source(cr, pg);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_pattern_destroy(pg);
    roundedRect(cr, px + 9, py + 9, pw - 18, ph - 18, 12);
    stroke(cr, Rgba::hex("#f0c860").withAlpha(0.45), 1.5);
    // The gems sit on the two ends of the plate and come last, to cover the gold border there.
    for (double gx : {px - 2, px + pw + 2}) {
        ellipse(cr, gx, py + ph / 2, 11, 11);
        fillRadial(cr, gx - 3, py + ph / 2 - 4, 14, {{0, Rgba(1, 1, 1)}, {0.35, Rgba::hex("#2a8ad0")}, {1, Rgba::hex("#0a2a5a")}}, true);
        stroke(cr, Rgba::hex("#5e3a08"), 2);
    }
    cairo_destroy(cr);
    return pictureOf(s);
}

}  // namespace

// The way into this code from outside, as the painters are in an unnamed namespace. A new recipe
// needs a function that takes Params and returns a Picture, and a line here; assigning to a name
// already in the table replaces its entry.
void addColosseumRecipes(RecipeTable& t) {
    t["rivaltile"] = rivalTile;
    t["rivalcard"] = rivalCard;
    t["versus"] = versus;
    t["colosseumarena"] = colosseumArena;
    t["titlebar"] = titleBar;
}

}  // namespace artgen
