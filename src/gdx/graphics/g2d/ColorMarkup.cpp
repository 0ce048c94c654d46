/*
 * Parses square-bracket colour tags and strips them from text. read classifies one bracket and
 * reports its length; strip, like GlyphLayout::setText, advances by that length to reach the next
 * piece of text.
 */
#include "gdx/graphics/g2d/ColorMarkup.hpp"

namespace gdx {

ColorMarkup ColorMarkup::read(std::string_view text, size_t at) {
    ColorMarkup markup;
    markup.length = 1;
    if (at >= text.size() || text[at] != '[') return markup;
    if (at + 1 < text.size() && text[at + 1] == '[') {
        markup.kind = Kind::LiteralBracket;
        markup.length = 2;
        return markup;
    }
    const size_t close = text.find(']', at + 1);
    if (close == std::string_view::npos) return markup;
    const std::string_view content = text.substr(at + 1, close - at - 1);
    // In "[a[RED]" the first bracket is thus plain text, and a scan that goes on byte by byte
    // still finds "[RED]" two bytes later.
    if (content.find('[') != std::string_view::npos) return markup;
    if (content.empty()) {
        markup.kind = Kind::Pop;
        markup.length = 2;
        return markup;
    }
    std::optional<Color> color;
    if (content.front() == '#') {
        if (content.size() > 1 && content[1] != '#') color = Color::parseHex(content.substr(1));
    } else {
        color = Color::named(content);
    }
    if (!color) return markup;
    markup.kind = Kind::Push;
    markup.color = *color;
    markup.length = close - at + 1;
    return markup;
}

std::string ColorMarkup::strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '[') {
            out += text[i++];
            continue;
        }
        const ColorMarkup m = read(text, i);
        // The length is at least 1, so the loop moves on. A rejected tag loses nothing, as the
        // bytes after its bracket are copied as text.
        if (m.kind == Kind::NotMarkup || m.kind == Kind::LiteralBracket) out += '[';
        i += m.length;
    }
    return out;
}

}  // namespace gdx
