// The hero powers' pictures and the two screens around them: the power medallions of the board
// (up, hovered, pressed and the dimmed cover shown while a power cannot be used), their large
// portraits for the award screen, the chain that binds the board, the award screen's radiant
// backdrop, and the tutorial question's two choices (the spellbook of the tutorials and the road
// of the adventure) with their cards.
#include <algorithm>
#include <cmath>
#include <string>

#include "Recipes.hpp"

namespace artgen {

namespace {

// A soft glow disc (additive-looking light painted over).
void glowDisc(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
    // The arc is added to whatever path is current, and cairo would join it with a line to an
    // existing current point. So the path has to be empty when this is called.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // The glow falls to 45 percent of its alpha at 45 percent of the radius and reaches zero at
    // the rim, so the disc shows no edge.
    fillRadial(cr, cx, cy, r, {{0, c}, {0.45, c.withAlpha(c.a * 0.45)}, {1, c.withAlpha(0)}});
}

// Both the halo and the four-pointed star take their alpha from c, so a caller fades the whole
// sparkle by changing c.a alone. The halo reaches 1.4 times s, which counts when a sparkle has to
// keep clear of something.
void sparkle(cairo_t* cr, double cx, double cy, double s, const Rgba& c) {
    glowDisc(cr, cx, cy, s * 1.4, c.withAlpha(0.35 * c.a));
    star(cr, cx, cy, s, s * 0.16, 4, 0);
    setColor(cr, c);
    cairo_fill(cr);
}

// The state of one medallion, read by both medallion() and drawEmblem(). The body colour is kept
// as given, and each painter applies the flags itself. heroPower() derives the flags from a single
// state string, so at most one is set, and all three false means the plain "up" look.
struct Look {
    Rgba body;
    bool disabled = false, over = false, down = false;
};

// Returns the colour unchanged unless disabled, so callers can wrap a colour without testing the
// state first. The gold does not pass through here: it is dimmed by the last argument of
// goldGradient().
Rgba dim(const Rgba& c, bool disabled) { return disabled ? c.desaturate(0.92).darker(0.35) : c; }

// ---- the emblems, drawn as paths around (cx, cy) within a radius s

void eyePath(cairo_t* cr, double cx, double cy, double s) {
    // Two mirrored curves from corner to corner. The control points sit 0.72 s off the axis, but a
    // cubic curve reaches only three quarters of that, so the eye is 0.54 s high on each side.
    // Drawn at 0.9 s in drawEmblem() this gives 0.486 s, enough to hold the iris of 0.34 s.
    cairo_move_to(cr, cx - s, cy);
    cairo_curve_to(cr, cx - s * 0.45, cy - s * 0.72, cx + s * 0.45, cy - s * 0.72, cx + s, cy);
    cairo_curve_to(cr, cx + s * 0.45, cy + s * 0.72, cx - s * 0.45, cy + s * 0.72, cx - s, cy);
    cairo_close_path(cr);
}

// The path functions only build the outline and leave stroking and filling to the caller, which
// lets drawEmblem() lay the same shape down several times.
void boltPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx + s * 0.34, cy - s);
    cairo_line_to(cr, cx - s * 0.5, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.1);
    cairo_line_to(cr, cx - s * 0.32, cy + s);
    cairo_line_to(cr, cx + s * 0.52, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.04, cy - s * 0.18);
    cairo_line_to(cr, cx + s * 0.34, cy - s);
    cairo_close_path(cr);
}

// Runs clockwise from the tall tip at the top, round the belly to a second, lower tip on the left
// at -0.62 s, then down into the notch between the two tips and back up to the start.
void flamePath(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx + s * 0.05, cy - s);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 0.55, cx + s * 0.85, cy - s * 0.3, cx + s * 0.72, cy + s * 0.35);
    cairo_curve_to(cr, cx + s * 0.62, cy + s * 0.85, cx + s * 0.2, cy + s, cx, cy + s);
    cairo_curve_to(cr, cx - s * 0.45, cy + s, cx - s * 0.8, cy + s * 0.7, cx - s * 0.72, cy + s * 0.2);
    cairo_curve_to(cr, cx - s * 0.66, cy - s * 0.2, cx - s * 0.4, cy - s * 0.35, cx - s * 0.36, cy - s * 0.62);
    cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.4, cx - s * 0.1, cy - s * 0.2, cx - s * 0.05, cy - s * 0.05);
    cairo_curve_to(cr, cx + s * 0.12, cy - s * 0.35, cx + s * 0.18, cy - s * 0.7, cx + s * 0.05, cy - s);
    cairo_close_path(cr);
}

// A spiral arm of the storm, from the centre outwards.
void stormArm(cairo_t* cr, double cx, double cy, double s, double turn) {
    // The arm turns 2.4 radians, about 137 degrees, while its radius grows from 0.18 s to s. It is
    // an open line of 41 points, meant to be stroked and not filled.
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double t = i / double(steps);
        const double a = turn + t * 2.4;
        const double r = s * (0.18 + 0.82 * t);
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
}

// The emblem: a gold relief with a dark outline and, unless dimmed, a light of its own.
void drawEmblem(cairo_t* cr, const std::string& power, double cx, double cy, double s, const Look& look) {
    const Rgba light = dim(Rgba::hex("#fff2b8"), look.disabled);
    const Rgba outline = Rgba(0.12, 0.04, 0.02, look.disabled ? 0.45 : 0.6);
    // Round caps shape the ends of the open strokes: the rays, the storm's arms and the redrawn
    // piece of chain. They are set without a save, so they stay on the context after this function
    // returns.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (!look.disabled) glowDisc(cr, cx, cy, s * 1.25, Rgba(1, 0.95, 0.75, look.over ? 0.6 : 0.4));
    cairo_pattern_t* gold = goldGradient(cy - s, cy + s, look.disabled ? 0.45 : 0);

    // Draws any closed shape as a relief. The path is built three times, so the callable must give
    // the same shape on each call and do nothing except add to the path. It must also start its
    // own subpath.
    const auto reliefFill = [&](auto&& path) {
        path();
        setColor(cr, outline);
        // The stroke is centred on the edge and the gold fill then covers its inner half, so 0.08
        // s of dark outline stays visible outside the shape. Filling first would let the outline
        // eat into the gold.
        cairo_set_line_width(cr, s * 0.16);
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, gold);
        cairo_fill(cr);
        // A light edge along the top of the relief.
        cairo_save(cr);
        path();
        // Clipping to the shape and then filling the area between a large rectangle and the same
        // shape moved down by 0.07 s leaves just a thin light crescent along the upper edges. The
        // even-odd rule makes the moved shape a hole. The restore that follows drops the clip, the
        // shift and the fill rule together.
        cairo_clip(cr);
        cairo_translate(cr, 0, s * 0.07);
        path();
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, cx - s * 2, cy - s * 2, s * 4, s * 4);
        setColor(cr, light.withAlpha(0.55));
        cairo_fill(cr);
        cairo_restore(cr);
    };
    // Draws an ellipse or a piece of one, as a tube seen from the front. The angles a0 and a1 are
    // measured on the unit circle, before the stretch to rx and ry and the rotation.
    const auto ring = [&](double x, double y, double rx, double ry, double rot, double a0, double a1, bool outlineOnly) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rot);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a1);
        // Cairo keeps the path across a restore but drops the transform. Stroking after it gives
        // the tube the same thickness all round; under the scale of 0.52 s by 0.3 s the line would
        // be squeezed too.
        cairo_restore(cr);
        if (outlineOnly) return;
        setColor(cr, outline);
        // Three strokes of the same path, each narrower than the last: dark at 0.34 s, gold at 0.2
        // s, and a light core at 0.06 s. The order matters, since each one covers the middle of
        // the one before.
        cairo_set_line_width(cr, s * 0.34);
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, gold);
        cairo_set_line_width(cr, s * 0.2);
        cairo_stroke_preserve(cr);
        setColor(cr, light.withAlpha(0.5));
        cairo_set_line_width(cr, s * 0.06);
        cairo_stroke(cr);
    };

    if (power == "prescience") {
        // An eye that sees ahead, with rays of foresight around it.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + (i - 4.5) * 0.3;
            // The first and last positions are left out, so eight rays remain, spread 1.05 radians
            // (60 degrees) to either side of straight up. They gather in one path and are stroked
            // together, dark first and then gold.
            if (i == 0 || i == 9) continue;
            cairo_move_to(cr, cx + std::cos(a) * s * 0.7, cy + std::sin(a) * s * 0.7);
            cairo_line_to(cr, cx + std::cos(a) * s * 1.02, cy + std::sin(a) * s * 1.02);
        }
        setColor(cr, outline);
        cairo_set_line_width(cr, s * 0.16);
        cairo_stroke_preserve(cr);
        cairo_set_source(cr, gold);
        cairo_set_line_width(cr, s * 0.08);
        cairo_stroke(cr);
        // The eye sits 0.16 s below the centre to leave room for the rays above it. The iris,
        // pupil and glint that follow use the same lowered centre and have to move with it.
        reliefFill([&] { eyePath(cr, cx, cy + s * 0.16, s * 0.9); });
        cairo_arc(cr, cx, cy + s * 0.16, s * 0.34, 0, 2 * M_PI);
        fillRadial(cr, cx, cy + s * 0.16, s * 0.34,
                   {{0, dim(Rgba::hex("#bff4ff"), look.disabled)}, {0.55, dim(Rgba::hex("#2aa0e0"), look.disabled)},
                    {1, dim(Rgba::hex("#0a3470"), look.disabled)}});
        cairo_arc(cr, cx, cy + s * 0.16, s * 0.14, 0, 2 * M_PI);
        setColor(cr, Rgba(0.02, 0.02, 0.06, 0.9));
        cairo_fill(cr);
        cairo_arc(cr, cx - s * 0.1, cy + s * 0.06, s * 0.07, 0, 2 * M_PI);
        setColor(cr, Rgba(1, 1, 1, look.disabled ? 0.4 : 0.9));
        cairo_fill(cr);
    } else if (power == "ray") {
        reliefFill([&] { boltPath(cr, cx, cy, s); });
        // The sparkles use colours that do not go through dim(), so they are left out when the
        // power is disabled instead of being greyed.
        if (!look.disabled) {
            sparkle(cr, cx + s * 0.62, cy - s * 0.62, s * 0.22, Rgba(1, 1, 0.9, 0.95));
            sparkle(cr, cx - s * 0.6, cy + s * 0.55, s * 0.16, Rgba(1, 1, 0.9, 0.85));
        }
    } else if (power == "chains") {
        // Two links held together: the second passes in front of the first at one crossing.
        const double rx = s * 0.52, ry = s * 0.3;
        ring(cx - s * 0.3, cy + s * 0.22, rx, ry, -0.65, 0, 2 * M_PI, false);
        ring(cx + s * 0.3, cy - s * 0.22, rx, ry, -0.65, 0, 2 * M_PI, false);
        // Draws a short piece of the first link once more, on top of the second. Without it the
        // second link would simply lie over the first at both crossings; with it they look
        // threaded through each other. Its position, radii and rotation must match the first ring
        // exactly.
        ring(cx - s * 0.3, cy + s * 0.22, rx, ry, -0.65, -0.55, 0.35, false);
    } else if (power == "berserk") {
        reliefFill([&] { flamePath(cr, cx, cy, s); });
        cairo_save(cr);
        // The inner flame is the same outline at 0.55 of the size, lowered by 0.3 s. Its foot ends
        // at 0.85 s, still above the outer flame's foot at s.
        flamePath(cr, cx + s * 0.02, cy + s * 0.3, s * 0.55);
        fillPattern(cr, linearPattern(0, cy - s * 0.2, 0, cy + s,
                            {{0, dim(Rgba::hex("#fff4a0"), look.disabled)}, {1, dim(Rgba::hex("#ff6a1a"), look.disabled)}}));
        cairo_restore(cr);
    } else {
        // furystorm: a whirlwind of three arms around a burning star.
        for (int arm = 0; arm < 3; ++arm) {
            // This branch also takes any power name that the tests above do not match, so a
            // misspelled name gives the storm. A missing name does not come here, because
            // heroPower() fills in "prescience".
            stormArm(cr, cx, cy, s, arm * 2 * M_PI / 3);
            setColor(cr, outline);
            cairo_set_line_width(cr, s * 0.3);
            cairo_stroke_preserve(cr);
            cairo_set_source(cr, gold);
            cairo_set_line_width(cr, s * 0.17);
            cairo_stroke(cr);
        }
        // The star comes last to cover the middle, where the three arms begin at 0.18 s. Its inner
        // corners lie at 0.2 s, just outside those starts.
        reliefFill([&] { star(cr, cx, cy, s * 0.46, s * 0.2, 5, -M_PI / 2); });
    }
    // The one gold pattern serves every branch above, so no branch may return before this point
    // without destroying it.
    cairo_pattern_destroy(gold);
}

// The medallion: a faceted gem in a gold ring with studs.
void medallion(cairo_t* cr, double cx, double cy, double r, const Look& look, int size) {
    // The hover and press changes are applied to the colour first and the dimming last, so a
    // disabled medallion is greyed from its final colour. The gem's highlights and shades are all
    // derived from this one body colour.
    Rgba body = look.body;
    if (look.over) body = body.lighter(0.18);
    if (look.down) body = body.darker(0.18);
    body = dim(body, look.disabled);
    // r sets the medallion's shape, while size, the edge of the whole picture, sets blur and line
    // widths. The division is in whole numbers: a picture of 100 gets a blur of 5, and the lower
    // bound of 2 keeps a shadow on small ones. When pressed, the shadow drops 2 instead of 5, so
    // the gem seems to sit lower.
    softShadow(cr, size, size, 0, look.down ? 2 : 5, std::max(2, size / 18), Rgba(0, 0, 0, 0.6),
               [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); });
    if (look.over)
        softShadow(cr, size, size, 0, 0, std::max(2, size / 14), Rgba(1, 0.88, 0.45, 0.95),
                   [&](cairo_t* c) { cairo_arc(c, cx, cy, r * 1.03, 0, 2 * M_PI); });
    const double inner = r * 0.84;
    // Gem face.
    cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
    // The inner circle of the gradient is moved up and to the left, which makes the light seem to
    // fall from there. The studs on the ring are shaded from the same side.
    fillRadial(cr, cx - inner * 0.28, cy - inner * 0.35, inner * 0.05, cx, cy, inner,
               {{0, body.lighter(0.55)}, {0.45, body}, {0.85, body.darker(0.4)}, {1, body.darker(0.65)}});
    // Facets: a star of light and dark wedges.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
    cairo_clip(cr);
    for (int i = 0; i < 12; ++i) {
        // Twelve wedges of 30 degrees, alternately darkened and lightened over the gem's own
        // shading.
        const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 6;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * inner, cy + std::sin(a0) * inner);
        cairo_line_to(cr, cx + std::cos(a1) * inner, cy + std::sin(a1) * inner);
        cairo_close_path(cr);
        setColor(cr, i % 2 ? Rgba(1, 1, 1, look.disabled ? 0.03 : 0.07) : Rgba(0, 0, 0, 0.08));
        cairo_fill(cr);
    }
    // Glossy cap.
    if (!look.disabled) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy - inner * 0.42);
        cairo_scale(cr, 1, 0.55);
        cairo_arc(cr, 0, 0, inner * 0.72, 0, 2 * M_PI);
        cairo_restore(cr);
        // The gloss ellipse reaches down to 0.024 of inner above the centre, but its gradient is
        // already clear at 0.05. So it fades out before its lower edge and no line shows across
        // the gem.
        fillPattern(cr, linearPattern(0, cy - inner, 0, cy - inner * 0.05,
                            {{0, Rgba(1, 1, 1, look.down ? 0.16 : 0.42)}, {1, Rgba(1, 1, 1, 0)}}));
    }
    // The clip to the gem has to end here, because the ring is drawn outside inner and would be
    // cut away.
    cairo_restore(cr);
    // Gold ring with a bevel and studs.
    cairo_arc(cr, cx, cy, (r + inner) / 2, 0, 2 * M_PI);
    cairo_pattern_t* gold = goldGradient(cy - r, cy + r, look.disabled ? 0.45 : 0);
    cairo_set_source(cr, gold);
    // A stroke centred between inner and r, as wide as their distance, fills exactly the band
    // between them. With r = 43, inner is 36.12 and the ring is 6.88 wide around a radius of
    // 39.56.
    cairo_set_line_width(cr, r - inner);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    // Dark lines on both edges of the gold set it off from the gem and from the background. They
    // are drawn after the gold, which would otherwise cover half of each.
    for (double rr : {r, inner}) {
        cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
        setColor(cr, Rgba(0.25, 0.14, 0.02, 0.8));
        cairo_set_line_width(cr, std::max(1.0, size / 90.0));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 4;
        const double sx = cx + std::cos(a) * (r + inner) / 2, sy = cy + std::sin(a) * (r + inner) / 2;
        const double sr = (r - inner) * 0.32;
        cairo_arc(cr, sx, sy, sr, 0, 2 * M_PI);
        fillRadial(cr, sx - sr * 0.3, sy - sr * 0.3, 0, sx, sy, sr,
                   {{0, dim(Rgba::hex("#fffbe0"), look.disabled)}, {1, dim(Rgba::hex("#a06a10"), look.disabled)}});
    }
    // The veil lies over gem, ring and studs but not over the emblem, which heroPower() draws
    // afterwards and which dims its own colours.
    if (look.disabled) {
        // The dimmed cover: a veil of dusk over the whole medallion.
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        setColor(cr, Rgba(0.05, 0.05, 0.1, 0.25));
        cairo_fill(cr);
    }
}

// heropower: size power(prescience|ray|chains|berserk|furystorm) color state(up|over|down|disabled)
//            aura (portrait: golden rays and sparkles behind a smaller medallion)
Picture heroPower(const Params& p) {
    const int size = p.integer("size", 100);
    Canvas f(size, size);
    const std::string state = p.str("state", "up");
    Look look;
    look.body = p.color("color", Rgba::hex("#2a7ad0"));
    // A state other than these three, such as "up" or a misspelled one, leaves all flags false and
    // gives the plain look.
    look.over = state == "over";
    look.down = state == "down";
    look.disabled = state == "disabled";
    const bool aura = p.flag("aura", false);
    const double c = size / 2.0;
    double r = size * (look.over ? 0.44 : 0.43);
    if (aura) {
        // The portrait's radius replaces the one chosen for the state, leaving the outer part of
        // the picture to the rays. Everything in this block is painted before the medallion, which
        // hides the centre where the rays meet.
        r = size * 0.33;
        cairo_t* cr = f.cr;
        glowDisc(cr, c, c, size * 0.5, look.body.lighter(0.5).withAlpha(0.7));
        Rng rng(p.integer("seed", 5));
        for (int i = 0; i < 24; ++i) {
            // The rays are 15 degrees (0.262 radians) apart. Even with the full jitter of 0.05
            // towards each other and a half-width of 0.07 each, a gap of about 0.02 remains, so
            // neighbours never overlap.
            const double a = i * M_PI / 12 + rng.range(-0.05, 0.05);
            const double len = size * (i % 2 ? 0.4 : 0.5);
            const double wdt = 0.07;
            cairo_move_to(cr, c, c);
            cairo_line_to(cr, c + std::cos(a - wdt) * len, c + std::sin(a - wdt) * len);
            cairo_line_to(cr, c + std::cos(a + wdt) * len, c + std::sin(a + wdt) * len);
            cairo_close_path(cr);
            fillRadial(cr, c, c, r * 0.8, c, c, len, {{0, Rgba(1, 0.92, 0.6, 0.75)}, {1, Rgba(1, 0.85, 0.4, 0)}});
        }
        for (int i = 0; i < 14; ++i) {
            // The distances keep the sparkles between medallion and border. The nearest lies at
            // 0.38 of size with a halo of at most 0.042, clear of the edge at 0.33; the farthest
            // star ends at 0.47 + 0.03 = 0.5. They use the same random sequence as the rays, so
            // changing the number of rays moves them too.
            const double a = rng.range(0, 2 * M_PI), d = rng.range(r * 1.15, size * 0.47);
            sparkle(cr, c + std::cos(a) * d, c + std::sin(a) * d, rng.range(size * 0.012, size * 0.03),
                    Rgba(1, 1, 0.92, rng.range(0.6, 1)));
        }
    }
    // Medallion and emblem must take the same shift, or the emblem would slip off centre when
    // pressed.
    const double dy = look.down ? size * 0.02 : 0;
    medallion(f.cr, c, c + dy, r, look, size);
    drawEmblem(f.cr, p.str("power", "prescience"), c, c + dy, r * 0.56, look);
    return f.done();
}

// powerchain: w h — a run of heavy iron links, alternately face-on and edge-on, that binds the
// board while a rival is silenced.
Picture powerChain(const Params& p) {
    Canvas f(p.integer("w", 700), p.integer("h", 90));
    cairo_t* cr = f.cr;
    // All sizes follow from the height, and the width only decides how many links fit. The step is
    // 0.64 of a link, so neighbours overlap and look joined.
    const double h = f.h, linkW = h * 1.3, step = linkW * 0.64, cy = h / 2;
    const auto steel = [&](double y0, double y1, double shade) {
        return linearPattern(0, y0, 0, y1, {{0, Rgba::hex("#f2f4f8").darker(shade)}, {0.35, Rgba::hex("#a8b0bc").darker(shade)},
                                     {0.7, Rgba::hex("#5a6270").darker(shade)}, {1, Rgba::hex("#2a2e38")}});
    };
    int n = 0;
    // A link is drawn as long as its centre lies inside the picture, so the last one may be cut by
    // the right edge. At 700 x 90 the centres are 72, 146.9 and so on up to 671, which makes nine
    // links.
    for (double x = h * 0.15; x + linkW * 0.5 < f.w; x += step, ++n) {
        const double lx = x + linkW / 2;
        if (n % 2 == 0) {
            // Face-on: an oval ring with its hole.
            cairo_save(cr);
            // The scale is used only to build the oval and is dropped before the stroke, so the
            // iron is equally thick all round.
            cairo_translate(cr, lx, cy);
            cairo_scale(cr, linkW / 2, h * 0.36);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setColor(cr, Rgba(0, 0, 0, 0.55));
            cairo_set_line_width(cr, h * 0.26);
            cairo_stroke_preserve(cr);
            cairo_set_source(cr, steel(cy - h * 0.5, cy + h * 0.5, 0));
            cairo_set_line_width(cr, h * 0.17);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, lx, cy - h * 0.05);
            cairo_scale(cr, linkW / 2, h * 0.36);
            // With y pointing down, the angles from 1.1 to 1.9 pi are the upper part of the oval,
            // where the light falls.
            cairo_arc(cr, 0, 0, 1, M_PI * 1.1, M_PI * 1.9);
            cairo_restore(cr);
            setColor(cr, Rgba(1, 1, 1, 0.55));
            cairo_set_line_width(cr, h * 0.04);
            cairo_stroke(cr);
        } else {
            // Edge-on: a flat bar with rounded ends.
            roundedRect(cr, lx - linkW * 0.55, cy - h * 0.14, linkW * 1.1, h * 0.28, h * 0.14);
            setColor(cr, Rgba(0, 0, 0, 0.55));
            cairo_set_line_width(cr, h * 0.08);
            cairo_stroke_preserve(cr);
            cairo_set_source(cr, steel(cy - h * 0.14, cy + h * 0.14, 0.1));
            cairo_fill(cr);
            cairo_move_to(cr, lx - linkW * 0.4, cy - h * 0.05);
            cairo_line_to(cr, lx + linkW * 0.4, cy - h * 0.05);
            setColor(cr, Rgba(1, 1, 1, 0.5));
            cairo_set_line_width(cr, h * 0.03);
            cairo_stroke(cr);
        }
    }
    grain(f.s, 0.08, 3, 17);
    return f.done();
}

// awardbackdrop: w h — a night-violet hall lit by a golden burst, with drifting motes.
Picture awardBackdrop(const Params& p) {
    Canvas f(p.integer("w", 1920), p.integer("h", 1200));
    cairo_t* cr = f.cr;
    const double w = f.w, h = f.h, cx = w / 2, cy = h * 0.52;
    cairo_rectangle(cr, 0, 0, w, h);
    // The radius of 0.6 diagonals reaches past the corners. At 1920 x 1200 it is about 1358, while
    // the farthest corner is 1145 from the centre, so the whole picture lies within the gradient.
    fillRadial(cr, cx, cy, std::hypot(w, h) * 0.6,
               {{0, Rgba::hex("#6a3fa0")}, {0.35, Rgba::hex("#3a1f6a")}, {0.75, Rgba::hex("#1a0e36")},
                {1, Rgba::hex("#0a0618")}});
    // Rays of the burst.
    Rng rng(p.integer("seed", 11));
    for (int i = 0; i < 36; ++i) {
        const double a = i * M_PI / 18 + rng.range(-0.03, 0.03);
        // The wedges are a full diagonal long so that their ends fall outside the picture. The
        // visible fading comes from the gradient, which is clear at 0.9 of the height.
        const double wdt = rng.range(0.025, 0.06), len = std::hypot(w, h);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - wdt) * len, cy + std::sin(a - wdt) * len);
        cairo_line_to(cr, cx + std::cos(a + wdt) * len, cy + std::sin(a + wdt) * len);
        cairo_close_path(cr);
        fillRadial(cr, cx, cy, h * 0.9, {{0, Rgba(1, 0.9, 0.55, i % 2 ? 0.22 : 0.14)}, {1, Rgba(1, 0.8, 0.4, 0)}});
    }
    glowDisc(cr, cx, cy, h * 0.45, Rgba(1, 0.85, 0.5, 0.35));
    // A ring of runes around the burst.
    for (int ringIndex = 0; ringIndex < 2; ++ringIndex) {
        // The two circles lie at 0.46 and 0.52 of the height, and the runes below are set at 0.49,
        // halfway between them. Changing one radius means changing the others.
        const double rr = h * (0.46 + ringIndex * 0.06);
        cairo_arc(cr, cx, cy, rr, 0, 2 * M_PI);
        setColor(cr, Rgba(1, 0.85, 0.5, 0.18 - ringIndex * 0.06));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12, rr = h * 0.49;
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The quarter turn added to the angle points each rune's tip, drawn at (0, -10), away from
        // the centre. The runes and their lines are in pixels and do not grow with the picture.
        cairo_rotate(cr, a + M_PI / 2);
        cairo_move_to(cr, -8, 10);
        cairo_line_to(cr, 0, -10);
        cairo_line_to(cr, 8, 10);
        cairo_move_to(cr, -5, 2);
        cairo_line_to(cr, 5, 2);
        cairo_restore(cr);
        setColor(cr, Rgba(1, 0.88, 0.55, 0.28));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // Motes of light.
    for (int i = 0; i < 160; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
        // d is the distance from the burst as a part of the diagonal. In a corner it is only about
        // 0.51 at the default size, so the factor 1 - d dims far motes to roughly half and stays
        // positive.
        const double d = std::hypot(x - cx, y - cy) / std::hypot(w, h);
        sparkle(cr, x, y, rng.range(1.5, 5.5), Rgba(1, 0.95, 0.8, rng.range(0.3, 0.9) * (1 - d)));
    }
    // Vignette.
    cairo_rectangle(cr, 0, 0, w, h);
    // Clear up to 0.45 of the height from the middle, then darker towards the corners. It comes
    // after the rays and motes so that they are darkened as well.
    fillRadial(cr, cx, h / 2, h * 0.45, cx, h / 2, std::hypot(w, h) * 0.55,
               {{0, Rgba(0, 0, 0, 0)}, {1, Rgba(0, 0, 0, 0.6)}});
    grain(f.s, 0.04, 4, 23);
    return f.done();
}

// ---- the tutorial question

// An open spellbook, a glowing scale rising from its pages, a quill and candle light.
void spellbook(cairo_t* cr, double w, double h, unsigned seed) {
    const double cx = w / 2, base = h * 0.86;
    glowDisc(cr, cx, h * 0.42, h * 0.5, Rgba(1, 0.85, 0.45, 0.45));
    // Shadow under the book.
    cairo_save(cr);
    cairo_translate(cr, cx, base + h * 0.04);
    cairo_scale(cr, w * 0.42, h * 0.05);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, Rgba(0, 0, 0, 0.35));
    cairo_fill(cr);
    // Cover.
    const double bw = w * 0.4, top = h * 0.55;
    // Left and right halves are the same drawing, with side as the sign of each horizontal offset
    // from the spine. The cover reaches 1.04 bw and the pages at most 0.98, so a strip of the
    // cover stays visible outside them.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, base + h * 0.02);
        cairo_curve_to(cr, cx + side * bw * 0.4, base - h * 0.02, cx + side * bw * 0.8, base + h * 0.02, cx + side * bw * 1.04,
                       base - h * 0.01);
        cairo_line_to(cr, cx + side * bw * 1.04, top + h * 0.02);
        cairo_curve_to(cr, cx + side * bw * 0.8, top - h * 0.01, cx + side * bw * 0.4, top - h * 0.03, cx, top + h * 0.03);
        cairo_close_path(cr);
        fillPattern(cr, linearPattern(0, top, 0, base, {{0, Rgba::hex("#8a2a2a")}, {1, Rgba::hex("#4a1010")}}));
    }
    // Pages, fanned.
    for (int layer = 3; layer >= 0; --layer) {
        for (int side : {-1, 1}) {
            const double lift = layer * h * 0.012;
            cairo_move_to(cr, cx, base - lift);
            cairo_curve_to(cr, cx + side * bw * 0.35, base - h * 0.05 - lift, cx + side * bw * 0.75, base - h * 0.02 - lift,
                           cx + side * bw * (0.98 - layer * 0.01), base - h * 0.04 - lift);
            cairo_line_to(cr, cx + side * bw * (0.98 - layer * 0.01), top - lift);
            cairo_curve_to(cr, cx + side * bw * 0.75, top - h * 0.04 - lift, cx + side * bw * 0.35, top - h * 0.06 - lift, cx,
                           top - lift + h * 0.01);
            cairo_close_path(cr);
            // The gradient runs from the spine outwards on both sides, with its darkest tone at
            // the spine to suggest the fold. The path is kept for the thin outline that follows.
            fillPattern(cr, linearPattern(cx, 0, cx + side * bw, 0,
                                {{0, Rgba::hex("#d8c28a")}, {0.25, Rgba::hex("#fff4d6")}, {1, Rgba::hex("#efdcae")}}),
                     true);
            setColor(cr, Rgba(0.45, 0.3, 0.12, 0.35));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    // Writing on the pages.
    Rng rng(seed);
    for (int side : {-1, 1}) {
        for (int line = 0; line < 7; ++line) {
            const double y = top + h * 0.035 + line * h * 0.034;
            double x = cx + side * bw * 0.12;
            const double end = cx + side * bw * rng.range(0.7, 0.88);
            cairo_move_to(cr, x, y);
            // Multiplying by side lets one test serve both pages, since x falls on the left page
            // and grows on the right. Each pass moves on by at least 0.08 bw, a word of 0.05 and a
            // gap of 0.03, so the loop ends.
            while ((end - x) * side > 0) {
                const double seg = bw * rng.range(0.05, 0.12) * side;
                cairo_line_to(cr, x + seg, y + rng.range(-1, 1));
                x += seg + bw * 0.03 * side;
                cairo_move_to(cr, x, y);
            }
            setColor(cr, Rgba(0.35, 0.22, 0.1, 0.55));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    // A hexagonal scale rising from the pages, glowing.
    const double sx = cx, sy = h * 0.3, sr = h * 0.13;
    glowDisc(cr, sx, sy, sr * 2.6, Rgba(0.5, 0.9, 1, 0.6));
    hexagon(cr, sx, sy, sr, true);
    fillRadial(cr, sx - sr * 0.3, sy - sr * 0.4, sr * 0.05, sx, sy, sr,
               {{0, Rgba::hex("#d8fbff")}, {0.5, Rgba::hex("#3ab0e8")}, {1, Rgba::hex("#0a4a8a")}}, true);
    cairo_pattern_t* gold = goldGradient(sy - sr, sy + sr);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, sr * 0.12);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    emblemPath(cr, "drop", sx, sy, sr * 0.9);
    setColor(cr, Rgba(1, 1, 1, 0.85));
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = rng.range(sr * 1.3, sr * 2.6);
        sparkle(cr, sx + std::cos(a) * d, sy + std::sin(a) * d, rng.range(3, 8), Rgba(1, 1, 0.9, 0.9));
    }
    // A trail of light from the pages up to the scale.
    cairo_move_to(cr, cx - bw * 0.1, top);
    // The trail ends at sy + sr, the lower end of the hexagon, and is painted after it. Moving the
    // scale means changing only sx, sy and sr.
    cairo_curve_to(cr, cx - bw * 0.2, top - h * 0.1, cx + bw * 0.15, sy + sr * 1.6, sx, sy + sr);
    setColor(cr, Rgba(1, 0.95, 0.7, 0.5));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Quill on the right page.
    cairo_move_to(cr, cx + bw * 0.45, base - h * 0.08);
    // The second curve returns to the point where the first began, so the two edges enclose the
    // feather and meet in its tip on the page.
    cairo_curve_to(cr, cx + bw * 0.7, top - h * 0.05, cx + bw * 1.0, top - h * 0.2, cx + bw * 1.12, top - h * 0.3);
    cairo_curve_to(cr, cx + bw * 0.95, top - h * 0.12, cx + bw * 0.75, top + h * 0.02, cx + bw * 0.45, base - h * 0.08);
    fillPattern(cr, linearPattern(cx + bw * 0.45, 0, cx + bw * 1.1, 0, {{0, Rgba::hex("#f8f0e0")}, {1, Rgba::hex("#c0a070")}}));
}

// The road of the adventure: a sword planted before a hill of scales, a banner and a far castle
// under a dawn sky.
void adventure(cairo_t* cr, double w, double h, unsigned seed) {
    const double cx = w / 2;
    glowDisc(cr, cx, h * 0.45, h * 0.55, Rgba(1, 0.6, 0.35, 0.4));
    // Far castle silhouette on a hill.
    // A hill under the castle, fading into the card at its foot.
    cairo_move_to(cr, w * 0.02, h * 0.9);
    cairo_curve_to(cr, w * 0.2, h * 0.62, w * 0.45, h * 0.52, w * 0.62, h * 0.54);
    cairo_curve_to(cr, w * 0.8, h * 0.56, w * 0.92, h * 0.7, w * 0.98, h * 0.9);
    cairo_curve_to(cr, w * 0.7, h * 0.99, w * 0.3, h * 0.99, w * 0.02, h * 0.9);
    cairo_close_path(cr);
    // The hill's foot sinks to about 0.967 of the height, where the gradient is almost clear, so
    // no hard edge shows at the bottom.
    fillPattern(cr, linearPattern(0, h * 0.52, 0, h * 0.98,
                        {{0, Rgba::hex("#4a7a3a")}, {0.5, Rgba::hex("#2f5a2a").withAlpha(0.9)}, {1, Rgba::hex("#2a4a22").withAlpha(0)}}));
    const double castleX = w * 0.68, castleBase = h * 0.56;
    // Towers, roofs and the wall below gather in one path and are filled together after the loop
    // as a single silhouette. The middle tower is the taller one.
    for (int i = 0; i < 3; ++i) {
        const double tx = castleX + (i - 1) * w * 0.06, th = h * (i == 1 ? 0.2 : 0.13), tw = w * 0.035;
        cairo_rectangle(cr, tx - tw / 2, castleBase - th, tw, th);
        cairo_move_to(cr, tx - tw * 0.7, castleBase - th);
        cairo_line_to(cr, tx, castleBase - th - h * 0.07);
        cairo_line_to(cr, tx + tw * 0.7, castleBase - th);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, castleX - w * 0.07, castleBase - h * 0.08, w * 0.14, h * 0.08);
    setColor(cr, Rgba::hex("#2a1838"));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, castleX - w * 0.05 + i * w * 0.03, castleBase - h * 0.06, w * 0.008, h * 0.015);
        setColor(cr, Rgba(1, 0.8, 0.35, 0.9));
        cairo_fill(cr);
    }
    // A mound of jewel scales in the foreground.
    Rng rng(seed);
    // The board's six scales with their emblems.
    struct Scale {
        const char* colour;
        const char* emblem;
    };
    const Scale scales[] = {{"#d8342a", "flame"}, {"#2a6ad8", "drop"}, {"#2fae3c", "leaf"},
                            {"#7a3ac0", "moon"},  {"#f08a1a", "star"}, {"#e858a8", "gem"}};
    const double sr = h * 0.07;
    int k = 0;
    for (int row = 0; row < 3; ++row) {
        // The rows hold 6, 3 and 1 scales. They are painted from the bottom up, so that upper rows
        // lie over lower ones.
        const int count = 5 - row * 2 + (row == 0 ? 1 : 0);
        for (int i = 0; i < count; ++i, ++k) {
            const double x = cx + (i - (count - 1) / 2.0) * sr * 1.8, y = h * 0.9 - row * sr * 1.55;
            // Stepping by 5 through six entries visits each of them once, so the bottom row shows
            // all six: 0, 5, 4, 3, 2, 1. The rows above get 1, 0, 5 and then 5. The 6 is the
            // length of the table and must change with it.
            const Scale& sc = scales[(k * 5 + row) % 6];
            const Rgba c = Rgba::hex(sc.colour);
            hexagon(cr, x, y, sr, true);
            fillRadial(cr, x - sr * 0.3, y - sr * 0.4, sr * 0.05, x, y, sr,
                       {{0, c.lighter(0.6)}, {0.55, c}, {1, c.darker(0.5)}}, true);
            setColor(cr, Rgba(0.2, 0.1, 0.02, 0.7));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            emblemPath(cr, sc.emblem, x, y, sr * 0.95);
            setColor(cr, Rgba(1, 1, 1, 0.8));
            cairo_fill(cr);
        }
    }
    // The sword, planted in the mound.
    const double swordX = cx, tip = h * 0.7, hilt = h * 0.16;
    // The blade starts at 0.08 h below hilt, inside the band the guard covers from 0.06 to 0.095.
    // The guard is drawn later and hides the square end.
    cairo_move_to(cr, swordX - w * 0.025, hilt + h * 0.08);
    cairo_line_to(cr, swordX + w * 0.025, hilt + h * 0.08);
    cairo_line_to(cr, swordX + w * 0.022, tip - h * 0.05);
    cairo_line_to(cr, swordX, tip);
    cairo_line_to(cr, swordX - w * 0.022, tip - h * 0.05);
    cairo_close_path(cr);
    // The stops at 0.5 and 0.51 make the colour jump almost at once, which gives the blade a sharp
    // ridge down the middle with a light and a dark side.
    fillPattern(cr, linearPattern(swordX - w * 0.025, 0, swordX + w * 0.025, 0,
                        {{0, Rgba::hex("#f8fbff")}, {0.5, Rgba::hex("#b8c4d4")}, {0.51, Rgba::hex("#7a8698")}, {1, Rgba::hex("#c8d0dc")}}),
             true);
    setColor(cr, Rgba(0.1, 0.1, 0.2, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // This gold fills both the guard and the pommel, so it is not destroyed until both are drawn,
    // although the grip is painted in between with a plain colour.
    cairo_pattern_t* gold = goldGradient(hilt, hilt + h * 0.1);
    roundedRect(cr, swordX - w * 0.12, hilt + h * 0.06, w * 0.24, h * 0.035, h * 0.015);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    roundedRect(cr, swordX - w * 0.018, hilt - h * 0.06, w * 0.036, h * 0.13, w * 0.01);
    setColor(cr, Rgba::hex("#5a2a14"));
    cairo_fill(cr);
    cairo_arc(cr, swordX, hilt - h * 0.07, w * 0.03, 0, 2 * M_PI);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    cairo_arc(cr, swordX, hilt - h * 0.07, w * 0.015, 0, 2 * M_PI);
    setColor(cr, Rgba::hex("#e0303a"));
    cairo_fill(cr);
    // A banner flying from the hilt.
    cairo_move_to(cr, swordX + w * 0.03, hilt - h * 0.02);
    cairo_curve_to(cr, swordX + w * 0.15, hilt - h * 0.08, swordX + w * 0.22, hilt + h * 0.02, swordX + w * 0.34, hilt - h * 0.04);
    // The point at 0.3 w lies further in than its neighbours at 0.34 and 0.35, which cuts the
    // notch into the banner's tail.
    cairo_line_to(cr, swordX + w * 0.3, hilt + h * 0.05);
    cairo_line_to(cr, swordX + w * 0.35, hilt + h * 0.12);
    cairo_curve_to(cr, swordX + w * 0.22, hilt + h * 0.14, swordX + w * 0.14, hilt + h * 0.04, swordX + w * 0.03, hilt + h * 0.08);
    cairo_close_path(cr);
    fillPattern(cr, linearPattern(0, hilt - h * 0.08, 0, hilt + h * 0.14, {{0, Rgba::hex("#e04848")}, {1, Rgba::hex("#8a1a24")}}));
    // These eight sparkles are the one thing in the scene that uses the random numbers, so another
    // seed leaves the rest unchanged. They are placed in the upper half, above the mound.
    for (int i = 0; i < 8; ++i)
        sparkle(cr, rng.range(w * 0.1, w * 0.9), rng.range(h * 0.05, h * 0.5), rng.range(2, 6), Rgba(1, 0.95, 0.8, 0.8));
}

// choice: w h kind(tutorial|adventure) seed — the picture of one choice of the tutorial question.
Picture choice(const Params& p) {
    Canvas f(p.integer("w", 480), p.integer("h", 340));
    const unsigned seed = static_cast<unsigned>(p.integer("seed", 7));
    // Any kind other than "adventure" gives the spellbook. Both painters place things by parts of
    // w and h, but line widths and sparkle sizes are in pixels, so they look finer in a larger
    // picture.
    if (p.str("kind", "tutorial") == "adventure") adventure(f.cr, f.w, f.h, seed);
    else spellbook(f.cr, f.w, f.h, seed);
    return f.done();
}

}  // namespace

// The painters above have internal linkage, so other sources reach them through the entries made
// here. A new recipe in this file needs its own line.
void addPowerRecipes(RecipeTable& t) {
    t["heropower"] = heroPower;
    t["powerchain"] = powerChain;
    t["awardbackdrop"] = awardBackdrop;
    t["choice"] = choice;
}

}  // namespace artgen
