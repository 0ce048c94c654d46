// Characters: half-length portraits of the campaign's people and the dragons' heads, drawn as
// stylised, cel-shaded figures with a strong outline, a rim of light and props of their own.
#include "RecipesPeople.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Recipes.hpp"

namespace artgen {

namespace {

// Fills the current path with a top-left to bottom-right shading of c and keeps the path.
void shade(cairo_t* cr, const Rgba& c, double x0, double y0, double x1, double y1, double hi = 0.22, double lo = 0.28) {
    // The plain colour sits at 0.55 of the way, just past the middle, so the lit part is a little
    // longer than the shaded one. The last argument keeps the path, which lets fillInk and gem
    // outline the very shape they have just filled. The two points give the direction: callers
    // pass equal x values for a shading from top to bottom and equal y values for one from left to
    // right.
    fillLinear(cr, x0, y0, x1, y1, {{0, c.lighter(hi)}, {0.55, c}, {1, c.darker(lo)}}, true);
}

// Strokes the current path in a deep shade of c (the ink line of the style) and clears it.
void ink(cairo_t* cr, const Rgba& c, double width = 5) {
    // The line colour is derived from the fill, darkened and then pulled towards a dark plum, so
    // outlines of differently coloured parts still look related.
    Rgba line = c.darker(0.7).mix(Rgba(0.12, 0.05, 0.1), 0.35);
    // Alpha is forced to 1 so that a translucent fill colour still gets a solid outline.
    line.a = 1;
    setColor(cr, line);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Stroking empties the path. A caller that needs the shape again must build it anew or copy it
    // first, as paintHairBack and paintFacialHair do with cairo_copy_path.
    cairo_stroke(cr);
}

// The usual way to finish a part: shade fills and keeps the path, then ink strokes the same path
// and clears it. The fill has to come first, since the outline straddles the edge and its inner
// half would otherwise be covered. The coordinates are only the ends of the shading, not a
// bounding box, so they may be rough.
void fillInk(cairo_t* cr, const Rgba& c, double x0, double y0, double x1, double y1, double width = 5) {
    shade(cr, c, x0, y0, x1, y1);
    ink(cr, c, width);
}

// A gem: faceted, with a sparkle.
void gem(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    // A diamond with corners r above and below the centre but 0.8 r to the sides, so it stands
    // slightly taller than wide.
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r * 0.8, cy);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r * 0.8, cy);
    cairo_close_path(cr);
    shade(cr, c, cx - r, cy - r, cx + r, cy + r, 0.5, 0.4);
    // The outline grows with the stone but has a floor: r = 26 gives 4.68, while r = 10 would give
    // 1.8 and is raised to 2. The glint below has the same kind of floor at 1.5. The ink call also
    // clears the diamond, so the glint starts on an empty path.
    ink(cr, c, std::max(2.0, r * 0.18));
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.25);
    cairo_line_to(cr, cx, cy - r * 0.6);
    setColor(cr, Rgba(1, 1, 1, 0.85));
    cairo_set_line_width(cr, std::max(1.5, r * 0.15));
    cairo_stroke(cr);
}

// A character's parameters resolved once by lookOf, so that the painters read plain fields instead
// of parsing text. Styles are kept as strings and compared by name in each painter; a name no
// branch knows falls to that painter's last else or draws nothing there.
struct Look {
    Rgba skin, hair, eyes, outfit, outfit2, accent, cape, aura, lips, mask, prop;
    std::string hairStyle, headwear, ears, face, beard, nose, mood, outfitStyle, propKind;
    bool hasCape = false, hasAura = false, moustache = false, masked = false, tusks = false, warpaint = false;
    bool freckles = false, wrinkles = false, glowEyes = false, femme = false;
    // Both are factors around 1. build widens the shoulders, the cape and the place of the props;
    // headScale enlarges the head and, through shoulderTop, moves the shoulders with it.
    double build = 1, headScale = 1;
    unsigned seed = 1;
};

// Turns the text parameters into a Look, with a default for each one that is missing. The order
// matters in a few places: outfit is read before outfit2 and cape, and skin and femme before lips,
// because their defaults are computed from those.
Look lookOf(const Params& p) {
    Look l;
    l.skin = p.color("skin", Rgba::hex("#f2c9a0"));
    l.hair = p.color("hair", Rgba::hex("#6a3a1a"));
    l.eyes = p.color("eyes", Rgba::hex("#3a7a3a"));
    l.outfit = p.color("outfit", Rgba::hex("#2a5aa8"));
    l.outfit2 = p.color("outfit2", l.outfit.darker(0.35));
    l.accent = p.color("accent", Rgba::hex("#e8c048"));
    // Whether there is a cape is stored apart from its colour, since the colour gets a default
    // either way. The colour is also used without a cape being drawn: the hood and the gnome's hat
    // are dyed with it, and giving the key for their sake switches the cape on as well.
    l.hasCape = p.has("cape");
    l.cape = p.color("cape", l.outfit.darker(0.3));
    // The same split as for the cape: the key's presence switches the glow on, while the colour
    // also serves the jewel on the horned circlet and so needs a value without it.
    l.hasAura = p.has("aura");
    l.aura = p.color("aura", Rgba::hex("#a060ff"));
    l.femme = p.flag("femme", false);
    // Without a colour of their own, lips are red on feminine figures and otherwise a reddened,
    // darker skin tone. The mouth code reads this field just for feminine figures and draws the
    // others from the skin directly.
    l.lips = p.color("lips", l.femme ? Rgba::hex("#c8485a") : l.skin.darker(0.35).mix(Rgba::hex("#a04040"), 0.3));
    l.masked = p.has("mask") && p.flag("mask", false);
    l.mask = p.color("maskColor", Rgba::hex("#5a2a7a"));
    l.prop = p.color("propColor", Rgba::hex("#7a4a22"));
    l.hairStyle = p.str("hairStyle", "short");
    l.headwear = p.str("headwear", "none");
    l.ears = p.str("ears", "round");
    l.face = p.str("face", "oval");
    l.beard = p.str("beard", "none");
    l.nose = p.str("nose", "small");
    l.mood = p.str("mood", "smile");
    l.outfitStyle = p.str("outfitStyle", "tunic");
    l.propKind = p.str("prop", "none");
    l.moustache = p.flag("moustache", false);
    l.tusks = p.flag("tusks", false);
    l.warpaint = p.flag("warpaint", false);
    l.freckles = p.flag("freckles", false);
    l.wrinkles = p.flag("wrinkles", false);
    l.glowEyes = p.flag("glowEyes", false);
    l.build = p.num("build", 1.0);
    l.headScale = p.num("headScale", 1.0);
    // The painters that scatter details add a different offset to this seed (91 for the aura, 3
    // for the back hair, 40 for the club and so on). Each therefore has its own random stream, and
    // changing the number of draws in one does not move the details of another.
    l.seed = static_cast<unsigned>(p.integer("seed", 1));
    return l;
}

// The head's geometry in the figure frame.
struct Head {
    // The figure's axis is x = 400, which the body, cape and props repeat as a literal; moving the
    // head alone would take it off its neck. The skull's top lies at about y - 0.975 b and the
    // chin just past y + b.
    double x = 400, y = 318, a = 136, b = 158;  // centre and half sizes
    double jaw = 0.8;                         // width of the jaw line relative to a
    // Multiplies the half width at which the cheek curves meet the chin, 0.35 a: 1.4 for a round
    // face gives 0.49 a, 0.6 for a square one 0.21 a.
    double chin = 1.0;                        // roundness of the chin
    // With the normal head the eyes are at 318 + 158 * 0.12 = 336.96, the mouth at 415.96, and
    // each eye 58.48 from the axis. The mask, hood, beard and moustache use the same functions, so
    // features and what covers them stay aligned for any head size.
    double eyeY() const { return y + b * 0.12; }
    double eyeDX() const { return a * 0.43; }
    double mouthY() const { return y + b * 0.62; }
};

// Scales the head first and then applies the face shape, so the shape's factor works on the scaled
// width. An unknown face name, like oval, keeps the default proportions.
Head headOf(const Look& l) {
    Head h;
    h.a *= l.headScale;
    h.b *= l.headScale;
    // A bigger head is also raised, so most of its growth goes upwards instead of into the chest.
    // At headScale 1.25 the centre moves from 318 to 298 and b grows to 197.5: the chin drops from
    // 476 to 495.5, while the top of the skull rises by about 59.
    h.y = 318 + (1 - l.headScale) * 80;
    // The widths change with the jaw: round and square faces get a wider head, narrow ones a
    // slimmer one. The heart shape leaves the width alone and tapers only the jaw and chin.
    if (l.face == "round") { h.jaw = 0.95; h.chin = 1.4; h.a *= 1.05; }
    else if (l.face == "square") { h.jaw = 1.0; h.chin = 0.6; h.a *= 1.08; }
    else if (l.face == "narrow") { h.jaw = 0.66; h.chin = 0.8; h.a *= 0.9; }
    else if (l.face == "heart") { h.jaw = 0.6; h.chin = 0.7; }
    return h;
}

// Leaves the closed outline of the face as the current path, without painting it. paintFace fills
// and inks it, and the hood uses the same outline as a clip, so its shadow ends exactly at the
// skin.
void facePath(cairo_t* cr, const Head& h) {
    const double x = h.x, y = h.y, a = h.a, b = h.b;
    cairo_new_path(cr);
    cairo_move_to(cr, x - a, y);
    // One curve makes the whole skull. Its control points sit 1.3 b above the centre, and a cubic
    // with both of them at that height reaches three quarters of it, hence the top at 0.975 b.
    cairo_curve_to(cr, x - a, y - b * 1.3, x + a, y - b * 1.3, x + a, y);
    cairo_curve_to(cr, x + a, y + b * 0.45, x + a * h.jaw, y + b * 0.7, x + a * 0.35 * h.chin, y + b * 0.98);
    cairo_curve_to(cr, x + a * 0.12, y + b * 1.04, x - a * 0.12, y + b * 1.04, x - a * 0.35 * h.chin, y + b * 0.98);
    cairo_curve_to(cr, x - a * h.jaw, y + b * 0.7, x - a, y + b * 0.45, x - a, y);
    cairo_close_path(cr);
}

// ---- the parts behind the body

void paintAura(cairo_t* cr, const Look& l) {
    if (!l.hasAura) return;
    softGlow(cr, 400, 480, 560, l.aura, 0.55);
    // Sparks are placed in polar form and flattened to an ellipse, 0.9 across and 0.8 down, around
    // a centre slightly lower than the main glow. The radius starts at 260 so that few of them are
    // lost behind the figure's middle.
    Rng rng(l.seed + 91);
    for (int i = 0; i < 40; ++i) {
        double ang = rng.range(0, 2 * PI), rad = rng.range(260, 520);
        double x = 400 + std::cos(ang) * rad * 0.9, y = 520 + std::sin(ang) * rad * 0.8;
        softGlow(cr, x, y, rng.range(8, 22), l.aura.lighter(0.5), rng.range(0.4, 0.9));
    }
}

void paintCape(cairo_t* cr, const Look& l) {
    if (!l.hasCape) return;
    // Wider than the 305 of shoulderSpan on purpose of the layout: with build 1 the hem reaches
    // 1.45 * 330 = 478.5 to either side, so cloth shows beyond the arms once the body is painted
    // over it.
    const double s = 330 * l.build;
    cairo_move_to(cr, 400 - s * 0.7, 560);
    cairo_curve_to(cr, 400 - s * 1.15, 700, 400 - s * 1.35, 880, 400 - s * 1.45, 1000);
    cairo_line_to(cr, 400 + s * 1.45, 1000);
    cairo_curve_to(cr, 400 + s * 1.35, 880, 400 + s * 1.15, 700, 400 + s * 0.7, 560);
    cairo_close_path(cr);
    fillInk(cr, l.cape, 0, 560, 0, 1000);
    // Inner lining shows at the edges.
    cairo_move_to(cr, 400 - s * 1.2, 760);
    cairo_curve_to(cr, 400 - s * 1.3, 860, 400 - s * 1.36, 930, 400 - s * 1.42, 1000);
    cairo_move_to(cr, 400 + s * 1.2, 760);
    cairo_curve_to(cr, 400 + s * 1.3, 860, 400 + s * 1.36, 930, 400 + s * 1.42, 1000);
    setColor(cr, l.accent.withAlpha(0.8));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
}

// Adds the outline of the hair that hangs behind the body, or nothing at all. Having no current
// point afterwards is the signal paintHairBack checks, so styles without back hair (short, spiky,
// bald and others) need no branch here.
void hairBackPath(cairo_t* cr, const Look& l, const Head& h) {
    const double x = h.x, y = h.y, a = h.a, b = h.b;
    if (l.hairStyle == "long" || l.hairStyle == "bun") {
        // A bun is gathered on top and leaves the path empty; paintHairFront draws its knot.
        if (l.hairStyle == "bun") return;
        cairo_move_to(cr, x + a * 1.12, y - b * 0.4);
        cairo_curve_to(cr, x + a * 1.2, y - b * 1.55, x - a * 1.2, y - b * 1.55, x - a * 1.12, y - b * 0.4);
        cairo_curve_to(cr, x - a * 1.55, y + b * 0.6, x - a * 1.75, y + b * 1.7, x - a * 1.55, y + b * 2.5);
        cairo_curve_to(cr, x - a * 1.3, y + b * 2.75, x - a * 1.05, y + b * 2.45, x - a * 0.85, y + b * 2.7);
        cairo_curve_to(cr, x - a * 0.3, y + b * 2.4, x + a * 0.3, y + b * 2.4, x + a * 0.85, y + b * 2.7);
        cairo_curve_to(cr, x + a * 1.05, y + b * 2.45, x + a * 1.3, y + b * 2.75, x + a * 1.55, y + b * 2.5);
        cairo_curve_to(cr, x + a * 1.75, y + b * 1.7, x + a * 1.55, y + b * 0.6, x + a * 1.12, y - b * 0.4);
        cairo_close_path(cr);
    } else if (l.hairStyle == "flowing") {
        cairo_move_to(cr, x - a * 1.1, y - b * 0.3);
        cairo_curve_to(cr, x - a * 1.9, y + b * 1.0, x - a * 2.5, y + b * 2.4, x - a * 2.1, y + b * 4.6);
        cairo_curve_to(cr, x - a * 1.2, y + b * 4.2, x - a * 0.6, y + b * 3.2, x, y + b * 3.0);
        cairo_curve_to(cr, x + a * 0.6, y + b * 3.2, x + a * 1.2, y + b * 4.2, x + a * 2.1, y + b * 4.6);
        cairo_curve_to(cr, x + a * 2.5, y + b * 2.4, x + a * 1.9, y + b * 1.0, x + a * 1.1, y - b * 0.3);
        cairo_close_path(cr);
    } else if (l.hairStyle == "ponytail") {
        cairo_move_to(cr, x + a * 0.6, y - b * 0.9);
        cairo_curve_to(cr, x + a * 1.9, y - b * 1.0, x + a * 1.9, y + b * 0.8, x + a * 1.6, y + b * 2.3);
        cairo_curve_to(cr, x + a * 1.2, y + b * 1.4, x + a * 1.1, y + b * 0.2, x + a * 0.7, y - b * 0.4);
        cairo_close_path(cr);
    } else if (l.hairStyle == "bob") {
        cairo_move_to(cr, x - a * 1.12, y - b * 0.3);
        cairo_curve_to(cr, x - a * 1.25, y + b * 0.4, x - a * 1.2, y + b * 0.8, x - a * 1.0, y + b * 0.95);
        cairo_line_to(cr, x + a * 1.0, y + b * 0.95);
        cairo_curve_to(cr, x + a * 1.2, y + b * 0.8, x + a * 1.25, y + b * 0.4, x + a * 1.12, y - b * 0.3);
        cairo_close_path(cr);
    }
}

void paintHairBack(cairo_t* cr, const Look& l, const Head& h) {
    // These two cover the back of the head and fall to the shoulders themselves. A helmet is not
    // in this list, so a ponytail still hangs out behind it.
    if (l.headwear == "hood" || l.headwear == "nemes") return;
    cairo_new_path(cr);
    hairBackPath(cr, l, h);
    // An empty path means the style has no back hair. This must be tested after hairBackPath and
    // depends on the cairo_new_path before it, which removes whatever point an earlier painter
    // left.
    if (!cairo_has_current_point(cr)) return;
    // fillInk consumes the path, but the strands need it once more as a clip. The copy belongs to
    // this function and is freed right after it has been appended again, before any branch that
    // depends on the style.
    cairo_path_t* shape = cairo_copy_path(cr);
    fillInk(cr, l.hair.darker(0.12), h.x - h.a * 2, h.y - h.b, h.x + h.a * 2, h.y + h.b * 4);
    // Strands, inside the hair.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    cairo_path_destroy(shape);
    if (l.hairStyle == "flowing" || l.hairStyle == "long") {
        Rng rng(l.seed + 3);
        const double spread = l.hairStyle == "flowing" ? 1.9 : 1.2, len = l.hairStyle == "flowing" ? 4.2 : 2.4;
        for (int i = 0; i < 14; ++i) {
            // Strands alternate between the two sides, and t sets how far out each one starts and
            // how strongly it fans. The curves may overshoot the hair's outline freely, because
            // the clip cuts them off there.
            double side = i % 2 ? 1 : -1, t = rng.range(0.2, 1);
            double x0 = h.x + side * h.a * (0.9 + 0.2 * t), y0 = h.y + h.b * 0.2;
            cairo_move_to(cr, x0, y0);
            cairo_curve_to(cr, x0 + side * h.a * spread * t * 0.6, y0 + h.b * 1.2, x0 + side * h.a * spread * t,
                           y0 + h.b * 2.2, x0 + side * h.a * spread * t * 0.8, y0 + h.b * len * rng.range(0.7, 1.0));
            setColor(cr, l.hair.darker(0.4).withAlpha(0.55));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
    // Lifts the clip. Without it the props and the body painted next would show only inside the
    // hair.
    cairo_restore(cr);
}

// ---- props held at the side (drawn behind the body; the hand is drawn in front)

struct Grip {
    // The default stands for no hand. paintPropBack hands it back unchanged for the bow, the coin
    // bag and no prop at all, and paintHand then draws nothing.
    double x = -1, y = -1;  // where a hand holds the prop; x < 0: no hand
};

// Declared ahead because the props are placed relative to the shoulders, while the definition
// stands with the body code further down.
double shoulderSpan(const Look& l);

// Draws the prop before the body exists and returns where a hand should close on it. The hand
// itself has to wait until paintFigure has painted the body and head, which is why the point is
// returned instead of being used here. Distances from the axis are multiples of the shoulder span,
// so props move outwards with a broad build.
Grip paintPropBack(cairo_t* cr, const Look& l) {
    Grip g;
    const double s = shoulderSpan(l);
    if (l.propKind == "staff") {
        // Just outside the arm: with build 1 this is 400 + 305 * 1.05 = 720.25. The shaft runs to
        // y = 1000, where the body ends too.
        double x = 400 + s * 1.05;
        cairo_rectangle(cr, x - 13, 300, 26, 700);
        // Equal y values shade the pole from left to right, which makes the flat rectangle look
        // round. The other shafts and the sword's hilt use the same trick.
        fillInk(cr, l.prop, x - 13, 0, x + 13, 0);
        // Claw head and orb.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, x, 300);
            cairo_curve_to(cr, x + side * 60, 280, x + side * 70, 210, x + side * 30, 170);
            cairo_curve_to(cr, x + side * 45, 220, x + side * 30, 260, x, 270);
            cairo_close_path(cr);
            fillInk(cr, l.prop, x - 60, 170, x + 60, 300, 4);
        }
        // The orb takes the aura's colour when there is one, so the staff and the glow around the
        // figure match; otherwise it is green.
        Rgba orb = l.hasAura ? l.aura : Rgba::hex("#60ff90");
        softGlow(cr, x, 215, 150, orb, 0.7);
        cairo_arc(cr, x, 215, 42, 0, 2 * PI);
        fillRadial(cr, x - 14, 200, 4, x, 215, 42,
                   {{0, Rgba(1, 1, 1)}, {0.35, orb.lighter(0.4)}, {1, orb.darker(0.3)}}, true);
        ink(cr, orb, 4);
        g = {x, 925};
    } else if (l.propKind == "sword") {
        // The sword stands on the picture's left, opposite the other hand-held props, and a little
        // farther out (1.25 spans) because its guard is 220 wide.
        double x = 400 - s * 1.25;
        // Blade.
        cairo_move_to(cr, x - 28, 760);
        cairo_line_to(cr, x - 28, 140);
        cairo_line_to(cr, x, 60);
        cairo_line_to(cr, x + 28, 140);
        cairo_line_to(cr, x + 28, 760);
        cairo_close_path(cr);
        // Two stops close together at 0.48 and 0.52 make a sharp change from light to dark steel,
        // which reads as the ridge along the middle of the blade.
        fillLinear(cr, x - 28, 0, x + 28, 0,
                   {{0, Rgba::hex("#f4f8ff")}, {0.48, Rgba::hex("#c8d2e0")}, {0.52, Rgba::hex("#8894a8")},
                    {1, Rgba::hex("#b8c2d2")}}, true);
        ink(cr, Rgba::hex("#8894a8"), 5);
        cairo_move_to(cr, x, 100);
        cairo_line_to(cr, x, 740);
        setColor(cr, Rgba(1, 1, 1, 0.6));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Guard and hilt.
        cairo_rectangle(cr, x - 110, 760, 220, 34);
        fillInk(cr, l.accent, 0, 760, 0, 794);
        gem(cr, x, 777, 18, l.outfit2.lighter(0.2));
        cairo_rectangle(cr, x - 16, 794, 32, 150);
        fillInk(cr, l.prop, x - 16, 0, x + 16, 0);
        g = {x, 925};
    } else if (l.propKind == "trident") {
        double x = 400 + s * 1.15;
        cairo_rectangle(cr, x - 10, 260, 20, 740);
        fillInk(cr, l.prop, x - 10, 0, x + 10, 0);
        for (int k = -1; k <= 1; ++k) {
            double px = x + k * 62;
            cairo_move_to(cr, px - 10, 300);
            // The outer prongs start their points 40 lower than the middle one: with k = 0 the tip
            // is at 110, with k = -1 or 1 at 150.
            cairo_line_to(cr, px - 10, 160 + std::abs(k) * 40);
            cairo_line_to(cr, px, 110 + std::abs(k) * 40);
            cairo_line_to(cr, px + 10, 160 + std::abs(k) * 40);
            cairo_line_to(cr, px + 10, 300);
            cairo_close_path(cr);
            fillInk(cr, l.prop, px - 10, 100, px + 10, 300, 4);
        }
        cairo_move_to(cr, x - 72, 300);
        cairo_curve_to(cr, x - 60, 350, x + 60, 350, x + 72, 300);
        cairo_line_to(cr, x + 60, 290);
        cairo_curve_to(cr, x + 40, 320, x - 40, 320, x - 60, 290);
        cairo_close_path(cr);
        fillInk(cr, l.prop, x - 72, 290, x + 72, 350, 4);
        cairo_arc(cr, x, 335, 16, 0, 2 * PI);
        shade(cr, Rgba::hex("#f0f6ff"), x - 16, 320, x + 16, 350, 0.3, 0.2);
        ink(cr, Rgba::hex("#a0b0c0"), 3);
        g = {x, 925};
    } else if (l.propKind == "scepter") {
        double x = 400 + s * 1.05;
        cairo_rectangle(cr, x - 11, 300, 22, 700);
        fillInk(cr, l.prop, x - 11, 0, x + 11, 0);
        // An ankh-like loop with a lapis gem.
        cairo_new_sub_path(cr);
        // Two nested ellipses in one path. Under the even-odd rule the inner area is crossed twice
        // and stays empty, which leaves a ring through which the background shows.
        ellipse(cr, x, 220, 48, 66);
        cairo_new_sub_path(cr);
        ellipse(cr, x, 224, 26, 44);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillInk(cr, l.prop, x - 48, 150, x + 48, 290, 4);
        // The fill rule is part of cairo's state and would stay in force, so it is put back before
        // the crossbar and everything painted after it.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_rectangle(cr, x - 70, 286, 140, 26);
        fillInk(cr, l.prop, 0, 286, 0, 312, 4);
        gem(cr, x, 299, 16, Rgba::hex("#2a5ad8"));
        g = {x, 925};
    } else if (l.propKind == "club") {
        double x = 400 + s * 0.95;
        cairo_move_to(cr, x - 20, 1000);
        cairo_line_to(cr, x - 55, 330);
        cairo_curve_to(cr, x - 70, 150, x + 110, 120, x + 95, 320);
        cairo_line_to(cr, x + 20, 1000);
        cairo_close_path(cr);
        fillInk(cr, l.prop, x - 70, 150, x + 110, 1000, 6);
        Rng rng(l.seed + 40);
        for (int i = 0; i < 7; ++i) {
            double sx = x + rng.range(-40, 80), sy = rng.range(170, 420);
            cairo_move_to(cr, sx - 12, sy + 8);
            // A spike points to the side of the club it sits on: right of x + 20, about the middle
            // of the thick end, it reaches 42 to the right, otherwise 42 to the left.
            cairo_line_to(cr, sx + (sx > x + 20 ? 42 : -42), sy - 10);
            cairo_line_to(cr, sx + 10, sy - 10);
            cairo_close_path(cr);
            fillInk(cr, Rgba::hex("#c8c0b0"), sx - 20, sy - 20, sx + 20, sy + 20, 3);
        }
        g = {x, 925};
    } else if (l.propKind == "bow") {
        // A longbow slung across the back: only its limbs show past the shoulders.
        cairo_move_to(cr, 400 - s * 1.05, 420);
        cairo_curve_to(cr, 400 - s * 0.2, 330, 400 + s * 0.7, 560, 400 + s * 1.1, 980);
        setColor(cr, l.prop.darker(0.5));
        cairo_set_line_width(cr, 34);
        // The same curve is stroked twice, dark at width 34 and then in the wood's colour at 24,
        // which leaves a dark edge of 5 on either side. The path must be preserved in between.
        cairo_stroke_preserve(cr);
        setColor(cr, l.prop);
        cairo_set_line_width(cr, 24);
        cairo_stroke(cr);
        cairo_move_to(cr, 400 - s * 1.05, 420);
        cairo_line_to(cr, 400 + s * 1.1, 980);
        setColor(cr, Rgba(0.95, 0.92, 0.8, 0.9));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Quiver feathers behind the other shoulder.
        for (int i = 0; i < 4; ++i) {
            double fx = 400 - s * 0.55 - i * 26, fy = 470 - i * 10;
            cairo_move_to(cr, fx, fy + 120);
            cairo_line_to(cr, fx - 10, fy);
            setColor(cr, Rgba::hex("#6a4a2a"));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            cairo_move_to(cr, fx - 10, fy);
            cairo_curve_to(cr, fx - 34, fy - 40, fx - 14, fy - 80, fx - 14, fy - 90);
            cairo_curve_to(cr, fx + 8, fy - 60, fx + 10, fy - 30, fx - 10, fy);
            fillInk(cr, i % 2 ? l.accent : Rgba::hex("#f2efe4"), fx - 30, fy - 90, fx + 10, fy, 3);
        }
    }
    return g;
}

// ---- the body

double shoulderSpan(const Look& l) { return 305 * l.build; }
// The line from which the clothes are measured, a neck's length below the chin. For the normal
// head it is 318 + 158 + 58 = 534; a head of scale 1.25 pushes it to 298 + 197.5 + 72.5 = 568, so
// a large head does not sink into the collar.
double shoulderTop(const Look& l, const Head& h) { return h.y + h.b + 58 * l.headScale; }

// Paints neck, torso and clothes from back to front. The gown is a branch of its own that returns
// early, since it starts from bare skin; the other styles share a torso in the outfit's colour
// with creases and folds, and then add their own layer.
void paintBody(cairo_t* cr, const Look& l, const Head& h) {
    const double s = shoulderSpan(l);
    const double top = shoulderTop(l, h), cx = 400;
    // Neck, shaded under the chin.
    const double nw = h.a * (l.femme ? 0.27 : 0.33) * (l.build > 1.3 ? 1.5 : 1.0);
    cairo_new_path(cr);
    // The neck begins well above the chin, at 0.6 b below the head's centre. The face is painted
    // later and covers that overlap, so no gap can open between them.
    cairo_move_to(cr, cx - nw, h.y + h.b * 0.6);
    cairo_curve_to(cr, cx - nw, top - 20, cx - nw * 1.3, top + 10, cx - nw * 1.8, top + 40);
    cairo_line_to(cr, cx + nw * 1.8, top + 40);
    cairo_curve_to(cr, cx + nw * 1.3, top + 10, cx + nw, top - 20, cx + nw, h.y + h.b * 0.6);
    cairo_close_path(cr);
    fillInk(cr, l.skin.darker(0.1), cx - nw, 0, cx + nw, 0);
    cairo_save(cr);
    // The chin's shadow is an ellipse held inside a box around the neck. Its upper part would lie
    // on the face, but the face is painted over it afterwards. The restore below matters as well:
    // otherwise the torso would be cut to this box.
    cairo_rectangle(cr, cx - nw * 2, h.y + h.b * 0.6, nw * 4, top - h.y);
    cairo_clip(cr);
    ellipse(cr, cx, h.y + h.b * 1.02, nw * 1.3, 26);
    setColor(cr, l.skin.darker(0.5).withAlpha(0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    // Shoulders and chest.
    // Sloping shoulders, round at the arms, the arms hanging at the sides.
    auto torso = [&] {
        // Builds the outline without painting it, since the callers differ: the gown fills it with
        // skin, the other styles with the outfit. It ends at y = 1000, the bottom of the figure's
        // frame, and its upper edge meets the widened foot of the neck at 1.8 nw.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 1.0, 1000);
        cairo_curve_to(cr, cx - s * 1.02, 840, cx - s * 1.02, top + 200, cx - s * 0.93, top + 120);
        cairo_curve_to(cr, cx - s * 0.86, top + 50, cx - s * 0.7, top + 36, cx - nw * 1.8, top + 22);
        cairo_line_to(cr, cx + nw * 1.8, top + 22);
        cairo_curve_to(cr, cx + s * 0.7, top + 36, cx + s * 0.86, top + 50, cx + s * 0.93, top + 120);
        cairo_curve_to(cr, cx + s * 1.02, top + 200, cx + s * 1.02, 840, cx + s * 1.0, 1000);
        cairo_close_path(cr);
    };
    // The creases between the arms and the chest.
    auto armCreases = [&](const Rgba& c) {
        // The side factor of -1 or 1 mirrors one set of coordinates around the axis. Most paired
        // parts in this code are drawn this way, so a change to one side reaches the other too.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * s * 0.7, top + 170);
            cairo_curve_to(cr, cx + side * s * 0.72, top + 260, cx + side * s * 0.74, 860, cx + side * s * 0.76, 1000);
            setColor(cr, c.darker(0.5).withAlpha(0.75));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
    };
    if (l.outfitStyle == "gown") {
        // Bare shoulders, a bodice with a sweetheart neckline, puffed sleeves and a necklace.
        const double bt = top + 125;
        torso();
        // The full torso is painted as skin first; the bodice then covers it from the neckline
        // down and leaves the shoulders bare.
        fillInk(cr, l.skin, cx - s, top, cx + s, 1000);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * h.a * 0.35, top + 50);
            cairo_curve_to(cr, cx + side * h.a * 0.7, top + 62, cx + side * s * 0.5, top + 50, cx + side * s * 0.7, top + 40);
            setColor(cr, l.skin.darker(0.25).withAlpha(0.7));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        // The upper edge dips at the axis (bt + 48) and rises to either side. The golden trim
        // further down repeats these curves 2 units lower, so the two must be changed together.
        cairo_move_to(cr, cx - s * 0.98, 1000);
        cairo_curve_to(cr, cx - s * 1.0, bt + 130, cx - s * 0.9, bt + 30, cx - s * 0.78, bt);
        cairo_curve_to(cr, cx - s * 0.42, bt - 12, cx - s * 0.18, bt + 60, cx, bt + 48);
        cairo_curve_to(cr, cx + s * 0.18, bt + 60, cx + s * 0.42, bt - 12, cx + s * 0.78, bt);
        cairo_curve_to(cr, cx + s * 0.9, bt + 30, cx + s * 1.0, bt + 130, cx + s * 0.98, 1000);
        cairo_close_path(cr);
        fillInk(cr, l.outfit, cx - s, bt, cx + s, 1000);
        // Lacing down the bodice.
        for (int i = 0; i < 5; ++i) {
            // Five crosses, 48 apart and 30 high, which leaves a gap of 18 between one and the
            // next.
            const double ly = bt + 90 + i * 48;
            cairo_move_to(cr, cx - 26, ly);
            cairo_line_to(cr, cx + 26, ly + 30);
            cairo_move_to(cr, cx + 26, ly);
            cairo_line_to(cr, cx - 26, ly + 30);
            setColor(cr, l.accent.darker(0.1));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
        armCreases(l.outfit);
        for (int side = -1; side <= 1; side += 2) {
            // A sleeve over the upper arm, gathered at the shoulder.
            cairo_move_to(cr, cx + side * s * 0.7, bt - 40);
            cairo_curve_to(cr, cx + side * s * 0.85, bt - 80, cx + side * s * 1.08, bt - 40, cx + side * s * 1.06, bt + 60);
            cairo_curve_to(cr, cx + side * s * 1.05, bt + 110, cx + side * s * 0.8, bt + 120, cx + side * s * 0.72, bt + 90);
            cairo_close_path(cr);
            fillInk(cr, l.outfit2, cx + side * s * 0.7, bt - 80, cx + side * s * 1.08, bt + 120);
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, cx + side * s * (0.8 + k * 0.1), bt - 50);
                cairo_curve_to(cr, cx + side * s * (0.84 + k * 0.1), bt, cx + side * s * (0.84 + k * 0.1), bt + 60,
                               cx + side * s * (0.8 + k * 0.1), bt + 100);
                setColor(cr, l.outfit2.darker(0.35).withAlpha(0.6));
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }
            cairo_move_to(cr, cx + side * s * 0.72, bt + 92);
            cairo_curve_to(cr, cx + side * s * 0.82, bt + 122, cx + side * s * 1.0, bt + 118, cx + side * s * 1.06, bt + 70);
            setColor(cr, l.accent);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
        }
        // Painted after the sleeves and the bodice, so the trim lies over both of their edges and
        // hides the seam.
        cairo_move_to(cr, cx - s * 0.78, bt + 2);
        cairo_curve_to(cr, cx - s * 0.42, bt - 10, cx - s * 0.18, bt + 62, cx, bt + 50);
        cairo_curve_to(cr, cx + s * 0.18, bt + 62, cx + s * 0.42, bt - 10, cx + s * 0.78, bt + 2);
        setColor(cr, l.accent);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - h.a * 0.42, top + 6);
        cairo_curve_to(cr, cx - h.a * 0.3, top + 80, cx + h.a * 0.3, top + 80, cx + h.a * 0.42, top + 6);
        setColor(cr, l.accent.darker(0.2));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        gem(cr, cx, top + 70, 18, l.outfit2.lighter(0.25));
        // The folds and the style layers below would paint cloth over the bare shoulders, so the
        // gown stops here.
        return;
    }
    torso();
    // The common base of the remaining styles. What follows is laid on top of it and need not
    // cover it fully.
    fillInk(cr, l.outfit, cx - s, top, cx + s, 1000);
    armCreases(l.outfit);
    // Folds.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * s * 0.55, top + 120);
        cairo_curve_to(cr, cx + side * s * 0.65, 780, cx + side * s * 0.6, 880, cx + side * s * 0.68, 1000);
        setColor(cr, l.outfit.darker(0.35).withAlpha(0.6));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    if (l.outfitStyle == "robe") {
        // High collar and a trimmed front.
        for (int side = -1; side <= 1; side += 2) {
            // Each collar wing starts near the axis at top + 150 and rises to 40 above the
            // shoulder line at 0.62 s. The face is painted afterwards, so the collar stands behind
            // it.
            cairo_move_to(cr, cx + side * h.a * 0.25, top + 150);
            cairo_line_to(cr, cx + side * s * 0.62, top - 40);
            cairo_curve_to(cr, cx + side * s * 0.58, top + 40, cx + side * s * 0.48, top + 60, cx + side * s * 0.4, top + 70);
            cairo_close_path(cr);
            fillInk(cr, l.outfit2, cx, top - 40, cx + side * s * 0.6, top + 150);
        }
        cairo_move_to(cr, cx - 40, top + 140);
        cairo_line_to(cr, cx - 40, 1000);
        cairo_move_to(cr, cx + 40, top + 140);
        cairo_line_to(cr, cx + 40, 1000);
        setColor(cr, l.accent);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            star(cr, cx, top + 220 + i * 95, 18, 8, 4, 0);
            setColor(cr, l.accent.lighter(0.2));
            cairo_fill(cr);
        }
    } else if (l.outfitStyle == "armor") {
        // Breastplate, pauldrons and a gem.
        cairo_move_to(cr, cx - s * 0.62, top + 60);
        cairo_curve_to(cr, cx - s * 0.3, top + 20, cx + s * 0.3, top + 20, cx + s * 0.62, top + 60);
        cairo_curve_to(cr, cx + s * 0.66, 840, cx + s * 0.3, 930, cx, 960);
        cairo_curve_to(cr, cx - s * 0.3, 930, cx - s * 0.66, 840, cx - s * 0.62, top + 60);
        cairo_close_path(cr);
        fillInk(cr, l.outfit2, cx - s * 0.6, top, cx + s * 0.6, 960);
        cairo_move_to(cr, cx, top + 60);
        cairo_line_to(cr, cx, 940);
        setColor(cr, Rgba(1, 1, 1, 0.35));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        gem(cr, cx, top + 150, 26, l.accent);
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 3; ++k) {
                // Three overlapping plates a side, stepping outwards and 42 down at a time: with s
                // = 305 their centres are about 238, 256 and 275 from the axis. Painted from the
                // top, each one covers the lower part of the one before, and the darker middle
                // plate keeps the edges apart.
                double px = cx + side * s * (0.78 + k * 0.06), py = top + 40 + k * 42;
                ellipse(cr, px, py, s * 0.3, 58);
                fillInk(cr, k % 2 ? l.outfit2.darker(0.1) : l.outfit2, px - s * 0.3, py - 60, px + s * 0.3, py + 60);
            }
            cairo_arc(cr, cx + side * s * 0.8, top + 30, 12, 0, 2 * PI);
            setColor(cr, l.accent);
            cairo_fill(cr);
        }
    } else if (l.outfitStyle == "vest") {
        // An open collar with a ruffled shirt and a vest.
        cairo_move_to(cr, cx - h.a * 0.45, top - 10);
        cairo_line_to(cr, cx, top + 190);
        cairo_line_to(cr, cx + h.a * 0.45, top - 10);
        cairo_close_path(cr);
        fillInk(cr, Rgba::hex("#f4efe6"), cx - 60, top, cx + 60, top + 190);
        for (int i = 0; i < 4; ++i) {
            double ry = top + 40 + i * 42;
            // The ruffles shorten by 6 on either side from one row to the next, to follow the
            // narrowing triangle: 88 wide at the top, 52 in the fourth row.
            cairo_move_to(cr, cx - 44 + i * 6, ry);
            cairo_curve_to(cr, cx - 20, ry + 26, cx + 20, ry + 26, cx + 44 - i * 6, ry);
            setColor(cr, Rgba::hex("#c8c0b4"));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * h.a * 0.5, top - 6);
            cairo_line_to(cr, cx + side * 12, top + 220);
            cairo_line_to(cr, cx + side * 40, 1000);
            cairo_line_to(cr, cx + side * s * 0.62, 1000);
            cairo_curve_to(cr, cx + side * s * 0.66, 800, cx + side * s * 0.6, top + 80, cx + side * s * 0.45, top);
            cairo_close_path(cr);
            fillInk(cr, l.outfit2, cx, top, cx + side * s * 0.6, 1000);
            for (int b = 0; b < 3; ++b) {
                cairo_arc(cr, cx + side * 34, top + 300 + b * 90, 9, 0, 2 * PI);
                setColor(cr, l.accent);
                cairo_fill(cr);
            }
        }
    } else if (l.outfitStyle == "rags") {
        // Fur over the shoulders, a strap and a torn hem.
        Rng rng(l.seed + 12);
        cairo_move_to(cr, cx - s * 0.98, top + 160);
        // The upper edge of the fur in 21 points from one shoulder to the other. Odd points hang
        // 36 lower, which makes the zigzag, and a little randomness breaks its rhythm.
        for (int i = 0; i <= 20; ++i) {
            double t = i / 20.0, x = cx - s * 0.98 + t * s * 1.96;
            // Two terms shape the line: the sine lifts the middle by 40, and the distance from the
            // centre lowers the ends by 30. Leaving the random part out, the middle point lies at
            // top + 30 and the first one at top + 100.
            double y = top + 70 - std::sin(t * PI) * 40 + (i % 2 ? 36 : 0) + rng.range(-8, 8) + std::fabs(t - 0.5) * 60;
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, cx + s * 0.98, top + 160);
        cairo_curve_to(cr, cx + s * 0.5, top + 230, cx - s * 0.5, top + 230, cx - s * 0.98, top + 160);
        cairo_close_path(cr);
        fillInk(cr, l.outfit2, cx - s, top - 40, cx + s, top + 200);
        cairo_move_to(cr, cx - s * 0.7, top + 60);
        cairo_line_to(cr, cx + s * 0.5, 1000);
        setColor(cr, Rgba::hex("#4a2a14"));
        cairo_set_line_width(cr, 40);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, cx - s * 0.58 + i * s * 0.28, top + 120 + i * 105, 11, 0, 2 * PI);
            setColor(cr, Rgba::hex("#c8c0b0"));
            cairo_fill(cr);
        }
    } else {
        // Tunic: a V neck with trim and a brooch.
        cairo_move_to(cr, cx - h.a * 0.55, top);
        cairo_line_to(cr, cx, top + 150);
        cairo_line_to(cr, cx + h.a * 0.55, top);
        cairo_close_path(cr);
        fillInk(cr, l.skin.darker(0.05), cx - 60, top, cx + 60, top + 150);
        cairo_move_to(cr, cx - h.a * 0.62, top - 4);
        cairo_line_to(cr, cx, top + 160);
        cairo_line_to(cr, cx + h.a * 0.62, top - 4);
        setColor(cr, l.accent);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
        for (int side = -1; side <= 1; side += 2) {
            // Shoulder pieces in the second colour, from 0.42 s near the neck out to the full span
            // at the arm.
            cairo_move_to(cr, cx + side * s * 0.42, top + 4);
            cairo_curve_to(cr, cx + side * s * 0.8, top + 10, cx + side * s * 1.0, top + 90, cx + side * s * 1.0, top + 170);
            cairo_curve_to(cr, cx + side * s * 0.8, top + 120, cx + side * s * 0.6, top + 70, cx + side * s * 0.42, top + 4);
            cairo_close_path(cr);
            fillInk(cr, l.outfit2, cx, top, cx + side * s, top + 170, 4);
        }
        gem(cr, cx, top + 180, 22, l.accent.lighter(0.2));
    }
}

void paintHand(cairo_t* cr, const Look& l, const Head& h, Grip g) {
    // No prop asked for a hand, so neither the cuff nor the fingers are drawn.
    if (g.x < 0) return;
    // An armoured figure wears a glove in the plate's colour; the others show their skin.
    Rgba glove = l.outfitStyle == "armor" ? l.outfit2 : l.skin;
    (void)h;
    // Sleeve cuff.
    cairo_rectangle(cr, g.x - 52, g.y + 40, 104, 70);
    fillInk(cr, l.outfit2, g.x - 52, g.y + 40, g.x + 52, g.y + 110);
    ellipse(cr, g.x, g.y, 50, 58);
    fillInk(cr, glove, g.x - 50, g.y - 58, g.x + 50, g.y + 58);
    for (int k = 0; k < 3; ++k) {
        // Three short strokes 22 apart suggest the gaps between the fingers closed around the
        // shaft.
        cairo_move_to(cr, g.x - 42, g.y - 22 + k * 22);
        cairo_line_to(cr, g.x + 30, g.y - 22 + k * 22);
        setColor(cr, glove.darker(0.4));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    if (l.propKind == "coinbag") return;
}

void paintCoinBag(cairo_t* cr, const Look& l, const Head& h) {
    // The bag is held in front of the body, so it has a painter of its own, called after the head
    // instead of from paintPropBack.
    if (l.propKind != "coinbag") return;
    // The bag's place follows the build as well: at 0.85 it is 400 + 330 * 0.85 * 0.75, about 610.
    const double x = 400 + 330 * l.build * 0.75, y = 850;
    cairo_move_to(cr, x - 40, y - 140);
    cairo_curve_to(cr, x - 160, y - 60, x - 170, y + 140, x, y + 150);
    cairo_curve_to(cr, x + 170, y + 140, x + 160, y - 60, x + 40, y - 140);
    cairo_close_path(cr);
    fillInk(cr, Rgba::hex("#b08850"), x - 170, y - 140, x + 170, y + 150);
    cairo_rectangle(cr, x - 46, y - 150, 92, 24);
    fillInk(cr, Rgba::hex("#8a5a2a"), 0, y - 150, 0, y - 126, 4);
    for (int i = 0; i < 6; ++i) {
        // Six coins in two rows of three. The integer division picks the row and the remainder the
        // column: i = 4 is the middle coin of the upper row, at x and y - 196.
        double cxp = x - 50 + (i % 3) * 50, cyp = y - 170 - (i / 3) * 26;
        ellipse(cr, cxp, cyp, 26, 12);
        shade(cr, Rgba::hex("#ffd24a"), cxp - 26, cyp - 12, cxp + 26, cyp + 12, 0.4, 0.3);
        ink(cr, Rgba::hex("#c89020"), 3);
    }
    // "$" mark embroidered as a coin emblem.
    cairo_arc(cr, x, y + 30, 42, 0, 2 * PI);
    shade(cr, Rgba::hex("#ffd24a"), x - 42, y - 12, x + 42, y + 72, 0.4, 0.3);
    ink(cr, Rgba::hex("#c89020"), 4);
    star(cr, x, y + 30, 24, 10, 5, 0);
    setColor(cr, Rgba::hex("#c89020"));
    cairo_fill(cr);
    // The bag supplies its own grip, near its neck and to the left. paintFigure's earlier
    // paintHand call has done nothing in this case, because paintPropBack returned no grip, so
    // there is just one hand.
    paintHand(cr, l, h, {x - 60, y - 120});
}

// ---- the head

void paintEars(cairo_t* cr, const Look& l, const Head& h) {
    // Both headdresses enclose the sides of the head, so ears would stick out through the cloth.
    if (l.headwear == "hood" || l.headwear == "nemes") return;
    const bool longHair = l.hairStyle == "long" || l.hairStyle == "flowing" || l.hairStyle == "bob";
    // Hair that falls over the sides hides round ears, but long, pointed or finned ones are still
    // drawn, since they reach out beyond it.
    if (longHair && l.ears == "round") return;
    for (int side = -1; side <= 1; side += 2) {
        // The root lies slightly inside the head's edge (0.96 a). The face is painted after the
        // ears and covers it, so no join shows.
        const double ex = h.x + side * h.a * 0.96, ey = h.y + h.b * 0.1;
        cairo_new_path(cr);
        if (l.ears == "long" || l.ears == "pointed") {
            // One factor stretches both reach and height. For a long ear on a narrow head (a =
            // 122.4) the tip lies 0.95 * 2 * 122.4, about 233, outside the root and 1.7 b, about
            // 269, above it; a pointed ear goes half as far.
            const double len = l.ears == "long" ? 2.0 : 1.0;
            cairo_move_to(cr, ex, ey - h.b * 0.18);
            cairo_curve_to(cr, ex + side * h.a * 0.5 * len, ey - h.b * 0.45 * len, ex + side * h.a * 0.8 * len,
                           ey - h.b * 0.7 * len, ex + side * h.a * 0.95 * len, ey - h.b * 0.85 * len);
            cairo_curve_to(cr, ex + side * h.a * 0.55 * len, ey - h.b * 0.1, ex + side * h.a * 0.3, ey + h.b * 0.25,
                           ex - side * 4, ey + h.b * 0.3);
            cairo_close_path(cr);
        } else if (l.ears == "fins") {
            cairo_move_to(cr, ex, ey - h.b * 0.25);
            // Four spikes down the side of the head, each an outer point followed by a notch. With
            // k from 0 to 3 the outer point sinks from 0.55 b above the ear's centre to 0.29 b
            // below it, while reaching farther out.
            for (int k = 0; k <= 3; ++k) {
                cairo_line_to(cr, ex + side * h.a * (0.55 + 0.1 * k), ey - h.b * (0.55 - 0.28 * k));
                cairo_line_to(cr, ex + side * h.a * (0.3 + 0.06 * k), ey - h.b * (0.35 - 0.28 * k));
            }
            cairo_line_to(cr, ex, ey + h.b * 0.35);
            cairo_close_path(cr);
        } else {
            ellipse(cr, ex + side * 6, ey, h.a * 0.18, h.b * 0.22);
        }
        // Fins take a lighter shade of the hair instead of the skin, and they skip the inner fold
        // drawn below.
        Rgba c = l.ears == "fins" ? l.hair.lighter(0.15) : l.skin;
        fillInk(cr, c, ex - h.a * 0.3, ey - h.b * 0.7, ex + h.a * 0.3, ey + h.b * 0.3);
        if (l.ears != "fins") {
            cairo_move_to(cr, ex + side * 6, ey - h.b * 0.08);
            cairo_curve_to(cr, ex + side * 20, ey, ex + side * 16, ey + h.b * 0.12, ex + side * 4, ey + h.b * 0.16);
            setColor(cr, l.skin.darker(0.3));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
}

// Paints skin, cheeks, marks, eyes, brows, nose and mouth, in that order, so that later features
// lie over the blush and the paint. The beard, mask, fringe and headwear come from separate
// painters that run afterwards and cover parts of this.
void paintFace(cairo_t* cr, const Look& l, const Head& h) {
    facePath(cr, h);
    // The light's centre is shifted up and to the left of the head, in line with the top-left
    // shading of the clothes, which gives the flat outline its roundness.
    fillRadial(cr, h.x - h.a * 0.35, h.y - h.b * 0.35, h.a * 0.1, h.x, h.y, h.b * 1.25,
               {{0, l.skin.lighter(0.22)}, {0.6, l.skin}, {1, l.skin.darker(0.22)}}, true);
    ink(cr, l.skin, 5);

    const double ey = h.eyeY(), dx = h.eyeDX();
    // Cheeks.
    for (int side = -1; side <= 1; side += 2) softGlow(cr, h.x + side * h.a * 0.55, h.y + h.b * 0.45, h.a * 0.28,
                                                         Rgba::hex("#ff6a6a"), l.femme ? 0.35 : 0.2);
    if (l.freckles) {
        // Freckles alternate between the cheeks and stay within 0.3 to 0.7 of the half width,
        // clear of the nose and the edge of the face.
        Rng rng(l.seed + 8);
        for (int i = 0; i < 18; ++i) {
            double side = i % 2 ? 1 : -1;
            cairo_arc(cr, h.x + side * h.a * rng.range(0.3, 0.7), h.y + h.b * rng.range(0.3, 0.5), 3.2, 0, 2 * PI);
            setColor(cr, l.skin.darker(0.35).withAlpha(0.7));
            cairo_fill(cr);
        }
    }
    if (l.warpaint) {
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, h.x + side * h.a * 0.35, h.y + h.b * (0.32 + k * 0.14));
                cairo_line_to(cr, h.x + side * h.a * 0.82, h.y + h.b * (0.25 + k * 0.14));
                setColor(cr, Rgba::hex("#b0202a").withAlpha(0.85));
                cairo_set_line_width(cr, 10);
                cairo_stroke(cr);
            }
        }
    }
    // Eyes.
    const double ew = h.a * (l.femme ? 0.27 : 0.24), eh = h.b * (l.femme ? 0.15 : 0.12);
    // How far the upper lid comes down: 0.45 for a smug or wise look, 0.25 for a stern or sneering
    // one, 0 for wide open eyes. It drives both the skin-coloured cover and the curve of the lid
    // line, so these two stay together.
    const double lid = l.mood == "smug" || l.mood == "wise" ? 0.45 : (l.mood == "stern" || l.mood == "sneer" ? 0.25 : 0.0);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = h.x + side * dx;
        // The mask brings its own dark eye holes and covers this area, so no eyes are drawn under
        // it.
        if (l.masked) continue;
        // It takes both the mood and the wrinkles to close the eyes; a wise but smooth face gets
        // half-lowered lids instead.
        if (l.mood == "wise" && l.wrinkles) {
            // Closed, crinkled eyes of an old sage.
            cairo_move_to(cr, ex - ew, ey);
            cairo_curve_to(cr, ex - ew * 0.4, ey + eh * 0.8, ex + ew * 0.4, ey + eh * 0.8, ex + ew, ey);
            setColor(cr, l.skin.darker(0.6));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            continue;
        }
        // Sclera.
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, ex - ew, ey);
        cairo_curve_to(cr, ex - ew * 0.6, ey - eh * 1.5, ex + ew * 0.6, ey - eh * 1.5, ex + ew, ey - eh * 0.1 * side);
        cairo_curve_to(cr, ex + ew * 0.6, ey + eh * 1.2, ex - ew * 0.6, ey + eh * 1.2, ex - ew, ey);
        cairo_close_path(cr);
        setColor(cr, l.glowEyes ? l.eyes.lighter(0.75) : Rgba(1, 1, 1));
        cairo_fill_preserve(cr);
        cairo_clip_preserve(cr);
        // Iris and pupil.
        cairo_new_path(cr);
        // The radius of 1.15 eh exceeds what the lids leave open below (about 0.9 eh), so the iris
        // is cut at the lower edge and looks tucked in instead of staring.
        const double ir = eh * 1.15;
        cairo_arc(cr, ex + side * ew * 0.05, ey + eh * 0.05, ir, 0, 2 * PI);
        fillRadial(cr, ex, ey - ir * 0.3, ir * 0.1, ex, ey, ir,
                   {{0, l.eyes.lighter(0.55)}, {0.7, l.eyes}, {1, l.eyes.darker(0.5)}});
        // Ordinary eyes get a dark, nearly round pupil. Glowing ones get a narrow upright slit in
        // a deep shade of their own colour, 0.16 against 0.7 of the iris radius.
        if (!l.glowEyes) {
            ellipse(cr, ex + side * ew * 0.05, ey + eh * 0.1, ir * 0.45, ir * 0.55);
            setColor(cr, Rgba(0.06, 0.03, 0.08));
            cairo_fill(cr);
        } else {
            ellipse(cr, ex + side * ew * 0.05, ey + eh * 0.1, ir * 0.16, ir * 0.7);
            setColor(cr, l.eyes.darker(0.7));
            cairo_fill(cr);
        }
        // The highlight is up and to the left in both eyes, not mirrored, because both reflect the
        // same light.
        cairo_arc(cr, ex - ir * 0.35, ey - ir * 0.35, ir * 0.28, 0, 2 * PI);
        setColor(cr, Rgba(1, 1, 1, 0.95));
        cairo_fill(cr);
        cairo_arc(cr, ex + ir * 0.3, ey + ir * 0.3, ir * 0.12, 0, 2 * PI);
        cairo_fill(cr);
        // Lid.
        if (lid > 0) {
            // A skin-coloured bar over the upper part of the eye, trimmed to the eye's shape by
            // the clip. With lid = 0.45 it is 1.296 eh high and ends 0.304 eh above the eye's
            // middle; with 0.25 it ends 0.88 eh above it.
            cairo_rectangle(cr, ex - ew * 1.2, ey - eh * 1.6, ew * 2.4, eh * 1.6 * lid * 1.8);
            setColor(cr, l.skin.darker(0.08));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // Upper lid line and lashes.
        cairo_move_to(cr, ex - ew * 1.05, ey + eh * 0.1);
        // The line sinks with the lid: its control points are 1.5 eh above the eye when it is open
        // and 0.78 eh at lid = 0.45.
        cairo_curve_to(cr, ex - ew * 0.6, ey - eh * (1.5 - lid * 1.6), ex + ew * 0.6, ey - eh * (1.5 - lid * 1.6),
                       ex + ew * 1.05, ey - eh * 0.1 * side);
        setColor(cr, l.hair.darker(0.6).mix(Rgba(0.1, 0.05, 0.08), 0.5));
        cairo_set_line_width(cr, l.femme ? 8 : 6);
        cairo_stroke(cr);
        if (l.femme) {
            // Three lashes at the outer end of the eye, since side points away from the nose. The
            // colour set for the lid line is still in force and is used here as well.
            for (int k = 0; k < 3; ++k) {
                const double lx = ex + side * ew * (0.55 + k * 0.22), ly = ey - eh * (1.0 - k * 0.32 + lid);
                cairo_move_to(cr, lx, ly);
                cairo_line_to(cr, lx + side * 16, ly - 12 + k * 4);
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }
        }
        // Drawn after the clip is lifted, so the glow can spread over the skin around the eye.
        if (l.glowEyes) softGlow(cr, ex, ey, ew * 1.6, l.eyes, 0.45);
        if (l.wrinkles) {
            for (int k = 0; k < 2; ++k) {
                cairo_move_to(cr, ex + side * ew * 1.2, ey - 6 + k * 14);
                cairo_line_to(cr, ex + side * ew * 1.55, ey - 12 + k * 20);
                setColor(cr, l.skin.darker(0.35));
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
        }
    }
    // Brows.
    for (int side = -1; side <= 1; side += 2) {
        const double bx = h.x + side * dx, by = ey - eh * 2.3;
        // Offsets for the brow's two ends, where positive means lower, as y grows downwards. Stern
        // lowers the end at the nose by 16 and lifts the outer one by 10, which gives a frown.
        // Smug treats the sides differently and raises the left brow more than the right.
        double inner = 0, outer = 0;
        if (l.mood == "stern" || l.mood == "sneer") { inner = 16; outer = -10; }
        else if (l.mood == "smug") { inner = side < 0 ? -4 : 6; outer = side < 0 ? -14 : -2; }
        else if (l.mood == "grin") { inner = 10; outer = -14; }
        else { inner = -4; outer = 2; }
        cairo_move_to(cr, bx - side * ew * 1.0, by + inner);
        cairo_curve_to(cr, bx - side * ew * 0.3, by - 10 + inner * 0.5, bx + side * ew * 0.4, by - 12 + outer * 0.5,
                       bx + side * ew * 1.15, by + outer);
        // A wrinkled figure with a long beard gets ivory brows whatever its hair colour; the
        // others follow the hair.
        setColor(cr, (l.beard == "long" && l.wrinkles ? Rgba::hex("#e8e4dc") : l.hair).darker(0.25));
        cairo_set_line_width(cr, l.wrinkles ? 12 : (l.femme ? 7 : 10));
        cairo_stroke(cr);
    }
    // Nose.
    const double ny = h.y + h.b * 0.38;
    if (l.nose == "big") {
        ellipse(cr, h.x, ny, h.a * 0.2, h.b * 0.16);
        fillInk(cr, l.skin.mix(Rgba::hex("#ff8a7a"), 0.18), h.x - 30, ny - 30, h.x + 30, ny + 30, 4);
    } else if (l.nose == "long" || l.nose == "hooked") {
        // Both are drawn as a line in profile instead of a filled shape, and differ in how far the
        // bridge bows out: control points at 26 and 30 for the hooked nose, 12 and 16 for the long
        // one.
        cairo_move_to(cr, h.x - 4, ey + eh);
        cairo_curve_to(cr, h.x + (l.nose == "hooked" ? 26 : 12), ny - 10, h.x + (l.nose == "hooked" ? 30 : 16), ny + 10,
                       h.x + 4, ny + 16);
        cairo_curve_to(cr, h.x - 4, ny + 20, h.x - 14, ny + 14, h.x - 16, ny + 8);
        setColor(cr, l.skin.darker(0.42));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    } else {
        cairo_move_to(cr, h.x + 2, ny - 16);
        cairo_curve_to(cr, h.x + 10, ny + 2, h.x + 6, ny + 8, h.x - 6, ny + 8);
        setColor(cr, l.skin.darker(0.4));
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    // Mouth.
    const double my = h.mouthY(), mw = h.a * 0.3;
    cairo_new_path(cr);
    if (l.mood == "grin") {
        cairo_move_to(cr, h.x - mw * 1.3, my - 8);
        cairo_curve_to(cr, h.x - mw * 0.5, my + 40, h.x + mw * 0.5, my + 40, h.x + mw * 1.3, my - 8);
        cairo_curve_to(cr, h.x + mw * 0.5, my + 6, h.x - mw * 0.5, my + 6, h.x - mw * 1.3, my - 8);
        cairo_close_path(cr);
        setColor(cr, Rgba::hex("#5a1a22"));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_rectangle(cr, h.x - mw * 1.3, my - 10, mw * 2.6, 16);
        setColor(cr, Rgba::hex("#fffaf0"));
        cairo_fill(cr);
        cairo_restore(cr);
        ink(cr, l.skin, 4);
    } else if (l.mood == "smile" || l.mood == "wise") {
        cairo_move_to(cr, h.x - mw, my);
        cairo_curve_to(cr, h.x - mw * 0.4, my + 22, h.x + mw * 0.4, my + 22, h.x + mw, my);
        setColor(cr, l.femme ? l.lips : l.skin.darker(0.5));
        cairo_set_line_width(cr, l.femme ? 7 : 5);
        cairo_stroke(cr);
    } else if (l.mood == "smug" || l.mood == "sneer") {
        // A lopsided line: the left end is 6 below the mouth's height and the right end 10 above,
        // which reads as a smirk.
        cairo_move_to(cr, h.x - mw * 0.9, my + 6);
        cairo_curve_to(cr, h.x - mw * 0.2, my + 14, h.x + mw * 0.5, my + 10, h.x + mw * 1.0, my - 10);
        setColor(cr, l.femme ? l.lips : l.skin.darker(0.5));
        cairo_set_line_width(cr, l.femme ? 7 : 5);
        cairo_stroke(cr);
    } else {
        cairo_move_to(cr, h.x - mw * 0.8, my + 6);
        cairo_curve_to(cr, h.x - mw * 0.3, my + 2, h.x + mw * 0.3, my + 2, h.x + mw * 0.8, my + 6);
        setColor(cr, l.femme ? l.lips : l.skin.darker(0.5));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // A soft lower lip under the line of the mouth. The grin is left out because its open shape
    // fills that space.
    if (l.femme && l.mood != "grin") {
        ellipse(cr, h.x, my + 14, mw * 0.35, 6);
        setColor(cr, l.lips.withAlpha(0.55));
        cairo_fill(cr);
    }
    if (l.tusks) {
        for (int side = -1; side <= 1; side += 2) {
            // The tusks are rooted 10 below the mouth's line near its corners and curve up to 62
            // above it, leaning outwards. They come after the mouth so that they overlap it.
            const double tx = h.x + side * mw * 0.9;
            cairo_move_to(cr, tx - 12, my + 10);
            cairo_curve_to(cr, tx - 12, my - 30, tx + side * 8, my - 56, tx + side * 16, my - 62);
            cairo_curve_to(cr, tx + side * 18, my - 30, tx + 14, my - 4, tx + 12, my + 10);
            cairo_close_path(cr);
            fillInk(cr, Rgba::hex("#fff6e0"), tx - 12, my - 60, tx + 12, my + 10, 4);
        }
    }
    if (l.wrinkles) {
        for (int side = -1; side <= 1; side += 2) {
            // The folds run from beside the nose down past the corners of the mouth; the single
            // stroke after the loop is a furrow across the forehead.
            cairo_move_to(cr, h.x + side * h.a * 0.28, h.y + h.b * 0.38);
            cairo_curve_to(cr, h.x + side * h.a * 0.42, h.y + h.b * 0.52, h.x + side * h.a * 0.4, h.y + h.b * 0.62,
                           h.x + side * h.a * 0.34, h.y + h.b * 0.7);
            setColor(cr, l.skin.darker(0.3));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, h.x - h.a * 0.4, h.y - h.b * 0.42);
        cairo_curve_to(cr, h.x - 10, h.y - h.b * 0.48, h.x + 10, h.y - h.b * 0.48, h.x + h.a * 0.4, h.y - h.b * 0.42);
        setColor(cr, l.skin.darker(0.25));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// Beard first, then the moustache over its upper edge. It runs after paintFace, so the hair covers
// the jaw, and before the mask and the headwear.
void paintFacialHair(cairo_t* cr, const Look& l, const Head& h) {
    const Rgba beardColor = l.hair;
    const double my = h.mouthY();
    if (l.beard == "long" || l.beard == "short" || l.beard == "goatee") {
        cairo_new_path(cr);
        if (l.beard == "goatee") {
            cairo_move_to(cr, h.x - h.a * 0.25, my + 22);
            cairo_curve_to(cr, h.x - h.a * 0.25, h.y + h.b * 1.3, h.x + h.a * 0.25, h.y + h.b * 1.3, h.x + h.a * 0.25, my + 22);
            cairo_close_path(cr);
        } else {
            // Length in units of b from the head's centre. With the normal head, 2.4 brings a long
            // beard down to about 697, onto the chest, while 1.35 ends a short one at about 531,
            // just below the chin.
            const double len = l.beard == "long" ? 2.4 : 1.35;
            cairo_move_to(cr, h.x - h.a * 0.98, h.y + h.b * 0.05);
            cairo_curve_to(cr, h.x - h.a * 1.05, h.y + h.b * 0.9, h.x - h.a * 0.7, h.y + h.b * (len - 0.2), h.x,
                           h.y + h.b * len);
            cairo_curve_to(cr, h.x + h.a * 0.7, h.y + h.b * (len - 0.2), h.x + h.a * 1.05, h.y + h.b * 0.9, h.x + h.a * 0.98,
                           h.y + h.b * 0.05);
            // The inner edge comes back from the sides and passes 30 below the mouth, so the lips
            // stay free.
            cairo_curve_to(cr, h.x + h.a * 0.7, h.y + h.b * 0.5, h.x + h.a * 0.5, my + 30, h.x, my + 30);
            cairo_curve_to(cr, h.x - h.a * 0.5, my + 30, h.x - h.a * 0.7, h.y + h.b * 0.5, h.x - h.a * 0.98, h.y + h.b * 0.05);
            cairo_close_path(cr);
        }
        // Copied because fillInk clears the path and the strands need it again as their clip, as
        // in paintHairBack. The copy is freed as soon as it is back in the context.
        cairo_path_t* beardShape = cairo_copy_path(cr);
        fillInk(cr, beardColor, h.x - h.a, h.y, h.x + h.a, h.y + h.b * 2.4);
        // Strands, inside the beard.
        cairo_save(cr);
        cairo_append_path(cr, beardShape);
        cairo_clip(cr);
        cairo_path_destroy(beardShape);
        Rng rng(l.seed + 21);
        // A goatee is too small for strands, so the loop ends at once for it, while the save and
        // restore around it still pair up.
        for (int i = 0; i < 12 && l.beard != "goatee"; ++i) {
            const double sx = h.x + rng.range(-0.6, 0.6) * h.a, sy = my + 50 + rng.range(0, 40);
            cairo_move_to(cr, sx, sy);
            // The strand's end is drawn a tenth of the way back to the axis, so the strands gather
            // slightly towards the tip of the beard.
            cairo_curve_to(cr, sx + rng.range(-12, 12), sy + 60, sx + rng.range(-20, 20), sy + 120,
                           sx * 0.9 + h.x * 0.1, sy + h.b * (l.beard == "long" ? 1.1 : 0.4));
            setColor(cr, beardColor.darker(0.3).withAlpha(0.6));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    // Long and short beards bring a moustache with them; a goatee or a bare chin has one only when
    // the parameter asks for it. Worn without a beard it sweeps wider, 0.7 a instead of 0.6 a.
    if (l.moustache || l.beard == "long" || l.beard == "short") {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, h.x, my - 14);
            cairo_curve_to(cr, h.x + side * h.a * 0.3, my - 30, h.x + side * h.a * 0.55, my - 10,
                           h.x + side * h.a * (l.moustache && l.beard == "none" ? 0.7 : 0.6), my - 36);
            cairo_curve_to(cr, h.x + side * h.a * 0.45, my + 6, h.x + side * h.a * 0.2, my - 4, h.x, my - 4);
            cairo_close_path(cr);
            fillInk(cr, beardColor, h.x - 40, my - 40, h.x + 40, my, 3);
        }
    }
}

void paintMask(cairo_t* cr, const Look& l, const Head& h) {
    if (!l.masked) return;
    const double ey = h.eyeY(), dx = h.eyeDX();
    cairo_new_path(cr);
    // The outline dips between the eyes, above at the brow and below over the nose, and reaches
    // 1.02 a to either side, just past the face, so no skin shows at the temples.
    cairo_move_to(cr, h.x - h.a * 1.02, ey - h.b * 0.05);
    cairo_curve_to(cr, h.x - h.a * 0.9, ey - h.b * 0.45, h.x - h.a * 0.2, ey - h.b * 0.4, h.x, ey - h.b * 0.22);
    cairo_curve_to(cr, h.x + h.a * 0.2, ey - h.b * 0.4, h.x + h.a * 0.9, ey - h.b * 0.45, h.x + h.a * 1.02, ey - h.b * 0.05);
    cairo_curve_to(cr, h.x + h.a * 0.9, ey + h.b * 0.32, h.x + h.a * 0.3, ey + h.b * 0.3, h.x, ey + h.b * 0.12);
    cairo_curve_to(cr, h.x - h.a * 0.3, ey + h.b * 0.3, h.x - h.a * 0.9, ey + h.b * 0.32, h.x - h.a * 1.02, ey - h.b * 0.05);
    cairo_close_path(cr);
    fillInk(cr, l.mask, h.x - h.a, ey - h.b * 0.4, h.x + h.a, ey + h.b * 0.3);
    // Eye holes with a glint, and gold filigree.
    for (int side = -1; side <= 1; side += 2) {
        // The holes sit on the same eyeY and eyeDX as the eyes of paintFace, which are skipped for
        // a masked figure. Only a small glint hints at the eyes behind.
        ellipse(cr, h.x + side * dx, ey, h.a * 0.2, h.b * 0.09);
        setColor(cr, Rgba(0.05, 0.02, 0.06));
        cairo_fill(cr);
        cairo_arc(cr, h.x + side * dx - 6, ey - 4, 5, 0, 2 * PI);
        setColor(cr, Rgba(1, 1, 1, 0.9));
        cairo_fill(cr);
        cairo_move_to(cr, h.x + side * h.a * 0.25, ey - h.b * 0.3);
        cairo_curve_to(cr, h.x + side * h.a * 0.6, ey - h.b * 0.42, h.x + side * h.a * 0.9, ey - h.b * 0.3,
                       h.x + side * h.a * 0.98, ey - h.b * 0.08);
        setColor(cr, l.accent);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        gem(cr, h.x + side * h.a * 0.96, ey - h.b * 0.1, 14, l.accent.lighter(0.2));
    }
    gem(cr, h.x, ey - h.b * 0.2, 16, Rgba::hex("#e0306a"));
}

// Leaves the outline of the fringe and the cap of hair as the current path. As with the back hair,
// an empty path means there is nothing to draw, and bald uses that.
void hairFrontPath(cairo_t* cr, const Look& l, const Head& h) {
    const double x = h.x, y = h.y, a = h.a, b = h.b;
    cairo_new_path(cr);
    if (l.hairStyle == "bald") {
        return;
    }
    if (l.hairStyle == "wild" || l.hairStyle == "spiky") {
        const int spikes = l.hairStyle == "wild" ? 9 : 7;
        cairo_move_to(cr, x - a * 1.05, y + b * 0.1);
        for (int i = 0; i <= spikes; ++i) {
            // The angle runs from PI to 2 PI, which is from left to right over the top of the
            // head, because the sine is negative there and y grows downwards. The loop includes
            // both ends, so 7 spikes give 8 tips and 9 give 10.
            const double t = i / double(spikes), ang = PI + t * PI;
            const double r1 = 1.0 + (l.hairStyle == "spiky" ? 0.42 : 0.3);
            // First the tip, at radius 1.42 for spiky and 1.3 for wild hair, leaning back by 0.12
            // radians; then the notch half a step further on, close to the skull. Their
            // alternation makes the zigzag.
            cairo_line_to(cr, x + a * r1 * 1.05 * std::cos(ang - 0.12), y - b * 0.25 + b * r1 * std::sin(ang - 0.12));
            cairo_line_to(cr, x + a * 1.04 * std::cos(ang + PI / spikes * 0.5), y - b * 0.2 + b * 1.02 * std::sin(ang + PI / spikes * 0.5));
        }
        cairo_line_to(cr, x + a * 1.05, y + b * 0.1);
        // The way back runs across the forehead in two uneven curves and forms the hairline.
        cairo_curve_to(cr, x + a * 0.8, y - b * 0.5, x + a * 0.3, y - b * 0.45, x + a * 0.1, y - b * 0.62);
        cairo_curve_to(cr, x - a * 0.2, y - b * 0.4, x - a * 0.7, y - b * 0.55, x - a * 1.05, y + b * 0.1);
        cairo_close_path(cr);
        return;
    }
    // Cap of hair with a fringe: side-swept (short, ponytail, bob) or parted (long, flowing, bun).
    const bool parted = l.hairStyle == "long" || l.hairStyle == "flowing" || l.hairStyle == "bun";
    cairo_move_to(cr, x - a * 1.1, y + b * (parted ? 0.55 : 0.15));
    // The dome is wider than the face and, for the unparted styles, peaks about 1.07 b above the
    // centre against 0.975 b for the skull, so no scalp shows over it.
    cairo_curve_to(cr, x - a * 1.28, y - b * 1.48, x + a * 1.28, y - b * 1.48, x + a * 1.1, y + b * (parted ? 0.55 : 0.15));
    if (parted) {
        cairo_curve_to(cr, x + a * 0.95, y - b * 0.2, x + a * 0.5, y - b * 0.62, x + a * 0.05, y - b * 0.78);
        cairo_curve_to(cr, x - a * 0.5, y - b * 0.62, x - a * 0.95, y - b * 0.2, x - a * 1.08, y + b * 0.55);
    } else if (l.hairStyle == "bob") {
        cairo_curve_to(cr, x + a * 0.9, y - b * 0.3, x + a * 0.6, y - b * 0.42, x + a * 0.2, y - b * 0.38);
        cairo_line_to(cr, x - a * 0.5, y - b * 0.36);
        cairo_curve_to(cr, x - a * 0.85, y - b * 0.3, x - a * 1.0, y - b * 0.1, x - a * 1.08, y + b * 0.15);
    } else {
        // The default fringe, swept to one side, with its lowest point left of the middle. Unknown
        // style names end up here too.
        cairo_curve_to(cr, x + a * 0.9, y - b * 0.55, x + a * 0.3, y - b * 0.5, x - a * 0.05, y - b * 0.35);
        cairo_curve_to(cr, x - a * 0.2, y - b * 0.55, x - a * 0.75, y - b * 0.5, x - a * 1.08, y + b * 0.15);
    }
    cairo_close_path(cr);
}

void paintHairFront(cairo_t* cr, const Look& l, const Head& h) {
    // The hood and the headdress hide the fringe. The helmet does as well, and draws the strands
    // under its rim by itself.
    if (l.headwear == "hood" || l.headwear == "nemes" || l.headwear == "helmet") return;
    if (l.headwear == "gnomehat" && l.hairStyle == "bald") return;
    hairFrontPath(cr, l, h);
    // True for a bald head, which leaves here before the shine band would be stroked onto the bare
    // skull.
    if (!cairo_has_current_point(cr)) return;
    fillInk(cr, l.hair, h.x - h.a, h.y - h.b * 1.3, h.x + h.a, h.y + h.b * 0.3);
    // Shine band.
    cairo_move_to(cr, h.x - h.a * 0.7, h.y - h.b * 0.72);
    cairo_curve_to(cr, h.x - h.a * 0.3, h.y - h.b * 0.98, h.x + h.a * 0.3, h.y - h.b * 0.98, h.x + h.a * 0.62, h.y - h.b * 0.74);
    setColor(cr, Rgba(1, 1, 1, 0.32));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    if (l.hairStyle == "bun") {
        // The knot is centred above the skull and painted after the cap, so it sits on top of it.
        cairo_arc(cr, h.x, h.y - h.b * 1.12, h.a * 0.36, 0, 2 * PI);
        fillInk(cr, l.hair, h.x - h.a * 0.4, h.y - h.b * 1.5, h.x + h.a * 0.4, h.y - h.b * 0.8);
    }
    if (l.hairStyle == "long" || l.hairStyle == "flowing") {
        // Locks falling in front of the shoulders.
        for (int side = -1; side <= 1; side += 2) {
            // Locks reach 2.0 b below the head's centre for long hair and 2.6 b for flowing hair.
            // They are painted after the body, while the bulk of the hair lies behind it, which
            // makes the hair seem to fall around the shoulders.
            const double reach = l.hairStyle == "flowing" ? 2.6 : 2.0;
            cairo_move_to(cr, h.x + side * h.a * 1.1, h.y - h.b * 0.2);
            cairo_curve_to(cr, h.x + side * h.a * 1.45, h.y + h.b * 0.7, h.x + side * h.a * 1.35, h.y + h.b * 1.5,
                           h.x + side * h.a * 1.5, h.y + h.b * reach);
            cairo_curve_to(cr, h.x + side * h.a * 1.05, h.y + h.b * 1.7, h.x + side * h.a * 0.9, h.y + h.b * 1.0,
                           h.x + side * h.a * 0.86, h.y + h.b * 0.4);
            cairo_curve_to(cr, h.x + side * h.a * 0.9, h.y + h.b * 0.1, h.x + side * h.a * 0.95, h.y - h.b * 0.1,
                           h.x + side * h.a * 1.1, h.y - h.b * 0.2);
            cairo_close_path(cr);
            fillInk(cr, l.hair, h.x - h.a * 1.4, h.y, h.x + h.a * 1.4, h.y + h.b * 2.3);
        }
    }
}

// The last part of the head to be painted, so it may cover hair, ears and brow. Sizes are
// multiples of the head's a and b and follow its scale and shape. A name without a branch, such as
// none, draws nothing.
void paintHeadwear(cairo_t* cr, const Look& l, const Head& h) {
    const double x = h.x, y = h.y, a = h.a, b = h.b;
    if (l.headwear == "crown" || l.headwear == "tiara") {
        const bool tiara = l.headwear == "tiara";
        // Both share one outline. The crown sits higher and its middle point rises 0.5 * 0.9 =
        // 0.45 b above the base; the tiara's rises 0.275 b, about 43 on the normal head.
        const double base = y - b * (tiara ? 0.78 : 0.85), tall = tiara ? 0.55 : 0.9;
        cairo_move_to(cr, x - a * 0.62, base + 10);
        cairo_line_to(cr, x - a * 0.7, base - b * 0.3 * tall);
        cairo_line_to(cr, x - a * 0.35, base - b * 0.12 * tall);
        cairo_line_to(cr, x, base - b * 0.5 * tall);
        cairo_line_to(cr, x + a * 0.35, base - b * 0.12 * tall);
        cairo_line_to(cr, x + a * 0.7, base - b * 0.3 * tall);
        cairo_line_to(cr, x + a * 0.62, base + 10);
        cairo_curve_to(cr, x + a * 0.2, base - 6, x - a * 0.2, base - 6, x - a * 0.62, base + 10);
        cairo_close_path(cr);
        fillGold(cr, base - b * 0.5 * tall, base + 10, 0, true);
        ink(cr, Rgba::hex("#c09030"), 4);
        gem(cr, x, base - b * 0.12 * tall, 16, tiara ? Rgba::hex("#ff5a9a") : Rgba::hex("#d0203a"));
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, x + side * a * 0.7, base - b * 0.3 * tall, 8, 0, 2 * PI);
            setColor(cr, Rgba::hex("#fff6d0"));
            cairo_fill(cr);
        }
    } else if (l.headwear == "hood") {
        Rgba hc = l.cape;
        // Deep hood: a shadowed opening around the face.
        cairo_new_path(cr);
        // One closed contour: up over the outside of the hood with a peak leaning to the right,
        // then back along the inner edge, so the face remains open. The trim at the end repeats
        // that inner edge and must be kept in step with it.
        cairo_move_to(cr, x - a * 1.55, y + b * 1.6);
        cairo_curve_to(cr, x - a * 1.9, y - b * 0.6, x - a * 1.0, y - b * 1.7, x + a * 0.1, y - b * 1.65);
        cairo_curve_to(cr, x + a * 0.6, y - b * 1.9, x + a * 1.2, y - b * 1.7, x + a * 1.35, y - b * 1.9);
        cairo_curve_to(cr, x + a * 1.6, y - b * 1.2, x + a * 1.9, y - b * 0.4, x + a * 1.55, y + b * 1.6);
        cairo_line_to(cr, x + a * 1.0, y + b * 1.1);
        cairo_curve_to(cr, x + a * 1.25, y - b * 0.2, x + a * 0.9, y - b * 1.05, x, y - b * 1.05);
        cairo_curve_to(cr, x - a * 0.9, y - b * 1.05, x - a * 1.25, y - b * 0.2, x - a * 1.0, y + b * 1.1);
        cairo_close_path(cr);
        fillInk(cr, hc, x - a * 1.6, y - b * 1.8, x + a * 1.6, y + b * 1.6, 6);
        // Shadow inside the hood over the brow.
        cairo_save(cr);
        // The darkness is clipped to the face's outline, strongest at the top of the head and gone
        // slightly below the eyes. It is painted over finished skin, eyes and brows.
        facePath(cr, h);
        cairo_clip(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y - b * 1.1, 0, y + b * 0.2);
        addStop(g, 0, Rgba(0.05, 0.02, 0.08, 0.85));
        addStop(g, 0.6, Rgba(0.05, 0.02, 0.08, 0.35));
        addStop(g, 1, Rgba(0.05, 0.02, 0.08, 0));
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
        if (l.glowEyes) {
            // The shadow has just dimmed the eyes that paintFace drew, so glowing ones get a
            // second glow on top.
            for (int side = -1; side <= 1; side += 2) softGlow(cr, x + side * h.eyeDX(), h.eyeY(), a * 0.35, l.eyes, 0.6);
        }
        // Trim.
        cairo_move_to(cr, x - a * 1.0, y + b * 1.1);
        cairo_curve_to(cr, x - a * 1.25, y - b * 0.2, x - a * 0.9, y - b * 1.05, x, y - b * 1.05);
        cairo_curve_to(cr, x + a * 0.9, y - b * 1.05, x + a * 1.25, y - b * 0.2, x + a * 1.0, y + b * 1.1);
        setColor(cr, l.accent);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    } else if (l.headwear == "wizardhat" || l.headwear == "gnomehat") {
        const bool gnome = l.headwear == "gnomehat";
        // The wizard's hat is mixed from the outfit's colours, whereas the gnome's is dyed with
        // the cape colour.
        Rgba hc = l.outfit2.mix(l.outfit, 0.3);
        if (gnome) hc = l.cape;
        // The brim comes first and the cone afterwards, which covers the middle of the brim and
        // leaves its front edge showing. The gnome's brim is narrower, 1.2 a against 1.55 a.
        ellipse(cr, x, y - b * 0.78, a * (gnome ? 1.2 : 1.55), b * 0.22);
        fillInk(cr, hc, x - a * 1.5, y - b, x + a * 1.5, y - b * 0.55);
        cairo_move_to(cr, x - a * 0.95, y - b * 0.85);
        if (gnome) {
            cairo_curve_to(cr, x - a * 0.8, y - b * 2.0, x - a * 0.1, y - b * 2.8, x + a * 0.9, y - b * 2.6);
            cairo_curve_to(cr, x + a * 0.6, y - b * 2.3, x + a * 0.7, y - b * 1.6, x + a * 0.95, y - b * 0.85);
        } else {
            cairo_curve_to(cr, x - a * 0.6, y - b * 1.8, x - a * 0.1, y - b * 2.6, x + a * 0.8, y - b * 2.7);
            cairo_curve_to(cr, x + a * 0.4, y - b * 2.2, x + a * 0.6, y - b * 1.5, x + a * 0.95, y - b * 0.85);
        }
        cairo_close_path(cr);
        fillInk(cr, hc, x - a, y - b * 2.7, x + a, y - b * 0.85);
        cairo_move_to(cr, x - a * 0.92, y - b * 0.95);
        cairo_curve_to(cr, x - a * 0.3, y - b * 1.08, x + a * 0.3, y - b * 1.08, x + a * 0.92, y - b * 0.95);
        setColor(cr, l.accent);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
        if (gnome) {
            cairo_arc(cr, x + a * 0.92, y - b * 2.6, 24, 0, 2 * PI);
            fillInk(cr, Rgba::hex("#f6f0e0"), x + a * 0.9 - 24, y - b * 2.6 - 24, x + a * 0.9 + 24, y - b * 2.6 + 24, 4);
        } else {
            star(cr, x + a * 0.1, y - b * 1.6, 26, 11, 5, 0.2);
            setColor(cr, l.accent.lighter(0.2));
            cairo_fill(cr);
        }
    } else if (l.headwear == "horns") {
        for (int side = -1; side <= 1; side += 2) {
            // The horns are rooted in the hair at 0.45 to 0.85 a and sweep outwards to a tip 2.35
            // b above the centre. Their colour comes from propColor, darkened towards violet.
            cairo_move_to(cr, x + side * a * 0.45, y - b * 0.9);
            cairo_curve_to(cr, x + side * a * 0.7, y - b * 1.6, x + side * a * 1.6, y - b * 1.7, x + side * a * 1.75, y - b * 2.35);
            cairo_curve_to(cr, x + side * a * 2.0, y - b * 1.5, x + side * a * 1.2, y - b * 1.0, x + side * a * 0.85, y - b * 0.7);
            cairo_close_path(cr);
            fillInk(cr, l.prop.mix(Rgba::hex("#2a1a2a"), 0.3), x - a * 2, y - b * 2.4, x + a * 2, y - b * 0.6);
            for (int k = 1; k <= 3; ++k) {
                const double t = k / 4.0;
                cairo_move_to(cr, x + side * a * (0.55 + 0.9 * t), y - b * (1.0 + 0.6 * t));
                cairo_line_to(cr, x + side * a * (0.75 + 0.9 * t), y - b * (0.85 + 0.55 * t));
                setColor(cr, Rgba(1, 1, 1, 0.25));
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }
        }
        // A circlet with a jewel on the brow.
        cairo_move_to(cr, x - a * 0.95, y - b * 0.62);
        cairo_curve_to(cr, x - a * 0.4, y - b * 0.82, x + a * 0.4, y - b * 0.82, x + a * 0.95, y - b * 0.62);
        setColor(cr, l.accent);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        gem(cr, x, y - b * 0.78, 18, l.aura);
    } else if (l.headwear == "helmet") {
        cairo_new_path(cr);
        // Dome and opening form one contour, like the hood's, so the face stays visible from the
        // brow down. The crest is a separate shape in the accent colour, sweeping to the right.
        cairo_move_to(cr, x - a * 1.12, y + b * 0.35);
        cairo_curve_to(cr, x - a * 1.3, y - b * 1.45, x + a * 1.3, y - b * 1.45, x + a * 1.12, y + b * 0.35);
        cairo_line_to(cr, x + a * 0.92, y + b * 0.3);
        cairo_curve_to(cr, x + a * 0.95, y - b * 0.55, x + a * 0.5, y - b * 0.62, x, y - b * 0.62);
        cairo_curve_to(cr, x - a * 0.5, y - b * 0.62, x - a * 0.95, y - b * 0.55, x - a * 0.92, y + b * 0.3);
        cairo_close_path(cr);
        fillInk(cr, l.outfit2, x - a, y - b * 1.4, x + a, y + b * 0.3);
        // Crest.
        cairo_move_to(cr, x, y - b * 1.12);
        cairo_curve_to(cr, x + a * 0.8, y - b * 1.7, x + a * 1.6, y - b * 1.2, x + a * 1.9, y - b * 0.6);
        cairo_curve_to(cr, x + a * 1.3, y - b * 1.0, x + a * 0.7, y - b * 1.2, x, y - b * 0.95);
        cairo_close_path(cr);
        fillInk(cr, l.accent, x, y - b * 1.7, x + a * 1.9, y - b * 0.6);
        if (l.hairStyle == "ponytail") {
            // The hair shows under the helmet's rim.
            cairo_move_to(cr, x - a * 0.9, y + b * 0.3);
            cairo_curve_to(cr, x - a * 0.8, y - b * 0.2, x - a * 0.5, y - b * 0.55, x - a * 0.1, y - b * 0.6);
            cairo_curve_to(cr, x - a * 0.5, y - b * 0.2, x - a * 0.6, y + b * 0.05, x - a * 0.9, y + b * 0.3);
            fillInk(cr, l.hair, x - a, y - b * 0.6, x, y + b * 0.3, 4);
        }
    } else if (l.headwear == "nemes") {
        // The striped royal headdress of the desert, with a cobra on the brow.
        cairo_new_path(cr);
        // A single contour: over the head, down the outer edge of one side flap to 2.2 b, up its
        // inner edge, across the brow and round the other flap in the same way, leaving the face
        // free.
        cairo_move_to(cr, x - a * 1.02, y - b * 0.5);
        cairo_curve_to(cr, x - a * 1.2, y - b * 1.35, x + a * 1.2, y - b * 1.35, x + a * 1.02, y - b * 0.5);
        cairo_line_to(cr, x + a * 1.1, y - b * 0.2);
        cairo_curve_to(cr, x + a * 1.45, y + b * 0.6, x + a * 1.55, y + b * 1.4, x + a * 1.65, y + b * 2.2);
        cairo_line_to(cr, x + a * 1.05, y + b * 2.2);
        cairo_curve_to(cr, x + a * 1.05, y + b * 1.2, x + a * 0.96, y + b * 0.5, x + a * 0.94, y);
        cairo_curve_to(cr, x + a * 0.6, y - b * 0.58, x - a * 0.6, y - b * 0.58, x - a * 0.94, y);
        cairo_curve_to(cr, x - a * 0.96, y + b * 0.5, x - a * 1.05, y + b * 1.2, x - a * 1.05, y + b * 2.2);
        cairo_line_to(cr, x - a * 1.65, y + b * 2.2);
        cairo_curve_to(cr, x - a * 1.55, y + b * 1.4, x - a * 1.45, y + b * 0.6, x - a * 1.1, y - b * 0.2);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_pattern_t* g = goldGradient(y - b * 1.4, y + b * 2.2);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        for (int i = -14; i < 30; ++i) {
            const double sy = y - b * 1.4 + i * 26;
            cairo_rectangle(cr, x - a * 2, sy, a * 4, 12);
            setColor(cr, Rgba::hex("#1e3c9a").withAlpha(0.9));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        ink(cr, Rgba::hex("#a07820"), 5);
        // Cobra.
        cairo_move_to(cr, x - 16, y - b * 0.62);
        cairo_curve_to(cr, x - 30, y - b * 0.95, x + 30, y - b * 0.95, x + 16, y - b * 0.62);
        cairo_close_path(cr);
        shade(cr, Rgba::hex("#ffd24a"), x - 30, y - b, x + 30, y - b * 0.6, 0.4, 0.3);
        ink(cr, Rgba::hex("#a07820"), 3);
        gem(cr, x, y - b * 0.75, 10, Rgba::hex("#e02a2a"));
    } else if (l.headwear == "feathercap") {
        ellipse(cr, x - a * 0.2, y - b * 0.85, a * 1.25, b * 0.3);
        fillInk(cr, l.outfit2, x - a * 1.4, y - b * 1.2, x + a, y - b * 0.5);
        cairo_move_to(cr, x - a * 0.95, y - b * 0.9);
        cairo_curve_to(cr, x - a * 0.8, y - b * 1.6, x + a * 0.6, y - b * 1.7, x + a * 0.8, y - b * 0.9);
        cairo_close_path(cr);
        fillInk(cr, l.outfit2, x - a, y - b * 1.7, x + a, y - b * 0.9);
        cairo_move_to(cr, x - a * 0.9, y - b * 1.0);
        cairo_curve_to(cr, x - a * 0.4, y - b * 1.12, x + a * 0.4, y - b * 1.12, x + a * 0.78, y - b * 1.0);
        setColor(cr, l.accent);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        // A long sweeping feather.
        cairo_move_to(cr, x + a * 0.5, y - b * 1.1);
        // The feather starts at the cap's right side and ends at 2.6 a, far outside the head, so
        // it needs a picture with room on that side. The pale line inside it is the quill.
        cairo_curve_to(cr, x + a * 1.4, y - b * 1.9, x + a * 2.2, y - b * 1.6, x + a * 2.6, y - b * 0.8);
        cairo_curve_to(cr, x + a * 1.9, y - b * 1.2, x + a * 1.2, y - b * 1.2, x + a * 0.5, y - b * 1.1);
        cairo_close_path(cr);
        fillInk(cr, Rgba::hex("#e84a8a"), x + a * 0.5, y - b * 1.9, x + a * 2.6, y - b * 0.8, 4);
        cairo_move_to(cr, x + a * 0.5, y - b * 1.1);
        cairo_curve_to(cr, x + a * 1.4, y - b * 1.6, x + a * 2.0, y - b * 1.4, x + a * 2.5, y - b * 0.85);
        setColor(cr, Rgba(1, 1, 1, 0.6));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        gem(cr, x + a * 0.45, y - b * 1.05, 18, l.accent.lighter(0.2));
    } else if (l.headwear == "icecrown") {
        Rgba ice = Rgba::hex("#bfe8ff");
        const double base = y - b * 0.8;
        for (int k = -3; k <= 3; ++k) {
            // Seven shards, tallest in the middle: 0.9 b there and 0.3 b at the ends. They stand
            // 0.28 a apart and are 0.26 a wide, so narrow gaps remain, and the band painted
            // afterwards hides their feet.
            const double px = x + k * a * 0.28, tall = b * (0.9 - std::abs(k) * 0.2);
            cairo_move_to(cr, px - a * 0.13, base + 10);
            cairo_line_to(cr, px - a * 0.06, base - tall * 0.8);
            cairo_line_to(cr, px, base - tall);
            cairo_line_to(cr, px + a * 0.06, base - tall * 0.8);
            cairo_line_to(cr, px + a * 0.13, base + 10);
            cairo_close_path(cr);
            fillLinear(cr, px - a * 0.13, 0, px + a * 0.13, 0,
                       {{0, ice.lighter(0.6)}, {0.5, ice}, {1, ice.darker(0.35)}}, true);
            ink(cr, ice.darker(0.2), 3);
        }
        cairo_move_to(cr, x - a * 0.95, base + 8);
        cairo_curve_to(cr, x - a * 0.4, base - 10, x + a * 0.4, base - 10, x + a * 0.95, base + 8);
        setColor(cr, Rgba::hex("#e8f6ff"));
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        gem(cr, x, base - 4, 16, Rgba::hex("#5ab0ff"));
        softGlow(cr, x, base - b * 0.4, a * 1.2, ice, 0.3);
    } else if (l.headwear == "topknot") {
        // The tuft is drawn in the hair colour and on its own, so a bald figure can wear it; the
        // tie in the accent colour then covers its base.
        cairo_move_to(cr, x - 30, y - b * 1.0);
        cairo_curve_to(cr, x - 60, y - b * 1.5, x + 20, y - b * 1.9, x + 40, y - b * 2.1);
        cairo_curve_to(cr, x + 30, y - b * 1.6, x + 60, y - b * 1.3, x + 30, y - b * 1.0);
        cairo_close_path(cr);
        fillInk(cr, l.hair, x - 60, y - b * 2.1, x + 60, y - b);
        cairo_rectangle(cr, x - 26, y - b * 1.15, 52, 22);
        fillInk(cr, l.accent, x - 26, y - b * 1.15, x + 26, y - b * 1.05, 3);
    }
}

}  // namespace

// The campaign's characters, one look each. A picture of a character names it (character=derek)
// and may change the picture's size, zoom, mood or anything else on its own line; every other
// picture of the same person (cut-scene, story, battle, colosseum) starts from this one look.
const std::map<std::string, std::string>& characterLooks() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Each look is a line of key=value words split at spaces, so a value cannot contain a
    // space. Adjacent literals are joined without a separator: the space at the end of a fragment
    // is needed, or the next key would become part of the previous value.
    static const std::map<std::string, std::string> looks = {
        // People (recipe "figure").
        {"derek", "skin=#f3d6b8 hair=#e9e2c8 eyes=#2fae6a outfit=#2f6e3c outfit2=#8a5a2b accent=#d8b048 cape=#1f4a2a "
                  "hairStyle=spiky ears=long face=narrow mood=smug nose=long prop=bow propColor=#9a6a3a seed=3"},
        {"claudine", "skin=#f7dcc8 hair=#b8482a eyes=#3a7ad8 outfit=#d8507a outfit2=#f08aa8 accent=#f0c860 hairStyle=long "
                     "headwear=tiara femme=1 mood=smile face=oval outfitStyle=gown seed=5"},
        {"greenie", "skin=#f0c49a hair=#d8782a eyes=#8ac83a outfit=#4a8a2a outfit2=#7a4a22 accent=#e8c048 cape=#3f8a2a "
                    "hairStyle=bald headwear=gnomehat beard=short nose=big mood=grin headScale=1.25 build=0.85 freckles=1 "
                    "prop=coinbag ears=pointed zoom=0.86 seed=7"},
        {"rebecca", "skin=#f2cfb5 hair=#a8202a eyes=#d88a2a outfit=#6a1a24 outfit2=#b8c0cc accent=#c82a3a hairStyle=ponytail "
                    "headwear=helmet outfitStyle=armor femme=1 mood=stern prop=sword propColor=#5a3a22 face=heart seed=9"},
        {"donjuan", "skin=#f0c8a8 hair=#2a1a2a eyes=#6a3a8a outfit=#f4efe6 outfit2=#7a1a3a accent=#e8c048 hairStyle=short "
                    "headwear=feathercap mask=1 maskColor=#5a2a7a moustache=1 mood=smug outfitStyle=vest face=square "
                    "cape=#4a0a2a seed=11"},
        {"coralia", "skin=#bfe6e0 hair=#1f9a94 eyes=#8a4ad8 outfit=#5a3ab0 outfit2=#3a8ad0 accent=#f4f0ff hairStyle=flowing "
                    "ears=fins femme=1 mood=smug outfitStyle=gown prop=trident propColor=#e8c048 aura=#5ae0d8 seed=13"},
        {"yela", "skin=#e2ecf8 hair=#d8ecff eyes=#3ab8ff outfit=#4a90d0 outfit2=#f4faff accent=#bfe8ff cape=#2a5a9a "
                 "hairStyle=long headwear=icecrown femme=1 mood=smug outfitStyle=robe glowEyes=1 face=heart seed=15"},
        {"iris", "skin=#c8905a hair=#1a1010 eyes=#d8a02a outfit=#f4efe0 outfit2=#2a4ab0 accent=#e8c048 hairStyle=bob "
                 "headwear=nemes femme=1 mood=stern outfitStyle=robe prop=scepter propColor=#e8c048 seed=17"},
        {"lilith", "skin=#ecd6ec hair=#2a1038 eyes=#ff3a8a outfit=#3a1050 outfit2=#6a1a80 accent=#d030a0 cape=#1e0830 "
                   "aura=#b040ff hairStyle=flowing headwear=horns propColor=#3a2a3a femme=1 mood=smug outfitStyle=gown "
                   "glowEyes=1 face=heart seed=19"},
        {"kreuss", "skin=#d8c8b8 hair=#e8e4dc eyes=#6aff8a outfit=#3a2a4a outfit2=#2a1a3a accent=#c8a040 cape=#24142e "
                   "hairStyle=bald headwear=hood beard=long wrinkles=1 glowEyes=1 mood=stern outfitStyle=robe prop=staff "
                   "propColor=#4a3020 nose=hooked seed=21"},
        {"burk", "skin=#7aa050 hair=#2a1a10 eyes=#e83a2a outfit=#6a4a2a outfit2=#8a6a4a accent=#c8a060 hairStyle=bald "
                 "headwear=topknot tusks=1 warpaint=1 build=1.35 headScale=1.15 mood=grin nose=big outfitStyle=rags "
                 "prop=club propColor=#6a4a2a face=square zoom=0.92 seed=23"},
        // Dragons (recipe "dragon").
        {"siegfried", "kind=sea body=#2a78b8 belly=#c8ecf0 horn=#e8f4ff frill=#3ad0c0 eyes=#ffd24a mood=calm seed=31"},
        {"baltazar", "kind=fire body=#c8281a belly=#f4b040 horn=#3a1a10 frill=#e85a20 eyes=#ffe040 mood=angry "
                     "aura=#ff7a20 seed=33"},
        {"shenmmir", "kind=lava body=#2e2430 belly=#6a4a48 horn=#d8c8b0 frill=#ff7a1a eyes=#ff9a1a mood=smug seed=35"},
        {"ishmmadur", "kind=sage body=#d8c48a belly=#f4ecd0 horn=#8a6a40 frill=#b89a5a eyes=#5ab0ff mood=wise "
                      "aura=#fff0a0 seed=37"},
    };
    return looks;
}

// Merges a character's look with the parameters given on the picture's own line. A new set is
// returned and the input stays as it was. Applying it to its own result changes nothing, because
// the given values win again.
Params withCharacter(const Params& p) {
    const std::string name = p.str("character", "");
    if (name.empty()) return p;
    Params merged;
    const auto& looks = characterLooks();
    const auto it = looks.find(name);
    if (it == looks.end()) {
        // An unknown name is reported but does not stop the run: the picture is drawn from its own
        // parameters and the painters' defaults.
        std::fprintf(stderr, "glimmer-artgen: unknown character '%s'\n", name.c_str());
        return p;
    }
    std::size_t i = 0;
    const std::string& spec = it->second;
    // Cuts the look at spaces. For a text starting with skin=#f3d6b8 the first space is at 12, so
    // the word is characters 0 to 11 and the search goes on from 13. The last word has no space
    // after it and ends with the text. Doubled spaces give empty words, which are skipped for want
    // of an equals sign.
    while (i < spec.size()) {
        std::size_t next = spec.find(' ', i);
        if (next == std::string::npos) next = spec.size();
        const std::string word = spec.substr(i, next - i);
        const std::size_t eq = word.find('=');
        // Split at the first equals sign, so a value may contain another one. A key that occurs
        // twice keeps its later value.
        if (eq != std::string::npos) merged.values[word.substr(0, eq)] = word.substr(eq + 1);
        i = next + 1;
    }
    // The picture's own values are written last and therefore replace the character's, which is
    // how one line can change just the mood or the zoom.
    for (const auto& [k, v] : p.values) merged.values[k] = v;
    return merged;
}

// Lights the edge of the figure that faces the upper left and darkens the opposite one, working on
// the finished pixels. It compares the alpha at a pixel with the alpha a few pixels away; where
// that falls off, the silhouette ends. The surface must be an image with four bytes per pixel and
// alpha in the last one, which is cairo's ARGB32 on a little-endian machine.
void rimLight(cairo_surface_t* s, int dx, int dy, const Rgba& light, double strength) {
    // Cairo may still hold drawing back; it has to be flushed before the bytes are touched
    // directly, and told of the change at the end with cairo_surface_mark_dirty.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    std::vector<unsigned char> alpha(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = d[static_cast<std::size_t>(y) * stride + x * 4 + 3];
    auto at = [&](int x, int y) -> double {
        // Outside the picture counts as empty. A figure that runs over the picture's border
        // therefore gets light or shade along that border too, as at the bottom, where the
        // portrait is cut off.
        if (x < 0 || y < 0 || x >= w || y >= h) return 0;
        return alpha[static_cast<std::size_t>(y) * w + x] / 255.0;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double a = at(x, y);
            // Fully transparent pixels have nothing to tint and stay untouched, so the effect does
            // not widen the silhouette.
            if (a <= 0) continue;
            unsigned char* px = d + static_cast<std::size_t>(y) * stride + x * 4;
            // Light where the silhouette ends towards the upper left, shade towards the lower right.
            const double lit = a * (1 - at(x - dx, y - dy)) * strength;
            // The shade looks twice as far, so its band is wider, but it has only 0.35 of the
            // strength: 0.55 gives at most 0.1925.
            const double shadow = a * (1 - at(x + dx * 2, y + dy * 2)) * strength * 0.35;
            for (int c = 0; c < 3; ++c) {
                // The colour bytes are stored as blue, green, red, hence the reversed choice.
                // Alpha, the fourth byte, is not changed.
                const double lc = c == 0 ? light.b : (c == 1 ? light.g : light.r);
                double v = px[c] / 255.0;
                // Colours in the surface are premultiplied by alpha, so the light is multiplied by
                // it too before the blend. On an opaque edge pixel with red 0.2, light 1 and
                // strength 0.55 this gives 0.2 + 0.8 * 0.55 = 0.64.
                v = v + (lc * a - v) * lit;
                v = v * (1 - shadow);
                // The clamp to the pixel's alpha keeps the premultiplied rule that no colour may
                // exceed it. The added 0.5 rounds to the nearest value: 0.64 becomes 163.
                px[c] = static_cast<unsigned char>(std::clamp(v, 0.0, a) * 255 + 0.5);
            }
        }
    }
    cairo_surface_mark_dirty(s);
}

// Paints a whole figure from back to front, with later layers covering earlier ones. Nothing is
// cleared first, so the figure lands on whatever the context holds. The save and restore return
// the caller's colour, line width and other settings; the coordinates are those of the figure's
// frame, which the caller has to scale.
void paintFigure(cairo_t* cr, const Params& p) {
    const Look l = lookOf(p);
    const Head h = headOf(l);
    cairo_save(cr);
    paintAura(cr, l);
    paintCape(cr, l);
    paintHairBack(cr, l, h);
    // The prop lies behind the body, so its grip is remembered until the hand can be drawn in
    // front.
    const Grip grip = paintPropBack(cr, l);
    paintBody(cr, l, h);
    // The ears go before the face, which covers their roots, and after the body.
    paintEars(cr, l, h);
    paintFace(cr, l, h);
    paintFacialHair(cr, l, h);
    paintMask(cr, l, h);
    // Hair comes after the mask, so the fringe falls over its upper edge, and before the headwear,
    // which presses on the hair.
    paintHairFront(cr, l, h);
    paintHeadwear(cr, l, h);
    // Both of these do nothing for the wrong prop: the hand needs a grip, and the bag needs its
    // own prop name. Hence no test is made here.
    paintHand(cr, l, h, grip);
    paintCoinBag(cr, l, h);
    cairo_restore(cr);
}


namespace {

// The dragon's counterpart to Look, filled in by paintDragon. kind decides on horns, breath,
// whiskers and cracks in the scales, while mood moves the jaw, lid and brow.
struct DragonLook {
    Rgba body, belly, horn, eyes, frill, aura;
    std::string kind, mood;
    bool hasAura = false;
    unsigned seed = 1;
};

// The scales' pattern: rows of small arcs over the current clip.
void scalePattern(cairo_t* cr, double x0, double y0, double x1, double y1, double size, const Rgba& c) {
    // Rows lie 0.6 of a scale apart and overlap, and odd rows are shifted by half a scale, like
    // roof tiles: with size 40 that is 24 down and 20 across. The size must be above zero, because
    // both loops advance by it.
    for (int row = 0; y0 + row * size * 0.6 < y1; ++row) {
        const double y = y0 + row * size * 0.6, off = (row % 2) * size * 0.5;
        // Starting a scale's width to the left leaves no gap at the edge in either kind of row.
        // What sticks out is cut by the clip the caller has set.
        for (double x = x0 - size + off; x < x1; x += size) {
            // Without a new subpath cairo would join the end of one arc to the start of the next
            // with a line. The arc from 0.15 to 0.85 PI is the lower part of a circle, since y
            // grows downwards.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + size / 2, y, size * 0.5, 0.15 * PI, 0.85 * PI);
        }
    }
    setColor(cr, c);
    cairo_set_line_width(cr, std::max(1.5, size * 0.07));
    cairo_stroke(cr);
}

// Draws each wing as a membrane first, then the finger bones, the arm and the claw over it. It is
// called before the neck and the head, which hide the inner ends at the shoulder.
void dragonWings(cairo_t* cr, const DragonLook& d) {
    for (double side = -1; side <= 1; side += 2) {
        const double bx = 600 + side * 120, by = 760;          // shoulder
        const double wx = 600 + side * 400, wy = 300;          // wrist
        const double tx = 600 + side * 530, ty = 120;          // tip of the first finger
        // Finger ends, from the outer one down to the body.
        const double ends[4][2] = {{600 + side * 560, 430}, {600 + side * 540, 650}, {600 + side * 470, 850},
                                   {600 + side * 300, 1000}};
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        // The arm's curve from shoulder to wrist. It is stroked once more below as the thick limb,
        // so both copies must have the same numbers or the arm would leave the edge of the skin.
        cairo_curve_to(cr, bx + side * 80, 560, wx - side * 120, wy + 60, wx, wy);
        cairo_line_to(cr, tx, ty);
        double px = tx, py = ty;
        for (const auto& e : ends) {
            // A scallop bowing in towards the wrist.
            const double mx = (px + e[0]) / 2 - side * 70, my = (py + e[1]) / 2 - 20;
            cairo_curve_to(cr, mx, my, mx, my, e[0], e[1]);
            px = e[0];
            py = e[1];
        }
        cairo_line_to(cr, bx, 1000);
        cairo_close_path(cr);
        fillLinear(cr, bx, by, tx, ty, {{0, d.frill.darker(0.3)}, {1, d.frill.lighter(0.1)}}, true);
        ink(cr, d.body, 6);
        // The fingers' bones and the arm.
        for (const auto& e : ends) {
            // The bones all start at the wrist and end where two scallops meet, so they seem to
            // stretch the skin.
            cairo_move_to(cr, wx, wy);
            cairo_line_to(cr, e[0], e[1]);
            setColor(cr, d.body.darker(0.35));
            cairo_set_line_width(cr, 10);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * 80, 560, wx - side * 120, wy + 60, wx, wy);
        cairo_line_to(cr, tx, ty);
        setColor(cr, d.body.darker(0.2));
        cairo_set_line_width(cr, 30);
        cairo_stroke(cr);
        cairo_move_to(cr, wx, wy);
        cairo_line_to(cr, wx + side * 30, wy - 50);
        cairo_line_to(cr, wx + side * 8, wy - 4);
        cairo_close_path(cr);
        fillInk(cr, d.horn, wx, wy - 50, wx + 30, wy, 4);
    }
}

// The neck widens from the head down to y = 1000. Its top is open to view here, but the head is
// painted later and covers it. paintDragonNeck builds it twice, for the fill and for the clip.
void neckPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 420, 1000);
    cairo_curve_to(cr, 440, 820, 470, 640, 470, 470);
    cairo_line_to(cr, 760, 380);
    cairo_curve_to(cr, 820, 560, 900, 780, 960, 1000);
    cairo_close_path(cr);
}

void headPath(cairo_t* cr) {
    cairo_new_path(cr);
    // Cranium at the back, brow, the long snout to the left, the jaw under it.
    cairo_move_to(cr, 770, 420);
    cairo_curve_to(cr, 820, 300, 760, 180, 640, 170);
    cairo_curve_to(cr, 560, 165, 500, 200, 470, 250);
    cairo_curve_to(cr, 420, 262, 330, 300, 250, 330);
    cairo_curve_to(cr, 200, 345, 190, 400, 225, 425);
    cairo_curve_to(cr, 300, 470, 420, 520, 520, 560);
    cairo_curve_to(cr, 610, 590, 720, 540, 770, 420);
    cairo_close_path(cr);
}

// Horns first, then the jaw and the mouth, then the head over their roots, and the eye, brow,
// whiskers and spikes on top. The snout points to the left; the coordinates are fixed numbers in
// the dragon's frame that match headPath and neckPath.
void paintDragonHead(cairo_t* cr, const DragonLook& d) {
    const bool open = d.mood == "angry";
    // Horns (behind the head).
    for (int k = 0; k < 2; ++k) {
        // The second horn is set 70 to the right and 20 lower and is drawn at 0.8 in places, which
        // gives the pair some depth. The sea and sage kinds replace the horn and leave the round
        // early.
        const double ox = k == 0 ? 0 : 70, oy = k == 0 ? 0 : 20, sc = k == 0 ? 1 : 0.8;
        cairo_new_path(cr);
        if (d.kind == "sea") {
            // A fin crest instead of horns.
            cairo_move_to(cr, 520 + ox, 190 + oy);
            for (int i = 0; i < 5; ++i) {
                const double t = i / 4.0;
                // The crest alternates between points along the top and notches nearer the head,
                // while t moves both to the right and down. Odd points lie 30 lower, for an uneven
                // edge.
                cairo_line_to(cr, 560 + ox + t * 260 * sc, 60 + oy + t * 120 + (i % 2) * 30);
                cairo_line_to(cr, 590 + ox + t * 250 * sc, 200 + oy + t * 90);
            }
            cairo_line_to(cr, 800, 380);
            cairo_close_path(cr);
            fillInk(cr, d.frill, 520, 60, 860, 400);
            continue;
        }
        if (d.kind == "sage") {
            cairo_move_to(cr, 600 + ox, 190 + oy);
            cairo_curve_to(cr, 660 + ox, 80, 760 + ox, 40, 880 + ox * 1.2, 60 + oy);
            cairo_curve_to(cr, 800 + ox, 70, 740 + ox, 110, 700 + ox, 190 + oy);
            cairo_close_path(cr);
            fillInk(cr, d.horn, 600, 40, 900, 200);
            // Tines.
            for (int i = 0; i < 2; ++i) {
                const double tx = 700 + ox + i * 70, ty = 100 - i * 20 + oy;
                cairo_move_to(cr, tx, ty + 20);
                cairo_curve_to(cr, tx - 10, ty - 30, tx + 10, ty - 70, tx + 30, ty - 80);
                cairo_curve_to(cr, tx + 20, ty - 40, tx + 30, ty - 10, tx + 30, ty + 16);
                cairo_close_path(cr);
                fillInk(cr, d.horn, tx, ty - 80, tx + 30, ty + 20, 4);
            }
            continue;
        }
        cairo_move_to(cr, 590 + ox, 195 + oy);
        cairo_curve_to(cr, 660 + ox, 120, 800 + ox, 60 * sc + oy, 930 + ox, 40 + oy * 2);
        cairo_curve_to(cr, 850 + ox, 110, 760 + ox, 190, 720 + ox, 240 + oy);
        cairo_close_path(cr);
        // The kind named ice has a fixed pale blue and ignores the horn parameter.
        Rgba hc = d.kind == "ice" ? Rgba::hex("#cdeeff") : d.horn;
        fillInk(cr, hc, 590, 40, 930, 240);
        // Four short strokes across the horn at 0.2 to 0.8 of its length, each shifted along its
        // rise, suggest rings.
        for (int i = 1; i <= 4; ++i) {
            const double t = i / 5.0;
            cairo_move_to(cr, 600 + ox + t * 300, 190 + oy - t * 150);
            cairo_line_to(cr, 620 + ox + t * 290, 215 + oy - t * 150);
            setColor(cr, hc.darker(0.3));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    }
    // Lower jaw (open: dropped).
    cairo_new_path(cr);
    // The drop is added to the front of the jaw alone, with less of it towards the back. For an
    // angry dragon the point at (250, 430) moves to (250, 500), while (560, 500) and (600, 570)
    // stay, so the jaw turns as if on a hinge.
    const double drop = open ? 70 : 0;
    cairo_move_to(cr, 560, 500);
    cairo_curve_to(cr, 460, 470 + drop * 0.5, 330, 430 + drop, 250, 430 + drop);
    cairo_curve_to(cr, 230, 450 + drop, 250, 480 + drop, 300, 490 + drop);
    cairo_curve_to(cr, 400, 520 + drop, 500, 560, 600, 570);
    cairo_close_path(cr);
    fillInk(cr, d.body.darker(0.1), 250, 430, 600, 570);
    if (open) {
        // Mouth, tongue and teeth.
        cairo_new_path(cr);
        cairo_move_to(cr, 255, 425);
        cairo_curve_to(cr, 330, 420, 460, 470, 540, 500);
        cairo_curve_to(cr, 460, 480 + drop * 0.5, 330, 430 + drop, 262, 440 + drop * 0.9);
        cairo_close_path(cr);
        setColor(cr, Rgba::hex("#5a0a14"));
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            const double tx = 280 + i * 40, ty = 428 + i * 10;
            cairo_move_to(cr, tx, ty);
            cairo_line_to(cr, tx + 10, ty + 26);
            cairo_line_to(cr, tx + 20, ty + 3);
            cairo_close_path(cr);
            setColor(cr, Rgba::hex("#fff8e8"));
            cairo_fill(cr);
        }
    }
    // The head.
    headPath(cr);
    fillRadial(cr, 520, 250, 30, 560, 360, 360,
               {{0, d.body.lighter(0.3)}, {0.6, d.body}, {1, d.body.darker(0.35)}}, true);
    // The scales and the cheek plate are held inside the head by this clip. The cheek's outline is
    // therefore drawn roughly and runs out below the jaw.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    scalePattern(cr, 380, 160, 800, 560, 40, d.body.darker(0.3).withAlpha(0.5));
    // Cheek plate in the belly colour.
    cairo_new_path(cr);
    cairo_move_to(cr, 520, 560);
    cairo_curve_to(cr, 620, 500, 700, 480, 770, 420);
    cairo_line_to(cr, 770, 600);
    cairo_close_path(cr);
    setColor(cr, d.belly.withAlpha(0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    // The path was used up by the scales and the cheek, and cairo_save does not keep paths, so the
    // outline is built again. Inking it last puts a clean line over the pattern's cut edges.
    headPath(cr);
    ink(cr, d.body, 6);
    // Nostril and its breath.
    ellipse(cr, 262, 352, 16, 9);
    setColor(cr, d.body.darker(0.6));
    cairo_fill(cr);
    if (d.kind == "fire" || d.kind == "lava") {
        for (int i = 0; i < 3; ++i) {
            // The puffs move away from the nostril up and to the left. The warm ones of the fire
            // and lava kinds shrink from 26 to 18; the white ones of the other kinds keep their
            // size and are fainter.
            softGlow(cr, 220 - i * 30, 330 - i * 28, 26 - i * 4, Rgba::hex("#ffb040"), 0.55);
        }
    } else {
        for (int i = 0; i < 3; ++i) softGlow(cr, 215 - i * 32, 335 - i * 24, 24, Rgba(1, 1, 1), 0.3);
    }
    // Brow ridge and eye.
    const double ex = 560, ey = 275;
    // Moods not named here, such as smug, get 0.2. The lid is a bar starting 40 above the eye's
    // middle and 70 * lid high: 0.45 ends it 8.5 above the middle, 0.3 ends it 19 above and 0.2
    // ends it 26 above.
    const double lid = d.mood == "calm" || d.mood == "wise" ? 0.45 : (d.mood == "angry" ? 0.3 : 0.2);
    cairo_save(cr);
    ellipse(cr, ex, ey, 46, 30);
    // The eye's parts are clipped to its ellipse, so the slit and the lid may be drawn larger than
    // the opening. The glow follows after the restore, because it has to spill over the scales.
    cairo_clip_preserve(cr);
    fillRadial(cr, ex - 12, ey - 8, 4, ex, ey, 46, {{0, d.eyes.lighter(0.7)}, {0.5, d.eyes}, {1, d.eyes.darker(0.4)}});
    ellipse(cr, ex + 4, ey, 7, 26);
    setColor(cr, Rgba(0.05, 0.02, 0.05));
    cairo_fill(cr);
    cairo_arc(cr, ex - 14, ey - 10, 7, 0, 2 * PI);
    setColor(cr, Rgba(1, 1, 1, 0.9));
    cairo_fill(cr);
    cairo_rectangle(cr, ex - 60, ey - 40, 120, 70 * lid);
    setColor(cr, d.body.darker(0.15));
    cairo_fill(cr);
    cairo_restore(cr);
    softGlow(cr, ex, ey, 80, d.eyes, 0.35);
    // Anger lowers the front end of the brow by 26, which tilts the ridge down towards the snout.
    cairo_move_to(cr, ex - 70, ey - 20 + (d.mood == "angry" ? 26 : 0));
    cairo_curve_to(cr, ex - 30, ey - 55, ex + 30, ey - 60, ex + 80, ey - 40);
    setColor(cr, d.body.darker(0.55));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    // Whiskers and a beard for the wise and the sea dragons.
    if (d.kind == "sage" || d.kind == "sea") {
        for (int side = 0; side < 2; ++side) {
            // Two whiskers from the side of the snout; the second hangs lower and is thinner, 7
            // against 10.
            cairo_move_to(cr, 280, 370 + side * 20);
            cairo_curve_to(cr, 200, 440 + side * 40, 150, 560 + side * 60, 220 + side * 30, 700 + side * 40);
            setColor(cr, (d.kind == "sage" ? Rgba::hex("#f6f0e0") : d.frill.lighter(0.3)));
            cairo_set_line_width(cr, 10 - side * 3);
            cairo_stroke(cr);
        }
        if (d.kind == "sage") {
            cairo_move_to(cr, 420, 560);
            cairo_curve_to(cr, 400, 680, 430, 780, 470, 860);
            cairo_curve_to(cr, 500, 760, 540, 660, 560, 570);
            cairo_close_path(cr);
            fillInk(cr, Rgba::hex("#f6f0e0"), 400, 560, 560, 860, 4);
        }
    }
    // Brow spikes.
    for (int i = 0; i < 3; ++i) {
        // Three spikes step back along the skull, 50 to the right and 22 down at a time. Sea
        // dragons have them in the fin colour, to go with the crest.
        const double sx = 600 + i * 50, sy = 200 + i * 22;
        cairo_move_to(cr, sx - 18, sy);
        cairo_line_to(cr, sx + 30, sy - 40 + i * 6);
        cairo_line_to(cr, sx + 18, sy + 12);
        cairo_close_path(cr);
        fillInk(cr, d.kind == "sea" ? d.frill : d.horn, sx - 18, sy - 40, sx + 30, sy + 12, 4);
    }
}

// Paints the neck with its scales and belly plates, and the spines along the back. The head
// follows and covers the upper end.
void paintDragonNeck(cairo_t* cr, const DragonLook& d) {
    neckPath(cr);
    fillInk(cr, d.body, 420, 380, 960, 1000);
    cairo_save(cr);
    // fillInk has emptied the path, so it is built again as a clip for the scales, plates and
    // cracks, which run over the edges.
    neckPath(cr);
    cairo_clip(cr);
    scalePattern(cr, 420, 380, 960, 1000, 46, d.body.darker(0.3).withAlpha(0.45));
    // Belly plates down the front of the neck.
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        // Nine plates 60 apart, from y = 520 to y = 1000, drifting 40 to the left with the neck.
        // Each one reaches 48 below its line while the next one's arch begins above that, so the
        // lower plate overlaps the upper.
        const double y = 520 + t * 480, x0 = 470 - t * 40, x1 = x0 + 150 - t * 10;
        cairo_new_path(cr);
        cairo_move_to(cr, x0 - 20, y);
        cairo_curve_to(cr, x0 + 20, y - 34, x1 - 20, y - 34, x1, y - 6);
        cairo_line_to(cr, x1, y + 48);
        cairo_line_to(cr, x0 - 20, y + 48);
        cairo_close_path(cr);
        shade(cr, d.belly, x0, y - 30, x1, y + 50, 0.3, 0.2);
        ink(cr, d.belly, 4);
    }
    if (d.kind == "lava") {
        // Glowing cracks, for the lava kind alone: 14 short random walks of four steps. Each step
        // moves down by at least 10 and up to 30 sideways, so the cracks run downwards and do not
        // cross themselves.
        Rng rng(d.seed + 5);
        for (int i = 0; i < 14; ++i) {
            double x = rng.range(600, 940), y = rng.range(420, 1000);
            cairo_move_to(cr, x, y);
            for (int k = 0; k < 4; ++k) {
                x += rng.range(-30, 30);
                y += rng.range(10, 40);
                cairo_line_to(cr, x, y);
            }
            setColor(cr, d.frill);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // Spines down the back of the neck.
    for (int i = 0; i < 6; ++i) {
        // The spines follow a straight line from (760, 390) to (960, 1000), close to the back edge
        // in neckPath. They are drawn after the clip is lifted, since they stick out of the neck.
        const double t = i / 5.0;
        const double x = 760 + t * 200, y = 390 + t * 610;
        cairo_move_to(cr, x - 20, y - 30);
        cairo_line_to(cr, x + 60 - t * 10, y - 36);
        cairo_line_to(cr, x + 10, y + 20);
        cairo_close_path(cr);
        fillInk(cr, d.kind == "sea" ? d.frill : d.horn, x - 20, y - 40, x + 60, y + 20, 4);
    }
}

}  // namespace

// Reads the parameters and paints the dragon in its own frame, whose middle is x = 600. The
// defaults describe a calm fire dragon. The caller must have set the scale, and merged in a named
// character's look if one is wanted.
void paintDragon(cairo_t* cr, const Params& p) {
    DragonLook d;
    d.body = p.color("body", Rgba::hex("#c8281a"));
    d.belly = p.color("belly", Rgba::hex("#f0b040"));
    d.horn = p.color("horn", Rgba::hex("#3a1a10"));
    d.eyes = p.color("eyes", Rgba::hex("#ffd040"));
    // The default fin colour is taken from the body, so the body must be read before it.
    d.frill = p.color("frill", d.body.darker(0.2));
    d.hasAura = p.has("aura");
    d.aura = p.color("aura", Rgba::hex("#ff8a30"));
    d.kind = p.str("kind", "fire");
    d.mood = p.str("mood", "calm");
    d.seed = static_cast<unsigned>(p.integer("seed", 1));
    cairo_save(cr);
    // The aura is the lowest layer; the wings, neck and head then cover its middle.
    if (d.hasAura) softGlow(cr, 600, 520, 620, d.aura, 0.5);
    dragonWings(cr, d);
    paintDragonNeck(cr, d);
    paintDragonHead(cr, d);
    cairo_restore(cr);
}

// Fades the bottom of a portrait out (its figure ends softly where the picture ends).
void fadeBottom(cairo_surface_t* s, double fraction) {
    // Zero or less means no fade, so a recipe can switch it off with fadeBottom=0. Returning here
    // also avoids creating a context for nothing.
    if (fraction <= 0) return;
    const double h = cairo_image_surface_get_height(s), w = cairo_image_surface_get_width(s);
    cairo_t* cr = cairo_create(s);
    // This operator keeps the picture's own colours and multiplies them by the source's alpha, so
    // the black of the gradient does not show. It is set on a context made for this purpose alone,
    // so no other drawing is affected.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    // With a fraction of 0.1 and a height of 1000 the fade runs from y = 900 to 1000; at 950 half
    // of the alpha is left.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, h * (1 - fraction), 0, h);
    addStop(g, 0, Rgba(0, 0, 0, 1));
    addStop(g, 1, Rgba(0, 0, 0, 0));
    // The operator clears whatever the source does not cover: the gradient covers all (padded).
    cairo_pattern_set_extend(g, CAIRO_EXTEND_PAD);
    (void)w;
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);
}

namespace {


// figure: a character standing on the picture's bottom edge, scaled to the picture's height and
// centred (a wide picture leaves room for props, hair and aura). Rim-lit.
Picture figure(const Params& given) {
    // Everything below reads the merged parameters, so a character's look can also set picture
    // values such as zoom, which several of them do.
    const Params p = withCharacter(given);
    const int w = p.integer("w", 800), h = p.integer("h", 1000);
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // The smaller of two fits: the frame's full height, or 0.8 of its width. A narrow picture may
    // thus cut a little off the sides instead of shrinking the figure. The zoom multiplies the
    // result.
    const double scale = std::min(h / FIGURE_H, w / (FIGURE_W * 0.8)) * p.num("zoom", 1.0);
    // The frame's lower edge is placed on the picture's lower edge whatever the scale, so zooming
    // in cuts the head off before the chest. shiftX is multiplied by the scale and is thus given
    // in the figure's units.
    cairo_translate(cr, w / 2.0 - FIGURE_W / 2 * scale + p.num("shiftX", 0) * scale, h - FIGURE_H * scale);
    cairo_scale(cr, scale, scale);
    paintFigure(cr, p);
    // Drawing must be finished here, as the next two steps work on the surface itself.
    cairo_destroy(cr);
    // The offsets grow with the picture: 800 by 1000 gives 5 and 5. The floor of 2 keeps a visible
    // rim on small ones, where 160 / 160 would leave 1.
    rimLight(s, std::max(2, w / 160), std::max(2, h / 200), p.color("rim", Rgba::hex("#fff4d8")), p.num("rimStrength", 0.55));
    // The fade must follow the rim light. The other way round, the falling alpha at the bottom
    // would be taken for the edge of the silhouette and tinted.
    fadeBottom(s, p.num("fadeBottom", 0.1));
    return pictureOf(s);
}

// dragon: the head and neck of a dragon with its wings behind, scaled to the picture's height.
Picture dragon(const Params& given) {
    // The same steps as in figure, with the dragon's frame and a wider default picture. Names from
    // characterLooks work here too; the keys a dragon does not know are simply not read.
    const Params p = withCharacter(given);
    const int w = p.integer("w", 1200), h = p.integer("h", 1000);
    cairo_surface_t* s = newSurface(w, h);
    cairo_t* cr = cairo_create(s);
    // Unlike the figure's, this scale fits the frame's full width as well as its height, so at
    // zoom 1 the wings are not cut off by a narrow picture.
    const double scale = std::min(h / DRAGON_H, w / DRAGON_W) * p.num("zoom", 1.0);
    cairo_translate(cr, w / 2.0 - DRAGON_W / 2 * scale, h - DRAGON_H * scale);
    cairo_scale(cr, scale, scale);
    paintDragon(cr, p);
    cairo_destroy(cr);
    // With the default 1200 by 1000 the offsets are 7 and 5, as the integer division drops the
    // rest. The rim is slightly weaker than on the people.
    rimLight(s, std::max(2, w / 160), std::max(2, h / 200), p.color("rim", Rgba::hex("#fff4d8")), p.num("rimStrength", 0.5));
    fadeBottom(s, p.num("fadeBottom", 0.1));
    return pictureOf(s);
}

}  // namespace

// Makes the two recipes available under the names used in picture descriptions. An entry that
// already has one of these names is replaced.
void addPeopleRecipes(RecipeTable& t) {
    t["figure"] = figure;
    t["dragon"] = dragon;
}

}  // namespace artgen
