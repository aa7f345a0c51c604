// Files and text streams, confined to the data folder "Files/" beside the
// program. Relative paths resolve against the current folder; nothing outside
// "Files/" can be opened, written or entered.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class TStream;
using Stream = std::shared_ptr<TStream>;  // nullptr: no stream

// The folder that holds the program; "Files/" lies inside it. Resets the
// current folder to it. Tests point it at a temporary folder.
void SetProgramFolder(const std::filesystem::path& folder);
std::filesystem::path ProgramFolder();     // defaults to the executable's folder
std::filesystem::path DataRoot();          // ProgramFolder()/Files

// The real path a name resolves to, or an empty path when it would lie
// outside the data folder. Loaders of images, sounds and fonts use it.
std::filesystem::path ResolvePath(const std::string& name);

Stream ReadFile(const std::string& name);
Stream WriteFile(const std::string& name);
// Writes to a temporary file beside the target; CloseFile flushes it and
// renames it over the target, so the old file or the new one is always whole.
// A write, flush, fsync, close or rename that fails (a full disk, a quota)
// leaves the old file as it was, removes the temporary file and logs one line
// with the reason; so does a temporary file that cannot be made (nullptr).
Stream WriteFileAtomic(const std::string& name);
bool CloseFile(const Stream& stream);          // false: nothing was open, or a step failed
void FlushFile(const Stream& stream);          // hands buffered bytes to the system

void WriteLine(const Stream& stream, const std::string& line);  // adds CR LF
void WriteString(const Stream& stream, const std::string& text);

int FileType(const std::string& name);        // 0 none, 1 file, 2 folder
bool DeleteFile(const std::string& name);
bool CreateDir(const std::string& name);
bool ChangeDir(const std::string& name);      // false, staying put, when refused or missing
std::string CurrentDir();                     // absolute, with a trailing "/"

// The whole file, for the loaders; false, with no bytes, when it cannot be
// opened or a read fails. Text files are split into lines by TextLines
// (platform/text_lines.h).
bool ReadWholeFile(const std::string& name, std::string& bytes);

// Removes what atomic writes to `name` left behind when their process ended
// before closing (files beside it named like "scores.dat.tmp4711": the
// target's name, ".tmp" and the writer's process id), unless that process is
// still running. Nothing of any other name is touched. Logs one line when
// anything was removed; returns how many files were.
int RemoveStaleTemporaries(const std::string& name);
// The same in `folder` for every target name that `isTarget` accepts; `what`
// names them in the log line.
using TargetTest = std::function<bool(std::string_view target)>;
int RemoveStaleTemporaries(const std::filesystem::path& folder, const TargetTest& isTarget,
                           const std::string& what);

}  // namespace platform
