#pragma once

#include <memory>
#include <string>

#include "gdx/scenes/scene2d/ui/Clipboard.hpp"

namespace gdx {

// The system clipboard through SDL while SDL's video system is up; before that (headless) a
// clipboard of its own in memory.
class SdlClipboard : public Clipboard {
public:
    std::string getContents() override;
    void setContents(const std::string& text) override;

    // The one text fields use unless they are given another.
    static std::shared_ptr<Clipboard> shared();

private:
    std::string fallback_;
};

}  // namespace gdx
