// Runs the small host program built with the project and checks what it prints;
// checks too that the plug-in library exports its entry point and nothing else.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace OrvaneTest {
namespace {

// Both members start in the failed state, so a command that never ran reads as -1 with no output
// and can't be taken for a clean exit of 0.
struct CommandResult {
  int nExitCode = -1;
  std::string strOutput;
};

// Runs the command through the shell and gathers its standard output as raw bytes. Standard error
// is captured just when the command redirects it with 2>&1.
CommandResult RunCommand(const std::string& command) {
  CommandResult run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.strOutput.append(buffer, n);
  // The loop above reads to end of file first: closing the pipe earlier would cut off a child that
  // is still writing. A child ended by a signal has no exit code and is reported as -1.
  const int status = pclose(pipe);
  run.nExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string BinaryDir() {
  const char* dir = std::getenv("ORVANE_BINARY_DIR");
  return dir ? dir : ".";
}

// A newline at the very end adds no empty line, and a last line without one is still kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(HostProgram, LoadsThePluginReadsTheAudioFilesAndUnloadsCleanly) {
  const CommandResult run = RunCommand(BinaryDir() + "/host/orvane_host 2>&1");
  ASSERT_EQ(run.nExitCode, 0) << run.strOutput;
  const std::vector<std::string> expected = {
      "host: plug-in \"Orvane\", registered 1 time(s)",
      "host: login reported for platform handle 7",
      "host: resource manager \"RemoteConfigManager\"",
      "notify: operation 0, request ",
      "  audio file: 1 | door-chime | /audio/door-chime.wav | wav",
      "  audio file: 2 | evacuate | /audio/evacuate.mp3 | mp3",
      "  audio file: 3 | closing-time | /audio/closing.wav | wav",
      "notify: operation 1, request ",
      "  audio file: 1 | door-chime | /audio/door-chime.wav | wav",
      "  audio file: 4 | welcome | /audio/welcome.wav | wav",
      "log: level 4, Orvane::CAudioFileManager::HandleGetAudioFileList: Nimbra_AudioGetFileList return succeed.",
      "log: level 4, Orvane::CAudioFileManager::HandleUpdateAudioFileList: Nimbra_AudioGetFileList return succeed.",
      "host: stopped, audio-file manager after stop: none",
      "host: plug-in unloaded",
  };
  // The expected lines appear in this order (a line may only start as given).
  const std::vector<std::string> lines = Lines(run.strOutput);
  // This index never moves back, and a matched line is consumed, so the door-chime line, expected
  // twice, needs two separate lines of output. Other lines in between are skipped.
  size_t at = 0;
  for (const std::string& want : expected) {
    while (at < lines.size() && lines[at].compare(0, want.size(), want) != 0) ++at;
    ASSERT_LT(at, lines.size()) << "missing \"" << want << "\" in:\n" << run.strOutput;
    ++at;
  }
  // The request numbers aren't fixed here, so the rest of each notify line is looked for apart
  // from its start.
  EXPECT_NE(run.strOutput.find(", error 0, text \"all\", 3 audio files"), std::string::npos) << run.strOutput;
  EXPECT_NE(run.strOutput.find(", error 0, text \"\", 2 audio files"), std::string::npos) << run.strOutput;
}

TEST(HostProgram, FailsClearlyWithoutAPlugin) {
  const CommandResult run = RunCommand(BinaryDir() + "/host/orvane_host /nonexistent/libOrvane.so 2>&1");
  EXPECT_EQ(run.nExitCode, 1);
  EXPECT_NE(run.strOutput.find("host: "), std::string::npos) << run.strOutput;
}

TEST(PluginLibrary, ExportsOnlyItsEntryPoint) {
  const CommandResult run = RunCommand("nm -D --defined-only " + BinaryDir() + "/src/libOrvane.so");
  ASSERT_EQ(run.nExitCode, 0) << run.strOutput;
  std::vector<std::string> symbols;
  for (const std::string& line : Lines(run.strOutput)) {
    // A line with fewer than three fields is skipped. The whole list is compared below, so a
    // second exported symbol fails the test just as a missing one does.
    std::istringstream fields(line);
    std::string address, type, name;
    if (fields >> address >> type >> name) symbols.push_back(type + " " + name);
  }
  EXPECT_EQ(symbols, std::vector<std::string>{"T Vexo_Plugin_GetInstance"}) << run.strOutput;
}

}  // namespace
}  // namespace OrvaneTest
