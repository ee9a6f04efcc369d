/*
 * Reads and writes whole files through POSIX descriptors, and judges names before they become
 * paths. Write fills a randomly named file beside the target and renames it over the target, so a
 * reader finds either the old content or the new. Read and Write do not call the name checks,
 * which are left to the caller.
 */
#include "engine/io/file.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/io/encoding.h"

namespace engine::File {
namespace {

namespace fs = std::filesystem;

constexpr size_t TEMPORARY_NAME_BYTES = 6;

/// An open file that is closed on every way out.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags, mode_t mode = 0)
      : path(path), number(open(path.c_str(), flags | O_CLOEXEC, mode)) {
    // Throwing from the constructor skips the destructor, so a negative number is never closed.
    if (number < 0) Fail("open");
  }
  ~Descriptor() { close(number); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 65536> chunk;
    // A count of 0 marks the end of the file. A call interrupted by a signal is repeated.
    while (const ssize_t count = read(number, chunk.data(), chunk.size())) {
      if (count > 0) {
        bytes.append(chunk.data(), count);
      } else if (errno != EINTR) {
        Fail("read");
      }
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      if (const ssize_t count = write(number, bytes.data(), bytes.size()); count >= 0) {
        // The system may accept only a part: if it takes 4 of 10 bytes, the loop offers the other
        // 6.
        bytes.remove_prefix(count);
      } else if (errno != EINTR) {
        Fail("write");
      }
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& action) const {
    // Saved first, because building the message could change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), "Cannot " + action + " " + path.string());
  }

  fs::path path;
  int number;
};

}  // namespace

std::string Read(const fs::path& path) {
  return Descriptor(path, O_RDONLY).ReadAll();
}

std::optional<std::string> ReadIfExists(const fs::path& path) {
  if (!fs::is_regular_file(path)) return std::nullopt;
  return Read(path);
}

void Write(const fs::path& path, std::string_view bytes, Access access) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // It lies in the target's own folder because a rename cannot cross file systems.
  const fs::path temporary = path.parent_path() / ("." + RandomToken(TEMPORARY_NAME_BYTES) + ".tmp");
  try {
    // The unnamed Descriptor is destroyed at the end of this statement, so the file is closed
    // before it is renamed. The mode applies from creation on.
    Descriptor(temporary, O_WRONLY | O_CREAT | O_EXCL, access == Access::OwnerOnly ? 0600 : 0666)
        .WriteAll(bytes);
    fs::rename(temporary, path);
  } catch (...) {
    // The error code keeps a failed clean-up from replacing the exception that is rethrown.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw;
  }
}

bool IsPlainName(std::string_view name) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte in the set; a plain C string would end before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

bool IsContainedPath(std::string_view path) {
  // Empty pieces fail too, so "/a", "a//b" and "a/" are refused while "a/b" passes.
  for (size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
    if (!IsPlainName(path.substr(0, slash))) return false;
  }
  return IsPlainName(path);
}

}  // namespace engine::File
