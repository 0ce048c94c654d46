#pragma once
// The characters of the campaign: large half-length portraits of people and the dragons' heads.
// The painters draw in a frame of their own (figures 800 x 1000, dragons 1200 x 1000, y down,
// the figure standing on the frame's bottom edge) so that pictures of other sizes, and scenes
// that show several characters, reuse them with a transform.

#include <map>
#include <string>

#include "Canvas.hpp"

namespace artgen {

constexpr double FIGURE_W = 800, FIGURE_H = 1000;
constexpr double DRAGON_W = 1200, DRAGON_H = 1000;

// figure: skin hair eyes outfit outfit2 accent cape aura lips
//   hairStyle(short|long|flowing|bun|ponytail|wild|spiky|bald|bob)
//   headwear(none|crown|tiara|hood|wizardhat|gnomehat|horns|helmet|nemes|feathercap|icecrown|topknot)
//   ears(round|pointed|long|fins) face(oval|round|square|narrow|heart) beard(none|short|long|goatee)
//   moustache nose(small|big|long|hooked) mood(smile|stern|smug|grin|sneer|wise)
//   outfitStyle(tunic|robe|armor|gown|vest|rags) prop(none|bow|staff|sword|trident|scepter|club|coinbag|wand)
//   propColor mask maskColor tusks warpaint freckles wrinkles glowEyes femme build headScale seed
void paintFigure(cairo_t* cr, const Params& p);

// dragon: body belly horn eyes frill kind(sea|fire|lava|sage|ice) mood(calm|angry|smug|wise) aura seed
void paintDragon(cairo_t* cr, const Params& p);

// The campaign's characters by name ("derek", "claudine", ... "ishmmadur"): the parameters of
// their one look. withCharacter() merges the named character's look under a picture's own values.
const std::map<std::string, std::string>& characterLooks();
Params withCharacter(const Params& p);

// Lights the upper-left edge of everything already drawn on the surface (a rim of light), and
// darkens the lower-right edge a little, so that a character stands out from any background.
void rimLight(cairo_surface_t* s, int dx, int dy, const Rgba& light, double strength);
// Fades the lowest fraction of the picture out to transparent.
void fadeBottom(cairo_surface_t* s, double fraction);

}  // namespace artgen
