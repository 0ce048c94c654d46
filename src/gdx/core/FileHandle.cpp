/*
 * Implements path handling and POSIX file access for a path and a kind. The naming and navigation
 * methods work on the stored text alone, while the methods that touch the disk first resolve it
 * with file(). Methods that change the disk turn internal files away, and the writing ones then
 * create the parent folder before opening anything. Failures come back as false, 0, an empty list
 * or nullopt rather than as file system exceptions. atomicReplace and removeStaleTemporaries
 * depend on the same naming scheme for temporary files.
 */
#include "gdx/core/FileHandle.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "gdx/core/Files.hpp"
#include "gdx/core/Log.hpp"

namespace gdx {
namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "Files";

// The other methods search for '/' alone, so backslashes are converted once, when the handle is
// built.
std::string normalise(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Takes the error code as an argument, because building the message could itself change errno.
void logFailure(const std::string& what, const fs::path& where, int err) {
    Log::error(kTag, what + " " + where.string() + ": " + std::strerror(err));
}

// Writes everything, retrying after interruptions and short writes.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Skips what was accepted: if 60 of 100 bytes went out, the next round sends the last 40.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ensureParent(const fs::path& target) {
    const fs::path parent = target.parent_path();
    // A bare file name lies in the working directory, so there is nothing to create.
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    // Decides success by looking at the folder, since create_directories also returns false when
    // it already existed.
    if (fs::is_directory(parent, ec)) return true;
    Log::error(kTag, "Cannot create the folder " + parent.string());
    return false;
}

}  // namespace

FileHandle::FileHandle(std::string path, FileType type) : path_(normalise(std::move(path))), type_(type) {}

std::string FileHandle::name() const {
    const std::size_t slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::string FileHandle::extension() const {
    const std::string n = name();
    // The last dot counts: "a.tar.gz" has the extension "gz", and ".profile" has "profile" with an
    // empty name before it.
    const std::size_t dot = n.rfind('.');
    return dot == std::string::npos ? std::string() : n.substr(dot + 1);
}

std::string FileHandle::nameWithoutExtension() const {
    const std::string n = name();
    const std::size_t dot = n.rfind('.');
    return dot == std::string::npos ? n : n.substr(0, dot);
}

std::string FileHandle::pathWithoutExtension() const {
    const std::size_t slash = path_.rfind('/');
    const std::size_t dot = path_.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/readme" is returned unchanged.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path_;
    return path_.substr(0, dot);
}

fs::path FileHandle::file() const {
    if (type_ == FileType::Internal) {
        const std::string root = Files::internalRoot();
        // With no root set, an internal path falls through and is taken relative to the working
        // directory.
        if (!root.empty()) return fs::path(root) / path_;
    }
    return fs::path(path_);
}

FileHandle FileHandle::child(std::string_view childName) const {
    // Joining onto an empty path with '/' would turn a relative name into an absolute one.
    if (path_.empty()) return FileHandle(std::string(childName), type_);
    if (path_.back() == '/') return FileHandle(path_ + std::string(childName), type_);
    return FileHandle(path_ + "/" + std::string(childName), type_);
}

FileHandle FileHandle::parent() const {
    // Trailing slashes are dropped first, so the parent of "a/b/" is "a" and not "a/b"; a lone "/"
    // is kept and is its own parent.
    std::string p = path_;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    const std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) return FileHandle(type_ == FileType::Absolute ? "/" : "", type_);
    if (slash == 0) return FileHandle("/", type_);
    return FileHandle(p.substr(0, slash), type_);
}

FileHandle FileHandle::sibling(std::string_view siblingName) const { return parent().child(siblingName); }

bool FileHandle::exists() const {
    std::error_code ec;
    return fs::exists(file(), ec);
}

bool FileHandle::isDirectory() const {
    std::error_code ec;
    return fs::is_directory(file(), ec);
}

std::int64_t FileHandle::length() const {
    std::error_code ec;
    const fs::path f = file();
    // Folders and missing files both report 0.
    if (!fs::is_regular_file(f, ec)) return 0;
    const auto size = fs::file_size(f, ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
}

std::int64_t FileHandle::lastModified() const {
    std::error_code ec;
    const auto t = fs::last_write_time(file(), ec);
    if (ec) return 0;
    // The file clock's epoch depends on the standard library, so the time is converted to the
    // system clock, which counts from 1970.
    const auto sys = std::chrono::file_clock::to_sys(t);
    return std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count();
}

std::vector<FileHandle> FileHandle::list() const {
    std::vector<FileHandle> out;
    std::error_code ec;
    const fs::path dir = file();
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    // Steps with increment(ec), as ++ would throw; an error ends the loop and the names read so
    // far are still returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) out.push_back(child(n));
    return out;
}

std::vector<FileHandle> FileHandle::list(std::string_view suffix) const {
    std::vector<FileHandle> out;
    for (FileHandle& f : list()) {
        const std::string n = f.name();
        // The length test comes first, because the unsigned subtraction would wrap for a name
        // shorter than the suffix.
        if (n.size() >= suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(std::move(f));
        }
    }
    return out;
}

std::optional<std::string> FileHandle::readString() const {
    const fs::path f = file();
    std::error_code ec;
    // Opening a folder for reading can succeed and fail only at the first read, so it is caught
    // here with a clearer message.
    if (fs::is_directory(f, ec)) {
        Log::error(kTag, "Cannot read a folder as a file: " + f.string());
        return std::nullopt;
    }
    std::FILE* in = std::fopen(f.c_str(), "rb");
    if (!in) {
        logFailure("Cannot read", f, errno);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) out.append(buf, n);
    // fread returns 0 both at the end and on an error; ferror tells them apart and must be asked
    // before the stream is closed.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) {
        Log::error(kTag, "Read error in " + f.string());
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> FileHandle::readBytes() const {
    auto text = readString();
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::vector<std::string>> FileHandle::readLines() const {
    auto text = readString();
    if (!text) return std::nullopt;
    std::string_view s = *text;
    if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\nb\n" gives "a", moves start to 3, gives "b" and stops at 5, the size. Empty lines in
    // the middle are kept, and an empty text gives no lines.
    while (start < s.size()) {
        std::size_t end = s.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = s.size();
        std::string_view line = s.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = last ? s.size() : end + 1;
    }
    return lines;
}

// True means refused and already logged, so callers just return false.
bool FileHandle::refuseInternal(const char* what) const {
    if (type_ != FileType::Internal) return false;
    Log::error(kTag, std::string("Cannot ") + what + " an internal file: " + path_);
    return true;
}

bool FileHandle::writeString(std::string_view text, bool append) const {
    return writeBytes(text.data(), text.size(), append);
}

bool FileHandle::writeBytes(const std::vector<std::uint8_t>& data, bool append) const {
    return writeBytes(data.data(), data.size(), append);
}

bool FileHandle::writeBytes(const void* data, std::size_t size, bool append) const {
    if (refuseInternal("write")) return false;
    const fs::path f = file();
    if (!ensureParent(f)) return false;
    // Without append the old content is gone as soon as this succeeds, so a later write error
    // leaves a partial file; atomicReplace avoids that.
    const int fd = ::open(f.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) {
        logFailure("Cannot write", f, errno);
        return false;
    }
    bool ok = writeAll(fd, static_cast<const char*>(data), size);
    // Saved before close, which could overwrite the write's error code.
    const int err = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) logFailure("Write error in", f, err);
    return ok;
}

bool FileHandle::atomicReplace(std::string_view content) const {
    if (refuseInternal("write")) return false;
    const fs::path target = file();
    if (!ensureParent(target)) return false;
    static std::atomic<unsigned> counter{0};
    // The same folder keeps the rename within one file system. The process id and the counter keep
    // apart saves by different processes and threads. removeStaleTemporaries parses this name, so
    // change both together.
    const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".tmp-" +
                                                   std::to_string(::getpid()) + "-" + std::to_string(counter++));
    mode_t mode = 0644;
    struct stat st;
    // An existing target passes on its permission bits, so replacing a file of mode 0600 does not
    // open it to other users.
    if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;

    // O_EXCL makes this fail if the name is taken, rather than write into another save's file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        logFailure("Cannot create", temp, errno);
        return false;
    }
    // Shared exit while the descriptor is open. The error code is passed in, so it is read before
    // close and unlink can change errno.
    const auto abandon = [&](const char* step, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        logFailure(std::string("Save failed (") + step + "), kept the old", target, err);
        return false;
    };
    // Split so that the fault hook between the writes can fail a save with its temporary half
    // written: 5 bytes go as 2 and 3.
    const std::size_t half = content.size() / 2;
    if (!writeAll(fd, content.data(), half)) return abandon("write", errno);
    if (Files::injectFault("write")) return abandon("write", EIO);
    if (!writeAll(fd, content.data() + half, content.size() - half)) return abandon("write", errno);
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content. EIO is reported if errno holds nothing.
    if (Files::injectFault("sync") || ::fsync(fd) != 0) return abandon("sync", errno ? errno : EIO);
    // Does not use abandon, which would close the descriptor a second time; its number may already
    // belong to another file.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        logFailure("Save failed (close), kept the old", target, err);
        return false;
    }
    // Replaces the target in one step, so a reader opening it finds the old file or the new one.
    if (Files::injectFault("rename") || ::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno ? errno : EIO;
        ::unlink(temp.c_str());
        logFailure("Save failed (rename), kept the old", target, err);
        return false;
    }
    // Make the rename itself durable.
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here does not fail the save, since the new content is already in place.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

int FileHandle::removeStaleTemporaries() const {
    if (type_ == FileType::Internal) return 0;
    const fs::path target = file();
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // atomicReplace names its temporaries ".NAME.tmp-PID-N".
    const std::string prefix = "." + target.filename().string() + ".tmp-";
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        // Accepts digits, a dash and digits: "123-4" passes, while "-4", "123-", "12a-4" and
        // "1-2-3" are left alone.
        if (dash == 0 || dash == std::string::npos ||
            rest.find_first_not_of("0123456789") != dash ||
            rest.find_first_not_of("0123456789", dash + 1) != std::string::npos || dash + 1 == rest.size())
            continue;
        const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
        // This process may be saving in another thread, so its own files are kept; kill would
        // treat 0 or a negative id as a process group.
        if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
        // Signal 0 tests for existence without sending anything. ESRCH alone proves the process is
        // gone; a permission error means it exists under another user.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its writer may still run
        std::error_code rc;
        if (it->is_regular_file(rc) && fs::remove(it->path(), rc)) ++removed;
    }
    return removed;
}

bool FileHandle::mkdirs() const {
    if (refuseInternal("create folders for")) return false;
    std::error_code ec;
    const fs::path f = file();
    fs::create_directories(f, ec);
    // Asks for the end state, so a folder that was already there counts as success.
    return fs::is_directory(f, ec);
}

bool FileHandle::deleteFile() const {
    if (refuseInternal("delete")) return false;
    std::error_code ec;
    // False as well when there was nothing to delete.
    return fs::remove(file(), ec) && !ec;
}

bool FileHandle::deleteDirectory() const {
    if (refuseInternal("delete")) return false;
    std::error_code ec;
    const auto removed = fs::remove_all(file(), ec);
    // remove_all returns a huge count on error, so the error code is tested too; a count of 0
    // means nothing was there.
    return !ec && removed > 0;
}

}  // namespace gdx
