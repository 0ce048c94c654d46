#pragma once

// A file or folder by path and kind, like the framework's file handles.
//
//   FileHandle f = Files::internal("scenes/SceneMap/properties");   // see Files.hpp
//   Kinds: Internal (inside the resource archive: resolved against Files::internalRoot(),
//          read-only), Local (relative to the working directory), Absolute (as given).
//   Names:  path() "scenes/SceneMap/properties" (always '/' separators), name() "properties",
//           extension() "fnt" for "a/b.fnt" ("" when none), nameWithoutExtension() "b",
//           pathWithoutExtension() "a/b", file() the resolved std::filesystem::path.
//   Moving: child("x"), sibling("y"), parent() (of "a" is "", of "/a" is "/").
//   Queries (never throw; false/0/empty when missing): exists(), isDirectory(), length() bytes,
//           lastModified() milliseconds since 1970, list() children sorted by name,
//           list(".fnt") those whose name ends so.
//   Reading (nullopt when the file cannot be read, logged): readString() UTF-8 as stored,
//           readBytes(), readLines() (split on LF, a CR before it dropped, no empty last line
//           for a final line break, a leading UTF-8 byte order mark dropped).
//   Writing (false on failure, logged; Internal files always refuse; missing parent folders are
//           created): writeString(text, append), writeBytes(data, append), atomicReplace(text):
//           writes a temporary file in the same folder, flushes it to disk and renames it over
//           the target, so the target holds either its old or its new content, never a part.
//           Use atomicReplace for saves. removeStaleTemporaries() deletes the temporary files
//           that saves of this file left behind when their process was killed mid-save (those
//           of processes still running are kept); it answers how many went.
//   Folders: mkdirs(), deleteFile() (a file or an empty folder), deleteDirectory() (recursive).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gdx {

enum class FileType { Internal, Local, Absolute };

class FileHandle {
public:
    FileHandle() = default;
    FileHandle(std::string path, FileType type);

    const std::string& path() const { return path_; }
    FileType type() const { return type_; }
    std::string name() const;
    std::string extension() const;
    std::string nameWithoutExtension() const;
    std::string pathWithoutExtension() const;
    std::filesystem::path file() const;

    FileHandle child(std::string_view name) const;
    FileHandle sibling(std::string_view name) const;
    FileHandle parent() const;

    bool exists() const;
    bool isDirectory() const;
    std::int64_t length() const;
    std::int64_t lastModified() const;
    std::vector<FileHandle> list() const;
    std::vector<FileHandle> list(std::string_view suffix) const;

    std::optional<std::string> readString() const;
    std::optional<std::vector<std::uint8_t>> readBytes() const;
    std::optional<std::vector<std::string>> readLines() const;

    bool writeString(std::string_view text, bool append = false) const;
    bool writeBytes(const std::vector<std::uint8_t>& data, bool append = false) const;
    bool writeBytes(const void* data, std::size_t size, bool append = false) const;
    bool atomicReplace(std::string_view content) const;
    int removeStaleTemporaries() const;

    bool mkdirs() const;
    bool deleteFile() const;
    bool deleteDirectory() const;

    bool operator==(const FileHandle& o) const { return type_ == o.type_ && path_ == o.path_; }
    bool operator!=(const FileHandle& o) const { return !(*this == o); }

private:
    bool refuseInternal(const char* what) const;
    std::string path_;
    FileType type_ = FileType::Absolute;
};

}  // namespace gdx
