/*
 * Checks how Application hands an address to an external program, using a small shell script in
 * place of the real opener. The script writes its argument count and first argument to a file,
 * which the tests then read, or whose absence shows that nothing ran. The opener and the log-only
 * switch are static settings, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "AppLogCapture.hpp"
#include "gdx/Application.hpp"

namespace {

// A stand-in opener that records how many arguments it got and the first one, byte for byte.
class AppOpenUri : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = ::testing::TempDir() + "open-uri-" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0700);
        out_ = dir_ + "/args";
        script_ = dir_ + "/opener";
        std::ofstream s(script_);
        // The record is written under a temporary name and then renamed, so a reader sees no file
        // or a complete one, never half a record.
        s << "#!/bin/sh\nprintf '%s\\n' \"$#\" > '" << out_ << ".tmp'\nprintf '%s' \"$1\" >> '" << out_
          << ".tmp'\nmv '" << out_ << ".tmp' '" << out_ << "'\n";
        s.close();
        chmod(script_.c_str(), 0700);
        gdx::Application::setUriOpener(script_);
    }
    void TearDown() override {
        gdx::Application::setUriOpener("xdg-open");
        std::remove(out_.c_str());
        std::remove(script_.c_str());
        // Comes last because rmdir removes a directory only when it is empty.
        rmdir(dir_.c_str());
    }
    // The opener runs detached; wait for its record.
    std::string record() {
        // Polls up to 200 times with 10 ms between tries, about 2 s, before giving up.
        for (int i = 0; i < 200; ++i) {
            std::ifstream in(out_);
            if (in) {
                std::stringstream ss;
                ss << in.rdbuf();
                return ss.str();
            }
            usleep(10000);
        }
        return "<nothing>";
    }

    std::string dir_, out_, script_;
    gdx::Application app_;
};

TEST_F(AppOpenUri, PassesTheAddressAsOneUntouchedArgument) {
    // Spaces, quotes, a command substitution and a semicolon would be split or executed if a shell
    // interpreted the address.
    const std::string tricky = "https://example.org/a b?q=1&r=$(touch x);`id`|'\"";
    EXPECT_TRUE(app_.openURI(tricky));
    EXPECT_EQ(record(), "1\n" + tricky);
}

TEST_F(AppOpenUri, RefusesAddressesAnOpenerCouldMisread) {
    AppLogCapture log;
    // Nothing at all, a leading dash that reads as an option, a line break, and the control
    // character 0x7f.
    for (const std::string& bad : {std::string(""), std::string("-e http://x"), std::string("http://x\nrm"),
                                   std::string("http://x\x7f")}) {
        EXPECT_FALSE(app_.openURI(bad)) << bad;
    }
    EXPECT_TRUE(log.hasError());
    // Leaves a detached opener 50 ms to write its record before the file is declared absent.
    usleep(50000);
    std::ifstream in(out_);
    EXPECT_FALSE(in.good()) << "the opener ran for a refused address";
}

TEST_F(AppOpenUri, AMissingOpenerIsReportedAsFailure) {
    AppLogCapture log;
    gdx::Application::setUriOpener(dir_ + "/no-such-opener");
    // The failed start must show in the return value itself, not just in the log.
    EXPECT_FALSE(app_.openURI("https://example.org/"));
    EXPECT_TRUE(log.contains("Cannot start"));
}

}  // namespace

namespace {

TEST_F(AppOpenUri, WhileLoggingOnlyNothingIsStartedAndTheAddressIsLogged) {
    AppLogCapture log;
    gdx::Application::setLogUrisOnly(true);
    const bool opened = app_.openURI("https://example.org/page");
    const bool refused = !app_.openURI("-e http://x");
    // Switched off before the checks, so the setting does not carry over into other tests.
    gdx::Application::setLogUrisOnly(false);
    // An accepted address counts as opened even though it was merely logged.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(refused) << "the address checks still hold while logging only";
    EXPECT_TRUE(log.contains("Not opening the address [https://example.org/page]"));
    usleep(50000);
    std::ifstream in(out_);
    EXPECT_FALSE(in.good()) << "the opener ran while addresses were only logged";
}

}  // namespace
