/*
 * Looks at files through POSIX calls. FileStamp::of records stat fields, or the errno when stat
 * fails; readDataFile checks a path's kind and size with stat, opens it, checks the opened
 * descriptor the same way with fstat, then reads exactly that many bytes. Reasons are plain words
 * followed by the system's message in parentheses.
 */
#include "kit/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kit {

namespace {

std::string systemReason(int error) {
  return std::string(" (") + std::strerror(error) + ")";
}

// Missing and permission errors get their own wording; any other errno falls to the general
// message.
std::string openFailure(int error) {
  if (error == ENOENT || error == ENOTDIR) return "the file is missing" + systemReason(error);
  if (error == EACCES || error == EPERM) return "the file may not be read" + systemReason(error);
  return "the file cannot be opened" + systemReason(error);
}

// Why a file of this kind and size cannot be read as data, or empty when it can.
std::string refusal(const struct stat& info, std::size_t maxBytes) {
  // Kind is tested before size, so a folder is reported as a folder; a regular file of exactly
  // maxBytes passes.
  if (S_ISDIR(info.st_mode)) return "it is a folder, not a file";
  if (S_ISFIFO(info.st_mode)) return "it is a named pipe, not a file";
  if (S_ISSOCK(info.st_mode)) return "it is a socket, not a file";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "it is a device, not a file";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  if (info.st_size == 0) return "the file is empty";
  // For example, 12 bytes against a maximum of 10 gives "the file is too large (12 bytes, more
  // than 10)".
  if (std::uintmax_t(info.st_size) > maxBytes)
    return "the file is too large (" + std::to_string(info.st_size) + " bytes, more than " +
           std::to_string(maxBytes) + ")";
  return "";
}

// Closes the descriptor on every return path; a failed open (-1) is not closed, and copying is
// refused so no descriptor is closed twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileStamp FileStamp::of(const std::string& path) {
  FileStamp stamp;
  struct stat info;
  // On failure only error is set and the other fields stay 0, so two stamps of a path missing for
  // the same reason compare equal.
  if (::stat(path.c_str(), &info) != 0) {
    stamp.error = errno;
    return stamp;
  }
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.mode = info.st_mode;
  stamp.size = info.st_size;
  stamp.modifiedSeconds = info.st_mtim.tv_sec;
  stamp.modifiedNanoseconds = info.st_mtim.tv_nsec;
  return stamp;
}

bool FileStamp::regularFile() const {
  return error == 0 && S_ISREG(mode);
}

std::optional<std::vector<std::uint8_t>> readDataFile(const std::string& path, std::size_t maxBytes,
                                                      std::string& reason) {
  // Looked at before it is opened, so that opening has no effect on what is not a plain file; opened without
  // waiting all the same, in case the path changed in between.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) {
    reason = openFailure(errno);
    return std::nullopt;
  }
  reason = refusal(info, maxBytes);
  if (!reason.empty()) return std::nullopt;
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    reason = openFailure(errno);
    return std::nullopt;
  }
  // Checks the opened file itself, since the path may now name something other than what stat saw.
  if (::fstat(file.get(), &info) != 0) {
    reason = "the file cannot be read" + systemReason(errno);
    return std::nullopt;
  }
  reason = refusal(info, maxBytes);
  if (!reason.empty()) return std::nullopt;

  // Sized from fstat: bytes added to the file after that call are not read.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
    // Interrupted by a signal before anything was read: try again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = "the file cannot be read" + systemReason(errno);
      return std::nullopt;
    }
    if (n == 0) {
      reason = "the file became shorter while it was read";
      return std::nullopt;
    }
    got += static_cast<std::size_t>(n);
  }
  return bytes;
}

}  // namespace kit
