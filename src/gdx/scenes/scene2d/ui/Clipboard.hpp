#pragma once

#include <string>

namespace gdx {

// Where text fields copy to and paste from. The desktop one is the system's (SdlClipboard);
// tests put their own in.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string getContents() = 0;
    virtual void setContents(const std::string& text) = 0;
};

}  // namespace gdx
