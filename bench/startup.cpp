// Time from starting the program to its first drawn frame: the benchmark starts itself again as
// a new process that runs the game exactly as the program's entry does (window and launch
// settings, the game's start-up, the frame loop), in a window on the display, as a new player
// (an empty profile folder). The child reports the moment its first frame is on screen and the
// moment the splash itself first is, and quits; the parent measures from just before it started
// the process, so loading the program and its libraries counts too.
// The last line is the time to the first drawn frame (median of several starts).

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "gdx/backend/DesktopApplicationConfiguration.hpp"
#include "glimmerfolds/desktop/DesktopLauncher.hpp"
#include "tarvox/app/GameHub.hpp"
#include "tarvox/app/desktop/BuildDesktopConfig.hpp"
#include "tarvox/app/desktop/QEVDesktopApplicationListener.hpp"
#include "tarvox/app/scenes/ISceneSuper.hpp"
#include "tarvox/app/scenes/ISceneTransition.hpp"
#include "tarvox/app/scenes/QEVScreen.hpp"
#include "tarvox/app/scenes/SceneManagerTransitions.hpp"
#include "tarvox/app/users/UserManager.hpp"

namespace {

constexpr int STARTS = 7;

double monotonicSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The game as the program runs it, except that it draws whether or not its window has the focus
// (a display without a window manager may never give it).
class Game : public glimmerfolds::desktop::DesktopGame {
public:
    using glimmerfolds::desktop::DesktopGame::DesktopGame;
    bool isFocused() const override { return true; }
};

// Whether the scene on screen is the splash itself (not a fade, not the loader).
bool splashOnScreen(const Game& game) {
    const auto* manager = dynamic_cast<const tarvox::app::scenes::SceneManagerTransitions*>(game.gameHub->scenes.get());
    if (manager == nullptr || manager->getSceneStack().empty()) return false;
    const auto& top = manager->getSceneStack().back();
    if (dynamic_cast<const tarvox::app::scenes::ISceneTransition*>(top->screen.get()) != nullptr) return false;
    const auto* scene = top->scene();
    return scene != nullptr && scene->getName() == "SceneSplash";
}

int child(int fd, const std::string& profiles) {
    tarvox::app::users::UserManager::setDataDirectory(profiles);
    gdx::DesktopApplicationConfiguration windowSettings;
    tarvox::app::desktop::BuildDesktopConfig& config = tarvox::app::desktop::BuildDesktopConfig::DESKTOP_WINDOWED();
    glimmerfolds::desktop::DesktopLauncher::prepare(windowSettings, config);
    Game game(config);
    tarvox::app::desktop::QEVDesktopApplicationListener application(game, windowSettings);
    if (!application.open()) return 1;
    double times[2] = {0, 0};
    double last = monotonicSeconds();
    for (int frame = 0; frame < 2000 && !application.isStopped(); ++frame) {
        application.pumpEvents();
        const double now = monotonicSeconds();
        application.renderFrame(static_cast<float>(std::min(now - last, 0.25)));
        last = now;
        application.present();
        if (times[0] == 0) times[0] = monotonicSeconds();
        if (splashOnScreen(game)) {
            times[1] = monotonicSeconds();
            break;
        }
    }
    if (::write(fd, times, sizeof times) != static_cast<ssize_t>(sizeof times)) return 1;
    // The measurement is over; the way out is not part of it.
    ::_exit(0);
}

bool startOnce(const std::string& self, double& firstFrame, double& splash) {
    char dir[] = "/tmp/glimmer-bench-startup-XXXXXX";
    if (::mkdtemp(dir) == nullptr) return false;
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const double start = monotonicSeconds();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        ::execl(self.c_str(), self.c_str(), "--child", fd.c_str(), dir, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    double times[2] = {0, 0};
    const bool read = ::read(fds[0], times, sizeof times) == static_cast<ssize_t>(sizeof times);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (!read || times[0] == 0) return false;
    firstFrame = times[0] - start;
    splash = times[1] > 0 ? times[1] - start : -1;
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return child(std::atoi(argv[2]), argv[3]);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "startup: needs a display (scripts/bench starts one)\n");
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> first, splash;
    for (int i = 0; i < STARTS + 1; ++i) {
        double f = 0, s = 0;
        if (!startOnce(self, f, s)) {
            std::fprintf(stderr, "startup: the game did not draw a frame\n");
            return 1;
        }
        if (i == 0) continue;  // the file cache warm
        first.push_back(f);
        if (s > 0) splash.push_back(s);
    }
    std::printf("%d starts as a new player, in the game's own window size\n", STARTS);
    std::printf("first drawn frame: median %.3f s, best %.3f s, worst %.3f s\n", median(first),
                *std::min_element(first.begin(), first.end()), *std::max_element(first.begin(), first.end()));
    if (!splash.empty())
        std::printf("the splash itself on screen (after its loading): median %.3f s\n", median(splash));
    std::printf("startup_to_first_frame: %.3f s\n", median(first));
    return 0;
}
