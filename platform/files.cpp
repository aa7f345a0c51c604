// File streams over stdio, with every path checked against the data folder.
#include "platform/files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log.h"

namespace platform {
namespace fs = std::filesystem;

class TStream {
 public:
  FILE* file = nullptr;
  bool writing = false;
  int error = 0;        // atomic writes: errno of the first failure, 0 while every step worked
  fs::path tempPath;    // atomic writes: where the bytes go first
  fs::path finalPath;   // atomic writes: the target
  ~TStream() {
    if (file) std::fclose(file);
    if (!tempPath.empty()) {
      std::error_code ec;
      fs::remove(tempPath, ec);  // never finished: the target stays as it was
    }
  }
};

namespace {

fs::path programFolder;
fs::path currentFolder;  // absolute, normalised; inside DataRoot() except at start

fs::path ExecutableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

void EnsureFolders() {
  if (programFolder.empty()) {
    programFolder = ExecutableFolder().lexically_normal();
    currentFolder = programFolder;
  }
}

bool Inside(const fs::path& p, const fs::path& root) {
  auto rel = p.lexically_relative(root);
  if (rel.empty()) return false;
  auto first = *rel.begin();
  return first != "..";
}

fs::path Normalise(const std::string& name) {
  EnsureFolders();
  fs::path p(name);
  if (p.is_absolute()) return p.lexically_normal();
  return (currentFolder / p).lexically_normal();
}

}  // namespace

void SetProgramFolder(const fs::path& folder) {
  programFolder = fs::absolute(folder).lexically_normal();
  currentFolder = programFolder;
}

fs::path ProgramFolder() {
  EnsureFolders();
  return programFolder;
}

fs::path DataRoot() { return (ProgramFolder() / "Files").lexically_normal(); }

fs::path ResolvePath(const std::string& name) {
  if (name.empty()) return {};
  fs::path p = Normalise(name);
  fs::path root = DataRoot();
  fs::path trimmed = p.has_filename() ? p : p.parent_path();
  if (trimmed == root || Inside(trimmed, root)) return trimmed;
  return {};
}

Stream ReadFile(const std::string& name) {
  fs::path p = ResolvePath(name);
  if (p.empty()) return nullptr;
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return nullptr;
  FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return nullptr;
  auto s = std::make_shared<TStream>();
  s->file = f;
  return s;
}

Stream WriteFile(const std::string& name) {
  fs::path p = ResolvePath(name);
  if (p.empty()) return nullptr;
  FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) return nullptr;
  auto s = std::make_shared<TStream>();
  s->file = f;
  s->writing = true;
  return s;
}

namespace {

// One line for a save that did not happen; the file it would have replaced is
// left exactly as it was.
void LogFailedSave(const fs::path& target, int error) {
  fs::path shown = target.lexically_relative(DataRoot());
  LogLine("\tSaving " + (shown.empty() ? target : shown).string() + " failed (" + std::strerror(error) +
          "): nothing was replaced");
}

// Records the first failure of an atomic write: errno, or EIO when the C
// library set none.
void NoteFailure(TStream& s) {
  if (s.error == 0) s.error = errno != 0 ? errno : EIO;
}

// Every step is checked: the stream's error state (a short write seen
// earlier), flush, fsync, close, rename. Any failure removes the temporary file
// and keeps the old one.
bool FinishAtomic(TStream& s) {
  if (std::ferror(s.file) && s.error == 0) s.error = EIO;
  errno = 0;
  if (std::fflush(s.file) != 0) NoteFailure(s);
  errno = 0;
  if (s.error == 0 && fsync(fileno(s.file)) != 0) NoteFailure(s);
  errno = 0;
  if (std::fclose(s.file) != 0) NoteFailure(s);
  s.file = nullptr;
  errno = 0;
  if (s.error == 0 && std::rename(s.tempPath.c_str(), s.finalPath.c_str()) != 0) NoteFailure(s);
  if (s.error != 0) {
    std::error_code ec;
    fs::remove(s.tempPath, ec);
    LogFailedSave(s.finalPath, s.error);
  }
  s.tempPath.clear();
  return s.error == 0;
}

}  // namespace

Stream WriteFileAtomic(const std::string& name) {
  fs::path p = ResolvePath(name);
  if (p.empty()) return nullptr;
  fs::path temp = p;
  temp += ".tmp" + std::to_string(getpid());
  errno = 0;
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    LogFailedSave(p, errno != 0 ? errno : EIO);
    return nullptr;
  }
  auto s = std::make_shared<TStream>();
  s->file = f;
  s->writing = true;
  s->tempPath = temp;
  s->finalPath = p;
  return s;
}

bool CloseFile(const Stream& stream) {
  if (!stream || !stream->file) return false;
  if (!stream->tempPath.empty()) return FinishAtomic(*stream);
  bool ok = !stream->writing || std::fflush(stream->file) == 0;
  ok = std::fclose(stream->file) == 0 && ok;
  stream->file = nullptr;
  return ok;
}

void FlushFile(const Stream& stream) {
  if (stream && stream->file && stream->writing) std::fflush(stream->file);
}

void WriteString(const Stream& stream, const std::string& text) {
  if (!stream || !stream->file || !stream->writing) return;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stream->file) != text.size()) NoteFailure(*stream);
}

void WriteLine(const Stream& stream, const std::string& line) { WriteString(stream, line + "\r\n"); }

int FileType(const std::string& name) {
  fs::path p = ResolvePath(name);
  if (p.empty()) return 0;
  std::error_code ec;
  auto st = fs::status(p, ec);
  if (ec) return 0;
  if (fs::is_regular_file(st)) return 1;
  if (fs::is_directory(st)) return 2;
  return 0;
}

bool DeleteFile(const std::string& name) {
  fs::path p = ResolvePath(name);
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec) && fs::remove(p, ec);
}

bool CreateDir(const std::string& name) {
  fs::path p = ResolvePath(name);
  std::error_code ec;
  if (p.empty()) return false;
  fs::create_directories(p, ec);
  return fs::is_directory(p, ec);
}

bool ChangeDir(const std::string& name) {
  fs::path p = Normalise(name);
  if (p.has_filename() == false) p = p.parent_path();
  fs::path root = DataRoot();
  if (p != root && !Inside(p, root)) return false;
  std::error_code ec;
  if (!fs::is_directory(p, ec)) return false;
  currentFolder = p;
  return true;
}

std::string CurrentDir() {
  EnsureFolders();
  std::string s = currentFolder.string();
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

bool ReadWholeFile(const std::string& name, std::string& bytes) {
  Stream s = ReadFile(name);
  if (!s) return false;
  bytes.clear();
  struct stat st;
  if (::fstat(::fileno(s->file), &st) == 0 && st.st_size > 0) bytes.reserve(size_t(st.st_size));
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, s->file)) > 0) bytes.append(buf, n);
  const bool whole = !std::ferror(s->file);  // a read that failed half way is no file's content
  CloseFile(s);
  if (!whole) bytes.clear();
  return whole;
}

namespace {

// The writer's process id when `file` is an atomic write's temporary file
// (a target's name, ".tmp", the id as std::to_string writes it) whose target
// `isTarget` accepts, else 0.
pid_t TemporaryOwner(const std::string& file, const TargetTest& isTarget) {
  size_t tmp = file.rfind(".tmp");
  if (tmp == std::string::npos || tmp == 0) return 0;
  std::string digits = file.substr(tmp + 4);
  if (digits.empty() || digits.size() > 9 || digits[0] == '0') return 0;
  for (char c : digits)
    if (c < '0' || c > '9') return 0;
  if (!isTarget(std::string_view(file).substr(0, tmp))) return 0;
  return static_cast<pid_t>(std::stol(digits));
}

bool ProcessRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

int RemoveStaleTemporaries(const std::filesystem::path& folder, const TargetTest& isTarget,
                           const std::string& what) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    pid_t owner = TemporaryOwner(it->path().filename().string(), isTarget);
    std::error_code statEc;
    if (owner <= 0 || !fs::is_regular_file(it->symlink_status(statEc)) || ProcessRunning(owner)) continue;
    std::error_code removeEc;
    if (fs::remove(it->path(), removeEc)) ++removed;
  }
  if (removed > 0)
    LogLine("\tRemoved " + std::to_string(removed) + " temporary file" + (removed > 1 ? "s" : "") + " of " +
            what + " left by a save that never finished");
  return removed;
}

int RemoveStaleTemporaries(const std::string& name) {
  fs::path target = ResolvePath(name);
  if (target.empty() || !target.has_filename()) return 0;
  const std::string targetName = target.filename().string();
  return RemoveStaleTemporaries(
      target.parent_path(), [&](std::string_view t) { return t == targetName; }, targetName);
}

}  // namespace platform
