#pragma once

// Where files are found, and file handle factories.
//
//   Files::setInternalRoot("/path/to/assets");   // the resource archive (default: working dir)
//   Files::internalRoot()
//   Files::internal("lv/2-7"), Files::local("save/x"), Files::absolute("/tmp/x")
//
//   Test hook: Files::setFaultInjector(fn) makes atomicReplace fail at a step as a disk error
//   would: fn is asked with "write" (after half the content is written), "sync" and "rename";
//   returning true fails that step. An empty function removes the hook.
//
// All functions are safe to call from any thread.

#include <functional>
#include <string>
#include <string_view>

#include "gdx/core/FileHandle.hpp"

namespace gdx {

class Files {
public:
    using FaultInjector = std::function<bool(std::string_view step)>;

    static void setInternalRoot(std::string root);
    static std::string internalRoot();

    static FileHandle internal(std::string path) { return FileHandle(std::move(path), FileType::Internal); }
    static FileHandle local(std::string path) { return FileHandle(std::move(path), FileType::Local); }
    static FileHandle absolute(std::string path) { return FileHandle(std::move(path), FileType::Absolute); }

    static void setFaultInjector(FaultInjector injector);
    // True when the installed hook asks the step to fail.
    static bool injectFault(std::string_view step);
};

}  // namespace gdx
