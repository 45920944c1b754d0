// Starts a program and prints the milliseconds from its exec to its first pixels on the X screen, then ends
// it. The screen is watched along its middle row and its middle column, which a centred window crosses; the
// first change there is the program's first frame, since a window drawn into by nothing shows what lay below.
// Usage: first_frame <program> [arguments...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUpAfter = std::chrono::seconds(10);

struct Line {
  int x, y, width, height;
};

std::vector<unsigned long> read(Display* display, const Line& line) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, DefaultRootWindow(display), line.x, line.y, line.width, line.height,
                            AllPlanes, ZPixmap);
  if (!image) return pixels;
  for (int y = 0; y < line.height; ++y)
    for (int x = 0; x < line.width; ++x) pixels.push_back(XGetPixel(image, x, y));
  XDestroyImage(image);
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
    return 2;
  }
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    std::fprintf(stderr, "first_frame: cannot open the X display\n");
    return 2;
  }
  const int width = DisplayWidth(display.get(), DefaultScreen(display.get()));
  const int height = DisplayHeight(display.get(), DefaultScreen(display.get()));
  const std::vector<Line> lines{{0, height / 2, width, 1}, {width / 2, 0, 1, height}};
  std::vector<std::vector<unsigned long>> before;
  for (const Line& line : lines) before.push_back(read(display.get(), line));

  const Clock::time_point start = Clock::now();
  // The program's own output would mix with the time printed.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
  pid_t program = 0;
  const int spawned = posix_spawn(&program, argv[1], &quiet, nullptr, argv + 1, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) {
    std::fprintf(stderr, "first_frame: cannot start %s: %s\n", argv[1], std::strerror(spawned));
    return 2;
  }
  bool shown = false;
  while (!shown && Clock::now() - start < kGiveUpAfter && waitpid(program, nullptr, WNOHANG) == 0) {
    for (std::size_t i = 0; i < lines.size() && !shown; ++i)
      shown = read(display.get(), lines[i]) != before[i];
    if (!shown) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  kill(program, SIGTERM);
  waitpid(program, nullptr, 0);
  if (!shown) {
    std::fprintf(stderr, "first_frame: the program showed nothing\n");
    return 1;
  }
  std::printf("%.1f\n", elapsed.count() / 1000.0);
  return 0;
}
