#pragma once

#include <stdexcept>
#include <string>

namespace gdx {

// A particle effect file that cannot be read: the message names the file and, for a malformed
// file, the line ("Error loading effect: fire.fx: line 12: ...").
class ParticleLoadError : public std::runtime_error {
public:
    ParticleLoadError(const std::string& message, int line) : std::runtime_error(message), line_(line) {}
    // 1-based line of the fault; 0 when the fault is not tied to a line (missing file, no emitter).
    int line() const { return line_; }

private:
    int line_;
};

}  // namespace gdx
