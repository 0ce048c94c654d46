#pragma once

#include <string>

namespace gdx {

// The running application as the rest of the code sees it (through Gdx::app()). This base is what
// headless code gets: exit() only records the request and nothing is ever inactive.
class Application {
public:
    enum class ApplicationType { Desktop, Headless };

    virtual ~Application() = default;

    virtual ApplicationType getType() const { return ApplicationType::Headless; }
    // Asks the frame loop to stop at the end of the current frame.
    virtual void exit() { exitRequested_ = true; }
    bool isExitRequested() const { return exitRequested_; }
    // Whether the window is active (has the input focus).
    virtual bool isActive() const { return true; }
    // Opens the address in the system's browser (xdg-open, given the address as its one argument,
    // never through a shell). False when the address is empty, starts with '-', holds a control
    // character, or the opener could not be started.
    virtual bool openURI(const std::string& uri);

    // Name of the opener program ("xdg-open"); tests may point it elsewhere.
    static void setUriOpener(std::string program);
    // While set (the drive tool sets it), openURI starts nothing: it logs the address it was given
    // ("Not opening the address [...]") and answers true for an address it would have opened.
    static void setLogUrisOnly(bool logOnly);
    static bool isLoggingUrisOnly();

protected:
    void clearExitRequest() { exitRequested_ = false; }

private:
    bool exitRequested_ = false;
};

}  // namespace gdx
