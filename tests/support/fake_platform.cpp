/*
 * Implements the recording FakePlatform. Questions and file dialogs are logged and answered from
 * the front of their queues, and StartProgram only records the call, reporting kNotFound for names
 * in missing_programs. StartProgramAndNotify queues the end notice in pending, with a matching
 * real_ends_ entry that holds the actual result when run_programs made RunToEnd fork and execute
 * the program at once. Finish and FinishAll deliver those notices oldest first. RandomInt draws
 * from a seeded integer mixer, so sequences repeat across runs.
 */
#include "tests/support/fake_platform.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {

namespace {

// Runs program to its end as the Qt platform would start it; nothing when it cannot be run.
std::optional<std::pair<bool, std::string>> RunToEnd(
    const std::string& program, const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::string>>& extra_env,
    const std::filesystem::path& working_dir) {
  int out[2];
  // A successful exec closes the write end, so the parent reads end-of-file; only a failed exec
  // leaves a byte there.
  int report[2];  // closed on exec; a byte on it says exec failed
  if (::pipe(out) != 0) return std::nullopt;
  if (::pipe2(report, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  // In the child, stdout and stderr both go into one pipe, so output keeps both streams.
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::close(report[0]);
    // A failed chdir exits with 127 without writing to report, so it comes back as an unsuccessful
    // run rather than as "cannot be run".
    if (!working_dir.empty() && ::chdir(working_dir.c_str()) != 0) ::_exit(127);
    for (const auto& [name, value] : extra_env) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execvp(program.c_str(), argv.data());
    const char failed = 1;
    [[maybe_unused]] const auto n = ::write(report[1], &failed, 1);
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(report[1]);
  std::string output;
  char buffer[4096];
  // The pipe is read to its end even past the limit so the child never blocks on a full pipe.
  // Appending stops once the limit is reached, and the last chunk can overshoot it by up to one
  // buffer.
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    if (output.size() < shell::kProgramOutputLimit) output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  char failed = 0;
  // read gives 0 at end-of-file once exec has closed the pipe, and 1 only when the child wrote the
  // failure byte.
  const bool exec_failed = ::read(report[0], &failed, 1) == 1;
  ::close(report[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (exec_failed) return std::nullopt;
  // A run counts as well only when it exited normally with status 0.
  return std::pair{WIFEXITED(status) && WEXITSTATUS(status) == 0, output};
}

}  // namespace

bool FakePlatform::AskYesNo(const std::string& text) {
  questions.push_back(text);
  if (question_answers.empty()) return false;
  const bool answer = question_answers.front();
  question_answers.pop_front();
  return answer;
}

std::optional<std::filesystem::path> FakePlatform::OpenFileDialog(const std::string& filter) {
    dialog_filters.push_back(filter);
    if (dialog_answers.empty()) return std::nullopt;
    auto answer = dialog_answers.front();
    dialog_answers.pop_front();
    return answer;
  }

shell::StartResult FakePlatform::StartProgram(
    const std::string& program, const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::string>>& extra_env,
    const std::filesystem::path& working_dir) {
    started.push_back({program, args, extra_env, working_dir});
    return missing_programs.count(program) != 0 ? shell::StartResult::kNotFound
                                                : shell::StartResult::kStarted;
  }

std::optional<shell::StartResult> FakePlatform::StartProgramAndNotify(
    const std::string& program, const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::string>>& extra_env,
    const std::filesystem::path& working_dir, shell::ProgramEndNotice on_finished) {
    // Returns nullopt before anything is recorded, mimicking a platform that cannot notify.
    if (!can_notify) return std::nullopt;
    const shell::StartResult result = StartProgram(program, args, extra_env, working_dir);
    if (result != shell::StartResult::kStarted) return result;
    std::optional<RealEnd> real;
    if (run_programs) {
      const auto end = RunToEnd(program, args, extra_env, working_dir);
      // The start is already recorded in started, but no notice is queued.
      if (!end) return shell::StartResult::kNotFound;
      real = RealEnd{end->first, end->second};
    }
    // pending and real_ends_ are pushed together so that their fronts always belong to the same
    // program.
    pending.push_back(std::move(on_finished));
    real_ends_.push_back(std::move(real));
    return result;
  }

void FakePlatform::Finish(bool well, const std::string& output) {
    // Requires a pending program. The callback is taken out and both queues are shortened before
    // it runs, so it may start another program.
    auto callback = std::move(pending.front());
    const std::optional<RealEnd> real = std::move(real_ends_.front());
    pending.erase(pending.begin());
    real_ends_.erase(real_ends_.begin());
    if (real) {
      callback(real->well, real->output);
    } else {
      callback(well, output);
    }
  }

void FakePlatform::FinishAll() {
  while (!pending.empty()) Finish(true);
}

int FakePlatform::RandomInt(int n) {
    random_requests.push_back(n);
    // For n of 1 or less, returns 0 without advancing the sequence.
    if (n <= 1) return 0;
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The remainder puts the result in 0..n-1.
    return static_cast<int>(z % static_cast<std::uint64_t>(n));
  }

}  // namespace testing_support
