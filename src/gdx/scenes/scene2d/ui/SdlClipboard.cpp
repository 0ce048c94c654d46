/*
 * Reads and writes clipboard text through SDL while its video subsystem runs, and otherwise
 * through a member string, with one lazily created instance shared program-wide.
 */
#include "gdx/scenes/scene2d/ui/SdlClipboard.hpp"

#include <SDL.h>

namespace gdx {

std::string SdlClipboard::getContents() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return fallback_;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    // Copied first, because SDL's buffer must be released with SDL_free.
    std::string out(text);
    SDL_free(text);
    return out;
}

void SdlClipboard::setContents(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        fallback_ = text;
        return;
    }
    SDL_SetClipboardText(text.c_str());
}

std::shared_ptr<Clipboard> SdlClipboard::shared() {
    static std::shared_ptr<Clipboard> clipboard = std::make_shared<SdlClipboard>();
    return clipboard;
}

}  // namespace gdx
